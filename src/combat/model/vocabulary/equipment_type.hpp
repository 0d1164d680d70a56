#pragma once
// EquipmentType: the equipment slot kinds; saved as their numbers. The
// equipment's own enum, kept with the items because every equippable item
// kind answers it.
#include <boost/describe/enum.hpp>

namespace Combat {

enum class EquipmentType {
    None = 0,
    Hat = 1,
    Body = 2,
    Legs = 3,
    Boots = 4,
    Weapon = 5,
    Backpack = 10,
    Armor = 11,
    Accessory = 12,
};
BOOST_DESCRIBE_ENUM(EquipmentType, None, Hat, Body, Legs, Boots, Weapon, Backpack, Armor, Accessory)

}  // namespace Combat
