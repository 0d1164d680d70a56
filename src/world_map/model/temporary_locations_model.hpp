#pragma once
// TemporaryLocationsModel: the time-limited locations' state that their
// views follow: the life left of a location (seconds) and the end of its
// time. The temporary locations manager owns it.
#include "platform/events/event.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace WorldMap {

class TemporaryLocationsModel {
public:
    Engine::Event<LocationType, float> OnLocationLifeTimeChanged;
    Engine::Event<LocationType> OnLocationTimeEnded;
};

}  // namespace WorldMap
