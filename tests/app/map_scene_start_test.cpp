// The world map scene of the sample content, reached as the game reaches
// it: after the boot into shop_01, the map loads with a holder and a marker
// for each listed location and the camera over the current one; a tap on
// another marker runs there with energy, and a tap on the current one loads
// that location's level.
#include <gtest/gtest.h>

#include <vector>

#include "app/start_hooks.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "fixtures/platform_test.hpp"
#include "level/base_level_manager.hpp"
#include "level/level.hpp"
#include "level/opening/levels_opening_controller.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/text.hpp"
#include "ui/buttons/custom_button.hpp"
#include "windows/level_map_element.hpp"
#include "world_map/energy/energy_controllers.hpp"
#include "world_map/energy_manager.hpp"
#include "world_map/map/level_map_element_holder.hpp"
#include "world_map/map/location_info_window.hpp"
#include "world_map/map/map_camera_controller.hpp"
#include "world_map/map/map_controller.hpp"

namespace {

using Core::LoadingViewType;
using Core::SceneLoader;
using Core::SceneType;
using WorldMap::LocationType;

class MapSceneStartTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::SceneManager::SetBuildScenes(Engine::Resources::ReadBuildList());
    }
};

TEST_F(MapSceneStartTest, TheMapShowsTheListedLocationsAndEntersOne) {
    Game::RunStartHooks();
    Engine::SceneManager::LoadScene(0);
    StepSeconds(6);
    ASSERT_EQ(SceneLoader::GetCurrentScene(), SceneType::Game);
    SceneLoader::LoadScene(SceneType::Map, LoadingViewType::Hint);
    StepSeconds(4);
    // Every error of the map's content fails the test with its text.
    for (const auto& entry : Logs())
        if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception)
            ADD_FAILURE() << entry.message;
    ASSERT_EQ(SceneLoader::GetCurrentScene(), SceneType::Map);
    ASSERT_TRUE(WorldMap::MapController::IsInstanceExist());
    WorldMap::MapController* map = WorldMap::MapController::Instance();
    const std::vector<WorldMap::LevelMapElementHolder*> holders = map->AllHolders();
    ASSERT_EQ(holders.size(), 3u);
    for (LocationType location : {LocationType::Shop, LocationType::Hospital, LocationType::Base}) {
        WorldMap::LevelMapElementHolder* holder = map->FindHolder(location);
        ASSERT_NE(holder, nullptr);
        ASSERT_NE(holder->SpawnedUiLocationMarker(), nullptr);
        EXPECT_TRUE(holder->SpawnedUiLocationMarker()->IsShowed());
    }
    EXPECT_EQ(Persistence::SaveManager::LevelSavings().CurrentLocation(), LocationType::Shop);
    EXPECT_TRUE(map->FindHolder(LocationType::Shop)->SpawnedUiLocationMarker()->IsSelected());
    EXPECT_FALSE(map->IsHoldingUpdateLock());
    // The camera over the shop: its x is the shop holder's plus the offset's.
    WorldMap::MapCameraController* camera = WorldMap::MapCameraController::CameraInstance();
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(camera->VirtualCamera()->transform()->position().x,
                map->FindHolder(LocationType::Shop)->transform()->position().x, 1e-3);

    // The hospital's marker opens its window; with the sample energy on, Run
    // takes the player there (3 energy for the 9.85 map units, about 20 s
    // with the figure on the travel line), and at arrival its window enters
    // it. A new player's level is below the hospital's: it is opened by hand.
    WorldMap::EnergyManager* energy = Core::GameExtensions::Container()->TryResolve<WorldMap::EnergyManager>();
    ASSERT_NE(energy, nullptr);
    ASSERT_TRUE(energy->IsEnabled());
    const int before = energy->GetEnergyModel()->Energy();
    Level::LevelsOpeningController::OpenLevel("hospital_01");
    WorldMap::LevelMapElementHolder* hospital = map->FindHolder(LocationType::Hospital);
    hospital->SpawnedUiLocationMarker()->OnPointerClick({});
    StepSeconds(1);
    WorldMap::LocationInfoWindow* window = hospital->OpenLocationInfoWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->runButton->gameObject()->activeInHierarchy());
    EXPECT_FALSE(window->GoButton()->gameObject()->activeInHierarchy());
    window->runButton->ButtonClicked();
    EXPECT_TRUE(energy->IsRunStarted());
    EXPECT_EQ(energy->GetEnergyModel()->Energy(), before - 3);
    ASSERT_NE(energy->RunController()->Pointer(), nullptr);
    ASSERT_NE(energy->RunController()->ProgressElement(), nullptr);
    StepSeconds(10);
    EXPECT_NEAR(energy->RunController()->PointerProgress(), 0.5f, 0.05f);
    StepSeconds(10.5);
    EXPECT_FALSE(energy->IsRunStarted());
    ASSERT_EQ(Persistence::SaveManager::LevelSavings().CurrentLocation(), LocationType::Hospital);
    EXPECT_TRUE(hospital->SpawnedUiLocationMarker()->IsSelected());
    EXPECT_EQ(SceneLoader::GetCurrentScene(), SceneType::Map);

    hospital->SpawnedUiLocationMarker()->OnPointerClick({});
    StepSeconds(1);
    window = hospital->OpenLocationInfoWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->GoButton()->gameObject()->activeInHierarchy());
    EXPECT_EQ(window->GoButton()->ButtonText()->text(), "ENTER");
    window->GoButton()->ButtonClicked();
    StepSeconds(5);
    EXPECT_EQ(SceneLoader::GetCurrentScene(), SceneType::Game);
    ASSERT_TRUE(Level::BaseLevelManager::IsInstanceExist());
    ASSERT_NE(Level::BaseLevelManager::Instance()->CurrentLevel(), nullptr);
    EXPECT_EQ(Level::BaseLevelManager::Instance()->CurrentLevel()->levelKey, "hospital_01");
    EXPECT_EQ(Persistence::SaveManager::LevelSavings().CurrentLocation(), LocationType::Hospital);
}

}  // namespace
