#pragma once
// FixableObjectRemoteInfo: a remote override of one fixable object of a
// level, matched by its save key: active or not, the items needed to fix
// it, whether it opens only after an interaction, and whether fixing it
// opens its locks. A record that omits isActive switches its object off.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "inventory/model/item_data.hpp"

namespace Level {

struct FixableObjectRemoteInfo {
    std::string id;
    bool isActive = false;
    bool shouldOpenOnlyAfterInteraction = false;
    std::vector<Inventory::ItemData> itemsToFix;
    bool shouldUnlockLockedObjects = true;
};
BOOST_DESCRIBE_STRUCT(FixableObjectRemoteInfo, (),
                      (id, isActive, shouldOpenOnlyAfterInteraction, itemsToFix, shouldUnlockLockedObjects))

}  // namespace Level
