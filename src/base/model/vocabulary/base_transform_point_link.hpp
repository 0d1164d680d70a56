#pragma once
// BaseTransformPointLink: a named point of the base level. Only the name is
// saved. Point() is the linked transform: `point` when it is set (and still
// alive), else the enabled named point of that name (BaseTransformPoints,
// which the base level's RemoteTransformPoint components fill); none when
// neither exists.
#include <boost/describe/class.hpp>
#include <string>

#include "platform/object/object.hpp"

namespace Engine {
class Transform;
}

namespace Base {

struct BaseTransformPointLink {
    std::string pointName;
    // A transform set directly (not saved); wins over the name.
    Engine::Ref<Engine::Transform> point;

    Engine::Transform* Point() const;
};
BOOST_DESCRIBE_STRUCT(BaseTransformPointLink, (), (pointName))

}  // namespace Base
