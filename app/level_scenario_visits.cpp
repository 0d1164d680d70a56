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
# west; passing the counter box opens its chest window: take all, close
28.5 down 540 500
28.6 move 440 500
29.4 up 440 500
29.6 tap 540 140
30.0 tap 980 1800
# on west, then north through the wave's trigger and over the fire floor
30.6 down 540 500
30.7 move 440 500
33.4 move 540 600
36.9 up 540 600
# east, south past the fire floor's side and west onto it
39.7 down 540 500
39.8 move 640 500
40.5 move 540 400
41.6 move 440 500
42.4 up 440 500
# the revive window's revive button; the rewarded ad closes
42.4 tap 540 960
# held while the reloaded level loads: east, off the fire floor
45.3 down 540 500
45.4 move 640 500
46.6 up 640 500
47.4 pause
47.9 resume
# south past the fire floor's side, west, and north into the wave's trigger,
# where the saved wave stands again
48.4 down 540 500
48.5 move 540 400
51.4 move 440 500
52.6 move 540 600
53.9 up 540 600
# east, north past the fire floor's side, then east through the finish
# trigger and the exit
57.4 down 540 500
57.5 move 640 500
58.5 move 540 600
60.1 move 640 500
63.4 up 640 500
)";
}

}  // namespace Game
