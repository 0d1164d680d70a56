#pragma once
// PlayerStorageChest: the player's base storage or VIP storage shown as a
// chest of the level. Its items are the storage container's own
// (PlayerStorageController::StorageBackpack or VipStorageBackpack, looked up
// at each use, so a storage made again at start-up is followed); the
// storage is saved with the player storage. Until the storage exists, and
// for another storage type (one error line), the chest is an empty
// container of no slots. Its window asks for the item filter and is marked
// as player-storage loot.
#include <boost/describe/class.hpp>
#include <memory>

#include "inventory/model/storage_type.hpp"
#include "level_objects/looting/looting_object.hpp"

namespace LevelObjects {

class PlayerStorageChest : public LootingObject {
public:
    // Authored: BaseStorage or VipStorage.
    Inventory::StorageType storageType = Inventory::StorageType::BaseStorage;

    PlayerStorageChest();
    ~PlayerStorageChest() override;

    // The base record with the filter shown and marked as the player's
    // storage.
    std::shared_ptr<Windows::ChestLootWindowInfo> GetWindowInfo() const override;
    // The base record marked as the base storage (no moves inside it).
    std::shared_ptr<Inventory::ChestLootWindowControllerInfo> GetLootControllerInfo() override;

    BOOST_DESCRIBE_CLASS(PlayerStorageChest, (LootingObject), (storageType), (), ())

protected:
    Inventory::SimpleBackpack& Container() const override;
    bool NeedsCollider() const override { return false; }

private:
    mutable std::unique_ptr<Inventory::SimpleBackpack> empty_;
    mutable bool reportedBadType_ = false;
};

}  // namespace LevelObjects
