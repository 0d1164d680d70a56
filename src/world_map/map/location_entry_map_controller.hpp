#pragma once
// LocationEntryMapController: entering a location from the map (made by the
// map controller). TryGoToLevel(location, shouldLoadScene):
// 1. a refreshing location not visited since its refresh is marked visited,
//    its refresh period starts now, and OnLocationRefreshed is raised;
// 2. the location becomes the saved current location (the old one the
//    previous);
// 3. its current level is taken (GetCurrentLocationLevelKey, unforced);
// 4. the saved on-base flag tells whether that is the player-base level;
//    any other level becomes the game level to load;
// 5. with shouldLoadScene the player-base scene (on base) or the game scene
//    loads with the hint loading window.
#include "platform/events/event.hpp"
#include "world_map/model/vocabulary/location_type.hpp"
#include "world_map/model/vocabulary/refreshing_location_saved_info.hpp"

namespace WorldMap {

class LocationEntryMapController {
public:
    Engine::Event<LocationType, const RefreshingLocationSavedInfo&> OnLocationRefreshed;

    void TryGoToLevel(LocationType location, bool shouldLoadScene);
};

}  // namespace WorldMap
