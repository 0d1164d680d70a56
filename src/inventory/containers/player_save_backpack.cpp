/*
 * Both constructors pass the slots to SimpleBackpack and set the storage type afterwards. The
 * keyed one has loaded its saved slots by then, which works because SimpleBackpack::Load asks for
 * no stack limit.
 */
#include "inventory/containers/player_save_backpack.hpp"

namespace Inventory {

PlayerSaveBackpack::PlayerSaveBackpack(std::string saveKey, const BackpackInfo& info,
                                       Inventory::BackpackType backpackType, Inventory::StorageType storageType)
    : SimpleBackpack(std::move(saveKey), info), backpackType_(backpackType) {
    SetStorageType(storageType);
}

PlayerSaveBackpack::PlayerSaveBackpack(const BackpackInfo& info, Inventory::BackpackType backpackType,
                                       Inventory::StorageType storageType)
    : SimpleBackpack(info), backpackType_(backpackType) {
    SetStorageType(storageType);
}

}  // namespace Inventory
