#pragma once
// BackpackInfo: the capacity of a container. A growing container
// (isInfinityIncrementSlots) takes new slots as long as items come.
#include <boost/describe/class.hpp>

namespace Inventory {

struct BackpackInfo {
    int maxSlotsCount = 0;
    bool isInfinityIncrementSlots = false;

    BackpackInfo() = default;
    BackpackInfo(int maxSlotsCount, bool isInfinityIncrementSlots)
        : maxSlotsCount(maxSlotsCount), isInfinityIncrementSlots(isInfinityIncrementSlots) {}

    BackpackInfo Clone() const { return *this; }
};
BOOST_DESCRIBE_STRUCT(BackpackInfo, (), (maxSlotsCount, isInfinityIncrementSlots))

}  // namespace Inventory
