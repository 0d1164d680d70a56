#pragma once
// WeaponExtraDamageTypeCondition: whether a weapon is of an extra-damage
// kind (the condition that extra-damage spells check). It tells the kind of
// a crafted weapon only, and gives None for every weapon. Dispose does
// nothing.
#include <vector>

#include "combat/model/vocabulary/weapon_type.hpp"
#include "skills/model/weapon_extra_damage_type.hpp"
#include "units/model/vocabulary/modificator_type.hpp"

namespace Skills {

class WeaponExtraDamageTypeCondition {
public:
    explicit WeaponExtraDamageTypeCondition(WeaponExtraDamageType weaponType) : weaponType(weaponType) {}

    WeaponExtraDamageType weaponType;

    WeaponExtraDamageType GetWeaponExtraDamageTypeForCraftedWeapon(Combat::WeaponType,
                                                                   const std::vector<Units::ModificatorType>&) const {
        return WeaponExtraDamageType::None;
    }
    void Dispose() {}
};

}  // namespace Skills
