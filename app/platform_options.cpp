/*
 * Turns the device flags of the command line into a PlatformOptions, and later applies that record
 * to the engine. Parsing just records values, so a run refused for a bad argument has changed
 * nothing in the engine. A setting that was not given is skipped when the record is applied, which
 * leaves the engine's own value in place.
 */
#include "app/platform_options.hpp"

#include <charconv>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/audio.hpp"
#include "platform/device/screen.hpp"
#include "platform/device/system_info.hpp"
#include "platform/input/input_script.hpp"
#include "platform/jobs/jobs.hpp"

namespace App {
namespace {

// Whole numbers separated by `separator`, exactly `count` of them.
bool ParseNumbers(std::string_view text, char separator, std::size_t count, std::vector<int>& out) {
    // Cuts one part off the front per turn. With 'x' and a count of 2, "1080x1920" gives 1080 and
    // 1920, while "1080x" fails on the empty part after the separator.
    out.clear();
    while (true) {
        std::size_t end = text.find(separator);
        std::string_view part = text.substr(0, end);
        int number = 0;
        auto [stop, ec] = std::from_chars(part.data(), part.data() + part.size(), number);
        // The stop check refuses trailing text such as "10a". A minus sign passes, so the callers
        // check their own ranges.
        if (part.empty() || ec != std::errc() || stop != part.data() + part.size()) return false;
        out.push_back(number);
        // Leaves before the step below: npos + 1 wraps to 0, which would remove nothing and repeat
        // the last part without end.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    // The count is judged at the end, so after a false return `out` may hold too few or too many
    // numbers.
    return out.size() == count;
}

}  // namespace

// NotMine leaves i and error alone, so the caller can try its own flags. Taken leaves i on the
// value, and the caller's loop steps past it.
OptionParse ParsePlatformOption(int argc, char** argv, int& i, PlatformOptions& options, std::string& error) {
    std::string_view flag = argv[i];
    if (flag != "--memory-mb" && flag != "--device-model" && flag != "--input" && flag != "--audio" &&
        flag != "--screen" && flag != "--safe-area" && flag != "--workers")
        return OptionParse::NotMine;
    if (i + 1 >= argc) {
        error = std::string(flag) + " needs a value";
        return OptionParse::Bad;
    }
    std::string_view value = argv[++i];
    if (flag == "--memory-mb") {
        int megabytes = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), megabytes);
        // Overflow shows in ec, and "512MB" stops at the M; both are refused, as is 0.
        if (ec != std::errc() || end != value.data() + value.size() || megabytes < 1) {
            error = "--memory-mb needs a whole number of megabytes of 1 or more, not \"" + std::string(value) + "\"";
            return OptionParse::Bad;
        }
        options.memoryMb = megabytes;
    } else if (flag == "--workers") {
        int workers = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), workers);
        // Zero is a valid count here. The limit comes from kMaxWorkers while the message spells
        // out 4, so the two must change together.
        if (ec != std::errc() || end != value.data() + value.size() || workers < 0 ||
            workers > Engine::Jobs::WorkerPool::kMaxWorkers) {
            error = "--workers needs a whole number from 0 to 4, not \"" + std::string(value) + "\"";
            return OptionParse::Bad;
        }
        options.workers = workers;
    } else if (flag == "--device-model") {
        if (value.empty()) {
            error = "--device-model needs a model name";
            return OptionParse::Bad;
        }
        options.deviceModel = std::string(value);
    } else if (flag == "--input") {
        if (value.empty()) {
            error = "--input needs a file";
            return OptionParse::Bad;
        }
        options.inputFile = std::string(value);
    } else if (flag == "--screen") {
        std::vector<int> size;
        // The indexes are read after ParseNumbers has succeeded, which guarantees two elements.
        if (!ParseNumbers(value, 'x', 2, size) || size[0] < 1 || size[1] < 1) {
            error = "--screen needs a size in pixels such as 1080x1920, not \"" + std::string(value) + "\"";
            return OptionParse::Bad;
        }
        options.screen = std::make_pair(size[0], size[1]);
    } else if (flag == "--safe-area") {
        std::vector<int> area;
        // The size may be zero but not negative; x and y may be negative.
        if (!ParseNumbers(value, ',', 4, area) || area[2] < 0 || area[3] < 0) {
            error = "--safe-area needs x,y,width,height in pixels such as 0,80,1080,1760, not \"" + std::string(value) +
                    "\"";
            return OptionParse::Bad;
        }
        options.safeArea = Engine::UI::Rect{static_cast<float>(area[0]), static_cast<float>(area[1]),
                                            static_cast<float>(area[2]), static_cast<float>(area[3])};
    } else {
        // Reached by --audio alone, the one listed flag without a branch above. A flag added to
        // the list needs its own branch before this one.
        if (value != "headless" && value != "device") {
            error = "--audio is headless or device, not \"" + std::string(value) + "\"";
            return OptionParse::Bad;
        }
        options.audioDevice = value == "device";
        // Set for both values, so a typed "--audio headless" can be told from no flag at all.
        options.audioChosen = true;
    }
    return OptionParse::Taken;
}

const char* PlatformOptionsUsage() {
    return "  [--memory-mb N] [--device-model TEXT] [--input FILE] [--audio headless|device]\n"
           "  [--screen WxH] [--safe-area X,Y,W,H] [--workers N]\n"
           "  --memory-mb and --device-model stand for the device's facts; --input plays timed pointer\n"
           "  events (lines such as \"0.5 tap 540 960\"); --audio device plays sound on the audio device;\n"
           "  --screen and --safe-area set the screen's size and safe area in pixels; --workers sets the\n"
           "  worker threads of the parallel jobs (0 to 4; 0 runs them on the main thread)\n";
}

void ApplyPlatformOptions(const PlatformOptions& options) {
    if (options.memoryMb) Engine::SystemInfo::SetSystemMemorySize(*options.memoryMb);
    if (options.deviceModel) Engine::SystemInfo::SetDeviceModel(*options.deviceModel);
    // Load can throw, and the settings below are then not applied.
    if (!options.inputFile.empty()) Engine::InputScript::Play(Engine::InputScript::Load(options.inputFile));
    if (options.audioDevice) Engine::Audio::UseDevice();
    // The size goes before the safe area, because the area is clamped to the screen.
    if (options.screen) Engine::Screen::SetResolution(options.screen->first, options.screen->second);
    if (options.safeArea) Engine::Screen::SetSafeArea(*options.safeArea);
    ApplyWorkersOption(options);
}

void ApplyWorkersOption(const PlatformOptions& options) {
    // Tests whether a count was given, not its value, so "--workers 0" still takes effect.
    if (options.workers) Engine::Jobs::SetWorkerCount(*options.workers);
}

}  // namespace App
