/*
 * Makes the currency-on-kill records known to the engine by name, each under the unit interface
 * through which it is used.
 */
#include "inventory/currency_on_kill/inventory_currency_on_kill_types.hpp"

#include "inventory/currency_on_kill/currency_on_kill.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"
#include "units/model/i_unit_runtime_component.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Inventory {

void RegisterInventoryCurrencyOnKillTypes() {
    // The override is registered both as content and as a JSON record, while the config below is
    // registered as content only.
    Engine::RegisterContentAndJsonRecord<Inventory::CurrencyOnKillOverride, Units::IOverridingData>(
        "Inventory.CurrencyOnKillOverride");
    // Authored on unit templates among their runtime component configurations.
    Engine::RegisterContentRecord<Inventory::CurrencyOnKillConfig, Units::IUnitRuntimeComponentConfig>(
        "Inventory.CurrencyOnKillConfig");
}

}  // namespace Inventory
