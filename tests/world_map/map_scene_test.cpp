// The map scene: the holders of the listed locations with their models and
// markers, the camera over the current location, the controller's own
// update lock, a marker's tap opening its location window, and the fog
// with its rise.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/runtime/scene_loading/scene_loader.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/remote_config.hpp"
#include "fixtures/temp_dir.hpp"
#include "fixtures/test_sdk.hpp"
#include "fixtures/ui_objects.hpp"
#include "inventory/model/player_death_info.hpp"
#include "level/model/all_levels_settings.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "level/opening/levels_opening_controller.hpp"
#include "persistence/json/fyrn_json.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "progression/mission_announcer_controller.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/widgets/local_drag_controller.hpp"
#include "ui/windows/window_manager.hpp"
#include "windows/level_map_element.hpp"
#include "world_map/linked_ui/world_position_linked_ui_elements.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"
#include "world_map/map/camera_movement_ui_controller.hpp"
#include "world_map/map/level_map_element_holder.hpp"
#include "world_map/map/level_map_element_visual.hpp"
#include "world_map/map/line_map_controller.hpp"
#include "world_map/map/location_entry_map_controller.hpp"
#include "world_map/map/location_info_window.hpp"
#include "world_map/map/map_camera_controller.hpp"
#include "world_map/map/map_controller.hpp"
#include "world_map/map/map_fog_controller.hpp"
#include "world_map/map/map_windows.hpp"
#include "world_map/map/temp_location_info_window.hpp"
#include "world_map/model/level_locations_data.hpp"
#include "world_map/model/map_fog_remote_info.hpp"
#include "world_map/model/map_fog_savings.hpp"
#include "world_map/ui/death_pointer_controller.hpp"

namespace {

using Engine::GameObject;
using WorldMap::LocationType;

// Opens the map over a small set of listed locations and checks what appears: holders with models
// and markers, the camera's place, windows opened by a tap, lines, fog and the death pointer. The
// fixture prepares templates and a location list, and the map is opened by a separate call. Saved
// state and remote settings therefore have to be written before that call, because the map takes
// them in as it opens. Fog tests extend the same fixture and reach the fog through the map that
// was opened. Scene loads are recorded in a list instead of being judged by their effects.
WorldMap::LevelLocationsInfo MakeLocation(LocationType type, const std::vector<std::string>& keys) {
    WorldMap::LevelLocationsInfo location;
    location.locationType = type;
    for (const std::string& key : keys) {
        Level::LevelInfo info;
        info.levelLink.levelKey = key;
        location.levelsInfos.levels.push_back(info);
    }
    return location;
}

// SetUp makes the location list, the display data, the marker template, the map model and the
// camera, but no map. Each test writes its savings first and then calls OpenMap.
class MapSceneTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // SetUp can run more than once on one fixture object, as the test of entering a location
        // does, so the record starts empty each time.
        scenes.clear();
        const std::vector<WorldMap::LevelLocationsInfo> locations = {
            MakeLocation(LocationType::Shop, {"shop_01"}), MakeLocation(LocationType::Hospital, {"hospital_01"}),
            MakeLocation(LocationType::Base, {Level::AllLevelsSettings::GetPlayerBaseLevelKey()})};
        WorldMap::LevelLocationsDataHandler::Initialize(locations);
        // The opening controller is reached through static calls, so it is disposed first and then
        // filled from this test's list. Levels opened earlier must not count here.
        Level::LevelsOpeningController::Dispose();
        Level::LevelsOpeningController::Initialize(locations);
        // The handler captures the fixture, so the subscription is kept in a member and dropped in
        // TearDown.
        loads = Core::SceneLoader::OnNewSceneStartLoading().Subscribe(
            [this](Core::SceneType type) { scenes.push_back(type); });

        // The model every location shows, with its marker's anchor.
        GameObject* visualObject = GameObject::Create("LocationModel");
        // The model is a template that holders take their visuals from, so it stays inactive
        // itself.
        visualObject->SetActive(false);
        auto* visual = visualObject->AddComponent<WorldMap::LevelMapElementVisual>();
        GameObject* anchor = GameObject::Create("Anchor");
        anchor->transform()->SetParent(visualObject->transform(), false);
        // One anchor serves both as the place of the marker's UI and as the marker point that
        // pointers aim at.
        visual->uiTransform = Engine::Ref<Engine::Transform>(anchor->transform());
        visual->markerPoint = Engine::Ref<Engine::Transform>(anchor->transform());
        WorldMap::LevelLocationsData* data = WorldMap::LevelLocationsData::Instance();
        ASSERT_NE(data, nullptr);
        for (LocationType type : {LocationType::Shop, LocationType::Hospital, LocationType::Base, LocationType::Mine})
            data->locationInfos[type].mapElementVisual = Engine::Ref<WorldMap::LevelMapElementVisual>(visual);

        GameObject* markerObject = Testing::CreateUiObject("Marker");
        // A template as well; the map is given it in OpenMap and makes the holders' markers from
        // it.
        markerObject->SetActive(false);
        markerTemplate = markerObject->AddComponent<Windows::LevelMapElement>();

        // The map model: four holders, one of a location the list lacks.
        GameObject* modelObject = GameObject::Create("MapModel");
        // Inactive while its holders are being added, and handed to the map as the model to place.
        modelObject->SetActive(false);
        auto* model = modelObject->AddComponent<WorldMap::MapLevel>();
        // Comes back as the local scale of the markers, 0.5.
        model->locationsUiScale = 0.5f;
        float x = 0;
        for (LocationType type : {LocationType::Shop, LocationType::Hospital, LocationType::Base, LocationType::Mine}) {
            GameObject* holderObject = GameObject::Create("Holder");
            holderObject->transform()->SetParent(modelObject->transform(), false);
            // Holders stand 10 apart in list order: Shop at x 0, Hospital at 10, Base at 20 and
            // Mine at 30. The expected camera and pointer positions follow from these.
            holderObject->transform()->SetLocalPosition({x, 0, 0});
            x += 10;
            auto* holder = holderObject->AddComponent<WorldMap::LevelMapElementHolder>();
            holder->locationType = type;
            model->allHolders.emplace_back(holder);
            // The home holder is the fallback place, used for the camera when there is no current
            // location and for a line whose source has no holder.
            if (type == LocationType::Base) model->homeHolder = Engine::Ref<WorldMap::LevelMapElementHolder>(holder);
        }
        mapModel = model;

        GameObject* rig = GameObject::Create("MapCamera");
        rig->SetActive(false);
        camera = rig->AddComponent<WorldMap::MapCameraController>();
        mainCamera = GameObject::Create("Main")->AddComponent<Engine::CameraRig::VirtualCamera>();
        // The camera keeps this height of 30 when it is moved over a location; only the horizontal
        // place changes.
        mainCamera->transform()->SetPosition({0, 30, 0});
        camera->mainVirtualCamera = Engine::Ref<Engine::CameraRig::VirtualCamera>(mainCamera);
        rig->SetActive(true);
    }
    void TearDown() override {
        // Dropped before the platform teardown, so that no late scene event reaches the fixture's
        // list.
        loads.Reset();
        PlatformTest::TearDown();
    }
    // Makes the map inactive, links the marker template and the model, then activates it and runs
    // a frame. Anything the map should read from the savings has to be saved before this call.
    WorldMap::MapController* OpenMap() {
        GameObject* object = GameObject::Create("Map");
        object->SetActive(false);
        auto* map = object->AddComponent<WorldMap::MapController>();
        map->locationMarkerTemplate = Engine::Ref<Windows::LevelMapElement>(markerTemplate);
        map->defaultMapLevel = Engine::Ref<WorldMap::MapLevel>(mapModel);
        object->SetActive(true);
        StepFrames(1);
        return map;
    }
    static Persistence::LevelSavings& Savings() { return Persistence::SaveManager::LevelSavings(); }

    Windows::LevelMapElement* markerTemplate = nullptr;
    WorldMap::MapLevel* mapModel = nullptr;
    WorldMap::MapCameraController* camera = nullptr;
    Engine::CameraRig::VirtualCamera* mainCamera = nullptr;
    Engine::Subscription loads;
    std::vector<Core::SceneType> scenes;
};

TEST_F(MapSceneTest, TheListedLocationsGetHoldersWithModelsAndMarkers) {
    int initialized = 0;
    // The event is static and raised while the map opens, so the subscription has to exist before
    // OpenMap.
    auto counted = WorldMap::MapController::OnLevelsHoldersInitialized().Subscribe([&] { ++initialized; });
    Savings().SetCurrentLocation(LocationType::Hospital);
    WorldMap::MapController* map = OpenMap();
    EXPECT_EQ(initialized, 1);
    const std::vector<WorldMap::LevelMapElementHolder*> holders = map->AllHolders();
    // The model has four holders, but only the three listed locations keep theirs.
    ASSERT_EQ(holders.size(), 3u);
    EXPECT_EQ(map->FindHolder(LocationType::Mine), nullptr) << "a location the list lacks gets no holder";
    for (WorldMap::LevelMapElementHolder* holder : holders) {
        ASSERT_NE(holder->SpawnedVisual(), nullptr);
        Windows::LevelMapElement* marker = holder->SpawnedUiLocationMarker();
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->Location(), holder->GetLocationType());
        EXPECT_TRUE(marker->IsShowed());
        // The scale set as locationsUiScale on the model.
        EXPECT_FLOAT_EQ(marker->transform()->localScale().x, 0.5f);
        // True for the hospital alone, the location saved as current before the map opened.
        EXPECT_EQ(marker->IsSelected(), holder->GetLocationType() == LocationType::Hospital);
        EXPECT_NE(holder->MarkerPoint(), nullptr);
    }
    EXPECT_EQ(map->CurrentHolder(), map->FindHolder(LocationType::Hospital));
    EXPECT_EQ(map->HomeHolder()->GetLocationType(), LocationType::Base);
    // The camera over the current location (the hospital's holder is at x 10).
    EXPECT_TRUE(map->IsCameraSetted());
    // The rig keeps its default offset, so the camera's x equals the holder's own.
    EXPECT_NEAR(mainCamera->transform()->position().x, 10, 1e-3);
    EXPECT_NEAR(mainCamera->transform()->position().y, 30, 1e-3);
}

TEST_F(MapSceneTest, WithNoCurrentLocationTheCameraStartsAtTheBase) {
    // With None saved there is no holder to go to, and the camera takes the home holder, the base
    // at x 20.
    Savings().SetCurrentLocation(LocationType::None);
    OpenMap();
    EXPECT_NEAR(mainCamera->transform()->position().x, 20, 1e-3);
}

TEST_F(MapSceneTest, TheControllerReleasesOnlyItsOwnLock) {
    // Only the address is used, as the key under which this lock is held.
    int pausingWindow = 0;
    Core::UpdateManager* updates = Core::UpdateManager::Instance();
    updates->LockUpdate(&pausingWindow);
    WorldMap::MapController* map = OpenMap();
    // By the time the map is open, the controller has let go of the lock it held while loading.
    // Releasing under its own key leaves the other lock in force, so updates are still stopped.
    EXPECT_FALSE(map->IsHoldingUpdateLock());
    EXPECT_FALSE(updates->CanUpdate()) << "the pausing window's lock stays";
    updates->UnlockUpdate(&pausingWindow);
    EXPECT_TRUE(updates->CanUpdate());
}

// Entering: the location becomes current, its level the one to load (or
// the base flag for the player-base level), and the matching scene loads.
TEST_F(MapSceneTest, EnteringALocation) {
    struct Row {
        const char* what;
        LocationType location;
        bool isOnBase;
        std::string toLoad;
        Core::SceneType scene;
    };
    // In the base row the key to load stays "shop_01", the value stored before the map opens:
    // entering the base sets the flag and leaves the game level key alone.
    const std::vector<Row> rows = {
        {"a game level", LocationType::Hospital, false, "hospital_01", Core::SceneType::Game},
        {"the base", LocationType::Base, true, "shop_01", Core::SceneType::PlayerBase},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row needs a fresh world, so the fixture is taken down and built again by hand. The
        // calls stay paired, since the framework ran SetUp before the test and runs TearDown after
        // it.
        TearDown();
        SetUp();
        // Saved as current so that entering another location has something to move into the
        // previous location.
        Savings().SetCurrentLocation(LocationType::Shop);
        Level::LevelToLoadSaveData::SetCurrentGameLevelKey("shop_01");
        WorldMap::MapController* map = OpenMap();
        ASSERT_NE(map->GetLocationEntryMapController(), nullptr);
        map->GetLocationEntryMapController()->TryGoToLevel(row.location, true);
        EXPECT_EQ(Savings().CurrentLocation(), row.location);
        EXPECT_EQ(Savings().PreviousLocation(), LocationType::Shop);
        EXPECT_EQ(Level::LevelToLoadSaveData::IsOnBase(), row.isOnBase);
        EXPECT_EQ(Level::LevelToLoadSaveData::CurrentGameLevelKey(), row.toLoad);
        // Comparing the whole list shows that exactly one scene was loaded, and which one.
        EXPECT_EQ(scenes, std::vector<Core::SceneType>{row.scene});
    }
}

// A tap opens the location window with the marker's record; its go button
// enters the location.
TEST_F(MapSceneTest, ATapOnAMarkerOpensItsWindowWhoseGoButtonEnters) {
    GameObject* ui = GameObject::Create("UI");
    GameObject* windows = GameObject::Create("Windows");
    windows->transform()->SetParent(ui->transform());
    auto* manager = ui->AddComponent<UI::WindowManager>();
    manager->windowTransform = windows->transform();
    // Opened before the map, so the window's record reports the level as open. The check of
    // isLevelOpened depends on it.
    Level::LevelsOpeningController::OpenLevel("hospital_01");
    WorldMap::MapController* map = OpenMap();
    WorldMap::LevelMapElementHolder* holder = map->FindHolder(LocationType::Hospital);
    Windows::LevelMapElement* marker = holder->SpawnedUiLocationMarker();
    ASSERT_NE(marker, nullptr);
    marker->OnPointerClick({});
    StepFrames(2);
    // The holder keeps track of the window it opened, and it must be the same one the manager
    // reports as active.
    WorldMap::LocationInfoWindow* window = holder->OpenLocationInfoWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(manager->GetActiveWindow<WorldMap::LocationInfoWindow>(), window);
    const auto& record = window->WindowInfo();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->locationType, LocationType::Hospital);
    EXPECT_TRUE(record->isLevelOpened);
    EXPECT_FALSE(record->isBase);
    // The record carries the location's level keys from the list given to the handler in SetUp.
    EXPECT_EQ(record->levelsKeys, std::vector<std::string>{"hospital_01"});
    EXPECT_TRUE(scenes.empty()) << "a tap enters nothing by itself";
    window->Hide();
    // Hiding takes some frames, and the holder drops its pointer when it is over. A pointer kept
    // from before the hide must not be used after this.
    StepFrames(30);
    EXPECT_EQ(holder->OpenLocationInfoWindow(), nullptr) << "the holder forgets the hidden window";
    marker->OnPointerClick({});
    StepFrames(2);
    // Fetched again from the holder, since the second tap opens the window anew.
    window = holder->OpenLocationInfoWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GoButton(), nullptr);
    EXPECT_EQ(window->GoButton()->gameObject()->name(), "GoButton");
    EXPECT_TRUE(window->GoButton()->gameObject()->activeInHierarchy());
    // Calls the button's click directly, without pointer input. The active-in-hierarchy check
    // above stands in for the button being reachable.
    window->GoButton()->ButtonClicked();
    EXPECT_EQ(Savings().CurrentLocation(), LocationType::Hospital);
    EXPECT_EQ(Level::LevelToLoadSaveData::CurrentGameLevelKey(), "hospital_01");
    EXPECT_EQ(scenes, std::vector<Core::SceneType>{Core::SceneType::Game});
}

TEST_F(MapSceneTest, AHolderWithoutDisplayDataStaysEmpty) {
    // Removed before the map opens, while the location list still names the shop. So the holder
    // exists but has nothing to show.
    WorldMap::LevelLocationsData::Instance()->locationInfos.erase(LocationType::Shop);
    WorldMap::MapController* map = OpenMap();
    WorldMap::LevelMapElementHolder* shop = map->FindHolder(LocationType::Shop);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->SpawnedVisual(), nullptr);
    EXPECT_EQ(shop->SpawnedUiLocationMarker(), nullptr);
    // The marker point comes from the model, so code that asks a holder for it has to be ready for
    // null.
    EXPECT_EQ(shop->MarkerPoint(), nullptr);
}

TEST_F(MapSceneTest, RemovingAHolderDestroysItAndItsMarkerLeaves) {
    WorldMap::MapController* map = OpenMap();
    std::vector<WorldMap::LevelMapElementHolder*> removed;
    auto heard = map->OnMapHolderRemoved.Subscribe([&](WorldMap::LevelMapElementHolder* h) { removed.push_back(h); });
    WorldMap::LevelMapElementHolder* shop = map->FindHolder(LocationType::Shop);
    // Counted before the removal, because other holders have elements in the same collection and
    // only the difference matters.
    const std::size_t before = WorldMap::WorldPositionLinkedUiElements::Instance()->CreatedElements().size();
    map->RemoveMapLocationHolder(shop);
    // The event has been raised by the time the call returns, and the holder can no longer be
    // found. The marker's element needs the frames that follow to leave the collection.
    EXPECT_EQ(removed, std::vector<WorldMap::LevelMapElementHolder*>{shop});
    EXPECT_EQ(map->FindHolder(LocationType::Shop), nullptr);
    StepFrames(2);
    EXPECT_EQ(WorldMap::WorldPositionLinkedUiElements::Instance()->CreatedElements().size(), before - 1);
}

TEST_F(MapSceneTest, APointerFollowsTheLineBetweenTwoLocations) {
    WorldMap::MapController* map = OpenMap();
    GameObject* lines = GameObject::Create("Lines");
    auto* controller = lines->AddComponent<WorldMap::LineMapController>();
    GameObject* lineObject = GameObject::Create("Line");
    // Inactive because it is only the template from which the controller creates its lines.
    lineObject->SetActive(false);
    controller->mapLineTemplate = Engine::Ref<WorldMap::LineMap>(lineObject->AddComponent<WorldMap::LineMap>());
    GameObject* pointer = GameObject::Create("Pointer");
    controller->pointer = Engine::Ref<Engine::Transform>(pointer->transform());
    (void)map;
    // No Mine holder: the source falls back to the home holder (the base).
    WorldMap::LineMap* line = controller->CreateLine(LocationType::Mine, LocationType::Shop);
    ASSERT_NE(line, nullptr);
    // Progress beyond 1 is held at the end of the line, so 1.5 puts the pointer at the shop's x 0.
    controller->SetPointerProgress(1.5f, nullptr, true);
    EXPECT_NEAR(pointer->transform()->position().x, 0, 1e-3) << "on the destination";
    controller->SetPointerProgress(0.5f, nullptr, false);
    // Halfway between the base at 20 and the shop at 0. Had the source been Mine's place at 30,
    // this would be 15.
    EXPECT_NEAR(pointer->transform()->position().x, 10, 1e-3);
    controller->DestroyLine(line);
    // The line leaves the controller's count within the call, before any frame.
    EXPECT_EQ(controller->LinesCount(), 0u);
    StepFrames(2);
}

}  // namespace

namespace {

// The map window's drag surface moves the map camera through the map
// controller's drag controller: a drag step ends the camera's show, and the
// map tutorial's switch stops the drag.
TEST_F(MapSceneTest, ADragOfTheMapWindowEndsTheCameraShow) {
    GameObject* ui = GameObject::Create("UI");
    GameObject* windows = GameObject::Create("Windows");
    windows->transform()->SetParent(ui->transform());
    auto* manager = ui->AddComponent<UI::WindowManager>();
    // The window manager has to be ready before OpenMap, because opening the map also puts up the
    // map window that the test asks for.
    manager->windowTransform = windows->transform();
    WorldMap::MapController* map = OpenMap();
    auto* window = manager->GetActiveWindow<WorldMap::MapWindow>();
    ASSERT_NE(window, nullptr);
    Map::Ui::LocalDragController* drag = window->CameraMovementDragController();
    ASSERT_NE(drag, nullptr);
    WorldMap::CameraMovementUiController* movement = map->GetCameraMovementUiController();
    ASSERT_NE(movement, nullptr);

    GameObject* shownObject = GameObject::Create("Shown");
    shownObject->SetActive(false);
    auto* shown = shownObject->AddComponent<Engine::CameraRig::VirtualCamera>();
    int done = 0;
    // Only the done callback is counted; the others are null, which a show has to accept. The hold
    // of 5 seconds keeps the show from ending by itself during the test.
    camera->ShowCamera(
        shown, true, 5, nullptr, nullptr, [&] { ++done; }, nullptr);
    StepFrames(2);
    ASSERT_TRUE(camera->IsShowing());
    // The drag surface's handlers are called directly with made-up event data, so the test needs
    // no pointer input.
    Engine::UI::PointerEventData data;
    data.delta = {-30, 10};
    drag->OnBeginDrag(data);
    drag->OnDrag(data);
    drag->OnEndDrag(data);
    EXPECT_FALSE(camera->IsShowing()) << "the drag ended the show";
    // Ending a show early still runs its done callback, and runs it once.
    EXPECT_EQ(done, 1);

    // This one call also sets the drag controller's own switch, in both directions.
    map->SetCameraDragAndZoomEnabled(false);
    EXPECT_FALSE(movement->IsEnabled);
    map->SetCameraDragAndZoomEnabled(true);
    EXPECT_TRUE(movement->IsEnabled);
}

// The fog version of the map model: the fog with three levels (Base and
// Shop, then Hospital, then Mine), one spawn point per level, its renderer
// and its rise camera.
class MapFogTest : public MapSceneTest {
protected:
    void SetUp() override {
        // The base fixture goes first, because the fog is attached to the map model made there.
        MapSceneTest::SetUp();
        // The fog settings come from the remote config, which is changed through the test SDK, so
        // the SDK has to run before UseFog.
        Testing::StartTestSdk(data_.path());
        GameObject* fogObject = GameObject::Create("Fog");
        fogObject->transform()->SetParent(mapModel->transform(), false);
        fog = fogObject->AddComponent<WorldMap::MapFogController>();
        GameObject* rendererObject = GameObject::Create("FogRenderer");
        rendererObject->transform()->SetParent(fogObject->transform(), false);
        auto* renderer = rendererObject->AddComponent<Engine::MeshRenderer>();
        // The renderer is given a pointer to the fixture's own material. A member outlives
        // TearDown, so the pointer stays valid for the length of the test.
        renderer->SetSharedMaterial(&material);
        fog->increaseFogRenderer = Engine::Ref<Engine::Renderer>(renderer);
        GameObject* riseObject = GameObject::Create("RiseCamera");
        riseObject->transform()->SetParent(fogObject->transform(), false);
        riseObject->SetActive(false);
        fog->fogIncreaseVirtualCamera =
            Engine::Ref<Engine::CameraRig::VirtualCamera>(riseObject->AddComponent<Engine::CameraRig::VirtualCamera>());
        // These three times make up the rise and set how long the tests have to step: a hold of 1
        // second, a delay of 0.2 seconds for the markers and an animation of 0.5 seconds.
        fog->fogIncreaseCameraHoldTime = 1;
        fog->delayToShowLocationsUi = 0.2f;
        fog->fogIncreaseAnimation = UI::TweenAnimationInfo(0.5f, 0);
        // Entry i belongs to fog level i and holds a single point, so the number of points in use
        // tells how many levels are uncovered.
        for (int level = 0; level < 3; ++level) {
            GameObject* point = GameObject::Create("Point" + std::to_string(level));
            point->transform()->SetParent(mapModel->transform(), false);
            WorldMap::SpawnPoints points;
            points.points.emplace_back(point->transform());
            fog->temporaryLocationsSpawnPoints.push_back(points);
        }
        // Only this model has a fog. The plain model made below has neither fog nor holders.
        mapModel->mapFogController = Engine::Ref<WorldMap::MapFogController>(fog);
        GameObject* plainObject = GameObject::Create("PlainModel");
        plainObject->SetActive(false);
        plainModel = plainObject->AddComponent<WorldMap::MapLevel>();
    }
    void TearDown() override {
        // The SDK is stopped before the base teardown, the reverse of the order in SetUp. Its
        // directory is a member and goes later still.
        Testing::StopTestSdk();
        MapSceneTest::TearDown();
    }
    // Writes the settings as JSON text into the remote config, the form in which the map reads
    // them. It has to be called before the map opens.
    static void UseFog(bool isOn) {
        WorldMap::MapFogRemoteInfo remote;
        remote.isIncreaseFogLogic = isOn;
        const std::vector<std::vector<LocationType>> unlocks = {
            {LocationType::Base, LocationType::Shop}, {LocationType::Hospital}, {LocationType::Mine}};
        for (int level = 0; level < 3; ++level) {
            WorldMap::MapFogLevelData data;
            // Level 0 gets 1 and 2, level 1 gets 3 and 4, level 2 gets 5 and 6. The smaller radius
            // alone therefore tells which level the fog stands at.
            data.shaderRadiuses = {static_cast<float>(2 * level + 1), static_cast<float>(2 * level + 2)};
            data.showFogCameraPosition = {static_cast<float>(level), 50, 0};
            data.showFogLocationUiHeight = 80;
            // Each level lists only what it adds, so what is visible at a level is the union of
            // its own list and those before it.
            data.unlockLocationTypes = unlocks[static_cast<std::size_t>(level)];
            remote.mapFogLevelDatas.push_back(data);
        }
        const std::string text = Persistence::FyrnJson::ToJson(remote, true);
        Testing::ChangeRemoteConfig([&](NuvoKit::NuvoKitGameConfig& config) { config.map_fog_remote_info = text; });
    }
    // The first number is the level the player has reached, the second the one the map last
    // showed. A first number above the second leaves a rise to be played.
    static void SaveLevels(int reached, int shown) {
        Persistence::SaveManager::MapFogSavings().SetMapFogLevel(reached);
        Persistence::SaveManager::MapFogSavings().SetPreviousMapFogLevel(shown);
    }
    // Gives the map both models, plain and with fog, and lets the remote switch decide which is
    // placed. The map is kept in a member for CloseMap and the other helpers.
    WorldMap::MapController* OpenFogMap() {
        GameObject* object = GameObject::Create("Map");
        object->SetActive(false);
        map = object->AddComponent<WorldMap::MapController>();
        map->locationMarkerTemplate = Engine::Ref<Windows::LevelMapElement>(markerTemplate);
        map->defaultMapLevel = Engine::Ref<WorldMap::MapLevel>(plainModel);
        map->increaseFogMapLevel = Engine::Ref<WorldMap::MapLevel>(mapModel);
        object->SetActive(true);
        StepFrames(1);
        return map;
    }
    void CloseMap() {
        // Destroyed at once, then forgotten, so the helpers cannot use a dead map. The frame that
        // follows lets the rest settle before another one opens.
        Engine::DestroyImmediate(map->gameObject());
        map = nullptr;
        StepFrames(1);
    }
    // Reads the fog from the level the open map is using, not from the fixture's `fog` member,
    // which belongs to the model handed in. Null when that model has no fog. A map must be open.
    WorldMap::MapFogController* PlacedFog() const {
        return map->GetMapLevel() != nullptr ? map->GetMapLevel()->mapFogController.Get() : nullptr;
    }
    std::vector<LocationType> ShownMarkers() const {
        std::vector<LocationType> shown;
        for (WorldMap::LevelMapElementHolder* holder : map->AllHolders())
            if (Windows::LevelMapElement* marker = holder->SpawnedUiLocationMarker(); marker && marker->IsShowed())
                shown.push_back(holder->GetLocationType());
        // Sorted by enum value so the result does not depend on the order of the holders. Expected
        // lists have to be written in that order: Base, Hospital, Shop.
        std::sort(shown.begin(), shown.end());
        return shown;
    }
    // Raises the event that tells the map its scene is visible. The rise waits for it, so a test
    // that leaves it out sees the map as it was before any rise.
    static void ShowScene() { Core::SceneLoader::OnNewSceneShowed().Raise(Core::SceneType::Map); }

    Testing::TempDir data_;
    Engine::Material material;
    WorldMap::MapFogController* fog = nullptr;
    WorldMap::MapLevel* plainModel = nullptr;
    WorldMap::MapController* map = nullptr;
};

TEST_F(MapFogTest, WithTheLogicOffThePlainModelShowsEveryMarker) {
    UseFog(false);
    // Leaves a rise from 0 to 2 outstanding, which must not be played while the logic is off.
    SaveLevels(2, 0);
    OpenFogMap();
    EXPECT_EQ(map->GetMapLevel()->mapFogController.Get(), nullptr) << "the plain model is placed";
    map->defaultMapLevel = Engine::Ref<WorldMap::MapLevel>(mapModel);
    CloseMap();

    // The fog model placed with the logic off: no fog, every marker.
    GameObject* object = GameObject::Create("Map");
    object->SetActive(false);
    // Built by hand because OpenFogMap sets the plain model as the default, and this part needs
    // the fog model there.
    map = object->AddComponent<WorldMap::MapController>();
    map->locationMarkerTemplate = Engine::Ref<Windows::LevelMapElement>(markerTemplate);
    map->defaultMapLevel = Engine::Ref<WorldMap::MapLevel>(mapModel);
    object->SetActive(true);
    StepFrames(1);
    ASSERT_NE(PlacedFog(), nullptr);
    EXPECT_FALSE(PlacedFog()->IsIncreaseFogLogic());
    // With the logic off the fog component is still present, but the object that draws the fog is
    // switched off.
    EXPECT_FALSE(PlacedFog()->increaseFogRenderer->gameObject()->activeSelf());
    EXPECT_EQ(ShownMarkers(),
              (std::vector<LocationType>{LocationType::Base, LocationType::Hospital, LocationType::Shop}));
    ShowScene();
    // Much longer than a rise takes. The shown level stays 0, so no rise was played or recorded.
    StepSeconds(3);
    EXPECT_EQ(Persistence::SaveManager::MapFogSavings().PreviousMapFogLevel(), 0) << "no rise without the logic";
}

TEST_F(MapFogTest, ARaisedLevelRisesOnceWhenTheMapIsShown) {
    UseFog(true);
    // Two levels are outstanding, and they are covered by a single rise from 0 to 2.
    SaveLevels(2, 0);
    OpenFogMap();
    WorldMap::MapFogController* placed = PlacedFog();
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(placed->increaseFogRenderer->gameObject()->activeSelf());
    // Before the rise the map looks as it did when last shown: level 0, with only that level's
    // markers and radii.
    EXPECT_EQ(ShownMarkers(), (std::vector<LocationType>{LocationType::Base, LocationType::Shop}));
    EXPECT_FLOAT_EQ(placed->CurrentRadiuses().minValue, 1);
    EXPECT_FLOAT_EQ(placed->CurrentRadiuses().maxValue, 2);
    EXPECT_EQ(map->GetMapLevel()->SpawnTemporaryLocationsPoints().size(), 1u) << "the points of level 0 only";
    // The camera's moves and the hints are held back from the opening on, before the scene has
    // been shown.
    EXPECT_FALSE(camera->CanSetCameraToLocation) << "controls are off until the rise is over";
    EXPECT_FALSE(Progression::MissionAnnouncerController::IsShowHintEnabled());

    ShowScene();
    // Early enough for the rise camera still to be showing, when a drag must not end it.
    StepSeconds(0.3);
    EXPECT_FALSE(camera->CanInterruptCurrentShowTarget) << "during the rise";
    StepSeconds(1.0);
    // About 1.3 seconds after the scene was shown the animation is over, and the radii are those
    // of level 2, having passed over level 1.
    EXPECT_FLOAT_EQ(placed->CurrentRadiuses().minValue, 5);
    EXPECT_FLOAT_EQ(placed->CurrentRadiuses().maxValue, 6);
    EXPECT_EQ(ShownMarkers(),
              (std::vector<LocationType>{LocationType::Base, LocationType::Hospital, LocationType::Shop}))
        << "the uncovered locations' markers (Mine has no holder on the list)";
    // Lets the camera's hold and its way back run out, after which the controls and the hints
    // return.
    StepSeconds(3);
    EXPECT_TRUE(camera->CanSetCameraToLocation);
    EXPECT_TRUE(camera->CanInterruptCurrentShowTarget);
    EXPECT_TRUE(Progression::MissionAnnouncerController::IsShowHintEnabled());
    // The rise asks for the automatic hint once. The same count at the end of the test shows that
    // a visit without a rise adds none.
    EXPECT_EQ(Progression::MissionAnnouncerController::AutoHintRequests(), 1);
    // The level just shown is saved, and this is what keeps the rise from being played again on
    // the next visit.
    EXPECT_EQ(Persistence::SaveManager::MapFogSavings().PreviousMapFogLevel(), 2);

    // The next visit starts at level 2, with no rise.
    CloseMap();
    OpenFogMap();
    // Reached and shown are now both 2, so nothing is outstanding.
    EXPECT_FALSE(PlacedFog()->IsLevelUpped());
    EXPECT_FLOAT_EQ(PlacedFog()->CurrentRadiuses().minValue, 5);
    // One point for each of the levels 0, 1 and 2.
    EXPECT_EQ(map->GetMapLevel()->SpawnTemporaryLocationsPoints().size(), 3u);
    ShowScene();
    StepSeconds(3);
    EXPECT_EQ(Progression::MissionAnnouncerController::AutoHintRequests(), 1);
}

TEST_F(MapFogTest, SavedLevelsAreHeldWithinTheList) {
    struct Case {
        int reached, shown;
        int expectedPrevious, expectedCurrent;
    };
    UseFog(true);
    // The list has levels 0 to 2. A reached level of 7 is held at 2, 9 and 9 both become 2, and -3
    // and -1 both become 0. The first two numbers are saved, the last two expected.
    for (const Case& c : {Case{7, 0, 0, 2}, Case{9, 9, 2, 2}, Case{-3, -1, 0, 0}}) {
        SaveLevels(c.reached, c.shown);
        OpenFogMap();
        ASSERT_NE(PlacedFog(), nullptr);
        EXPECT_EQ(PlacedFog()->PreviousLevel(), c.expectedPrevious) << c.reached << "/" << c.shown;
        EXPECT_EQ(PlacedFog()->CurrentLevel(), c.expectedCurrent) << c.reached << "/" << c.shown;
        // The levels are read when a map opens, so each case needs its own.
        CloseMap();
    }
}

TEST_F(MapFogTest, TheRiseWaitsForAWindowToClose) {
    UseFog(true);
    // One level is outstanding, so after the rise the smaller radius is 3.
    SaveLevels(1, 0);
    GameObject* ui = GameObject::Create("UI");
    GameObject* windows = GameObject::Create("Windows");
    windows->transform()->SetParent(ui->transform());
    auto* manager = ui->AddComponent<UI::WindowManager>();
    manager->windowTransform = windows->transform();
    OpenFogMap();
    // Opened after the map but before the scene is shown, so it is already up when the rise would
    // begin.
    auto* open = manager->ShowWindowWithInfo<WorldMap::TempLocationInfoWindow>(
        std::make_shared<WorldMap::TempLocationWindowInfo>(WorldMap::LocationInfo{}, LocationType::Shop, false));
    ASSERT_NE(open, nullptr);
    StepFrames(2);
    ShowScene();
    // Longer than a whole rise, yet the fog still has level 0's radius. The rise is held back, not
    // lost.
    StepSeconds(3);
    EXPECT_TRUE(PlacedFog()->IsLevelUpped()) << "waiting";
    EXPECT_FLOAT_EQ(PlacedFog()->CurrentRadiuses().minValue, 1);
    open->Hide();
    // Closing the window is enough to start the rise; the scene event is not raised a second time.
    StepSeconds(3);
    EXPECT_FALSE(PlacedFog()->IsLevelUpped());
    EXPECT_FLOAT_EQ(PlacedFog()->CurrentRadiuses().minValue, 3);
}

TEST_F(MapFogTest, ALevelListWithoutLevelsSwitchesTheFogOff) {
    // Given as raw text because UseFog fills in three levels. The logic is on but there is no
    // level to stand at, so the fog has to switch itself off.
    Testing::ChangeRemoteConfig([](NuvoKit::NuvoKitGameConfig& config) {
        config.map_fog_remote_info = R"({"isIncreaseFogLogic":true,"mapFogLevelDatas":[]})";
    });
    // Cleared just before the map opens, so the count below covers only the messages from the
    // opening.
    ClearLogs();
    OpenFogMap();
    ASSERT_NE(PlacedFog(), nullptr);
    EXPECT_FALSE(PlacedFog()->IsIncreaseFogLogic());
    // The empty list is reported in the log, and only once.
    EXPECT_EQ(CountLogsContaining("without fog levels"), 1);
    // With the fog off nothing is covered, so the three listed locations show their markers.
    EXPECT_EQ(ShownMarkers().size(), 3u);
}

// The scenario fixture's fog: three levels, read as the map reads them.
TEST_F(MapFogTest, TheFixtureFogReads) {
    std::ifstream file(Testing::FixturesDir() / "map_fog" / "nuvokit_remote_config.json");
    const nlohmann::json fixture = nlohmann::json::parse(file);
    // The fixture holds the fog settings as a JSON object, while the config field takes text, so
    // the object is turned back into a string. A missing key makes `at` throw, which fails the
    // test.
    const std::string text = fixture.at("map_fog_remote_info").dump();
    Testing::ChangeRemoteConfig([&](NuvoKit::NuvoKitGameConfig& config) { config.map_fog_remote_info = text; });
    SaveLevels(2, 0);
    ClearLogs();
    OpenFogMap();
    // A setting that cannot be read would be expected to show up here as a logged error.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
    ASSERT_NE(PlacedFog(), nullptr);
    EXPECT_TRUE(PlacedFog()->IsIncreaseFogLogic());
    // Stays at 2 only because the fixture has at least three levels; a shorter list would hold it
    // lower.
    EXPECT_EQ(PlacedFog()->CurrentLevel(), 2);
    // The scene is not shown in this test, so the fog still stands at level 0, and 9 is the larger
    // radius of the fixture's first level.
    EXPECT_FLOAT_EQ(PlacedFog()->CurrentRadiuses().maxValue, 9);
    EXPECT_EQ(ShownMarkers(), (std::vector<LocationType>{LocationType::Base, LocationType::Shop}));
}

// The death in the shop's cellar, a sub-level of the shop's current level:
// the shop's marker shows the death view and is the death pointer's target.
TEST_F(MapSceneTest, TheMapMarksTheLocationOfTheDeathForItsPointer) {
    Core::PlayerDeathInfo death;
    // No listed location has this key. It has to be traced to "shop_01" for the shop to be marked.
    death.deathLevelKey = "shop_01_cellar";
    // Saved before the map opens, since the markers get their death view during the opening.
    Savings().SetPlayerDeathInfo(death);
    WorldMap::MapController* map = OpenMap();
    for (WorldMap::LevelMapElementHolder* holder : map->AllHolders())
        EXPECT_EQ(holder->SpawnedUiLocationMarker()->IsDeathView(), holder->GetLocationType() == LocationType::Shop)
            << static_cast<int>(holder->GetLocationType());
    // The test does not create the pointer controller itself, so it has to be there as a result of
    // opening the map.
    ASSERT_TRUE(WorldMap::DeathPointerController::IsInstanceExist());
    const WorldMap::DeathPointerController* pointer = WorldMap::DeathPointerController::Instance();
    EXPECT_TRUE(pointer->IsShowPointer());
    // A single target, and exactly the shop holder's marker point, the same transform and not
    // merely one at the same place.
    EXPECT_EQ(pointer->Targets(), std::vector<Engine::Transform*>{map->FindHolder(LocationType::Shop)->MarkerPoint()});
}

// A marker from the pool starts without the death view it showed for
// another location.
TEST_F(MapSceneTest, AMarkerSetUpAgainDropsTheDeathView) {
    WorldMap::MapController* map = OpenMap();
    Windows::LevelMapElement* marker = map->FindHolder(LocationType::Shop)->SpawnedUiLocationMarker();
    marker->EnableDeathView();
    // A precondition: if the view had not been on, the last check would pass without proving
    // anything.
    ASSERT_TRUE(marker->IsDeathView());
    // Sets the same marker up for another location, as reuse from the pool would, without going
    // through the pool.
    marker->Initialize(LocationType::Hospital, 1.0f, {0, 0}, false);
    EXPECT_FALSE(marker->IsDeathView());
}

}  // namespace
