#pragma once
// BuildingGroupLink: a named group of building parts. Resolving it to the
// group's parts comes with the buildings.
#include <boost/describe/class.hpp>
#include <string>

namespace Base {

struct BuildingGroupLink {
    std::string groupName;
};
BOOST_DESCRIBE_STRUCT(BuildingGroupLink, (), (groupName))

}  // namespace Base
