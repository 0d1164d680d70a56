#include "app/item_services.hpp"

#include "combat/items/weapon_data_factory.hpp"
#include "inventory/inventory_remote_config.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "skills/weapon_extra_damage_type_condition.hpp"
#include "units/damage/healing_controller.hpp"

namespace Game {

void InstallItemServices() {
    using Persistence::AbTestController;
    Inventory::InventoryRemoteConfig::SetSources(
        {[] { return AbTestController::StacksRemoteInfo(); },
         [] { return AbTestController::NonRemovableBackpackItemsRemoteInfo(); }});
    Inventory::IHealingService::SetInstance(&Units::HealingController::Instance());
    Inventory::WeaponDataFactory::SetExtraDamageTypeConditionFactory([](Skills::WeaponExtraDamageType type) {
        return std::make_unique<Skills::WeaponExtraDamageTypeCondition>(type);
    });
}

}  // namespace Game
