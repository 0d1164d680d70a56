#pragma once
// The level scenario's observers of the map fog and the time-limited
// locations.
//
// AddTemporaryLocationWindowClose (only while the time-limited locations
// are on) adds the step that taps the close button of the temporary-location
// window where it is drawn, when one is open; a step that finds none open
// within half a second is done.
//
// WatchMapFog prints, at each map scene shown and when the map scene's
// loading of the next scene starts, the fog (nothing while it is off): the level shown and
// the level reached, whether a rise waits, the fog's radii and the markers
// shown.
//
// WatchTemporaryLocations prints each time-limited location placed on the
// map (its location and the point it stands at), each temporary-location
// window shown (its location), each life's end, each holder taken off the
// map and each leaving of the map.
#include <memory>

namespace Game {

class LevelRoute;
class ScenarioLines;

void AddTemporaryLocationWindowClose(LevelRoute& route);

class FogAndTimedLocationsLines {
public:
    virtual ~FogAndTimedLocationsLines() = default;
};

std::unique_ptr<FogAndTimedLocationsLines> WatchMapFog(ScenarioLines& lines);
std::unique_ptr<FogAndTimedLocationsLines> WatchTemporaryLocations(ScenarioLines& lines);

}  // namespace Game
