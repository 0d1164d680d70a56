#pragma once
// SurvivorUnit: a friendly character of the player base and of some levels:
// a character with its survivor kind and its key in the level save. A new
// survivor may pick up weapons.
#include <boost/describe/class.hpp>
#include <string>

#include "base/model/vocabulary/survivor_unit_type.hpp"
#include "level/model/level_save_object.hpp"
#include "units/base_character.hpp"

namespace Behaviour {

class SurvivorUnit : public Units::BaseCharacter, public Level::ISaveKeyObject {
public:
    std::string saveKey;
    Base::SurvivorUnitType survivorUnitType = Base::SurvivorUnitType::None;

    SurvivorUnit() { CanPickWeapon = true; }

    const std::string& SaveKey() const override { return saveKey; }
    void SetSaveKey(std::string key) override { saveKey = std::move(key); }
    Base::SurvivorUnitType SurvivorUnitType() const { return survivorUnitType; }

    BOOST_DESCRIBE_CLASS(SurvivorUnit, (Units::BaseCharacter), (saveKey, survivorUnitType), (), ())
};

}  // namespace Behaviour
