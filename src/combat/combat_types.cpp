#include "combat/combat_types.hpp"

#include "combat/ads_weapon_ui.hpp"
#include "combat/base_attack_component.hpp"
#include "combat/collider_spawner_config.hpp"
#include "combat/combat_data.hpp"
#include "combat/damage_over_time_zone_collider.hpp"
#include "combat/equipment/equipment_panel.hpp"
#include "combat/items/backpack_clothes_item.hpp"
#include "combat/items/backpack_weapon_item.hpp"
#include "combat/items/clothes_items.hpp"
#include "combat/items/weapon_items.hpp"
#include "combat/object_in_parts.hpp"
#include "combat/slicing_object.hpp"
#include "combat/stat_cloth_modifications.hpp"
#include "combat/weapon.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Combat {

void RegisterCombatTypes() {
    Engine::RegisterSettingsAsset<Core::CombatData>("Core.CombatData");
    Engine::RegisterComponent<AdsWeaponUi>("Combat.AdsWeaponUi");
    Engine::RegisterComponent<EquipmentPanel>("Combat.EquipmentPanel");
    Engine::RegisterComponent<DamageOverTimeZoneCollider>("Combat.DamageOverTimeZoneCollider");
    Engine::RegisterComponent<BaseAttackComponent>("Combat.BaseAttackComponent");
    Engine::RegisterComponent<MeleeAttackComponent>("Combat.MeleeAttackComponent");
    Engine::RegisterComponent<Weapon>("Combat.Weapon");
    Engine::RegisterComponent<SlicingObject>("Combat.SlicingObject");
    Engine::RegisterComponent<StickBodyBreakingPartObject>("Combat.StickBodyBreakingPartObject");
    Engine::RegisterComponent<ObjectInParts>("Combat.ObjectInParts");
    Engine::RegisterComponent<FistWeapon>("Combat.FistWeapon");

    Engine::RegisterSettingsAsset<Inventory::WeaponItems>("Inventory.WeaponItems");
    Engine::RegisterSettingsAsset<ClothesItems>("Combat.ClothesItems");
    Engine::RegisterRecord<DamageClothModification, IClothModification>("Combat.DamageClothModification");
    Engine::RegisterRecord<HealthClothModification, IClothModification>("Combat.HealthClothModification");
    // The item kinds under their full class names, the names of their saved
    // slots.
    Engine::RegisterRecord<Weapons::Data::BackpackWeaponItem, Inventory::IBackpackItem, Inventory::BackpackItem>(
        "Weapons.Data.BackpackWeaponItem");
    Engine::RegisterRecord<Character::Inventory::BackpackClothesItem, Inventory::IBackpackItem,
                           Inventory::BackpackItem>("Character.Inventory.BackpackClothesItem");
    Engine::RegisterSettingsAsset<ColliderSpawnerConfig>("Combat.ColliderSpawnerConfig");
}

}  // namespace Combat
