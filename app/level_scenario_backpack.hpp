#pragma once
// The level scenario's way back to a lost backpack: a run of its own, from
// a prepared data folder whose saved level to load is shop_01's cellar
// (IsBackpackRunStart).
//
// AddBackpackRoute: in the cellar the player walks onto the burning oil and
// stands there until it dies, refuses the revive (the revive window's close
// button) and closes the death window; the reload brings it to the base,
// where it walks onto the map exit. On the map it taps Shop's marker, runs
// there, taps the marker again and ENTER; in shop_01 it walks onto the map
// exit, and the run ends on the map.
//
// WatchBackpack prints at each scene shown the death record's level; on the
// map each holder whose marker shows the death view and the death pointer
// window's aims (each aim's object and the holder whose marker point it
// is); in a level the death pointer's targets (their objects) and whether
// the lost backpack's markers user is registered, with the markers calls
// made since the scene before.
#include <memory>

namespace Game {

class LevelRoute;
class ScenarioLines;

bool IsBackpackRunStart();
void AddBackpackRoute(LevelRoute& route);

class BackpackLines {
public:
    virtual ~BackpackLines() = default;
};

// Follows the scenes shown from now until the returned object is destroyed.
std::unique_ptr<BackpackLines> WatchBackpack(ScenarioLines& lines);

}  // namespace Game
