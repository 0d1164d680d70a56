#pragma once
// The in-world upgrade popups of the player base's buildings:
// PlayerBaseUpgradeBuildingPopUpController serves one building type;
// UpgradeBuildingPopUpController upgrades a group of buildings together.
// Their windows and upgrade flow come with the buildings; here they are
// what the base links list.
#include <boost/describe/class.hpp>

#include "base/model/vocabulary/building_type.hpp"
#include "platform/object/behaviour.hpp"

namespace Base {

class PlayerBaseUpgradeBuildingPopUpController : public Engine::Behaviour {
public:
    Base::BuildingType buildingType = BuildingType::None;

    Base::BuildingType BuildingType() const { return buildingType; }

    BOOST_DESCRIBE_CLASS(PlayerBaseUpgradeBuildingPopUpController, (), (buildingType), (), ())
};

class UpgradeBuildingPopUpController : public Engine::Behaviour {
public:
    BOOST_DESCRIBE_CLASS(UpgradeBuildingPopUpController, (), (), (), ())
};

// The radio building's interaction that opens the radio window; it holds
// no behaviour of its own here.
class ShowRadioWindow : public Engine::Behaviour {
public:
    BOOST_DESCRIBE_CLASS(ShowRadioWindow, (), (), (), ())
};

}  // namespace Base
