/*
 * Registers the combat components, settings assets and item records with the engine in one call,
 * each under a string name.
 */
#include "combat/combat_types.hpp"

#include "combat/ads_weapon_ui.hpp"
#include "combat/backpack_clothes_item.hpp"
#include "combat/backpack_weapon_item.hpp"
#include "combat/base_attack_component.hpp"
#include "combat/clothes_items.hpp"
#include "combat/object_in_parts.hpp"
#include "combat/weapon.hpp"
#include "combat/weapon_items.hpp"
#include "inventory/items/backpack_item.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "platform/animation/animator.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"
#include "ui/effects/effect_handler.hpp"

namespace Combat {

void RegisterCombatTypes() {
    // The names are written out, not derived from the C++ types: renaming a class leaves its
    // registered name as it was, while editing the string changes it.
    Engine::RegisterComponent<AdsWeaponUi>("Combat.AdsWeaponUi");
    Engine::RegisterComponent<BaseAttackComponent>("Combat.BaseAttackComponent");
    RegisterAttackTypes();
    Engine::RegisterComponent<Weapon>("Combat.Weapon");
    Engine::RegisterComponent<ObjectInParts>("Combat.ObjectInParts");
    Engine::RegisterComponent<FistWeapon>("Combat.FistWeapon");
    Engine::RegisterComponent<SimpleWeapon>("Combat.SimpleWeapon");
    Engine::RegisterComponent<UniversalWeapon>("Combat.UniversalWeapon");
    Engine::RegisterSettingsAsset<Inventory::WeaponItems>("Inventory.WeaponItems");
    Engine::RegisterSettingsAsset<ClothesItems>("Combat.ClothesItems");
    // A record is registered together with the interface and the base class listed after it, so a
    // change of the item's bases has to be carried over here.
    Engine::RegisterRecord<Weapons::Data::BackpackWeaponItem, Inventory::IBackpackItem, Inventory::BackpackItem>(
        "Weapons.Data.BackpackWeaponItem");
    // The item lives in Character::Inventory, but the two types listed after it are from the
    // top-level Inventory.
    Engine::RegisterRecord<Character::Inventory::BackpackClothesItem, Inventory::IBackpackItem,
                           Inventory::BackpackItem>("Character.Inventory.BackpackClothesItem");
}

}  // namespace Combat
