#pragma once
// Link records that point at building parts, part groups and named points
// of the base level. Resolving them (the part objects, the group's parts,
// the point's transform) comes with the buildings.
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

// A point of the base level, named by a remote transform point's key.
struct BaseTransformPointLink {
    std::string pointName;
};
BOOST_DESCRIBE_STRUCT(BaseTransformPointLink, (), (pointName))

}  // namespace Base
