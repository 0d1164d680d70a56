#pragma once
// AnalyticItemAmount: an item key and an amount as the analytics payloads
// carry them (the members of the game's ItemAmount record, {key, amount});
// features fill it from their item stacks, rewards and offers.
#include <boost/describe/class.hpp>
#include <string>

namespace Persistence {

struct AnalyticItemAmount {
    std::string key;
    int amount = 0;
};
BOOST_DESCRIBE_STRUCT(AnalyticItemAmount, (), (key, amount))

}  // namespace Persistence
