/*
 * Routes equipment requests to one process-wide table of functions: a static wrapper calls its own
 * entry when that is filled and otherwise gives a fallback, so callers need no check for a missing
 * source. Install replaces the whole table, so an entry left empty in the new one loses its
 * earlier source.
 */
#include "units/equipment_services.hpp"

#include "combat/model/clothes_remote_config_list.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/items_factory.hpp"
#include "inventory/model/vocabulary/backpack_item_type.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/util/static_reset.hpp"

namespace Units {
namespace {

EquipmentServices& Current() {
    static EquipmentServices services;
    // Initialised once, on the first call, so the reset is registered a single time however often
    // the table is read. The reset puts an empty table back.
    static const bool registered = Engine::StaticReset::Register([] { services = EquipmentServices(); });
    (void)registered;
    return services;
}

}  // namespace

void EquipmentServices::Install(EquipmentServices services) { Current() = std::move(services); }
// The reference is to the live table: a later Install or reset changes what it shows.
const EquipmentServices& EquipmentServices::Get() { return Current(); }

EquipmentServices::ItemPtr EquipmentServices::CreateWeaponItem(const std::string& key, const std::string& savedData) {
    if (Current().createWeaponItem) return Current().createWeaponItem(key, savedData);
    return Inventory::ItemsFactory::CreateBackPackItem(key, 1, Inventory::BackpackItemType::Weapon, savedData, false);
}

IWeapon* EquipmentServices::CreateWeapon(const ItemPtr& item, Engine::Transform* parent, UnitType unitType) {
    // Tested before the source is looked up, so an installed maker gets no null item and the error
    // line below can read the key.
    if (item == nullptr) return nullptr;
    if (Current().createWeapon) return Current().createWeapon(item, parent, unitType);
    Engine::Log::Error("No weapon maker: no weapon for " + Engine::Log::Printable(item->Key()));
    return nullptr;
}

bool EquipmentServices::UnEquipItem(const ItemPtr& item) {
    return Current().unEquipItem ? Current().unEquipItem(item) : false;
}
bool EquipmentServices::EquipItem(const ItemPtr& item) {
    return Current().equipItem ? Current().equipItem(item) : false;
}
std::vector<EquipmentServices::ItemPtr> EquipmentServices::EquippedItems(Combat::EquipmentType type) {
    return Current().equippedItems ? Current().equippedItems(type) : std::vector<ItemPtr>{};
}
std::optional<ClothInfo> EquipmentServices::GetClothInfo(const std::string& key) {
    return Current().clothInfo ? Current().clothInfo(key) : std::nullopt;
}
EquipmentServices::ItemPtr EquipmentServices::CreateClothesItem(const std::string& key, Combat::EquipmentType type) {
    return Current().createClothesItem ? Current().createClothesItem(key, type) : nullptr;
}
std::shared_ptr<Combat::IClothModification> EquipmentServices::ClothModification(const std::string& key) {
    // The first remote record with both the key and a modification wins. A record with the key but
    // no modification does not end the search, so a later duplicate or the installed source can
    // still answer.
    if (const auto remote = Persistence::AbTestController::ClothesRemoteConfigs())
        for (const Combat::ClothesRemoteConfig& config : remote->clothesRemoteConfigs)
            if (config.clothKey == key && config.clothModification != nullptr) return config.clothModification;
    return Current().clothModification ? Current().clothModification(key) : nullptr;
}
std::string EquipmentServices::CurrentLevelKey() {
    return Current().currentLevelKey ? Current().currentLevelKey() : std::string();
}

}  // namespace Units
