/*
 * Fills one Units::EquipmentServices record with functions that forward to the combat, inventory
 * and level subsystems, then installs it, so that the units can use those subsystems without
 * naming them. The functions capture nothing and look up their sources at each call, so later
 * changes of equipment or level are seen.
 */
#include "app/equipment_services.hpp"

#include "combat/clothes_helper.hpp"
#include "combat/clothes_items.hpp"
#include "combat/equipment_dresser.hpp"
#include "combat/weapon.hpp"
#include "combat/weapon_items.hpp"
#include "core/architecture/game_extensions.hpp"
#include "inventory/model/items_factory.hpp"
#include "inventory/model/weapon_data.hpp"
#include "level/current_level_link_manager.hpp"
#include "level/level.hpp"
#include "platform/di/container.hpp"
#include "platform/object/object_api.hpp"
#include "units/equipment_services.hpp"

namespace Game {
namespace {

using ItemPtr = Units::EquipmentServices::ItemPtr;

// The item must not be null, as its key is read at once. A key without weapon data, or data
// without a template, gives null and creates nothing.
Units::IWeapon* CreateWeapon(const ItemPtr& item, Engine::Transform* parent, Units::UnitType unitType) {
    const Inventory::WeaponData* data = Inventory::WeaponItems::GetData(item->Key());
    const Combat::Weapon* weaponTemplate = data != nullptr ? data->weaponTemplate.Get() : nullptr;
    if (weaponTemplate == nullptr) return nullptr;
    Combat::Weapon* weapon = Engine::Instantiate(weaponTemplate, parent);
    // The weapon gets its item before Initialize runs, so the item is already set while it
    // initializes.
    weapon->SetBackpackItem(item);
    weapon->Initialize(unitType, false, false);
    return weapon;
}

}  // namespace

void InstallEquipmentServices() {
    Units::EquipmentServices services;
    services.createWeapon = CreateWeapon;
    services.unEquipItem = [](const ItemPtr& item) { return Combat::EquipmentDresser::UnEquipItem(item); };
    services.equipItem = [](const ItemPtr& item) {
        // TryEquipItem reports the replaced item and the slot type through these two; both are
        // dropped here, and the caller learns only whether equipping succeeded.
        ItemPtr previous;
        Combat::EquipmentType type = Combat::EquipmentType::None;
        return Combat::EquipmentDresser::TryEquipItem(item, previous, type, Persistence::ItemSourceType::None, true,
                                                      true);
    };
    services.equippedItems = [](Combat::EquipmentType type) {
        return Combat::EquipmentDresser::GetAllEquippedItems(type);
    };
    services.clothInfo = [](const std::string& key) -> std::optional<Units::ClothInfo> {
        const Combat::ClothConfig* config = Combat::ClothesItems::GetData(key);
        // A key unknown to the clothes store gives nullopt, which the caller can tell from a
        // record whose flag is false.
        if (config == nullptr) return std::nullopt;
        return Units::ClothInfo{config->equipmentType, config->shouldDisableGlassesOnEquip};
    };
    services.createClothesItem = [](const std::string& key, Combat::EquipmentType) -> ItemPtr {
        return Inventory::ItemsFactory::CreateBackPackItem(key, 1, Inventory::BackpackItemType::Clothes, "", false);
    };
    services.clothModification = [](const std::string& key) { return Combat::ClothesHelper::GetModification(key); };
    // The container, the link manager and the level may each be absent; in all three cases the key
    // is empty.
    services.currentLevelKey = []() -> std::string {
        Engine::DI::DiContainer* container = Core::GameExtensions::Container();
        const auto* links = container == nullptr ? nullptr : container->TryResolve<Level::CurrentLevelLinkManager>();
        const Level::Level* level = links != nullptr ? links->CurrentLevel() : nullptr;
        return level != nullptr ? level->levelKey : std::string();
    };
    Units::EquipmentServices::Install(std::move(services));
}

}  // namespace Game
