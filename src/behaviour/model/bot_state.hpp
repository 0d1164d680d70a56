#pragma once
// BotState: what a rival bot is doing (behaviour/bots/bot_traversal_unit_component.hpp).
#include <boost/describe/enum.hpp>

namespace Behaviour {

enum class BotState {
    None = 0,
    Searching = 1,  // walking to a loot point
    Looting = 2,    // standing at a loot point
    Fighting = 3,
    Escaping = 4,  // fleeing to an escape point
    Leaving = 5,   // walking to an escape point, nothing left to loot
    Exiting = 6,   // arrived at the escape point
};
BOOST_DESCRIBE_ENUM(BotState, None, Searching, Looting, Fighting, Escaping, Leaving, Exiting)

}  // namespace Behaviour
