#pragma once
// LootingObjectRemoteInfo: a remote override of one looting object of a
// level, matched by its save key: active or not, and when active its
// contents become `items` (or `items` are appended when
// shouldAddToExistedItems); shouldUnlockLockedObjects replaces the object's
// own flag. A record that omits isActive switches its object off.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "inventory/model/item_data.hpp"

namespace Level {

struct LootingObjectRemoteInfo {
    std::string id;
    bool isActive = false;
    bool shouldAddToExistedItems = false;
    std::vector<Inventory::ItemData> items;
    bool shouldUnlockLockedObjects = true;
};
BOOST_DESCRIBE_STRUCT(LootingObjectRemoteInfo, (),
                      (id, isActive, shouldAddToExistedItems, items, shouldUnlockLockedObjects))

}  // namespace Level
