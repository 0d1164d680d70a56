#pragma once
// IItemsStore: an item store, one per item kind: which keys it holds, a
// backpack item of each, its kind, a key's data record and new items of a
// key. A store answers only for the keys its table holds; a key's prefix
// plays no part at run time.
#include <memory>
#include <string>
#include <vector>

#include "inventory/model/vocabulary/backpack_item_type.hpp"

namespace Inventory {

class IBackpackItem;
class IBackpackUiItemData;

class IItemsStore {
public:
    using Items = std::vector<std::shared_ptr<IBackpackItem>>;

    virtual ~IItemsStore() = default;
    virtual std::vector<std::string> AllKeys() const = 0;
    // One item per key, each of amount 1, no additional data, not crafted.
    virtual Items AllItems() const = 0;
    virtual BackpackItemType ItemType() const = 0;
    // None when the store does not hold the key.
    virtual const IBackpackUiItemData* GetUiData(const std::string& key) const = 0;
    // A new item of the store's kind; none when the store does not hold the
    // key.
    virtual std::shared_ptr<IBackpackItem> TryCreateInstance(const std::string& key, int amount,
                                                             const std::string& additionalSaveData,
                                                             bool isToBackpack) const = 0;
};

}  // namespace Inventory
