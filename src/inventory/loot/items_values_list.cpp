// The lookups of ItemsValuesList (inventory/items_values_list.hpp).
#include "inventory/model/items_values_list.hpp"

#include <algorithm>

#include "inventory/model/items_factory.hpp"

namespace Inventory {

// Linear search: the first of duplicate keys wins, and an unknown key is worth 0.
float ItemsValuesList::GetItemValue(const std::string& itemKey) const {
    auto it = std::find_if(itemsValues.begin(), itemsValues.end(),
                           [&](const ItemValue& entry) { return entry.itemKey == itemKey; });
    return it == itemsValues.end() ? 0.0f : it->value;
}

// Keeps the keys the factory can create an item for and reports the others. Empty keys are skipped
// without a report, so they do not make the result false.
bool ItemsValuesList::TrySetup(const std::vector<std::pair<std::string, float>>& valuesTuples,
                               std::vector<std::string>& wrongKeys) {
    wrongKeys.clear();
    const ItemsFactory::Stores stores = ItemsFactory::ItemsStores();
    std::vector<ItemValue> values;
    for (const auto& [key, value] : valuesTuples) {
        if (key.empty()) continue;
        if (ItemsFactory::CreateBackPackItem(stores, key, 0, "", false))
            values.emplace_back(key, value);
        else
            wrongKeys.push_back(key);
    }
    // The old list is replaced even when some keys were wrong; empty input clears it and returns
    // true.
    itemsValues = std::move(values);
    return wrongKeys.empty();
}

}  // namespace Inventory
