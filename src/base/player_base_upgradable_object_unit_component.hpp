#pragma once
// PlayerBaseUpgradableObjectUnitComponent: marks a unit of the player base
// as a part of a building: the building's type and the key of its part
// (the key remote changes and the base links match it by). It marks only:
// it upgrades nothing itself.
#include <boost/describe/class.hpp>
#include <string>

#include "base/model/vocabulary/building_type.hpp"
#include "units/base_object.hpp"
#include "units/unit_component.hpp"

namespace Base {

class PlayerBaseUpgradableObjectUnitComponent : public Units::UnitComponent<Units::BaseObject> {
public:
    BuildingType buildingType = BuildingType::None;
    std::string partLinkKey;

    const std::string& PartLinkKey() const { return partLinkKey; }

    BOOST_DESCRIBE_CLASS(PlayerBaseUpgradableObjectUnitComponent, (), (buildingType, partLinkKey), (), ())
};

}  // namespace Base
