/*
 * Remembers an item's stack limit for the storage type last asked for.
 */
#include "inventory/items/stack_limit_cache.hpp"

#include "inventory/model/backpack_settings.hpp"

namespace Inventory {

int StackLimitCache::Get(const IBackpackItem& item, StorageType storageType) {
    // Asking for one type, then another, then the first again looks the limit up three times; a
    // stored value below 1 counts as not yet known.
    if (stackCount_ < 1 || storageType != stackStorageType_) {
        stackCount_ = BackpackSettings::GetStacks(item, storageType);
        stackStorageType_ = storageType;
    }
    return stackCount_;
}

}  // namespace Inventory
