#pragma once
// PlayerSaveBackpack: a container of the player's storage facade: a slot
// container (simple_backpack.hpp) with its role, the pockets, a bag's own
// container (also the base and VIP storages) or the extra bag, fixed at
// construction together with its storage type.
#include <string>

#include "inventory/containers/simple_backpack.hpp"
#include "inventory/model/backpack_type.hpp"

namespace Inventory {

class PlayerSaveBackpack : public SimpleBackpack {
public:
    // Saved under the key (and loaded from it at once).
    PlayerSaveBackpack(std::string saveKey, const BackpackInfo& info, Inventory::BackpackType backpackType,
                       Inventory::StorageType storageType);
    // Never saved.
    PlayerSaveBackpack(const BackpackInfo& info, Inventory::BackpackType backpackType,
                       Inventory::StorageType storageType);

    Inventory::BackpackType BackpackType() const { return backpackType_; }

private:
    Inventory::BackpackType backpackType_;
};

}  // namespace Inventory
