#pragma once
// The level scenario (hordefall --scenario level --seed N [--input FILE]):
// the game's own start-up as the headless run makes it (the start hooks,
// the boot scene and its splash, the first scene a new player gets), on the
// scenario's data folder, with fixed frames of 1/60 s, the shared random
// source seeded with N, a manual device clock that starts at 2024-01-01
// 12:00 UTC and moves with each frame, and its own route of goal steps
// (level_scenario_route.hpp), or for 70 s the input script given (a player
// who starts on the base: shop_01's script). The route: the crate visit of shop_01 (level_scenario_crates.hpp),
// shop_01's input script from the start to its map exit (level_scenario_visits.hpp: the stick, the HUD's super-hit
// button, the revive window's button and the device's pause), the tap on Hospital's marker (level_scenario_map.hpp) and
// hospital_01's zone walk back to the map (level_scenario_zones.hpp); the run ends two seconds after its last step. A
// player whose saved level to load is shop_01's cellar follows the way back to its lost backpack instead
// (level_scenario_backpack.hpp). Its
// lines come only from observers of game events: each scene loaded and shown, each level created (key, name, remote
// record, the player's health and invulnerability), at the first creation every level of the location list (open or
// closed with its description, and the next level of the opening order), each level opened, the level's events, the
// update lock's changes, the windows shown and hidden, the device's pause and the exits, the player's position each
// second, and after each saver moment (the revive decision, the device pause, the finish, an exit) which of the level's
// keys the store holds; on a level with base links, the base's parts, spots and linked objects
// (level_scenario_base.hpp); the containers, the zones and the map as their files say. Floats are printed with two
// decimals, so one seed gives the same bytes.
//
// RunLevelRoute is the same runner with another route: the steps `addRoute`
// adds, told to stop at their first miss, from the clock instant
// `clockStart`; `eachFrame` runs after the route's step of each frame,
// `afterFrame` after the frame itself (false ends the run: a closed
// window), and `onLine` hears each transcript line's text. It ends at the
// route's last step, its miss, the device's quit or `afterFrame`, and its
// transcript ends with the clock ("end, the clock at <instant>").
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/time/date_time.hpp"

namespace Frontend {
class Window;
}

namespace Game {

// The route a run without an input script follows: the route above, or
// shop_01's story packs visit (level_scenario_story_packs.hpp), whose run
// also prints the story packs' lines.
enum class LevelScenarioRoute { Main, StoryPacks };

// Runs the scenario on the prepared content and writes the transcript to
// `out`; returns the exit code.
int RunLevelScenario(std::uint32_t seed, std::FILE* out, const std::string& inputFile = {},
                     LevelScenarioRoute routeKind = LevelScenarioRoute::Main);

class LevelRoute;

struct LevelRun {
    std::function<void(LevelRoute&)> addRoute;
    std::function<void(LevelRoute&)> eachFrame;
    std::function<bool()> afterFrame;
    std::function<void(const std::string&)> onLine;
    Engine::DateTime clockStart{2024, 1, 1, 12, 0, 0, Engine::DateTimeKind::Utc};
    // What the run ended with: the goal missed (empty: none) and the clock.
    std::string missedGoal;
    Engine::DateTime clockEnd;
};

void RunLevelRoute(std::uint32_t seed, std::FILE* out, LevelRun& run);

// RunAutoplay, the autoplay (hordefall --autoplay --seed N [--clock INSTANT] [--window]): the level
// scenario's runner (above: the game's own start-up on the
// scenario's data folder, fixed frames, the seeded random source, the
// manual clock from `clockStart`, the same observers and transcript) with
// the autoplayer as its only input: the goals of app/autoplay/autoplay_route.hpp, which
// act through the pointer alone. At the start and after each scene shown it
// skips the goals the game's state shows done, so a second run on the same
// folder goes on from the first one's save. The run ends at the device's
// quit, or at the first goal not reached within its budget: that goal is
// named on the transcript's "route: ..." line and on one line of `err`, and
// the answer is kExitGoalNotReached. The transcript ends with the clock,
// which `clockEnd`, when given, receives.
// With a `flushLog` file (emptied at the start), each commit of the store
// appends "digest <the store's digest with the commit>" before it and
// "committed" after it, each line synced to the disk, so a process killed
// at any instant leaves a store whose digest is the last committed one or
// the one under way. With a `window` it plays there at the same fixed step
// and draws each frame (the real mouse plays no part), and writes each
// screenshot of `screenshotsAt` (an event, a PNG file) after the frame
// whose transcript line begins with the event's text; one that cannot be
// written, or whose event never came, is one error line and the status 1.
// It is defined in app/autoplay/, which builds on this runner.
struct AutoplaySettings {
    std::uint32_t seed = 1;
    Engine::DateTime clockStart{2024, 1, 1, 12, 0, 0, Engine::DateTimeKind::Utc};
    std::string flushLog;
    Frontend::Window* window = nullptr;
    std::vector<std::pair<std::string, std::string>> screenshotsAt;
};
int RunAutoplay(const AutoplaySettings& settings, std::FILE* out, std::FILE* err, Engine::DateTime* clockEnd = nullptr);

}  // namespace Game
