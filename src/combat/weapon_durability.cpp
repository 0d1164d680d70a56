/*
 * Fills the durability sources from a stored item or from a weapon in hand, and keeps the latter
 * current by listening to the weapon's fire event.
 */
#include "combat/weapon_durability.hpp"

#include "combat/backpack_weapon_item.hpp"
#include "combat/weapon.hpp"

namespace Combat {

WeaponBackpackDurability::WeaponBackpackDurability(
    const std::shared_ptr<Weapons::Data::BackpackWeaponItem>& weaponItem) {
    if (weaponItem != nullptr) durability_ = weaponItem->GetDurability();
}

WeaponDurability::WeaponDurability(Weapon& weapon) {
    if (const BaseAttackComponent* attack = weapon.attackComponent.Get()) {
        durability_ = attack->GetDurabilityFromSaveData(Units::UnitType::Player);
        leftCount_ = attack->GetAttackCountLeft();
    } else {
        durability_ = weapon.Durability();
    }
    // The handler captures this, so the subscription has to end before the object does; the
    // destructor's Dispose sees to that.
    fired_ = weapon.OnFired.Subscribe([this](Weapon* w) { Weapon_OnFired(w); });
}

void WeaponDurability::Weapon_OnFired(Weapon* weapon) {
    if (weapon == nullptr) return;
    if (const BaseAttackComponent* attack = weapon->attackComponent.Get()) {
        durability_ = attack->GetDurability();
        leftCount_ = attack->GetAttackCountLeft();
    }
    // Raised after both values are updated, and also when the value is unchanged.
    onDurabilityChanged_.Raise(durability_);
}

}  // namespace Combat
