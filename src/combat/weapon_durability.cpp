#include "combat/weapon_durability.hpp"

#include "combat/backpack_weapon_item.hpp"
#include "combat/weapon.hpp"

namespace Combat {

WeaponBackpackDurability::WeaponBackpackDurability(std::shared_ptr<Weapons::Data::BackpackWeaponItem> weaponItem)
    : weaponItem_(std::move(weaponItem)) {}

float WeaponBackpackDurability::Durability() const {
    return weaponItem_ == nullptr ? 0.0f : weaponItem_->AdditionalSavedInfo().durability;
}

WeaponDurability::WeaponDurability(Weapon& weapon) : WeaponBackpackDurability(weapon.BackpackItem()) {}

}  // namespace Combat
