#pragma once
// The autoplay's route: the goals a player plays from a new game to
// Hospital and back to the map, each a step of a LevelRoute with a budget
// of simulated seconds and a test of the game's state that says it is done
// already, so a run resumes wherever the save puts it.
//
// A run the game starts on the base (a player last seen on the map) first
// walks through the base's map exit. shop_01: the bat taken by standing
// beside it, the zombies the screen shows killed after the bat, crate_1
// looted by take-all in its chest window, the HUD's backpack window opened
// and closed, the zombies met on the east side killed, the finish trigger
// stepped on, the zombies the screen shows there killed and the map exit
// taken. The map:
// Hospital's marker, Run in its window (the energy is paid), the arrival
// (a run that starts with the trip under way waits for it), the marker
// again and ENTER. hospital_01: its zombie (the enemy of its saved preset)
// killed while it lives, then the quit, unless the run started in
// hospital_01; such a run, whose record keeps the zombie dead, goes on: the
// hospital's crate looted when the level shows it openable, the map exit,
// and on the map the quit once Hospital's marker shows its refresh
// countdown. The player walks by the stick along the navigation
// mesh's path, steered by where the camera draws the player and the next
// corner; it taps buttons and markers where they are drawn; it quits
// through the device's quit. A container is opened from within a metre of
// it, inside its pick trigger.
//
// AddAutoplayRoute adds the goals; `startedIn` is the level the game was
// to load when the run began.
#include <string>

namespace Game {

class LevelRoute;

void AddAutoplayRoute(LevelRoute& route, const std::string& startedIn);

}  // namespace Game
