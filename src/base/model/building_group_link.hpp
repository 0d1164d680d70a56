#pragma once
// BuildingGroupLink: a named group of building parts, by its name.
#include <boost/describe/class.hpp>
#include <string>

namespace Base {

struct BuildingGroupLink {
    std::string groupName;
};
BOOST_DESCRIBE_STRUCT(BuildingGroupLink, (), (groupName))

}  // namespace Base
