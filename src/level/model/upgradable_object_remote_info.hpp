#pragma once
// UpgradableObjectRemoteInfo: a remote override of one upgradable object of
// a level, matched by its save key: the item lists of its upgrade steps,
// one per level of the object.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "base/model/items/items_list.hpp"

namespace Level {

struct UpgradableObjectRemoteInfo {
    std::string id;
    std::vector<Base::ItemsToUpgradeBuilding> itemsToUpgradeBuilding;
};
BOOST_DESCRIBE_STRUCT(UpgradableObjectRemoteInfo, (), (id, itemsToUpgradeBuilding))

}  // namespace Level
