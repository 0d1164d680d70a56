#pragma once
// ItemAmount: an item key and an amount, compared by both.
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
