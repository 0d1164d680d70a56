#pragma once
// SpellBookGeneratorSaveData: the state of one spell-book generator group.
#include <boost/describe/class.hpp>
#include <string>

#include "core/random/interval_random.hpp"

namespace Skills {

struct SpellBookGeneratorSaveData {
    // The group key.
    std::string key;
    // The running interval.
    Core::IntervalRandomSaveData intervalRandom;
    // Intervals completed so far (selects the schedule entry).
    int completedIntervalsCount = 0;
    // An execution happened and its item has not been delivered and looted.
    bool shouldForceGenerateItem = false;
};
BOOST_DESCRIBE_STRUCT(SpellBookGeneratorSaveData, (),
                      (key, intervalRandom, completedIntervalsCount, shouldForceGenerateItem))

}  // namespace Skills
