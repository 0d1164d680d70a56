#pragma once
// RunSavedData: the trip on the map in progress ("run_save_data_key").
#include <boost/describe/class.hpp>

#include "platform/time/date_time.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace WorldMap {

struct RunSavedData {
    bool isStarted = false;
    LocationType destinationLocation = LocationType::None;
    // Running, not walking.
    bool isFast = false;
    // Seconds of the trip still left.
    float currentTime = 0.0f;
    // When currentTime was last true.
    Engine::DateTime lastTime;
};
BOOST_DESCRIBE_STRUCT(RunSavedData, (), (isStarted, destinationLocation, isFast, currentTime, lastTime))

}  // namespace WorldMap
