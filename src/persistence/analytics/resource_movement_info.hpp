#pragma once
// ResourceMovementInfo: one item or currency moving into or out of a
// storage, the payload of the resource events (engine JSON).
#include <boost/describe/class.hpp>
#include <string>

namespace Persistence {

struct ResourceMovementInfo {
    std::string movement;  // "income" or "outcome"
    std::string resource;  // the item key
    std::string placement;
    int amount = 0;  // always positive
    int amountTotal = 0;
    std::string location;  // the current level key, or "between_levels"
    std::string mission;   // the current mission key
};
BOOST_DESCRIBE_STRUCT(ResourceMovementInfo, (), (movement, resource, placement, amount, amountTotal, location, mission))

}  // namespace Persistence
