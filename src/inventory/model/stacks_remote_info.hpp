#pragma once
// StacksRemoteInfo: the remote stack limits and container sizes
// ("stacks_remote_info"): the pockets' capacity (absent in the default
// record), the stack limit per item kind (one map for containers of the VIP
// storage), per item key, and the capacity of each bag key.
#include <boost/describe/class.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "inventory/model/vocabulary/backpack_info.hpp"
#include "inventory/model/vocabulary/backpack_item_type.hpp"

namespace Inventory {

struct StackCountInfo {
    int stackCount = 0;
};
BOOST_DESCRIBE_STRUCT(StackCountInfo, (), (stackCount))

struct BackPackSlotInfo {
    std::string key;
    StackCountInfo info;
};
BOOST_DESCRIBE_STRUCT(BackPackSlotInfo, (), (key, info))

struct BackpackContainerInfo {
    std::string backpackKey;
    BackpackInfo backpackInfo;
};
BOOST_DESCRIBE_STRUCT(BackpackContainerInfo, (), (backpackKey, backpackInfo))

struct StacksRemoteInfo {
    std::optional<BackpackInfo> pocketsBackpackInfo;
    std::map<BackpackItemType, StackCountInfo> itemTypeToStackInfo;
    std::map<BackpackItemType, StackCountInfo> itemTypeToVipStackInfo;
    std::vector<BackPackSlotInfo> itemToSlotInfo;
    std::vector<BackpackContainerInfo> backpackContainerInfos;
};
BOOST_DESCRIBE_STRUCT(StacksRemoteInfo, (),
                      (pocketsBackpackInfo, itemTypeToStackInfo, itemTypeToVipStackInfo, itemToSlotInfo,
                       backpackContainerInfos))

}  // namespace Inventory
