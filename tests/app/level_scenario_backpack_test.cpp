// The level scenario's way back to a lost backpack: a player whose saved
// level to load is shop_01's cellar dies there and refuses the revive; the
// reload brings it to the base, the map marks Shop with the death view and
// the death pointer aims at Shop's marker, and in shop_01 the cellar's door
// carries the lost backpack's arrows until the scene goes; against the
// golden transcript.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/game.hpp"
#include "app/level_scenario.hpp"
#include "fixtures/golden.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "fixtures/transcript.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/device/data_directory.hpp"

namespace Testing {
namespace {

class LevelScenarioBackpackTest : public PlatformTest {};

TEST_F(LevelScenarioBackpackTest, ThePointersLeadBackToTheBackpackLostInTheCellar) {
    TempDir dir;
    Engine::DataDirectory::Set(dir.path());
    Game::Prepare(ContentDir());
    // The player went down into shop_01's cellar in the run before.
    Level::LevelToLoadSaveData::SetCurrentGameLevelKey("shop_01_cellar");
    Persistence::SaveManager::LevelSavings().SetCurrentLocation(WorldMap::LocationType::Shop);
    Persistence::SaveManager::LevelSavings().SetLastLoadedParentLevelKey("shop_01");
    const Transcript run = CaptureTranscript([](std::FILE* out) { return Game::RunLevelScenario(1, out); });
    const int code = run.code;
    const std::string text = run.text;
    Engine::DataDirectory::Set({});
    EXPECT_EQ(code, 0);
    ExpectGolden("golden/level_scenario_backpack_seed1.txt", text);
    EXPECT_EQ(text.find("not reached"), std::string::npos);
    EXPECT_NE(text.find("level created shop_01_cellar"), std::string::npos);
    EXPECT_NE(text.find("revive refused"), std::string::npos);
    EXPECT_NE(text.find("level created player_base"), std::string::npos);
    EXPECT_NE(text.find("death record: shop_01_cellar"), std::string::npos);
    EXPECT_NE(text.find("holder Shop shows the death view"), std::string::npos);
    EXPECT_NE(text.find(", the marker point of Shop"), std::string::npos);
    EXPECT_NE(text.find("death pointer target CellarStairs"), std::string::npos);
    EXPECT_NE(text.find("markers: unregister lost_backpack"), std::string::npos);
}

}  // namespace
}  // namespace Testing
