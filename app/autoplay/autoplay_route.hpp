#pragma once
// The autoplay's route: the goals a player plays from a new game to
// Hospital and back to the map, each a step of a LevelRoute with a budget
// of simulated seconds and a test of the game's state that says it is done
// already, so a run resumes wherever the save puts it.
//
// shop_01: the bat taken by standing beside it, the zombies the screen
// shows killed, crate_1 looted by take-all in its chest window, the HUD's
// backpack window opened and closed, the finish trigger stepped on and the
// map exit taken. The map: Hospital's marker, Run in its window (the
// energy is paid), the arrival, the marker again and ENTER. hospital_01:
// its zombies killed, then the quit on the first visit; on a visit that
// the game starts in, the hospital's crate looted when it has one, the map
// exit, and on the map the quit once Hospital's marker shows its refresh
// countdown. The player walks by the stick along the navigation mesh's path,
// steered by where the camera draws it and its goal; it taps buttons and
// markers where they are drawn; it quits through the device's quit.
//
// AddAutoplayRoute adds the goals; `startedIn` is the level the game was
// to load when the run began.
#include <string>

namespace Game {

class LevelRoute;

void AddAutoplayRoute(LevelRoute& route, const std::string& startedIn);

}  // namespace Game
