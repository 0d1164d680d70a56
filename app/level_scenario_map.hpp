#pragma once
// The level scenario's map visit.
//
// AddMarkerTap adds the step that taps a location's marker where the map
// draws it (the tap goes through the UI raycast); AddMapVisit adds the
// visit from the map: the tap on Hospital's marker and the wait until its
// level's scene is shown. A step that confirms the marker's choice (a
// location window's button) follows the tap in the route when the marker
// asks for one.
//
// WatchMap prints, at each scene shown, each location's current level and
// played list and the saved level to load; on the map, each holder
// (location, position, marker shown and selected) and the map camera's
// target: its position and the holder it stands over.
#include <memory>

#include "world_map/model/vocabulary/location_type.hpp"

namespace Game {

class LevelRoute;
class ScenarioLines;

void AddMarkerTap(LevelRoute& route, WorldMap::LocationType location);
void AddMapVisit(LevelRoute& route);

class MapLines {
public:
    virtual ~MapLines() = default;
};

std::unique_ptr<MapLines> WatchMap(ScenarioLines& lines);

}  // namespace Game
