#pragma once
// BuildingData: one building. Its saved fields are buildingLevel and
// isBuilded (kept from saves of the time when buildings had no parts; read
// and written back unchanged, all logic uses the parts), its type and its
// analytics key. The parts are held by reference and are saved through
// BuildingSaveData; the rules and UI data are the buildings runtime's.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "base/model/vocabulary/building_type.hpp"

namespace Base {

class BuildingPart;

class BuildingData {
public:
    int buildingLevel = 0;
    bool isBuilded = false;
    BuildingType buildingType = BuildingType::None;
    // The snake_case type name for base buildings, the level save key for
    // custom buildings.
    std::string analyticBuildingKey;

    const std::vector<std::shared_ptr<BuildingPart>>& BuildingParts() const { return buildingParts_; }
    void SetBuildingParts(std::vector<std::shared_ptr<BuildingPart>> parts) { buildingParts_ = std::move(parts); }

    BOOST_DESCRIBE_CLASS(BuildingData, (), (buildingLevel, isBuilded, buildingType, analyticBuildingKey), (), ())

private:
    std::vector<std::shared_ptr<BuildingPart>> buildingParts_;
};

}  // namespace Base
