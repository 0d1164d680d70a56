// The level scenario from prepared data folders: with the fixture's map fog
// and a raised saved fog level, the first map visit shows the rise once and
// the return to the map none; with the fixture's time-limited sequences,
// the map visits place, announce and take off their locations. Each run is
// checked against its golden transcript.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/game.hpp"
#include "app/level_scenario.hpp"
#include "fixtures/golden.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "fixtures/transcript.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/device/data_directory.hpp"
#include "world_map/model/map_fog_savings.hpp"

namespace Testing {
namespace {

class LevelScenarioWorldMapTest : public PlatformTest {
protected:
    // The level scenario over a data folder holding the fixture's remote
    // override file, with `prepare` setting saved values first.
    static std::string Run(const std::string& fixture, const std::function<void()>& prepare) {
        TempDir dir;
        std::filesystem::copy_file(FixturesDir() / fixture / "nuvokit_remote_config.json",
                                   dir.path() / "nuvokit_remote_config.json");
        Engine::DataDirectory::Set(dir.path());
        Game::Prepare(ContentDir());
        prepare();
        const Transcript run = CaptureTranscript([](std::FILE* out) { return Game::RunLevelScenario(1, out); });
        const int code = run.code;
        std::string text = run.text;
        Engine::DataDirectory::Set({});
        EXPECT_EQ(code, 0);
        EXPECT_EQ(text.find("not reached"), std::string::npos);
        return text;
    }
    static int Count(const std::string& text, const std::string& part) {
        int count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }
};

TEST_F(LevelScenarioWorldMapTest, TheRaisedFogRisesOnceOnTheNextMapVisit) {
    const std::string text = Run("map_fog", [] { Persistence::SaveManager::MapFogSavings().SetMapFogLevel(2); });
    ExpectGolden("golden/level_scenario_fog_seed1.txt", text);
    EXPECT_EQ(Count(text, "rise waiting"), 1) << "the first visit";
    EXPECT_NE(text.find("map left: fog level 2 of 2"), std::string::npos);
}

TEST_F(LevelScenarioWorldMapTest, TheFixtureSequencesShowTheirLocationsOnTheMap) {
    const std::string text = Run("temporary_locations", [] {});
    ExpectGolden("golden/level_scenario_temporary_locations_seed1.txt", text);
    EXPECT_NE(text.find("temporary location DestroyedConvoy placed at"), std::string::npos);
    EXPECT_EQ(Count(text, "temporary location window shown for DestroyedConvoy"), 1) << "announced once";
    // After its life and its interval the sequence comes back with the next
    // location of its queue, announced once.
    const std::size_t ended = text.find("temporary location DestroyedConvoy: its life ended");
    ASSERT_NE(ended, std::string::npos);
    EXPECT_NE(text.find("temporary location CrashedPlane placed at", ended), std::string::npos);
    EXPECT_EQ(Count(text, "temporary location window shown for CrashedPlane"), 1);
    EXPECT_EQ(text.find("not reached"), std::string::npos);
}

}  // namespace
}  // namespace Testing
