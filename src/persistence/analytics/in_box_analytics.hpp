#pragma once
// The inbox's analytics: where the inbox was opened from, and the payloads
// of items added to it (library JSON) and claimed from it (engine JSON).
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <map>
#include <string>

namespace Persistence {

enum class InBoxSource : std::int32_t { None = 0, InGameBase = 1, Shop = 2 };
BOOST_DESCRIBE_ENUM(InBoxSource, None, InGameBase, Shop)

struct InboxItemClaimedInfo {
    std::string inbox_source;   // snake_case InBoxSource
    std::string item_category;  // snake_case item type
    std::string item_name;      // the item key
    int item_amount = 0;
};
BOOST_DESCRIBE_STRUCT(InboxItemClaimedInfo, (), (inbox_source, item_category, item_name, item_amount))

struct InboxItemsInfo {
    std::map<std::string, int> items;  // item key to amount; a repeated key sums
    std::string placement;
};
BOOST_DESCRIBE_STRUCT(InboxItemsInfo, (), (items, placement))

}  // namespace Persistence
