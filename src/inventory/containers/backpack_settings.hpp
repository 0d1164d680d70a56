#pragma once
// BackpackSettings: the stack rules of the containers. (The settings asset
// that also holds the slot templates and the lost backpack comes with the
// containers; these members are static and need no asset.)
//
// StacksRemoteInfo is the remote record "stacks_remote_info", read once per
// run on the first request and kept; a change of the remote value takes
// effect on the next start.
//
// The stack limit of an item in a container of a storage type:
// 1. the first per-key entry (itemToSlotInfo) of the item's key, when its
//    limit is above 0;
// 2. else the item kind's entry in the VIP table (for a storage type with
//    the VipStorage bit) or in the kind table; a kind without an entry has
//    limit 1. A kind-table limit below 1 reads as 1, with one error line per
//    kind and storage type: the stack-aware add would never finish with it.
#include <memory>
#include <optional>
#include <string>

#include "inventory/backpack_info.hpp"
#include "inventory/stacks_remote_info.hpp"
#include "inventory/storage_type.hpp"

namespace Inventory {

class IBackpackItem;

class BackpackSettings {
public:
    static std::shared_ptr<const Inventory::StacksRemoteInfo> StacksRemoteInfo();
    // The pockets' capacity; none when the record carries none.
    static std::optional<BackpackInfo> PocketsBackpackInfo();

    static int GetStacks(const IBackpackItem& item, StorageType storageType);
    // The limit of a new item of the key (amount 1, no additional data, not
    // crafted); a key no store knows has only its per-key entry, else 1.
    static int GetStacks(const std::string& itemKey, StorageType storageType);
};

}  // namespace Inventory
