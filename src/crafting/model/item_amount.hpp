#pragma once
// ItemAmount: an item key and an amount, compared by both. The resource
// converters keep their items in it, and the analytics payloads carry
// rewards and item lists in it, so it lives with the analytics.
#include <boost/describe/class.hpp>
#include <string>

namespace Crafting {

struct ItemAmount {
    std::string key;
    int amount = 0;

    friend bool operator==(const ItemAmount&, const ItemAmount&) = default;
};
BOOST_DESCRIBE_STRUCT(ItemAmount, (), (key, amount))

}  // namespace Crafting
