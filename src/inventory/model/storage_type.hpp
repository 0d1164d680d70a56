#pragma once
// StorageType: the storages of the player's items as flags: the player's
// own containers, the base storage and the VIP storage; All (-1) is every
// storage.
#include <boost/describe/enum.hpp>

namespace Inventory {

enum class StorageType : int { None = 0, Player = 1, BaseStorage = 2, VipStorage = 4, All = -1 };
BOOST_DESCRIBE_ENUM(StorageType, None, Player, BaseStorage, VipStorage, All)

// Whether the mask holds the storage's flag.
constexpr bool HasStorage(StorageType mask, StorageType storage) {
    return (static_cast<int>(mask) & static_cast<int>(storage)) != 0;
}

}  // namespace Inventory
