#pragma once
// IStackableItem: an item kind that stacks in a slot up to a limit per
// storage type (collectables, currencies, first-aid kits, gacha chests).
// Every other kind holds one piece per slot.
#include "inventory/model/storage_type.hpp"

namespace Inventory {

class IBackpackItem;

class IStackableItem {
public:
    virtual ~IStackableItem() = default;
    // The stack limit in containers of the storage type.
    virtual int GetStackByStorage(StorageType storageType) = 0;
    virtual IBackpackItem& Item() = 0;
};

}  // namespace Inventory
