#pragma once
// The level scenario's map visit.
//
// AddMarkerTap adds the step that taps a location's marker where the map
// draws it (the tap goes through the UI raycast), which opens the
// location's window. AddLocationWindowRun taps that window's Run (the
// energy is paid) and waits for the arrival; AddLocationWindowEnter taps
// its ENTER; AddLocationWindowClose taps its close button and waits until
// it is gone. AddMapDrag drags the map view with the pointer (a press low
// on the map window's drag area, moves, a release) and waits until its
// glide stops. AddMapVisit adds the visit from the map: the drag, Hospital's
// marker, Run, the marker again at the arrival, ENTER, and the wait until
// its level's scene is shown. AddLocationAutoLoot taps the window's auto-loot
// button (paid in currency) and waits for the cleared window, then taps its
// CloseButton and waits until it is gone. AddMapReturn adds the steps back
// on the map: Hospital's marker, its auto loot with the cleared window's
// close, and a stay of a minute and more.
//
// WatchMap prints, at each scene shown, each location's current level and
// played list and the saved level to load; on the map, each holder
// (location, position, marker shown and selected) and the map camera's
// target: its position and the holder it stands over. When a location
// cleared window shows: at the end of that frame, once it has made them,
// its item cells, its multiplier line and its repeat offer.
#include <memory>

#include "world_map/model/vocabulary/location_type.hpp"

namespace Game {

class LevelRoute;
class ScenarioLines;

void AddMarkerTap(LevelRoute& route, WorldMap::LocationType location);
void AddLocationWindowRun(LevelRoute& route, WorldMap::LocationType location);
void AddLocationWindowEnter(LevelRoute& route, WorldMap::LocationType location);
void AddLocationWindowClose(LevelRoute& route, WorldMap::LocationType location);
void AddLocationAutoLoot(LevelRoute& route, WorldMap::LocationType location);
void AddMapDrag(LevelRoute& route);
void AddMapVisit(LevelRoute& route);
void AddMapReturn(LevelRoute& route);

class MapLines {
public:
    virtual ~MapLines() = default;
};

std::unique_ptr<MapLines> WatchMap(ScenarioLines& lines);

}  // namespace Game
