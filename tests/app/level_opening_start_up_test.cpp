// The level opening rules as start-up brings them up on the sample content
// and remote defaults: completing shop_01 through the game scene's level
// manager opens hospital_01, makes it the hospital's current level, and the
// opening survives a restart on the same store.
#include <gtest/gtest.h>

#include <string>

#include "app/static_objects_initializer.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/store_dump.hpp"
#include "level/game_level_manager.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "level/opening/levels_opening_controller.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "persistence/sdk/nuvokit_app.hpp"
#include "platform/object/game_object.hpp"
#include "platform/platform.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/scene/scene.hpp"
#include "platform/sdk/nuvokit.hpp"

namespace {

// Runs one opening from start to finish: StartUp brings the services up, the test finishes shop_01
// by raising its level's finish event, and Restart carries the store's contents over a platform
// reset so that a second StartUp has only saved data to go by. Restart does not start the game
// itself, so StartUp has to follow it before anything is asked of the opening rules.
class LevelOpeningStartUpTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::SceneManager::SetBuildScenes({"Boot", "Map", "Game", "Base", "Cartoon"});
    }
    void StartUp() {
        // The SDK comes up over frames, so frames are stepped until it reports ready, and only
        // then are the static objects initialized.
        Persistence::NuvoKitApp::init();
        while (!NuvoKit::NuvoKitSdk::isInitialized()) StepFrames(1);
        Game::StaticObjectsInitializer::TryInitialize();
        ASSERT_TRUE(Game::StaticObjectsInitializer::IsInitialized());
    }
    // The game ends and starts again on the same store.
    void Restart() {
        Game::StaticObjectsInitializer::TryDispose();
        // Copied after the dispose, so that anything written there is included, and before the
        // reset; it is loaded back once the fresh in-memory prefs are open.
        const std::string store = Testing::DumpStore();
        Engine::Platform::Reset();
        Engine::DevicePrefs::OpenInMemory();
        Engine::SceneManager::SetBuildScenes({"Boot", "Map", "Game", "Base", "Cartoon"});
        Testing::LoadStore(store);
    }
    static bool IsOpened(const std::string& key) {
        std::string description;
        return Level::LevelsOpeningController::IsLevelOpened(key, description);
    }
};

TEST_F(LevelOpeningStartUpTest, CompletingTheShopOpensTheHospitalForGood) {
    StartUp();
    EXPECT_TRUE(IsOpened("shop_01"));
    EXPECT_FALSE(IsOpened("hospital_01"));
    EXPECT_EQ(Level::LevelsOpeningController::GetNextLevelKey("shop_01"), "hospital_01");

    // Set before CreateLevel, which is expected to build the level of this key.
    Level::LevelToLoadSaveData::SetCurrentGameLevelKey("shop_01");
    auto* manager = Engine::GameObject::Create("LevelManager")->AddComponent<Level::GameLevelManager>();
    manager->CreateLevel();
    ASSERT_NE(manager->CurrentLevel(), nullptr);
    ASSERT_EQ(manager->CurrentLevel()->levelKey, "shop_01");
    // Stands in for playing the level through: only the listeners of the event can open the
    // hospital.
    manager->CurrentLevel()->OnLevelFinished().Raise();

    EXPECT_TRUE(IsOpened("hospital_01"));
    EXPECT_EQ(
        Persistence::SaveManager::LevelSavings().GetLocationSaveInfo(WorldMap::LocationType::Hospital).currentLevelKey,
        "hospital_01");

    Restart();
    StartUp();
    EXPECT_TRUE(IsOpened("hospital_01"));
    // The whole list is compared: shop_01 counts as opened without being in it, and a second
    // hospital_01 entry would fail.
    EXPECT_EQ(Persistence::SaveManager::LevelSavings().OpenedLevelsKeys().openedLevelKeys,
              std::vector<std::string>{"hospital_01"});
}

}  // namespace
