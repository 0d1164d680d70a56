#pragma once
// The runner's flags for the device it pretends to be and the input and
// sound it uses:
//
//   --memory-mb N         the device's system memory in megabytes (1 or more)
//   --device-model TEXT   the device's model name (not empty)
//   --input FILE          play the timed pointer events of FILE
//                         (platform/input/input_script.hpp)
//   --audio headless|device
//                         where sound goes (default headless, the device
//                         in a window); a device that cannot be opened
//                         leaves sound headless with one warning
//   --screen WxH          the screen's size in pixels (1 or more each;
//                         default 1080x1920; in a window, the window's size)
//   --safe-area X,Y,W,H   the screen's safe area in pixels (origin at the
//                         lower left; default the whole screen); one that
//                         reaches outside the screen is clamped to it with
//                         one warning (platform/device/screen.hpp)
//   --workers N           the worker threads of the parallel jobs, 0 to 4
//                         (default the hardware threads less one, at most
//                         4; 0 runs them on the main thread;
//                         platform/jobs/jobs.hpp)
//
// A malformed value stops the run before it starts, with a message that
// names the flag.
#include <optional>
#include <string>

#include "platform/ui/rect.hpp"

namespace App {

struct PlatformOptions {
    std::optional<int> memoryMb;
    std::optional<std::string> deviceModel;
    std::string inputFile;
    bool audioDevice = false;
    bool audioChosen = false;  // --audio was given
    std::optional<std::pair<int, int>> screen;
    std::optional<Engine::UI::Rect> safeArea;
    std::optional<int> workers;
};

enum class OptionParse { NotMine, Taken, Bad };

// Reads argv[i] (and its value, moving i past it) when it is one of the
// flags above. On Bad, `error` says what is wrong.
OptionParse ParsePlatformOption(int argc, char** argv, int& i, PlatformOptions& options, std::string& error);

// The usage lines of these flags.
const char* PlatformOptionsUsage();

// Installs the overrides, the input script and the audio backend. Throws
// Engine::InputScriptError for a bad input script.
void ApplyPlatformOptions(const PlatformOptions& options);
// Sets the worker count when --workers gave one (a scenario's only
// platform flag).
void ApplyWorkersOption(const PlatformOptions& options);

}  // namespace App
