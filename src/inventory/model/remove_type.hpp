#pragma once
// RemoveType: why items left the player's storage, carried by the removal
// event: crafted away, or deleted.
#include <boost/describe/enum.hpp>

namespace Inventory {

enum class RemoveType : int { None = 0, Craft = 1, Delete = 2 };
BOOST_DESCRIBE_ENUM(RemoveType, None, Craft, Delete)

}  // namespace Inventory
