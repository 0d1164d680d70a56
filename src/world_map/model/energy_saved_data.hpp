#pragma once
// EnergySavedData: the travel energy ("energy_save_data_key"). The energy
// manager makes the default record (full energy, dated now) when none is
// stored.
#include <boost/describe/class.hpp>

#include "platform/time/date_time.hpp"

namespace WorldMap {

struct EnergySavedData {
    int currentEnergy = 0;
    int maxEnergy = 0;
    int currentRefillAttempts = 0;
    // Seconds of the reload period still to run.
    float lostTimeToRefillAttempts = 0.0f;
    // The last energy bookkeeping.
    Engine::DateTime lastTime;
};
BOOST_DESCRIBE_STRUCT(EnergySavedData, (),
                      (currentEnergy, maxEnergy, currentRefillAttempts, lostTimeToRefillAttempts, lastTime))

}  // namespace WorldMap
