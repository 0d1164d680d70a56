#pragma once
// BuildingPartLink: one part of a base building, matched by its part key.
#include <boost/describe/class.hpp>
#include <string>

#include "base/model/vocabulary/building_type.hpp"

namespace Base {

struct BuildingPartLink {
    BuildingType buildingType = BuildingType::None;
    std::string partKey;
};
BOOST_DESCRIBE_STRUCT(BuildingPartLink, (), (buildingType, partKey))

}  // namespace Base
