// The autoplay: run 1 from an empty data folder and run 2 on the same
// folder ten minutes later, each pair twice, byte for byte the same and
// equal to their golden transcripts; the events file of each run and the
// store after run 1; seed 2 finishes the route too.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/game.hpp"
#include "app/level_scenario.hpp"
#include "fixtures/golden.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/store_dump.hpp"
#include "fixtures/temp_dir.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "platform/device/data_directory.hpp"
#include "platform/prefs/device_prefs.hpp"

namespace Testing {
namespace {

struct AutoplayRun {
    int code = -1;
    std::string transcript;
    std::string errors;
    Engine::DateTime clockEnd;
    std::string store;  // the whole store after the run
};

class AutoplayTest : public PlatformTest {
public:
    // One run as the executable makes it, on `folder`; the platform starts
    // anew before and after it, as a new process would.
    AutoplayRun Run(const std::filesystem::path& folder, std::uint32_t seed, Engine::DateTime clock,
                    const std::function<void()>& prepare = {}) {
        TearDown();
        SetUp();
        Engine::DataDirectory::Set(folder);
        // The store on the folder's file, as the game opens it.
        Engine::DevicePrefs::Close();
        Game::Prepare(ContentDir());
        if (prepare) prepare();
        AutoplayRun run;
        char* out = nullptr;
        std::size_t outSize = 0;
        char* err = nullptr;
        std::size_t errSize = 0;
        std::FILE* outFile = open_memstream(&out, &outSize);
        std::FILE* errFile = open_memstream(&err, &errSize);
        Game::AutoplaySettings settings;
        settings.seed = seed;
        settings.clockStart = clock;
        run.code = Game::RunAutoplay(settings, outFile, errFile, &run.clockEnd);
        std::fclose(outFile);
        std::fclose(errFile);
        run.transcript.assign(out, outSize);
        run.errors.assign(err, errSize);
        std::free(out);
        std::free(err);
        run.store = DumpStore();
        TearDown();
        SetUp();
        Engine::DataDirectory::Set({});
        return run;
    }

    static Engine::DateTime Start() { return Engine::DateTime(2024, 1, 1, 12, 0, 0, Engine::DateTimeKind::Utc); }
};

// How many records of the events file in `folder` are the analytics event
// `name`.
int EventCount(const std::filesystem::path& folder, const std::string& name) {
    std::ifstream file(folder / "nuvokit_events.jsonl");
    int count = 0;
    for (std::string line; std::getline(file, line);) {
        const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
        if (!record.is_object() || !record.contains("args") || !record["args"].is_object()) continue;
        const nlohmann::json& args = record["args"];
        if (args.value("eventName", std::string()) == name) ++count;
    }
    return count;
}

// The value of `key` in a store dump; empty when the store lacks it.
std::string StoreValue(const std::string& dump, const std::string& key) {
    const std::string start = key + "\t";
    std::size_t at = dump.rfind("\n" + start);
    at = dump.compare(0, start.size(), start) == 0 ? 0 : at == std::string::npos ? at : at + 1;
    if (at == std::string::npos) return {};
    const std::size_t end = dump.find('\n', at);
    return dump.substr(at + start.size(), end - at - start.size());
}

TEST_F(AutoplayTest, RunOneThenRunTwoOnOneFolderGiveTheirGoldenTranscriptsEachTime) {
    std::string firsts[2];
    std::string seconds[2];
    for (int repeat = 0; repeat < 2; ++repeat) {
        TempDir dir;
        const AutoplayRun first = Run(dir.path(), 1, Start());
        ASSERT_EQ(first.code, Game::kExitOk) << first.errors;
        EXPECT_EQ(first.transcript.find("route:"), std::string::npos);
        // Run 1's events: crate_1's opening, the trip's energy, shop_01's exit.
        EXPECT_EQ(EventCount(dir.path(), "chest_opened"), 1);
        EXPECT_EQ(EventCount(dir.path(), "energy_used"), 1);
        EXPECT_EQ(EventCount(dir.path(), "location_exit"), 1);
        // The store after run 1: shop_01 completed, the player left in
        // hospital_01, the current location, hospital_01's record and the
        // loot in the pockets.
        EXPECT_EQ(StoreValue(first.store, "completed_levels_keys"), "text\t[\"shop_01\"]");
        EXPECT_NE(StoreValue(first.store, "3_location_save_info").find("\"currentLevelKey\":\"hospital_01\""),
                  std::string::npos);
        EXPECT_NE(StoreValue(first.store, "current_level_path_for_load").find("hospital_01"), std::string::npos)
            << first.store;
        EXPECT_FALSE(StoreValue(first.store, "hospital_01_level_save_data").empty()) << first.store;
        EXPECT_NE(StoreValue(first.store, "backpack_pocketsbackpack_items").find("collectable_scrap"),
                  std::string::npos)
            << first.store;
        // The hospital's crate was not touched: its record keeps nothing of
        // it, so it comes back full.
        EXPECT_EQ(StoreValue(first.store, "hospital_01_level_save_data").find("hospital_01_crate"), std::string::npos)
            << first.store;
        // Its zombie was killed: its preset's record is disabled.
        EXPECT_NE(StoreValue(first.store, "hospital_01_level_save_data")
                      .find("\"key\":\"hospital_01_zombie\",\"isEnabled\":false"),
                  std::string::npos)
            << first.store;
        const AutoplayRun second = Run(dir.path(), 1, first.clockEnd.AddMinutes(10));
        ASSERT_EQ(second.code, Game::kExitOk) << second.errors;
        EXPECT_EQ(second.transcript.find("route:"), std::string::npos);
        EXPECT_EQ(second.transcript.find("level created shop_01"), std::string::npos);
        EXPECT_NE(second.transcript.find("level created hospital_01"), std::string::npos);
        // The record keeps the zombie dead: it neither comes back nor is fought.
        EXPECT_EQ(second.transcript.find("preset hospital_01_zombie created"), std::string::npos);
        EXPECT_EQ(second.transcript.find("enemy killed"), std::string::npos);
        // Run 2's events: the hospital's crate, no trip, hospital_01's exit.
        EXPECT_EQ(EventCount(dir.path(), "chest_opened"), 1);
        EXPECT_EQ(EventCount(dir.path(), "energy_used"), 0);
        EXPECT_EQ(EventCount(dir.path(), "location_exit"), 1);
        firsts[repeat] = first.transcript;
        seconds[repeat] = second.transcript;
    }
    EXPECT_EQ(firsts[0], firsts[1]);
    EXPECT_EQ(seconds[0], seconds[1]);
    ExpectGolden("golden/autoplay_run1_seed1.txt", firsts[0]);
    ExpectGolden("golden/autoplay_run2_seed1.txt", seconds[0]);
}

TEST_F(AutoplayTest, SeedTwoFinishesTheRouteToo) {
    TempDir dir;
    const AutoplayRun first = Run(dir.path(), 2, Start());
    EXPECT_EQ(first.code, Game::kExitOk) << first.errors;
    const AutoplayRun second = Run(dir.path(), 2, first.clockEnd.AddMinutes(10));
    EXPECT_EQ(second.code, Game::kExitOk) << second.errors;
}

TEST_F(AutoplayTest, ACorruptSavedValueGivesItsDefaultAndTheAutoplayStillEndsWithItsStatus) {
    const char* keys[] = {"current_level_path_for_load", "backpack_pocketsbackpack_items", "completed_levels_keys",
                          "3_location_save_info"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        TempDir dir;
        // Run 1's save, with one value broken.
        const AutoplayRun first = Run(dir.path(), 1, Start());
        ASSERT_EQ(first.code, Game::kExitOk);
        Engine::DevicePrefs::Open(dir.path() / Engine::DevicePrefs::FileName);
        Engine::DevicePrefs::SetString(key, "{\"broken\": [1, 2");
        Engine::DevicePrefs::OpenInMemory();
        const AutoplayRun second = Run(dir.path(), 1, first.clockEnd.AddMinutes(10));
        EXPECT_TRUE(second.code == Game::kExitOk || second.code == Game::kExitGoalNotReached) << second.errors;
        EXPECT_NE(second.transcript.find("] end, the clock at "), std::string::npos);
    }
}

TEST_F(AutoplayTest, AGoalNotReachedEndsTheRunWithItsLineAndItsStatus) {
    // A new player put on the base: its walk to the base's map exit runs out
    // of time.
    TempDir dir;
    const AutoplayRun run = Run(dir.path(), 1, Start(), [] { Level::LevelToLoadSaveData::SetIsOnBase(true); });
    EXPECT_EQ(run.code, Game::kExitGoalNotReached);
    EXPECT_NE(run.transcript.find("level created player_base"), std::string::npos);
    EXPECT_NE(run.transcript.find("route: the player takes player_base's map exit not reached in 20 s"),
              std::string::npos)
        << run.transcript;
    // One line names the goal, after the frame times of the scenes.
    EXPECT_NE(run.errors.find(
                  "\nhordefall: autoplay: the goal \"the player takes player_base's map exit\" was not reached\n"),
              std::string::npos)
        << run.errors;
    EXPECT_EQ(run.errors.find("was not reached"), run.errors.rfind("was not reached"));
    EXPECT_NE(run.transcript.substr(run.transcript.rfind('[')).find("] end, the clock at 2024-01-01T12:00:"),
              std::string::npos);
}

}  // namespace
}  // namespace Testing
