#pragma once
// Link records that point at building parts and part groups. Resolving them
// (the part objects, the group's parts) comes with the buildings.
#include <boost/describe/class.hpp>
#include <string>

#include "base/building_type.hpp"

namespace Base {

// One part of a base building, matched by its part key.
struct BuildingPartLink {
    BuildingType buildingType = BuildingType::None;
    std::string partKey;
};
BOOST_DESCRIBE_STRUCT(BuildingPartLink, (), (buildingType, partKey))

// A named group of parts.
struct BuildingGroupLink {
    std::string groupName;
};
BOOST_DESCRIBE_STRUCT(BuildingGroupLink, (), (groupName))

}  // namespace Base
