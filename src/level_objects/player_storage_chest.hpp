#pragma once
// PlayerStorageChest: the player's base storage or VIP storage shown as a
// chest of the level. It holds nothing of its own: every container
// operation goes to the player storage (PlayerStorageController) with
// storageType, and the slot count, the raw slots, the clean-up and the
// merge of stacks are those of the storage's first container (looked up at
// each use, so a storage made again at start-up is followed). The storage
// is saved with the player storage, so the chest has no level record and
// no empty look (SetupSavedData and CheckItems do nothing).
//
// A VIP storage chest takes items only while the VIP manager (injected from
// the application's container by Initialize) reports VIP active; without a
// manager it takes none. For another storage type (one error line) the
// chest is an empty container of no slots that takes nothing. Its window
// asks for the item filter and is marked as player-storage loot.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "inventory/model/storage_type.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "platform/di/container.hpp"

namespace Vip {
class VipManager;
}

namespace LevelObjects {

class PlayerStorageChest : public LootingObject, public Engine::DI::IInjectable {
public:
    static constexpr const char* PLAYER_STORAGE_CHEST_PLACEMENT = "player_storage_chest";

    // Authored: BaseStorage or VipStorage.
    Inventory::StorageType storageType = Inventory::StorageType::BaseStorage;

    PlayerStorageChest();
    ~PlayerStorageChest() override;

    void Inject(const Engine::DI::DiContainer& container) override;
    void Construct(Vip::VipManager* vipManager) { vipManager_ = vipManager; }
    void Initialize(const Level::LootingObjectRemoteInfo* remoteInfo) override;

    std::string ChestMoveEventPlacement() const override { return PLAYER_STORAGE_CHEST_PLACEMENT; }
    std::shared_ptr<Windows::ChestLootWindowInfo> GetWindowInfo() const override;
    std::shared_ptr<Inventory::ChestLootWindowControllerInfo> GetLootControllerInfo() override;
    void SetupSavedData(const Level::LootingObjectSavedData* record, Level::LevelSaver* levelSaver) override;
    void CheckItems(bool shouldInstantMaterialAnimate) override;

    // The container operations, on the storage.
    int MaxChestSlots() const override;
    Items GetItems() const override;
    Items AllItemsNonCached() const override;
    bool CanAddItem(const Inventory::IBackpackItem& item) const override;
    bool TryAddItem(const ItemPtr& item, int& notAddedAmount, Items& addedItems, const std::string& eventPlacement,
                    bool shouldAddAsStackable) override;
    void RemoveItem(const ItemPtr& item, int amount, const std::string& placement, bool canLeftEmptySlot) override;
    bool TryAddItemInExistedSlot(const ItemPtr& existedItem, int amount, int& leftAmount,
                                 const std::string& placement) override;
    bool TryReplaceItem(const ItemPtr& item, int index, const std::string& placement, ItemPtr& replacedItem) override;
    bool TrySwapItems(const Inventory::IBackpackItem& item, int newIndex) override;
    bool CanDivideItem(const Inventory::IBackpackItem& item) const override;
    void DivideItem(const Inventory::IBackpackItem& item) override;
    void CombineSameItems() override;
    void ClearAllEmptySpaces() override;

    BOOST_DESCRIBE_CLASS(PlayerStorageChest, (LootingObject), (storageType), (), ())

protected:
    // The storage's first container.
    Inventory::SimpleBackpack& Container() const override;
    bool NeedsCollider() const override { return false; }

private:
    bool IsKnownStorage() const;
    bool CanAddNow() const;

    Vip::VipManager* vipManager_ = nullptr;
    mutable std::unique_ptr<Inventory::SimpleBackpack> empty_;
    mutable bool reportedBadType_ = false;
};

}  // namespace LevelObjects
