/*
 * Holds items by storage, a slot capacity and two free-slot flags in one static state that the
 * setters fill and the queries read. No value is checked against another: the capacity and the
 * flags stay as set, whatever items are stored. The static reset puts the whole state back to
 * empty.
 */
#include "inventory/player_storage_controller.hpp"

#include <limits>
#include <map>

#include "platform/util/static_reset.hpp"

namespace Inventory {
namespace {

struct Storages {
    std::map<StorageType, std::vector<std::shared_ptr<IBackpackItem>>> items;
    int slotsMaxCount = 0;
    bool hasFreePlayerSlots = false;
    bool hasFreeBaseStorageSlots = false;
};

Storages& PlayerStorages() {
    static Storages storages;
    // Registered once, on the first use, so a reset replaces the items, the capacity and the flags
    // together.
    static const bool registered = Engine::StaticReset::Register([] { storages = Storages{}; });
    (void)registered;
    return storages;
}

}  // namespace

int PlayerStorageController::BackpacksSlotsMaxCount() { return PlayerStorages().slotsMaxCount; }

void PlayerStorageController::VisitAllItemsIn(const std::function<void(const IBackpackItem&)>& action,
                                              StorageType storageType) {
    // The VIP storage is not in this list, so its items are not visited even when the mask names
    // it.
    for (StorageType storage : {StorageType::Player, StorageType::BaseStorage}) {
        if (!HasStorage(storageType, storage)) continue;
        // A copy: the action may change the storages.
        const std::vector<std::shared_ptr<IBackpackItem>> items = PlayerStorages().items[storage];
        for (const std::shared_ptr<IBackpackItem>& item : items)
            if (item) action(*item);
    }
}

int PlayerStorageController::GetAmount(const std::string& itemKey, StorageType storageType) {
    // Summed in long long and cut to the int range at the end: 2147483647 and 1 give 2147483647,
    // not a negative number.
    long long total = 0;
    for (const auto& [storage, items] : PlayerStorages().items) {
        if (!HasStorage(storageType, storage)) continue;
        for (const std::shared_ptr<IBackpackItem>& item : items)
            if (item && item->Key() == itemKey) total += item->Amount();
    }
    if (total > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (total < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(total);
}

// Replaces the storage's whole list; earlier items are not merged in.
void PlayerStorageController::SetStorageItems(StorageType storage, std::vector<std::shared_ptr<IBackpackItem>> items) {
    PlayerStorages().items[storage] = std::move(items);
}

void PlayerStorageController::SetBackpacksSlotsMaxCount(int count) { PlayerStorages().slotsMaxCount = count; }

bool PlayerStorageController::HasFreeSlots(bool isPlayerStorage) {
    return isPlayerStorage ? PlayerStorages().hasFreeBaseStorageSlots : PlayerStorages().hasFreePlayerSlots;
}

void PlayerStorageController::SetHasFreeSlots(bool isPlayerStorage, bool hasFreeSlots) {
    (isPlayerStorage ? PlayerStorages().hasFreeBaseStorageSlots : PlayerStorages().hasFreePlayerSlots) = hasFreeSlots;
}

}  // namespace Inventory
