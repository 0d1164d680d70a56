#include "app/level_scenario_visits.hpp"

namespace Game {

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
# west, then north through the wave's trigger and over the fire floor
28.5 down 540 500
28.6 move 440 500
32.0 move 540 600
35.5 up 540 600
# east, south past the fire floor's side and west onto it
38.3 down 540 500
38.4 move 640 500
39.1 move 540 400
40.2 move 440 500
41.0 up 440 500
# the revive window's revive button; the rewarded ad closes
41.0 tap 540 960
# held while the reloaded level loads: east, off the fire floor
43.9 down 540 500
44.0 move 640 500
45.2 up 640 500
46.0 pause
46.5 resume
# south past the fire floor's side, west, and north into the wave's trigger,
# where the saved wave stands again
47.0 down 540 500
47.1 move 540 400
50.0 move 440 500
51.2 move 540 600
52.5 up 540 600
# east, north past the fire floor's side, then east through the finish
# trigger and the exit
56.0 down 540 500
56.1 move 640 500
57.1 move 540 600
58.7 move 640 500
62.0 up 640 500
)";
}

}  // namespace Game
