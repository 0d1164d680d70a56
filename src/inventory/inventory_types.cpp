#include "inventory/inventory_types.hpp"

#include "inventory/currency/currency_keys_table.hpp"
#include "platform/resources/content_reader.hpp"

namespace Inventory {

void RegisterInventoryTypes() {
    Engine::RegisterSettingsAsset<Core::Currency::CurrencyKeysTable>("Core.Currency.CurrencyKeysTable");
}

}  // namespace Inventory
