#pragma once
// BackpackItemType: the kind of an item, which groups the items of the
// backpack.
#include <boost/describe/enum.hpp>

namespace Inventory {

enum class BackpackItemType : int {
    None = 0,
    CollectableItem = 1,
    Weapon = 2,
    FirstAidKit = 3,
    BackpackContainer = 4,
    Armor = 5,
    Clothes = 6,
    Currency = 7,
    GachaChest = 8,
    SpellBook = 9,
};
BOOST_DESCRIBE_ENUM(BackpackItemType, None, CollectableItem, Weapon, FirstAidKit, BackpackContainer, Armor, Clothes,
                    Currency, GachaChest, SpellBook)

}  // namespace Inventory
