#pragma once
// The level scenario's back-room visit in shop_01 and its cellar.
//
// AddStockRoomVisit adds its route steps: from the start the player walks
// north past the fire floor's east side into the stock room in the
// north-east corner, whose gate rises behind it, and stands there until
// both of its zombies are dead and the room completes (the gate sinks
// while the camera shows the room). It stands at door_1 until the view's
// unlock button shows, taps it and waits until the door has opened and the
// camera's show has ended. At the code crate it stands until the
// enter-code window shows, reads the code from the label drawn on the
// floor beside the crate and taps the code's keys one by one, then takes
// all from the crate's chest window and closes it. It stands on the cellar
// stairs behind door_1 until shop_01_cellar shows, loots the cellar crate,
// stands on the stairs up until shop_01 shows again, stays a second at the
// door's arrival point and walks back to the start west of the fire
// floor.
//
// WatchLevelLocks prints, at each level creation, each fixable object
// (key, open or not), each code lock (locked or not), each kill-enemies
// room (its state and targets) and each teleport point (key, usable or
// not); then each fixable object's events (OnItemsGiven,
// OnInteractedForOpen, OnOpened), each code lock's window and unlock, each
// room's events, every settled position of an object an ObjectTweens of
// the level moves, each change of the enter-code window's entry and each
// teleport used. At each shown game scene: the arrival point the player
// stands at (or none), "last_loaded_parent_level", and whether the store
// holds shop_01_cellar's record inside shop_01's record or under a key of
// its own. When a level goes: the events file's "fixable_object_fixed",
// "code_lock_started" and "code_lock_completed" records not printed
// before.
#include <memory>
#include <string>

#include "app/level_scenario_route.hpp"

namespace Game {

class ScenarioLines;

void AddStockRoomVisit(LevelRoute& route);

// A goal that first deals with a chest window the step did not ask for (a
// zombie's body the player stood by): once the window has been shown for
// `afterFrames` frames, the stick is let go and the window's take-all and
// close buttons are tapped, a tap at a time, and then `goal` goes on. The
// goal runs as usual meanwhile.
LevelRoute::Goal PastBodyChests(LevelRoute& route, LevelRoute::Goal goal, int afterFrames = 0);

// A goal that plays a timed input script from its first frame and is never
// reached itself (a step ends it by its own goal or budget). A chest window
// the script leaves shown for more than `afterFrames` frames (a body that
// holds loot only after an earlier visit) stops the script where it is: the
// window's take-all and close buttons are tapped, the pointer is put back
// as the script left it, and the rest of the script plays on from there,
// as if the window had never shown (a walk it broke off gets back the time
// its new start from standing costs).
LevelRoute::Goal PlayScriptPastBodyChests(LevelRoute& route, std::string text, std::string name, int afterFrames);

class LevelLocksLines {
public:
    virtual ~LevelLocksLines() = default;
};

std::unique_ptr<LevelLocksLines> WatchLevelLocks(ScenarioLines& lines);

}  // namespace Game
