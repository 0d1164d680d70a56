// libFuzzer target of the save migration. An input is a store as an older
// build may have left it, one entry a line: key, kind (int, float or text)
// and value, separated by tabs (the form of tests/fixtures/migration/; a
// line that is no entry is left out). Start-up's migration runs on it
// twice over: once to its end, and once stopped after one of its steps (a
// process that dies there: what was not flushed is lost) and then run
// again in a new process. Property: both end with the same store; a
// migration stopped anywhere and retried loses or changes nothing. The
// step is chosen by a first line "#stop N" (N: 0 to 11 a step of the
// level-path conversion, 12 after the early conversions, 13 after the late
// fixes, 14 no stop: the second run is a plain rerun), else by the input.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "base/model/base_savings.hpp"
#include "fixtures/store_dump.hpp"
#include "fuzz/fuzz_files.hpp"
#include "fuzz/fuzz_platform.hpp"
#include "persistence/migration/version_change_fixer.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/prefs/device_prefs.hpp"

namespace {

using Engine::DevicePrefs;
using Persistence::VersionChangeFixer;

constexpr int kLevelSteps = 12;
constexpr int kStops = kLevelSteps + 3;
constexpr const char* kBuildVersionText = "1.6.1.42";

struct Stopped {};

void LoadEntries(std::string_view input) {
    std::istringstream lines{std::string(input)};
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line.front() == '#') continue;
        const std::size_t first = line.find('\t');
        const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos) continue;
        const std::string key = line.substr(0, first);
        const std::string_view kind = std::string_view(line).substr(first + 1, second - first - 1);
        const std::string value = line.substr(second + 1);
        if (kind == "int") {
            int number = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
            if (ec == std::errc()) DevicePrefs::SetInt(key, number);
        } else if (kind == "float") {
            float number = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
            if (ec == std::errc()) DevicePrefs::SetFloat(key, number);
        } else if (kind == "text") {
            DevicePrefs::SetString(key, value);
        }
    }
}

// A new process of the game on the store file.
void NewProcess(const std::filesystem::path& file) {
    Fuzz::StartInput(HF_TEST_FIXTURES_DIR "/migration/content");
    DevicePrefs::Open(file);
}

// Start-up's part of the migration, stopped after step `stop` when it
// gets there.
void StartUp(int stop) {
    int step = 0;
    VersionChangeFixer::SetStepHook([&](std::string_view) {
        if (step++ == stop) throw Stopped{};
    });
    VersionChangeFixer::Initialize(kBuildVersionText);
    if (stop == kLevelSteps) throw Stopped{};
    VersionChangeFixer::TryFix();
    if (stop == kLevelSteps + 1) throw Stopped{};
    // The buildings convert when their handler first reads them.
    Persistence::SaveManager::BaseSavings().BuildingsSaveData();
}

std::string StoreAfter(const std::filesystem::path& file, std::string_view input, const std::function<void()>& runs) {
    std::filesystem::remove(file);
    for (const char* journal : {"-wal", "-shm"}) std::filesystem::remove(file.string() + journal);
    NewProcess(file);
    LoadEntries(input);
    DevicePrefs::Save();
    runs();
    NewProcess(file);
    std::string dump = Testing::DumpStore();
    DevicePrefs::Close();
    return dump;
}

int StopOf(std::string_view input) {
    if (input.starts_with("#stop ")) {
        int stop = 0;
        std::from_chars(input.data() + 6, input.data() + input.size(), stop);
        return ((stop % kStops) + kStops) % kStops;
    }
    return static_cast<int>(std::hash<std::string_view>{}(input) % kStops);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const int stop = StopOf(input);
    const std::filesystem::path file = Fuzz::ScratchDir() / "prefs.sqlite";
    // To its end, and the process quits (the store is flushed).
    const std::string uninterrupted = StoreAfter(file, input, [] {
        StartUp(-1);
        DevicePrefs::Close();
    });
    // Stopped after the step: the process dies without a flush; the next
    // one runs start-up again.
    const std::string retried = StoreAfter(file, input, [&] {
        try {
            StartUp(stop);
        } catch (const Stopped&) {
        }
        NewProcess(file);
        StartUp(-1);
        DevicePrefs::Close();
    });
    if (retried != uninterrupted)
        Fuzz::Broken(
            "a migration stopped and run again ends otherwise than one run to its end",
            "stop " + std::to_string(stop) + "\n--- to its end:\n" + uninterrupted + "--- retried:\n" + retried);
    return 0;
}
