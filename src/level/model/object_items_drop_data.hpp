#pragma once
// ObjectItemsDropData: the items one placed object of a level (a looting
// object or an enemy preset, by its save key) can drop, as authored or as
// a remote entry changed them.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "inventory/model/item_data.hpp"

namespace Level {

struct ObjectItemsDropData {
    std::string objectId;
    bool isEnabled = false;
    std::vector<Inventory::ItemData> items;

    ObjectItemsDropData() = default;
    ObjectItemsDropData(std::string objectId, bool isEnabled, std::vector<Inventory::ItemData> items)
        : objectId(std::move(objectId)), isEnabled(isEnabled), items(std::move(items)) {}
};
BOOST_DESCRIBE_STRUCT(ObjectItemsDropData, (), (objectId, isEnabled, items))

}  // namespace Level
