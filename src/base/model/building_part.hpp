#pragma once
// BuildingPart: one part of a building, saved with exactly these public
// fields. buildingData is set only for the part of a custom level building,
// where it carries that building's record.
#include <boost/describe/class.hpp>
#include <optional>

#include "base/model/building_data.hpp"
#include "base/model/building_part_info.hpp"
#include "base/model/vocabulary/building_type.hpp"

namespace Base {

class BuildingPart {
public:
    BuildingPartInfo info;
    // 1 = intact, 0 = destroyed.
    float healthFactor = 1.0f;
    // Meaningful only for buildings whose rules ask for building first.
    bool isBuilded = false;
    // Level L means L upgrades applied.
    int buildingLevel = 0;
    BuildingType buildingType = BuildingType::None;
    std::optional<BuildingData> buildingData;

    BOOST_DESCRIBE_CLASS(BuildingPart, (), (info, healthFactor, isBuilded, buildingLevel, buildingType, buildingData),
                         (), ())
};

}  // namespace Base
