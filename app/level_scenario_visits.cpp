/*
 * Holds the timed input for one run of shop_01 and adds the single route step that plays it. In
 * each frame the step feeds the script and then asks a second goal whether the map is shown; that
 * second goal alone ends the step.
 */
#include "app/level_scenario_visits.hpp"

#include <memory>

#include "app/level_scenario_locks.hpp"
#include "app/level_scenario_route.hpp"
#include "core/scene_loading/scene_type.hpp"
#include "platform/input/input_script.hpp"

namespace Game {

// Each press lands on the stick's centre, 540 500, and the moves after it set the direction: 640
// 500 is 100 to the right, so east, and 540 400 is 100 down, so south. The walks build on one
// another, so changing the length of one moves the start of all later ones.
const char* LevelScenarioScript() {
    return R"(# west to the bat; standing still beside it picks it up
4.0 down 540 500
4.1 move 440 516
8.0 up 440 516
# south off the counter's side, east, then south-east towards the east wall
11.0 down 540 500
11.1 move 540 400
11.6 move 640 500
17.6 move 640 420
18.2 up 640 420
# on east to the second zombie once the first fell
23.0 down 540 500
23.1 move 640 480
24.2 up 640 480
# the super-hit button, full after the two kills
28.4 tap 960 300
# west; passing the second zombie's body opens its chest window: take all,
# close
28.5 down 540 500
28.6 move 440 500
29.4 up 440 500
29.6 tap 540 320
30.0 tap 980 1660
# on west, then north through the wave's trigger; a halt before the fire
# floor, then onto it, where the player stands until it dies while the
# wave still spawns
30.6 down 540 500
30.7 move 440 500
33.6 move 540 600
35.3 up 540 600
35.9 down 540 500
36.0 move 540 600
36.8 up 540 600
# the revive window's revive button; the rewarded ad closes and the level
# reloads with three wave zombies up and one entry still to come
38.6 tap 540 960
# held while the reloaded level loads: east, off the fire floor
42.0 down 540 500
42.1 move 640 500
43.6 up 640 500
44.1 pause
44.6 resume
# south past the fire floor's side, west, and north into the wave's trigger,
# where the saved wave stands again and its last entry follows
45.1 down 540 500
45.2 move 540 400
48.1 move 440 500
49.3 move 540 600
51.2 up 540 600
# east, north past the fire floor's side, then east through the finish
# trigger and onto the map exit
54.1 down 540 500
54.2 move 640 500
55.2 move 540 600
56.8 move 640 500
60.1 up 640 500
)";
}

void AddShopRoute(LevelRoute& route) {
    // The script's last line comes at 60.1 s; the exit and the map's
    // loading follow.
    constexpr float kBudget = 80.0f;
    // Held by shared pointer, so that copies of the step's closure work on the same goal and its
    // progress.
    auto mapShown = std::make_shared<LevelRoute::Goal>(route.UntilSceneShown(Core::SceneType::Map));
    // The script closes its one body's chest window within 70 frames.
    constexpr int kUnclosedChestFrames = 75;
    auto script = std::make_shared<LevelRoute::Goal>(
        PlayScriptPastBodyChests(route, LevelScenarioScript(), "level scenario", kUnclosedChestFrames));
    // With the last script line at 60.1 s, the budget of 80 leaves 19.9 s for the exit and the
    // load.
    route.Add("shop_01's route ends on the map", kBudget, [mapShown, script](int frame) {
        (*script)(frame);
        // The script's own result is dropped above, since its last input comes before the map is
        // there.
        return (*mapShown)(frame);
    });
}

}  // namespace Game
