#pragma once
// LootingObjectsSettings: an optional item of a random looting box with the
// chance (0..1) that a new box gets it.
#include <boost/describe/class.hpp>

#include "inventory/model/item_data.hpp"

namespace LevelObjects {

struct LootingObjectsSettings {
    Inventory::ItemData item;
    float chance = 0;
};
BOOST_DESCRIBE_STRUCT(LootingObjectsSettings, (), (item, chance))

}  // namespace LevelObjects
