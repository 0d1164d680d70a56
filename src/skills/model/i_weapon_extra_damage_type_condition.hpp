#pragma once
// IWeaponExtraDamageTypeCondition: what the weapon data factory asks of the
// spells' extra-damage condition (WeaponExtraDamageTypeCondition, above the
// weapons): the extra-damage kind of a crafted weapon from its template's
// weapon kind and modificators. The spells install the condition's maker
// (WeaponDataFactory::SetExtraDamageTypeConditionFactory).
#include <vector>

#include "combat/model/vocabulary/weapon_type.hpp"
#include "skills/model/weapon_extra_damage_type.hpp"
#include "units/model/vocabulary/modificator_type.hpp"

namespace Skills {

class IWeaponExtraDamageTypeCondition {
public:
    virtual ~IWeaponExtraDamageTypeCondition() = default;
    virtual WeaponExtraDamageType GetWeaponExtraDamageTypeForCraftedWeapon(
        Combat::WeaponType weaponType, const std::vector<Units::ModificatorType>& modificators) const = 0;
    virtual void Dispose() = 0;
};

}  // namespace Skills
