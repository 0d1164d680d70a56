#pragma once
// StackLimitCache: the stack limit a stackable item last looked up, with
// the storage type it was for. The item asks the backpack settings again
// only when the kept limit is below 1 or the storage type differs. Never
// saved; a copy of the item keeps the copy's own cache.
#include "inventory/model/storage_type.hpp"

namespace Inventory {

class IBackpackItem;

class StackLimitCache {
public:
    int Get(const IBackpackItem& item, StorageType storageType);

private:
    int stackCount_ = -1;
    StorageType stackStorageType_ = StorageType::None;
};

}  // namespace Inventory
