// The level's exit triggers and whether the world map can be opened: the
// main character entering an exit has the current level's saver handle the
// exit, then the scene changes to the map or to the next level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../level/level_runtime_fixture.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "level/base_level_manager.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "persistence/model/level_savings.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "units/camera_target_unit_component.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"
#include "world_map/map/go_to_collider.hpp"
#include "world_map/map/map_controller.hpp"
#include "world_map/ui/death_pointer_controller.hpp"

namespace {

class LevelExitsTest : public Testing::LevelRuntimeTest {
protected:
    void SetUp() override {
        LevelRuntimeTest::SetUp();
        scenes.clear();
        exits.clear();
        // One location, whose first level is shop_01.
        SetLocation(false, false, {"shop_01", "hospital_01"});
        Start();
        manager = Engine::GameObject::Create("LevelManager")->AddComponent<Level::BaseLevelManager>();
        manager->SetCurrentLevel(level.Get());
        characterCollider = Character().gameObject()->AddComponent<Engine::BoxCollider>();
        Character().gameObject()->AddComponent<Units::CameraTargetUnitComponent>();
        loads = Core::SceneLoader::OnNewSceneStartLoading().Subscribe(
            [this](Core::SceneType type) { scenes.push_back(type); });
        mapExits = WorldMap::GoToMapCollider::OnExit().Subscribe([this] { exits.push_back("map"); });
        gameExits = WorldMap::ExitGameLevelCollider::OnExit().Subscribe([this] { exits.push_back("game level"); });
    }
    void TearDown() override {
        loads.Reset();
        mapExits.Reset();
        gameExits.Reset();
        LevelRuntimeTest::TearDown();
    }
    template <class T>
    T* MakeExit() {
        return Engine::GameObject::Create("Exit")->AddComponent<T>();
    }
    static void UnlockMap(bool isUnlocked) {
        // Another saved level to load than the first opens the map.
        Level::LevelToLoadSaveData::SetCurrentGameLevelKey(isUnlocked ? "hospital_01" : "");
    }

    Level::BaseLevelManager* manager = nullptr;
    Engine::Collider* characterCollider = nullptr;
    Engine::Subscription loads;
    Engine::Subscription mapExits;
    Engine::Subscription gameExits;
    std::vector<Core::SceneType> scenes;
    std::vector<std::string> exits;
};

TEST_F(LevelExitsTest, TheMapOpensOnceTheSavedLevelToLoadIsNoLongerTheFirst) {
    struct Row {
        const char* toLoad;
        int completedLevels;
        bool canGoToMap;
    };
    const Row rows[] = {{"", 0, false}, {"shop_01", 0, false}, {"hospital_01", 0, true}, {"shop_01", 50, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.toLoad) + " after " + std::to_string(row.completedLevels) + " levels");
        Level::LevelToLoadSaveData::SetCurrentGameLevelKey(row.toLoad);
        std::vector<std::string> completed;
        for (int i = 0; i < row.completedLevels; ++i) completed.push_back("level_" + std::to_string(i));
        Persistence::SaveManager::LevelSavings().SetCompletedLevelsKeys(completed);
        EXPECT_EQ(WorldMap::MapController::CanGoToMap(), row.canGoToMap);
    }
}

// Each exit, with the map locked and unlocked: the saver has handled the
// exit before the exit's event and the scene change, which goes to the map
// or, from the level exit while the map is locked, to the next level.
TEST_F(LevelExitsTest, TheMainCharacterLeavesThroughAnExit) {
    struct Row {
        const char* name;
        bool isMapExit;
        bool isMapUnlocked;
        bool shouldChangeLevel;
        std::vector<std::string> exits;
        std::vector<Core::SceneType> scenes;
    };
    const std::vector<Row> rows = {
        {"to the map, locked", true, false, true, {"map"}, {Core::SceneType::Map}},
        {"to the map, unlocked", true, true, true, {"map"}, {Core::SceneType::Map}},
        {"level exit, locked", false, false, true, {"game level"}, {Core::SceneType::Game}},
        {"level exit, unlocked", false, true, true, {"game level"}, {Core::SceneType::Map}},
        {"level exit that keeps the location's level", false, true, false, {"game level"}, {Core::SceneType::Map}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        UnlockMap(row.isMapUnlocked);
        WorldMap::GoToCollider* exit = nullptr;
        if (row.isMapExit)
            exit = MakeExit<WorldMap::GoToMapCollider>();
        else
            exit = MakeExit<WorldMap::ExitGameLevelCollider>();
        exit->shouldChangeLevelOnExit = row.shouldChangeLevel;
        bool savedBeforeTheEvent = false;
        auto order = (row.isMapExit ? WorldMap::GoToMapCollider::OnExit() : WorldMap::ExitGameLevelCollider::OnExit())
                         .Subscribe([&] { savedBeforeTheEvent = Saver().WasSavedOnExit(); });
        exit->OnTriggerEnter(characterCollider);
        // A second collider of the character entering changes nothing more.
        exit->OnTriggerEnter(characterCollider);
        EXPECT_TRUE(savedBeforeTheEvent);
        EXPECT_EQ(exits, row.exits);
        EXPECT_EQ(scenes, row.scenes);
        EXPECT_FALSE(exit->shouldTrackCharacterEnter);
    }
}

// Leaving moves the level's location on once: the saver's exit handling
// moves a finished level's location itself, so the exit does not again; an
// unfinished level's location moves with the exit; a time-limited location
// stays; an exit that keeps the level moves nothing.
TEST_F(LevelExitsTest, AnExitMovesTheLocationOnOnce) {
    struct Row {
        const char* name;
        bool isMapExit;
        bool isFinished;
        bool isTimeLimited;
        bool shouldChangeLevel;
        std::string expectedCurrent;
        std::vector<std::string> expectedPlayed;
    };
    const std::vector<Row> rows = {
        {"map exit, finished", true, true, false, true, "next_level", {"test_level"}},
        {"level exit, finished", false, true, false, true, "next_level", {"test_level"}},
        {"map exit, unfinished", true, false, false, true, "next_level", {"test_level"}},
        {"level exit, unfinished", false, false, false, true, "next_level", {"test_level"}},
        {"map exit, finished, time-limited", true, true, true, true, "", {}},
        {"level exit, unfinished, time-limited", false, false, true, true, "", {}},
        {"map exit keeping the level, unfinished", true, false, false, false, "", {}},
        {"map exit keeping the level, finished", true, true, false, false, "next_level", {"test_level"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        SetLocation(false, row.isTimeLimited, {"test_level", "next_level", "third_level"});
        Persistence::SaveManager::LevelSavings().SetCurrentLocation(WorldMap::LocationType::Shop);
        LevelRuntimeTest::UnlockMap(true);  // by the completed levels
        if (row.isFinished) level->FinishLevel();
        WorldMap::GoToCollider* exit = nullptr;
        if (row.isMapExit)
            exit = MakeExit<WorldMap::GoToMapCollider>();
        else
            exit = MakeExit<WorldMap::ExitGameLevelCollider>();
        exit->gameObject()->SetActive(true);
        exit->shouldChangeLevelOnExit = row.shouldChangeLevel;
        exit->OnTriggerEnter(characterCollider);
        exit->OnTriggerEnter(characterCollider);
        const WorldMap::LocationSaveInfo saved =
            Persistence::SaveManager::LevelSavings().GetLocationSaveInfo(WorldMap::LocationType::Shop);
        EXPECT_EQ(saved.currentLevelKey, row.expectedCurrent);
        EXPECT_EQ(saved.playedOnceLevels, row.expectedPlayed);
        EXPECT_EQ(exits.size(), 1u) << "the exit fires once";
        EXPECT_EQ(scenes, std::vector<Core::SceneType>{Core::SceneType::Map});
    }
}

TEST_F(LevelExitsTest, ACharacterWithoutItsCameraTargetIsIgnored) {
    auto* exit = MakeExit<WorldMap::GoToMapCollider>();
    Engine::DestroyImmediate(Character().gameObject()->GetComponent<Units::CameraTargetUnitComponent>());
    exit->OnTriggerEnter(characterCollider);
    EXPECT_TRUE(exits.empty());
    EXPECT_TRUE(exit->shouldTrackCharacterEnter);
}

TEST_F(LevelExitsTest, OtherCollidersAndAMissingLevelLeaveNothingBehind) {
    auto* exit = MakeExit<WorldMap::ExitGameLevelCollider>();
    exit->shouldChangeLevelOnExit = false;
    auto* stranger = Engine::GameObject::Create("Crate")->AddComponent<Engine::BoxCollider>();
    exit->OnTriggerEnter(stranger);
    exit->OnTriggerEnter(nullptr);
    EXPECT_TRUE(exits.empty());
    EXPECT_FALSE(Saver().WasSavedOnExit());
    EXPECT_TRUE(exit->shouldTrackCharacterEnter);

    // With no current level the exit is still taken, and nothing is saved.
    manager->SetCurrentLevel(nullptr);
    exit->OnTriggerEnter(characterCollider);
    EXPECT_EQ(exits, std::vector<std::string>{"game level"});
    EXPECT_FALSE(Saver().WasSavedOnExit());
}

TEST_F(LevelExitsTest, AnExitDestroyedByItsSaverChangesNoScene) {
    auto* exit = MakeExit<WorldMap::GoToMapCollider>();
    Engine::GameObject* exitObject = exit->gameObject();
    // A listener of the exit's event destroys the exit: the scene change
    // that follows the event is not made from a destroyed trigger.
    auto destroyer =
        WorldMap::GoToMapCollider::OnExit().Subscribe([exitObject] { Engine::DestroyImmediate(exitObject); });
    exit->OnTriggerEnter(characterCollider);
    EXPECT_TRUE(Saver().WasSavedOnExit());
    EXPECT_TRUE(scenes.empty());
}

// The level asked for its death pointer at its start; without a death
// record, and without a level, it points nowhere.
TEST_F(LevelExitsTest, TheDeathPointerOfALevelWithoutADeathPointsNowhere) {
    ASSERT_TRUE(WorldMap::DeathPointerController::IsInstanceExist());
    WorldMap::DeathPointerController* pointer = WorldMap::DeathPointerController::Instance();
    EXPECT_TRUE(pointer->Targets().empty());
    pointer->TryShowPointer(static_cast<Level::Level*>(nullptr));
    pointer->TryShowPointer(level.Get());
    EXPECT_TRUE(pointer->Targets().empty());
    EXPECT_FALSE(pointer->IsShowPointer());
    EXPECT_FALSE(pointer->IsLostBackpackOnSubLevel());
}

// Until the level is completed an exit may hide: the map exit while the
// map is locked (shown at the completion only when the map opens by then),
// the level exit always.
TEST_F(LevelExitsTest, ExitsHideUntilTheLevelIsCompleted) {
    struct Row {
        const char* name;
        bool isMapExit;
        bool isUnlockedAtCreation;
        bool isUnlockedAtCompletion;
        bool isShownAtCreation;
        bool isShownAfterCompletion;
    };
    const Row rows[] = {
        {"map exit, map open", true, true, true, true, true},
        {"map exit, map opened by the completion", true, false, true, false, true},
        {"map exit, map still locked", true, false, false, false, false},
        {"level exit, map locked", false, false, false, false, true},
        {"level exit, map open", false, true, true, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UnlockMap(row.isUnlockedAtCreation);
        WorldMap::GoToCollider* exit = nullptr;
        if (row.isMapExit)
            exit = MakeExit<WorldMap::GoToMapCollider>();
        else
            exit = MakeExit<WorldMap::ExitGameLevelCollider>();
        EXPECT_EQ(exit->gameObject()->activeSelf(), row.isShownAtCreation);
        EXPECT_EQ(exit->IsWaitingForCompletion(), !row.isShownAtCreation);
        UnlockMap(row.isUnlockedAtCompletion);
        Level::BaseLevelManager::OnLevelCompleted().Raise("shop_01");
        EXPECT_EQ(exit->gameObject()->activeSelf(), row.isShownAfterCompletion);
        EXPECT_FALSE(exit->IsWaitingForCompletion());
        // A later completion changes nothing.
        if (!row.isShownAfterCompletion) UnlockMap(true);
        Level::BaseLevelManager::OnLevelCompleted().Raise("hospital_01");
        EXPECT_EQ(exit->gameObject()->activeSelf(), row.isShownAfterCompletion);
        Engine::DestroyImmediate(exit->gameObject());
    }
    // An exit gone before the completion hears nothing.
    UnlockMap(false);
    Engine::DestroyImmediate(MakeExit<WorldMap::ExitGameLevelCollider>()->gameObject());
    Level::BaseLevelManager::OnLevelCompleted().Raise("shop_01");
}

}  // namespace
