#pragma once
// BackpackType: the role of one of the player's containers: the pockets, a
// bag's own container (also the base and VIP storages) and the extra bag.
#include <boost/describe/enum.hpp>

namespace Inventory {

enum class BackpackType : int { None = 0, Pocket = 1, BackpackContainer = 2, ExtraBag = 3 };
BOOST_DESCRIBE_ENUM(BackpackType, None, Pocket, BackpackContainer, ExtraBag)

}  // namespace Inventory
