#pragma once
// CraftItemType: the kinds of craftable items, which group the items of the
// craft window.
#include <boost/describe/enum.hpp>

namespace Crafting {

enum class CraftItemType : int { None = 0, Weapon = 1, Armor = 2, FirstAid = 3, BackpackContainer = 4, Clothes = 5 };
BOOST_DESCRIBE_ENUM(CraftItemType, None, Weapon, Armor, FirstAid, BackpackContainer, Clothes)

}  // namespace Crafting
