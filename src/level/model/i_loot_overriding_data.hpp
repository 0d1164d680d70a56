#pragma once
// ILootOverridingData: an overriding data that replaces the loot a body
// drops. The level's drop sets read the first one of an enemy preset's
// remote overriding data.
#include <vector>

#include "inventory/model/item_data.hpp"

namespace Level {

class ILootOverridingData {
public:
    virtual ~ILootOverridingData() = default;
    virtual const std::vector<Inventory::ItemData>& StoredItems() const = 0;
};

}  // namespace Level
