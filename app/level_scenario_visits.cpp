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
# west, then north through the wave's trigger; a halt before the fire
# floor, then onto it, where the player stands until it dies while the
# wave still spawns
28.5 down 540 500
28.6 move 440 500
32.0 move 540 600
33.7 up 540 600
34.3 down 540 500
34.4 move 540 600
35.2 up 540 600
# the revive window's revive button; the rewarded ad closes and the level
# reloads with three wave zombies up and one entry still to come
37.0 tap 540 960
# held while the reloaded level loads: east, off the fire floor
40.4 down 540 500
40.5 move 640 500
42.0 up 640 500
42.5 pause
43.0 resume
# south past the fire floor's side, west, and north into the wave's trigger,
# where the saved wave stands again and its last entry follows
43.5 down 540 500
43.6 move 540 400
46.5 move 440 500
47.7 move 540 600
49.6 up 540 600
# east, north past the fire floor's side, then east through the finish
# trigger and the exit
52.5 down 540 500
52.6 move 640 500
53.6 move 540 600
55.2 move 640 500
58.5 up 640 500
)";
}

}  // namespace Game
