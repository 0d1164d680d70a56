#pragma once
// BuildingSaveData: the saved form of a building ("buildings_upgrade_keys"
// by type, "custom_buildings_upgrade_keys" by save key).
#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "base/model/building_data.hpp"
#include "base/model/building_part.hpp"

namespace Base {

class BuildingSaveData {
public:
    int buildingLevel = 0;
    bool isBuilt = false;
    std::vector<BuildingPart> buildingParts;

    BuildingSaveData() = default;
    // The building's level, built flag and current parts.
    explicit BuildingSaveData(const BuildingData& data) : buildingLevel(data.buildingLevel), isBuilt(data.isBuilded) {
        buildingParts.reserve(data.BuildingParts().size());
        for (const std::shared_ptr<BuildingPart>& part : data.BuildingParts())
            if (part != nullptr) buildingParts.push_back(*part);
    }

    BOOST_DESCRIBE_CLASS(BuildingSaveData, (), (buildingLevel, isBuilt, buildingParts), (), ())
};

}  // namespace Base
