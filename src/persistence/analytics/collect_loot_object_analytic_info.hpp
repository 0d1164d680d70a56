#pragma once
// CollectLootObjectAnalyticInfo: what a tracked loot container held and
// what was taken from it, by item key (library JSON); the container fills it.
#include <boost/describe/class.hpp>
#include <map>
#include <string>

namespace Persistence {

struct CollectLootObjectAnalyticInfo {
    std::map<std::string, int> defaultStoredItems;
    std::map<std::string, int> collectedItems;
};
BOOST_DESCRIBE_STRUCT(CollectLootObjectAnalyticInfo, (), (defaultStoredItems, collectedItems))

}  // namespace Persistence
