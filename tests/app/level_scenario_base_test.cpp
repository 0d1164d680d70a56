// The level scenario on the player base: a player last seen on the base
// (the saved on-base flag) starts there, with the remote override file of
// its data folder moving a building part, the fence's parent and a survivor
// spot, hiding a linked object and rescaling the part; the base's lines
// print them at their new poses, against the golden transcript.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game.hpp"
#include "app/level_scenario.hpp"
#include "fixtures/golden.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "fixtures/transcript.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "platform/device/data_directory.hpp"

namespace Testing {
namespace {

class LevelScenarioBaseTest : public PlatformTest {};

TEST_F(LevelScenarioBaseTest, APlayerOnTheBaseStartsThereWithTheRemoteChangesApplied) {
    TempDir dir;
    std::filesystem::copy_file(FixturesDir() / "level_base" / "nuvokit_remote_config.json",
                               dir.path() / "nuvokit_remote_config.json");
    Engine::DataDirectory::Set(dir.path());
    Game::Prepare(ContentDir());
    Level::LevelToLoadSaveData::SetIsOnBase(true);
    const Transcript run = CaptureTranscript([](std::FILE* out) { return Game::RunLevelScenario(1, out); });
    const int code = run.code;
    const std::string text = run.text;
    Engine::DataDirectory::Set({});
    EXPECT_EQ(code, 0);
    ExpectGolden("golden/level_scenario_base_seed1.txt", text);
    EXPECT_NE(text.find("level created player_base"), std::string::npos);
    EXPECT_NE(text.find("building Workbench (workbench_table) at (6.00, 0.00, 5.00), turned (0.00, 90.00, 0.00), "
                        "scale (1.50, 1.50, 1.50), under WorkbenchScaleParent"),
              std::string::npos);
    EXPECT_NE(text.find("fence parent FenceRoot at (0.00, 0.00, 14.00)"), std::string::npos);
    EXPECT_NE(text.find("survivor spot James at (-2.00, 0.00, 4.00)"), std::string::npos);
    EXPECT_NE(text.find("linked object radio_tower hidden at (9.00, 0.00, 7.00)"), std::string::npos);
    EXPECT_EQ(text.find("level created shop_01"), std::string::npos);
}

}  // namespace
}  // namespace Testing
