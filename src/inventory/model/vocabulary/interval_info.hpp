#pragma once
// IntervalInfo: the interval-random settings of an item generator and how
// many completed runs use them.
#include <boost/describe/class.hpp>
#include <utility>

#include "core/random/interval_random.hpp"

namespace Inventory {

struct IntervalInfo {
    Core::IntervalRandomConfig intervalRandomConfig;
    int repeatCount = 0;

    IntervalInfo() = default;
    IntervalInfo(Core::IntervalRandomConfig intervalRandomConfig, int repeatCount)
        : intervalRandomConfig(std::move(intervalRandomConfig)), repeatCount(repeatCount) {}
};
BOOST_DESCRIBE_STRUCT(IntervalInfo, (), (intervalRandomConfig, repeatCount))

}  // namespace Inventory
