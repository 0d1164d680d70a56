#pragma once
// ItemDataExtensions: lists of ItemData records as lists of items, each at
// its record's place (an empty entry for a key no store holds).
#include <memory>
#include <vector>

#include "inventory/model/item_data.hpp"

namespace Inventory {

class ItemDataExtensions {
public:
    using Items = std::vector<std::shared_ptr<IBackpackItem>>;

    // A new item of each record.
    static Items CreateBackPackItems(const std::vector<ItemData>& itemDatas);
    // The item each record keeps.
    static Items GetBackPackItems(const std::vector<ItemData>& itemDatas);
};

}  // namespace Inventory
