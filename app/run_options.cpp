/*
 * Reads the command line into a RunOptions in two stages. A loop takes the arguments in turn,
 * offers each to the platform's parser before its own flags, and checks its value. The checks
 * after the loop judge combinations, so they do not depend on the order in which flags were typed.
 * The first problem found ends the parse with a message and no options. The small parsers at the
 * top accept a text only if all of it fits.
 */
#include "app/run_options.hpp"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

namespace Game {
namespace {

// Reads into 64 bits and then checks the range, so 3000000000 is refused instead of wrapping.
// `out` is written on success alone.
bool ParseWhole(const std::string& text, int& out) {
    if (text.empty()) return false;
    // strtoll sets errno on failure but does not clear it on success, so an old error would refuse
    // a good number.
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < 0 || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

bool ParseFinite(const std::string& text, double& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // strtod also reads "inf" and "nan" as numbers, hence the finite check.
    if (errno != 0 || *end != '\0' || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// Rounds to the nearest frame: 1.1 s at a delta of 0.25 is 4.4 and gives 4, while 1.2 s is 4.8 and
// gives 5. The result stays a double so that it can be compared with INT_MAX before a cast.
double FramesOf(double seconds, double delta) { return std::floor(seconds / delta + 0.5); }

// A fixed-width whole number of `digits` digits at `text[at]`.
bool Digits(const std::string& text, std::size_t at, std::size_t digits, int& out) {
    if (at + digits > text.size()) return false;
    out = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        // Signs and spaces are refused, which strtoll would let through at the front. The cast
        // matters because isdigit is undefined for negative char values.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

// An instant in universal time, "YYYY-MM-DDTHH:MM:SSZ".
bool ParseInstant(const std::string& text, Engine::DateTime& out) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The length is tested first, which keeps the fixed indexes up to 19 in range.
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z')
        return false;
    if (!Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day) ||
        !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) || !Digits(text, 17, 2, second))
        return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2024 and 2000 are leap years, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month must be checked before the next line uses it as an index. A second of 60 is
    // refused, so a leap second cannot be given.
    if (year < 1 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59) return false;
    // For February 2024 the limit is 28 + 1, so the 29th passes; in 2023 it is refused.
    if (day > kDays[month - 1] + (month == 2 && leap ? 1 : 0)) return false;
    out = Engine::DateTime(year, month, day, hour, minute, second, Engine::DateTimeKind::Utc);
    return true;
}

// Whether the file name ends in ".png", in any case.
bool EndsWithPng(const std::string& name) {
    // Keeps size() - 4 from wrapping below zero.
    if (name.size() < 4) return false;
    std::string end = name.substr(name.size() - 4);
    for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == ".png";
}

}  // namespace

// Seconds win over frames when given. The cast fits because ParseRunOptions refuses longer runs at
// its end. A very short time can round to 0 frames: 0.001 s at 1/60 is 0.06.
int RunOptions::FramesToRun() const { return seconds > 0 ? static_cast<int>(FramesOf(seconds, delta)) : frames; }

std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args, const std::string& defaultContent,
                                          std::string& error) {
    RunOptions options;
    options.content = defaultContent;
    error.clear();
    // The platform's flags read from an argument vector of their own.
    std::vector<char*> argv;
    // The pointers borrow the strings of `args` and hold for this call. Both vectors have the same
    // indexes, so a position in one is valid in the other. The const_cast just fits the char**
    // parameter; the platform's parser does not write through it.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    // These record what was typed, which the values cannot show: a --delta equal to the default is
    // still refused with a scenario.
    bool headlessAsked = false;
    bool seedGiven = false;
    bool framesGiven = false;
    bool secondsGiven = false;
    bool deltaGiven = false;
    bool clockGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Ends the parse at once, so later arguments go unread, even wrong ones.
            options.help = true;
            return options;
        }
        int at = static_cast<int>(i);
        const App::OptionParse platform =
            App::ParsePlatformOption(static_cast<int>(argv.size()), argv.data(), at, options.platform, error);
        if (platform == App::OptionParse::Bad) return std::nullopt;
        if (platform == App::OptionParse::Taken) {
            // `at` stands on the flag's value now, and the loop's own increment moves past it.
            i = static_cast<std::size_t>(at);
            continue;
        }
        if (arg == "--new-death-forces") {
            options.newDeathForces = true;
            continue;
        }
        if (arg == "--autoplay") {
            if (options.autoplay || !options.scenario.empty()) {
                error = "--autoplay is given once, and not with --scenario";
                return std::nullopt;
            }
            options.autoplay = true;
            // Storing autoplay as a scenario name makes the scenario checks below cover it too.
            // The name cannot come in through --scenario, which takes units or level.
            options.scenario = "autoplay";
            continue;
        }
        if (arg == "--window" || arg == "--headless") {
            // One test catches both a repeat and a mix, since whichever flag came first has set
            // its variable.
            if (headlessAsked || options.window) {
                error = "--headless and --window exclude each other, and each is given once";
                return std::nullopt;
            }
            (arg == "--window" ? options.window : headlessAsked) = true;
            continue;
        }
        const bool takesValue = arg == "--screenshot" || arg == "--frames" || arg == "--seconds" || arg == "--delta" ||
                                arg == "--content" || arg == "--data-dir" || arg == "--scenario" || arg == "--seed" ||
                                arg == "--clock" || arg == "--flush-log" || arg == "--screenshot-at";
        // A known flag at the very end, with no value after it, is caught here too.
        if (!takesValue || i + 1 >= args.size()) {
            error = "unknown or incomplete argument " + arg;
            return std::nullopt;
        }
        const std::string& value = args[++i];
        double number = 0;
        if (arg == "--screenshot") {
            if (value.empty()) {
                error = "--screenshot needs a file";
                return std::nullopt;
            }
            if (!EndsWithPng(value)) {
                error = "--screenshot writes a PNG file: its name ends in .png, not " + value;
                return std::nullopt;
            }
            options.screenshot = value;
        } else if (arg == "--clock") {
            if (!ParseInstant(value, options.clockStart)) {
                error = "--clock takes an instant in universal time (2024-01-01T12:00:00Z), not " + value;
                return std::nullopt;
            }
            clockGiven = true;
        } else if (arg == "--screenshot-at") {
            const std::size_t equals = value.find('=');
            // Splits at the first equals sign, so a file name may contain one but an event may
            // not: "end=a=b.png" gives "end" and "a=b.png". The npos test must come first, because
            // npos + 1 wraps to 0.
            if (equals == std::string::npos || equals == 0 || !EndsWithPng(value.substr(equals + 1))) {
                error = "--screenshot-at takes EVENT=FILE.png, not " + value;
                return std::nullopt;
            }
            options.screenshotsAt.emplace_back(value.substr(0, equals), value.substr(equals + 1));
        } else if (arg == "--flush-log") {
#ifdef HF_DEVELOPER_TOOLS
            if (value.empty()) {
                error = "--flush-log needs a file";
                return std::nullopt;
            }
            options.flushLog = value;
#else
            // The flag is still recognised in such a build, so the user gets this reason and not
            // "unknown argument".
            error = "--flush-log exists only in builds with the developer tools";
            return std::nullopt;
#endif
        } else if (arg == "--scenario") {
            if (options.autoplay) {
                error = "--scenario does not go with --autoplay";
                return std::nullopt;
            }
            if (value != "units" && value != "level") {
                error = "--scenario takes units or level, not " + value;
                return std::nullopt;
            }
            options.scenario = value;
        } else if (arg == "--seed") {
            errno = 0;
            char* end = nullptr;
            unsigned long long seed = std::strtoull(value.c_str(), &end, 10);
            // strtoull accepts a minus sign and wraps the number, so a leading one is refused by
            // hand. 4294967296 is one past the limit.
            if (value.empty() || value[0] == '-' || errno != 0 || *end != '\0' || seed > UINT32_MAX) {
                error = "--seed takes a whole number from 0 to " + std::to_string(UINT32_MAX) + ", not " + value;
                return std::nullopt;
            }
            options.seed = static_cast<std::uint32_t>(seed);
            seedGiven = true;
        } else if (arg == "--frames") {
            // Tells main to stop a window run after its frames. Zero is accepted and counts as a
            // given length.
            options.lengthGiven = true;
            framesGiven = true;
            if (!ParseWhole(value, options.frames)) {
                error = "--frames takes a whole number from 0 to " + std::to_string(INT_MAX) + ", not " + value;
                return std::nullopt;
            }
        } else if (arg == "--seconds") {
            options.lengthGiven = true;
            secondsGiven = true;
            // Zero is refused because `seconds > 0` is how later code knows that a time was given.
            if (!ParseFinite(value, number) || number <= 0) {
                error = "--seconds takes a number of seconds above 0, not " + value;
                return std::nullopt;
            }
            options.seconds = number;
        } else if (arg == "--delta") {
            deltaGiven = true;
            if (!ParseFinite(value, number) || number <= 0 || number > RunOptions::kMaxDelta) {
                error = "--delta takes a number of seconds above 0 and at most 1, not " + value;
                return std::nullopt;
            }
            options.delta = static_cast<float>(number);
            // A positive double such as 1e-50 becomes 0 as a float, and FramesOf divides by the
            // delta. The check therefore follows the cast.
            if (options.delta <= 0) {
                error = "--delta " + value + " is too small";
                return std::nullopt;
            }
        } else if (arg == "--content") {
            options.content = value;
        } else {
            // A folder that is not there yet is made at the first save; a
            // file in its place could never hold the saved data.
            std::error_code ec;
            if (value.empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
            // The forms that take an error code do not throw. If the path cannot be examined,
            // exists gives false and the path is let through here.
            if (std::filesystem::exists(value, ec) && !std::filesystem::is_directory(value, ec)) {
                error = "--data-dir " + value + " is no folder";
                return std::nullopt;
            }
            options.dataDir = value;
        }
    }
    // With --autoplay the scenario is not empty, so --seed passes; --new-death-forces is refused
    // by the table below.
    if (options.scenario.empty() && (seedGiven || options.newDeathForces)) {
        error = std::string(seedGiven ? "--seed" : "--new-death-forces") + " needs --scenario";
        return std::nullopt;
    }
    if (!options.screenshotsAt.empty() && (!options.autoplay || !options.window)) {
        error = "--screenshot-at needs --autoplay --window";
        return std::nullopt;
    }
    if ((clockGiven || !options.flushLog.empty()) && !options.autoplay) {
        error = std::string(clockGiven ? "--clock" : "--flush-log") + " needs --autoplay";
        return std::nullopt;
    }
    // Without this, FramesToRun would quietly prefer the seconds.
    if (framesGiven && secondsGiven) {
        error = "--frames and --seconds exclude each other";
        return std::nullopt;
    }
    // Comes before --screenshot turns the window on, so in the table below `window` means that
    // --window was typed.
    if (!options.scenario.empty() && !options.screenshot.empty()) {
        error = "--screenshot needs the normal run, not --scenario";
        return std::nullopt;
    }
    if (!options.scenario.empty()) {
        // A scenario runs its own frames on its own device and takes only
        // the flags of its usage line.
        const App::PlatformOptions& p = options.platform;
        const bool level = options.scenario == "level";
        // Neither units nor autoplay takes an input script.
        const bool takesInput = level;
        // A true entry marks a flag that was given but does not fit, and the first one in this
        // order is named in the message. --workers has no row because scenarios accept it. A new
        // flag that scenarios do not take needs a row here.
        const std::pair<bool, const char*> ignored[] = {
            {options.window && !options.autoplay, "--window"},
            {headlessAsked, "--headless"},
            {framesGiven, "--frames"},
            {secondsGiven, "--seconds"},
            {deltaGiven, "--delta"},
            {!takesInput && !p.inputFile.empty(), "--input"},
            {options.scenario != "units" && options.newDeathForces, "--new-death-forces"},
            {p.memoryMb.has_value(), "--memory-mb"},
            {p.deviceModel.has_value(), "--device-model"},
            {p.audioChosen, "--audio"},
            {p.screen.has_value(), "--screen"},
            {p.safeArea.has_value(), "--safe-area"},
        };
        for (const auto& [given, flag] : ignored) {
            if (!given) continue;
            error = std::string(flag) + " does not go with " +
                    (options.autoplay ? std::string("--autoplay") : "--scenario " + options.scenario);
            return std::nullopt;
        }
    }
    if (!options.screenshot.empty()) {
        if (headlessAsked) {
            error = "--screenshot needs the window, not --headless";
            return std::nullopt;
        }
        // A window run without a length goes on until it is closed, so it has no last frame known
        // in advance to save.
        if (!framesGiven && !secondsGiven) {
            error = "--screenshot needs the run's length: --frames N or --seconds S";
            return std::nullopt;
        }
        options.window = true;
    }
    // Waits until the loop is over because --delta may follow --seconds. It compares as doubles,
    // since casting a double too large for int is undefined: 1e9 s at 1/60 is about 6e10 frames.
    if (options.seconds > 0 && FramesOf(options.seconds, options.delta) > INT_MAX) {
        error = "--seconds asks for more than " + std::to_string(INT_MAX) + " frames of the delta";
        return std::nullopt;
    }
    return options;
}

}  // namespace Game
