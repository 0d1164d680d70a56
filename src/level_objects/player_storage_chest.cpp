#include "level_objects/player_storage_chest.hpp"

#include "inventory/model/vocabulary/backpack_info.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "inventory/windows/backpack_window_controller_infos.hpp"
#include "platform/log/log.hpp"
#include "windows/model/backpack_window_infos.hpp"

namespace LevelObjects {

PlayerStorageChest::PlayerStorageChest() = default;

PlayerStorageChest::~PlayerStorageChest() = default;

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

Inventory::SimpleBackpack& PlayerStorageChest::Container() const {
    using Inventory::PlayerStorageController;
    PlayerStorageController::Backpack storage;
    if (storageType == Inventory::StorageType::BaseStorage) {
        storage = PlayerStorageController::StorageBackpack();
    } else if (storageType == Inventory::StorageType::VipStorage) {
        storage = PlayerStorageController::VipStorageBackpack();
    } else if (!reportedBadType_) {
        reportedBadType_ = true;
        Engine::Log::Error("PlayerStorageChest: storage type " + std::to_string(static_cast<int>(storageType)) +
                           " is neither the base storage nor the VIP storage; the chest stays empty");
    }
    if (storage) return *storage;
    if (!empty_) empty_ = std::make_unique<Inventory::SimpleBackpack>(Inventory::BackpackInfo(0, false));
    return *empty_;
}

}  // namespace LevelObjects
