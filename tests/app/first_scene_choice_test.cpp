// The first scene's choice: the player base when the player was last on it,
// else the game level, and the intro cartoon, once the SDK's configuration
// has arrived, when the remote switch is on and the cartoon was not seen.
#include <gtest/gtest.h>

#include "core/runtime/scene_loading/scene_loader.hpp"
#include "core/scene_loading/load_first_scene_controller.hpp"
#include "core/scene_loading/splash_screen_events.hpp"
#include "fixtures/platform_test.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/model/nuvokit_default_config.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/sdk/nuvokit.hpp"

namespace {

struct Row {
    bool isOnBase;
    bool isCartoonEnabled;
    bool isCartoonEnded;
    int atStart;
    int onceFetched;
};

class FirstSceneChoiceTest : public Testing::PlatformTest, public ::testing::WithParamInterface<Row> {};

TEST_P(FirstSceneChoiceTest, FollowsTheSavedFlagsAndTheRemoteSwitch) {
    const Row row = GetParam();
    NuvoKit::NuvoKitGameConfig config = NuvoKit::NuvoKitDefaultConfig::DefaultConfig();
    config.cartoon_remote_config =
        row.isCartoonEnabled ? R"({"isCartoonEnabled":true})" : R"({"isCartoonEnabled":false})";
    NuvoKit::NuvoKitSdk::SetGameConfig(config);
    Level::LevelToLoadSaveData::SetIsOnBase(row.isOnBase);
    Persistence::SaveManager::LevelSavings().SetIsCartoonEnded(row.isCartoonEnded);

    EXPECT_EQ(Core::LoadFirstSceneController::FirstSceneIndex(), 1) << "the map until start-up chooses";
    Core::SceneLoader::Initialize();
    EXPECT_EQ(Core::LoadFirstSceneController::FirstSceneIndex(), row.atStart);
    Core::SplashScreenEvents::OnNuvoKitFetched().Raise();
    EXPECT_EQ(Core::LoadFirstSceneController::FirstSceneIndex(), row.onceFetched);
    // The handler followed once.
    Core::LoadFirstSceneController::SetFirstSceneIndex(2);
    Core::SplashScreenEvents::OnNuvoKitFetched().Raise();
    EXPECT_EQ(Core::LoadFirstSceneController::FirstSceneIndex(), 2);
}

INSTANTIATE_TEST_SUITE_P(Table, FirstSceneChoiceTest,
                         ::testing::Values(Row{false, false, false, 2, 2}, Row{true, false, false, 3, 3},
                                           Row{true, true, false, 3, 4}, Row{false, true, false, 2, 4},
                                           Row{false, true, true, 2, 2}, Row{true, true, true, 3, 3}));

}  // namespace
