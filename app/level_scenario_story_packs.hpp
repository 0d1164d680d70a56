#pragma once
// The level scenario's story packs visit in shop_01, the route of a run that
// starts with remote story pack entries and a backpack lost in the shop.
//
// AddStoryPacksVisit adds its route steps: once the game scene shows, the
// player walks from the start to the lost backpack and stands beside it
// until its chest window opens, takes all and closes the window; with no
// lost backpack in the level the player stands at the start.
//
// WatchStoryPacks prints, at each level creation, the entries the level's
// story pack handler holds as current, each listed pack with its objects
// shown or hidden, the keys "cleared_story_packs_levels" holds and whether
// the store holds the level's record; at each story mission start while a
// level runs, the packs again; and each lost backpack placed in a level,
// with its position and stacks.
#include <memory>

namespace Game {

class LevelRoute;
class ScenarioLines;

void AddStoryPacksVisit(LevelRoute& route);

class StoryPacksLines {
public:
    virtual ~StoryPacksLines() = default;
};

std::unique_ptr<StoryPacksLines> WatchStoryPacks(ScenarioLines& lines);

}  // namespace Game
