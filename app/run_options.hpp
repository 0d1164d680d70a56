#pragma once
// The headless runner's command line:
//   hordefall [--frames N | --seconds S] [--delta SECONDS] [--content DIR] [--data-dir DIR]
//             [the device, input and sound flags of app/platform_options.hpp]
//             [--headless | --window] [--screenshot FILE.png (with --frames or --seconds)]
//   hordefall --scenario units [--seed N] [--new-death-forces] [--content DIR] [--data-dir DIR]
//             [--workers N]
//   hordefall --scenario level [--seed N] [--input FILE] [--content DIR] [--data-dir DIR]
//             [--workers N]
//   hordefall --autoplay [--seed N] [--clock INSTANT] [--flush-log FILE] [--content DIR] [--data-dir DIR]
//             [--workers N] [--window [--screenshot-at EVENT=FILE]...]
// The run is headless unless --window asks for the game in a desktop window
// (frontend/window.hpp); --screenshot writes the window's last frame to a
// PNG file (a name ending in .png) and implies --window; it needs --frames
// or --seconds (a run that ends on its own), and with --headless it is a
// usage error. In a window the run lasts until the window closes, or for
// --frames / --seconds when one is given; the frames then take the time
// they really take.
// --scenario runs a scripted scene instead of the normal run (units, or
// level: the game's own start-up into its first level); --seed is a whole
// number from 0 to 4294967295 (default 1); --new-death-forces runs the units
// scenario with the new death-force logic; both need --scenario. A scenario
// takes only the flags of its usage line (--seed, --content, --data-dir,
// --workers, and --new-death-forces for units, --input for level): any other flag,
// which it would ignore, is a usage error. Numbers must be
// written whole (no trailing text) and finite: --frames a whole number from
// 0, --seconds above 0 (not together with --frames), --delta above 0 and at
// most kMaxDelta, and the run --seconds asks for must fit in frames of that
// delta (at most INT_MAX). --data-dir names a folder (one that does not
// exist yet is made when the saved data is first written), never a file nor
// the empty text. Anything else is a usage error. --help (or -h) asks for
// the usage and nothing else.
// --autoplay runs the autoplay (app/autoplay/autoplay.hpp) as a scenario
// named "autoplay": it takes the level scenario's flags but --input, and
// --clock, the manual clock's start as "YYYY-MM-DDTHH:MM:SSZ" (a real
// date and time of day in universal time), which needs --autoplay, and in
// builds with the developer tools --flush-log FILE (a file name, with
// --autoplay), the store's commits as the autoplay logs them; a build
// without them refuses it as a usage error. --window plays the autoplay in
// the window, and --screenshot-at EVENT=FILE (repeatable; a non-empty
// event, a file name ending in .png) needs --autoplay and --window.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/platform_options.hpp"
#include "platform/time/date_time.hpp"

namespace Game {

struct RunOptions {
    static constexpr float kMaxDelta = 1.0f;

    int frames = 600;
    double seconds = 0;  // 0: run `frames` frames
    float delta = 1.0f / 60.0f;
    std::string content;
    std::string dataDir;  // empty: the default data directory
    App::PlatformOptions platform;
    bool window = false;
    std::string screenshot;    // empty: none
    bool lengthGiven = false;  // --frames or --seconds was given
    std::string scenario;      // empty: the normal run
    std::uint32_t seed = 1;
    bool newDeathForces = false;
    bool help = false;  // --help: print the usage, run nothing
    bool autoplay = false;
    std::string flushLog;  // --flush-log FILE (developer builds): empty, none
    // --screenshot-at EVENT=FILE, each in the order given.
    std::vector<std::pair<std::string, std::string>> screenshotsAt;
    Engine::DateTime clockStart{2024, 1, 1, 12, 0, 0, Engine::DateTimeKind::Utc};

    // The frames to step: `frames`, or `seconds` in frames of `delta`.
    int FramesToRun() const;
};

// The options of the arguments (without the program name), or none with
// the reason in `error`.
std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args, const std::string& defaultContent,
                                          std::string& error);

}  // namespace Game
