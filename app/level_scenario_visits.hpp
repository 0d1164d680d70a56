#pragma once
// The level scenario's input script: the stick, the taps and the device's
// pause over one run of shop_01, in seconds of the run.
//
// The first visit: the player walks west to the bat and stands beside it
// until the stand-still pick takes it, then walks east until the camera's
// view spawns the two zombies by the east wall and stands while the bat
// fights them, walking off each body before its looting opens. The two
// kills fill the HUD's super-hit button, which is tapped where it shows.
// West and north through the wave's trigger, where the wave spawns, and
// over the fire floor, where the super hit's three blows land on the wave;
// then round the fire floor's side and onto it, where the player dies while
// three wave zombies live. The revive window's button is tapped and the
// rewarded ad closes; the game loads shop_01 again from its record: the two
// kills are counted before any fight. Held while it loads, the stick walks
// the player east off the fire floor; the device goes to the background
// and back. The player walks back into the wave's trigger, where the saved
// wave's living zombies stand again where they were, and then east through
// the finish trigger and onto the map exit, and the map scene loads.
namespace Game {

class LevelRoute;

const char* LevelScenarioScript();

// The route's step that plays the script above from its first frame and
// waits until the map scene is shown after shop_01's exit.
void AddShopRoute(LevelRoute& route);

}  // namespace Game
