#pragma once
// ItemActionType: the action buttons of an item slot in the backpack-type
// windows. An action set maps each action shown to whether its button is
// active (pressable) or shown inactive; a looting object lists the actions
// it forbids.
#include <boost/describe/enum.hpp>
#include <map>

namespace Inventory {

enum class ItemActionType : int {
    None = 0,
    Take = 1,
    Put = 2,
    Use = 3,
    Equip = 4,
    UnEquip = 5,
    Split = 6,
    Delete = 7,
    Read = 8
};
BOOST_DESCRIBE_ENUM(ItemActionType, None, Take, Put, Use, Equip, UnEquip, Split, Delete, Read)

using ItemActions = std::map<ItemActionType, bool>;

}  // namespace Inventory
