#pragma once
// The level scenario's observers of the map's energy, trip, windows and
// wallet.
//
// WatchMapEnergy prints, on the map: the energy when the map shows and
// after each change (new and old), the trip's start (destination, run or
// walk), speed-up and end (with the current location), and the events
// file's new "energy_used" records after each; the location window at each
// show and hide with its visible buttons (the walk's duration, the run's
// duration and cost, the speed-up's, the auto loot's price), and at its
// show the possible items; the map view's position each time a glide after
// a drag comes to a stop; the wallet's bones when the map shows and, after
// each change, with the inbox's saved items; and, from the second map show
// on, Hospital's marker refresh countdown at the show and each simulated
// minute after.
#include <memory>

namespace Game {

class ScenarioLines;

class MapEnergyLines {
public:
    virtual ~MapEnergyLines() = default;
};

std::unique_ptr<MapEnergyLines> WatchMapEnergy(ScenarioLines& lines);

}  // namespace Game
