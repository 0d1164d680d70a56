/*
 * Holds the weapon and the unit through Refs, so GetWeapon and Shooter look up the current object
 * at each call, not a saved raw pointer.
 */
#include "combat/weapon_base_component.hpp"

#include "combat/weapon.hpp"
#include "units/base_unit.hpp"

namespace Combat {

void WeaponBaseComponent::Initialize(Weapon* value) { weapon = value; }

void WeaponBaseComponent::Equip(Units::BaseUnit* unit) {
    shooter = unit;
    isEquipped = true;
}

Weapon* WeaponBaseComponent::GetWeapon() const { return weapon.Get(); }
Units::BaseUnit* WeaponBaseComponent::Shooter() const { return shooter.Get(); }

}  // namespace Combat
