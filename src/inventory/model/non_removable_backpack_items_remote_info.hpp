#pragma once
// NonRemovableBackpackItemsRemoteInfo: the item keys the player cannot throw
// away, and whether each stays with the player at death
// ("non_removable_backpack_items_remote_info").
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace Inventory {

struct NonRemovableBackpackItemInfo {
    std::string itemKey;
    bool shouldKeepAfterDeath = false;
};
BOOST_DESCRIBE_STRUCT(NonRemovableBackpackItemInfo, (), (itemKey, shouldKeepAfterDeath))

struct NonRemovableBackpackItemsRemoteInfo {
    std::vector<NonRemovableBackpackItemInfo> itemInfos;
};
BOOST_DESCRIBE_STRUCT(NonRemovableBackpackItemsRemoteInfo, (), (itemInfos))

}  // namespace Inventory
