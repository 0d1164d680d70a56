#pragma once
// The level scenario's zone walk.
//
// AddHospitalZoneWalk adds its route steps in hospital_01: the player walks
// through the spike trap's spikes, then into the ring zone and stands there
// until its zombies are dead and the ring completes, and then walks onto
// the map exit until the map is shown. shop_01's mud puddle lies on the way
// to its crates (level_scenario_crates.hpp); its small back puddle lies on
// the path of the two zombies that come out at the shop's east end for the
// player, who waits for them beside it.
//
// WatchLevelZones prints, in a level with zones: each change of a unit's
// speed multiplier while a slowdown zone holds it or has just let it go
// (the player's and the zombies'); each trap's state and action changes and
// each hit a zone's damage gives the player; the ring zone's enemies left
// at each of their deaths, and its completion.
#include <memory>

namespace Game {

class LevelRoute;
class ScenarioLines;

void AddHospitalZoneWalk(LevelRoute& route);

class LevelZonesLines {
public:
    virtual ~LevelZonesLines() = default;
};

std::unique_ptr<LevelZonesLines> WatchLevelZones(ScenarioLines& lines);

}  // namespace Game
