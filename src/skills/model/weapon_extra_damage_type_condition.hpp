#pragma once
// WeaponExtraDamageTypeCondition: whether a weapon is of an extra-damage
// kind (the condition that extra-damage spells check). It tells the kind of
// a crafted weapon only, and gives None for every weapon. Dispose does
// nothing.
#include <vector>

#include "skills/model/i_weapon_extra_damage_type_condition.hpp"

namespace Skills {

class WeaponExtraDamageTypeCondition : public IWeaponExtraDamageTypeCondition {
public:
    explicit WeaponExtraDamageTypeCondition(WeaponExtraDamageType weaponType) : weaponType(weaponType) {}

    WeaponExtraDamageType weaponType;

    WeaponExtraDamageType GetWeaponExtraDamageTypeForCraftedWeapon(
        Combat::WeaponType, const std::vector<Units::ModificatorType>&) const override {
        return WeaponExtraDamageType::None;
    }
    void Dispose() override {}
};

}  // namespace Skills
