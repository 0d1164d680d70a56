/*
 * Maps records to items one for one; null items are pushed too, so index i of the result belongs
 * to record i.
 */
#include "inventory/model/item_data_extensions.hpp"

namespace Inventory {

ItemDataExtensions::Items ItemDataExtensions::CreateBackPackItems(const std::vector<ItemData>& itemDatas) {
    Items items;
    items.reserve(itemDatas.size());
    for (const ItemData& itemData : itemDatas) items.push_back(itemData.CreateBackpackItem());
    return items;
}

ItemDataExtensions::Items ItemDataExtensions::GetBackPackItems(const std::vector<ItemData>& itemDatas) {
    Items items;
    items.reserve(itemDatas.size());
    // Repeated calls share the same items, so a change to one shows in every list.
    for (const ItemData& itemData : itemDatas) items.push_back(itemData.BackpackItem());
    return items;
}

}  // namespace Inventory
