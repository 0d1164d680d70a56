#pragma once
// The level scenario's visits after the map: levels entered again.
//
// AddRevisits adds the steps from the map after the return: Hospital's
// marker, ENTER, hospital_01's scene shown again, a walk west of the spike
// trap to the map exit and the map shown; then Shop's marker, Run with the
// wait for the arrival, the marker again, ENTER and the wait until
// shop_01's scene shows afresh.
//
// WatchRevisits prints, at each level creation, each random box controller
// of the level (its key and how many boxes it holds) with each of its boxes
// (save key, name, position and stacks); at the end of the frame the level
// was created in (after the refill from the remote loot pools), each listed
// container whose stacks differ from those it held at the creation, with
// its stacks; and whenever it prints, the SDK stand-in's
// "random_loot_available" and "random_loot_opened" records not printed
// before.
#include <memory>

namespace Game {

class LevelRoute;
class ScenarioLines;

void AddRevisits(LevelRoute& route);

class LevelRevisitsLines {
public:
    virtual ~LevelRevisitsLines() = default;
};

std::unique_ptr<LevelRevisitsLines> WatchRevisits(ScenarioLines& lines);

}  // namespace Game
