#pragma once
// BaseTransformPointLink: a named point of the base level. Only the name is
// saved; the buildings runtime finds and keeps the point's transform.
#include <boost/describe/class.hpp>
#include <string>

namespace Base {

struct BaseTransformPointLink {
    std::string pointName;
};
BOOST_DESCRIBE_STRUCT(BaseTransformPointLink, (), (pointName))

}  // namespace Base
