/*
 * Presents the player storage through the chest interface. Calls that bring items in or replace
 * them first pass CanAddNow, and the other changes pass IsKnownStorage. They then go to the static
 * PlayerStorageController with storageType, or to the backpack that Container looks up. Injection,
 * asked for by Initialize, has to supply the VIP manager before a VIP chest accepts items. A
 * refused call returns early and leaves the storage as it was.
 */
#include "level_objects/player_storage_chest.hpp"

#include "core/architecture/game_extensions.hpp"
#include "inventory/model/vocabulary/backpack_info.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "inventory/windows/backpack_window_controller_infos.hpp"
#include "offers/vip/vip_manager.hpp"
#include "platform/log/log.hpp"
#include "windows/model/backpack_window_infos.hpp"

namespace LevelObjects {

using Inventory::PlayerStorageController;
using Inventory::StorageType;

PlayerStorageChest::PlayerStorageChest() = default;

PlayerStorageChest::~PlayerStorageChest() = default;

void PlayerStorageChest::Inject(const Engine::DI::DiContainer& container) {
    Construct(container.TryResolve<Vip::VipManager>());
}

void PlayerStorageChest::Initialize(const Level::LootingObjectRemoteInfo* remoteInfo) {
    // Injection comes before the base initialization, so overrides that the base may call already
    // find vipManager_ set.
    Core::GameExtensions::InjectSelfApplication(this);
    LootingObject::Initialize(remoteInfo);
}

std::shared_ptr<Windows::ChestLootWindowInfo> PlayerStorageChest::GetWindowInfo() const {
    std::shared_ptr<Windows::ChestLootWindowInfo> info = LootingObject::GetWindowInfo();
    info->shouldShowFilter = true;
    info->isPlayerStorageLoot = true;
    return info;
}

std::shared_ptr<Inventory::ChestLootWindowControllerInfo> PlayerStorageChest::GetLootControllerInfo() {
    std::shared_ptr<Inventory::ChestLootWindowControllerInfo> info = LootingObject::GetLootControllerInfo();
    info->isBaseStorage = true;
    return info;
}

void PlayerStorageChest::SetupSavedData(const Level::LootingObjectSavedData* /*record*/,
                                        Level::LevelSaver* /*levelSaver*/) {}

void PlayerStorageChest::CheckItems(bool /*shouldInstantMaterialAnimate*/) {}

bool PlayerStorageChest::IsKnownStorage() const {
    return storageType == StorageType::BaseStorage || storageType == StorageType::VipStorage;
}

// The VIP status is read at each call, so a chest starts or stops accepting as it changes. Only
// adding and replacing ask it: items can still be removed, swapped, divided and merged after VIP
// has ended.
bool PlayerStorageChest::CanAddNow() const {
    if (!IsKnownStorage()) return false;
    if (storageType != StorageType::VipStorage) return true;
    return vipManager_ != nullptr && vipManager_->model.IsVipActive();
}

// Callers here use the returned reference within their own call and do not keep it, because the
// next lookup may give another backpack.
Inventory::SimpleBackpack& PlayerStorageChest::Container() const {
    PlayerStorageController::Backpack storage;
    if (IsKnownStorage()) {
        const PlayerStorageController::Backpacks storages = PlayerStorageController::GetStorages(storageType);
        if (!storages.empty()) storage = storages.front();
    } else if (!reportedBadType_) {
        reportedBadType_ = true;
        Engine::Log::Error("PlayerStorageChest: storage type " + std::to_string(static_cast<int>(storageType)) +
                           " is neither the base storage nor the VIP storage; the chest stays empty");
    }
    if (storage) return *storage;
    // Made on first need and kept in a member, since a reference to a local backpack would dangle
    // after the return. A known storage that lists no backpacks also ends here, without an error
    // line.
    if (!empty_) empty_ = std::make_unique<Inventory::SimpleBackpack>(Inventory::BackpackInfo(0, false));
    return *empty_;
}

int PlayerStorageChest::MaxChestSlots() const { return Container().MaxSlotsCount(); }

PlayerStorageChest::Items PlayerStorageChest::GetItems() const {
    if (!IsKnownStorage()) return Container().StackedBackpackItemsNonCached();
    return PlayerStorageController::GetPlayerStorageStackedItems(storageType);
}

PlayerStorageChest::Items PlayerStorageChest::AllItemsNonCached() const { return Container().AllItemsNonCached(); }

bool PlayerStorageChest::CanAddItem(const Inventory::IBackpackItem& item) const {
    return CanAddNow() && PlayerStorageController::CanAddItem(item, storageType);
}

bool PlayerStorageChest::TryAddItem(const ItemPtr& item, int& notAddedAmount, Items& addedItems,
                                    const std::string& eventPlacement, bool shouldAddAsStackable) {
    // Both outputs are set before the first return, so a refusal reads as nothing added. For a
    // stack of 5 with VIP inactive, addedItems is empty, notAddedAmount is 5 and the result is
    // false; a null item gives 0.
    addedItems.clear();
    notAddedAmount = item ? item->Amount() : 0;
    if (!item || !CanAddNow()) return false;
    return PlayerStorageController::TryAddItem(item, notAddedAmount, addedItems, storageType, eventPlacement, true,
                                               shouldAddAsStackable);
}

void PlayerStorageChest::RemoveItem(const ItemPtr& item, int amount, const std::string& placement,
                                    bool canLeftEmptySlot) {
    if (!item || !IsKnownStorage()) return;
    PlayerStorageController::TryRemoveItem(item, amount, false, storageType, canLeftEmptySlot, placement,
                                           Inventory::RemoveType::Delete);
}

bool PlayerStorageChest::TryAddItemInExistedSlot(const ItemPtr& existedItem, int amount, int& leftAmount,
                                                 const std::string& placement) {
    leftAmount = amount;
    if (!existedItem || !CanAddNow()) return false;
    return PlayerStorageController::TryAddItemInExisted(existedItem, amount, leftAmount, storageType, placement);
}

bool PlayerStorageChest::TryReplaceItem(const ItemPtr& item, int index, const std::string& placement,
                                        ItemPtr& replacedItem) {
    replacedItem = nullptr;
    if (!item || !CanAddNow()) return false;
    // The old item has to be read before the replacement, while the slot still holds it. With 5
    // entries, index 2 picks before[2], while -1 or 5 leaves replacedItem null.
    const Items before = Container().StackedBackpackItemsNonCached();
    if (index >= 0 && index < static_cast<int>(before.size())) replacedItem = before[index];
    const bool replaced = PlayerStorageController::TryReplaceItem(item, index, storageType, placement);
    if (!replaced) replacedItem = nullptr;
    return replaced;
}

bool PlayerStorageChest::TrySwapItems(const Inventory::IBackpackItem& item, int newIndex) {
    return IsKnownStorage() && PlayerStorageController::TrySwapItems(item, newIndex, storageType);
}

bool PlayerStorageChest::CanDivideItem(const Inventory::IBackpackItem& item) const {
    if (!IsKnownStorage()) return false;
    int index = -1;
    // The amount is tested first, so a single item is refused without a search. A stack of 2 or
    // more must also be in this container and have a free slot for the part split off.
    return item.Amount() > 1 && Container().Contain(item, index) && Container().FreeSlotsCount() > 0;
}

void PlayerStorageChest::DivideItem(const Inventory::IBackpackItem& item) {
    if (IsKnownStorage()) PlayerStorageController::DivideItem(item, storageType);
}

void PlayerStorageChest::CombineSameItems() {
    if (IsKnownStorage()) Container().CombineSameItems();
}

void PlayerStorageChest::ClearAllEmptySpaces() {
    if (IsKnownStorage()) Container().ClearEmptySlots();
}

}  // namespace LevelObjects
