// The level root over hand-made levels: the start-up steps in their order
// with two controllers of one type, the controller lookup and its cache,
// the update lock released on loading completion (and only the level's
// own), the missions started, the finish by trigger and by call (once),
// and the teardown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/physics/collision_checker.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/runtime/scene_loading/loading_controller.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "level/base_level_controller.hpp"
#include "level/level.hpp"
#include "level/saving/level_saver.hpp"
#include "missions/daily_missions_manager.hpp"
#include "missions/missions_manager.hpp"
#include "platform/di/container.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "units/main_character.hpp"
#include "units/playable_character_initializer.hpp"
#include "units/unit_test_support.hpp"

namespace {

using Engine::GameObject;

// Writes its start-up calls to the log, where the level writes its steps.
class RecordingController : public Level::BaseLevelController {
public:
    std::string label;
    int initialized = 0;
    void Initialize(Level::Level* level, Level::LevelSaver* levelSaver) override {
        BaseLevelController::Initialize(level, levelSaver);
        ++initialized;
        Engine::Log::Info("controller " + label + " initialised");
    }
    void AfterInitialize() override { Engine::Log::Info("controller " + label + " after"); }
};

class OtherController : public Level::BaseLevelController {};

// Builds a level that is ready but not yet initialised; a test adds controllers, a trigger or a
// loading controller before it calls Initialize itself.
class LevelLifecycleTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        level = GameObject::Create("Level")->AddComponent<Level::Level>();
        level->levelKey = "test_level";
        GameObject* start = GameObject::Create("Start");
        start->transform()->SetParent(level->transform());
        // Away from the level's own place at the origin, so a character put at the start point can
        // be told from one that fell back to the level's position.
        start->transform()->SetPosition({3, 0, 4});
        level->playerPositionTransform = start->transform();
    }
    // Hangs the controller under the level and enters it in levelControllers by hand. The order of
    // these calls is the order in which the level initialises the controllers and searches them in
    // a lookup.
    template <class T>
    T* AddController() {
        GameObject* go = GameObject::Create("Controller");
        go->transform()->SetParent(level->transform());
        auto* controller = go->AddComponent<T>();
        level->levelControllers.emplace_back(controller);
        return controller;
    }
    // The level's step lines and the controllers' lines, in order.
    std::vector<std::string> StartLines() const {
        std::vector<std::string> lines;
        for (const Testing::LogEntry& entry : Logs()) {
            // rfind with position 0 matches only at the front. The prefix "Level test_level: " has
            // 18 characters, so the step number begins at index 18 and runs to the next space:
            // "Level test_level: 5 ..." gives "5". Another levelKey in SetUp would need another
            // prefix and length here.
            if (entry.message.rfind("Level test_level: ", 0) == 0)
                lines.push_back(entry.message.substr(18, entry.message.find(' ', 18) - 18));
            else if (entry.message.rfind("controller ", 0) == 0)
                lines.push_back(entry.message);
        }
        return lines;
    }

    Engine::Ref<Level::Level> level;
};

// Two controllers of one type show that Initialize is one full pass over the list and
// AfterInitialize a second: both "initialised" lines fall between steps 4 and 5, both "after"
// lines between 6 and 7.
TEST_F(LevelLifecycleTest, InitializeRunsItsStepsInOrderOverEveryController) {
    auto* first = AddController<RecordingController>();
    first->label = "a";
    auto* second = AddController<RecordingController>();
    second->label = "b";
    Testing::UnitBuilder<Units::MainCharacter> hero("Hero");
    ClearLogs();
    level->Initialize(hero.unit);

    EXPECT_EQ(StartLines(), (std::vector<std::string>{"1", "2", "3", "4", "controller a initialised",
                                                      "controller b initialised", "5", "6", "controller a after",
                                                      "controller b after", "7", "8", "9", "10", "11", "12", "13"}));
    EXPECT_EQ(first->initialized, 1);
    EXPECT_EQ(second->initialized, 1);
    // Both controllers fit the type; the one earlier in levelControllers wins.
    EXPECT_EQ(level->GetLevelController<RecordingController>(), first);
    ASSERT_NE(level->CurrentCharacter(), nullptr);
    EXPECT_NE(level->CurrentCharacter(), hero.unit) << "a copy of the template";
    EXPECT_EQ(level->CurrentCharacter()->transform()->parent(), level->transform());
    EXPECT_EQ(level->CurrentCharacter()->transform()->position(), glm::vec3(3, 0, 4));
    EXPECT_EQ(first->AttachedCharacter(), level->CurrentCharacter());
    EXPECT_EQ(first->GetLevelSaver(), level->GetLevelSaver());
    EXPECT_NE(level->GetLevelSaver(), nullptr);
    EXPECT_NE(level->MainCharacterInitializer(), nullptr);
    ASSERT_NE(Units::PlayableCharacterInitializer::PlayableCharacter(), nullptr);
    EXPECT_EQ(Units::PlayableCharacterInitializer::PlayableCharacter()->GetMainCharacter(), level->CurrentCharacter())
        << "the level's character is the one the player controls";
}

// Step 8: the story missions waiting for a scene load and the daily
// missions of the application container start; without the daily missions
// only the story missions are asked.
TEST_F(LevelLifecycleTest, TheLevelStartsTheMissions) {
    for (const bool withDaily : {false, true}) {
        SCOPED_TRACE(withDaily ? "with the daily missions" : "without them");
        Engine::DI::DiContainer application;
        // The manager exists in both passes but is bound only in the second, so its count of 0 in
        // the first shows that the level reaches it through the container alone.
        Missions::DailyMissionsManager daily(nullptr, nullptr, nullptr);
        if (withDaily) application.BindInstance<Missions::DailyMissionsManager>(&daily);
        Core::GameExtensions::SetApplicationContainer(&application);
        const int before = Missions::MissionsManager::StartAfterSceneLoadRequests();
        auto* started = GameObject::Create("Level")->AddComponent<Level::Level>();
        started->levelKey = "test_level";
        started->Initialize();
        // The container is local to the loop body, so the global pointer to it is cleared before
        // it goes out of scope.
        Core::GameExtensions::SetApplicationContainer(nullptr);
        EXPECT_EQ(Missions::MissionsManager::StartAfterSceneLoadRequests(), before + 1);
        EXPECT_EQ(daily.model.StartRequests(), withDaily ? 1 : 0);
        Engine::DestroyImmediate(started->gameObject());
    }
}

TEST_F(LevelLifecycleTest, TheControllerLookupCachesHitsOnly) {
    auto* first = AddController<RecordingController>();
    level->Initialize();
    EXPECT_EQ(level->GetLevelController<OtherController>(), nullptr);
    EXPECT_EQ(level->GetLevelController<OtherController>(), nullptr);
    auto* other = AddController<OtherController>();
    EXPECT_EQ(level->GetLevelController<OtherController>(), other) << "a miss is not remembered";
    EXPECT_EQ(level->GetLevelController<Level::BaseLevelController>(), first);
    // With other in front, a fresh search for the base type would return other; getting first back
    // proves that the cached answer is used. The RecordingController check would give first either
    // way.
    level->levelControllers = {other, first};
    EXPECT_EQ(level->GetLevelController<Level::BaseLevelController>(), first) << "a hit is remembered";
    EXPECT_EQ(level->GetLevelController<RecordingController>(), first);
}

// A level with geometry whose start point stands over none of it (below
// the floor, beside it, or over a floor of size 0) logs one error naming
// the start point; a start over the floor, and a level without geometry,
// log none. A start point outside the world starts the player at the
// level's own place.
TEST_F(LevelLifecycleTest, AStartPointOverNoGroundIsAnErrorNamingIt) {
    struct Case {
        // Also selects behaviour: the loop compares this text with "without geometry" and "outside
        // the world", so renaming those rows changes what is tested.
        const char* what;
        glm::vec3 floorSize;
        glm::vec3 start;
        int errors;
    };
    // The floor's centre is at y -0.5, so size 20, 1, 20 covers y -1 to 0 and x and z from -10 to
    // 10. A start at 3, 0, 4 stands on its top, 3, -3, 4 is under its lower side, and 15, 0, 4
    // lies past the edge at x 10.
    const Case cases[] = {
        {"on the floor", {20, 1, 20}, {3, 0, 4}, 0},         {"without geometry", {}, {3, 0, 4}, 0},
        {"below the floor", {20, 1, 20}, {3, -3, 4}, 1},     {"beside the floor", {20, 1, 20}, {15, 0, 4}, 1},
        {"over a floor of size 0", {0, 0, 0}, {0, 0, 0}, 1}, {"outside the world", {20, 1, 20}, {3, 6000, 4}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // gtest sets the fixture up once per test, so each row rebuilds it by hand to get a fresh
        // level and no floor from the row before. The last row stays set up for gtest's own
        // TearDown.
        TearDown();
        SetUp();
        if (std::string(c.what) != "without geometry") {
            GameObject* floor = GameObject::Create("Floor");
            floor->transform()->SetParent(level->transform());
            floor->transform()->SetPosition({0, -0.5f, 0});
            floor->AddComponent<Engine::BoxCollider>()->size = c.floorSize;
        }
        level->playerPositionTransform->SetPosition(c.start);
        Testing::UnitBuilder<Units::MainCharacter> hero("Hero");
        ClearLogs();
        level->Initialize(hero.unit);
        EXPECT_EQ(CountLogs(Engine::LogType::Error), c.errors);
        EXPECT_EQ(CountLogsContaining("start point"), c.errors);
        const bool outside = std::string(c.what) == "outside the world";
        // Except outside the world, a bad start is reported but still used: the row below the
        // floor leaves the character at 3, -3, 4. The outside row falls back to the level, which
        // is at the origin.
        EXPECT_EQ(level->CurrentCharacter()->transform()->position(), outside ? glm::vec3(0) : c.start);
    }
}

TEST_F(LevelLifecycleTest, BadTemplatesAreContentErrorsNamingTheLevel) {
    level->playerPositionTransform = nullptr;
    AddController<RecordingController>();
    // An empty entry after a valid one: the message counts from zero, so the second entry is
    // reported as controller 1.
    level->levelControllers.emplace_back(nullptr);
    Testing::UnitBuilder<Units::MainCharacter> hero("Hero");
    ClearLogs();
    level->Initialize(hero.unit);
    EXPECT_EQ(CountLogsContaining("Level test_level (Level) has no player start point"), 1);
    EXPECT_EQ(CountLogsContaining("Level test_level (Level): level controller 1 names no object"), 1);
    ASSERT_NE(level->CurrentCharacter(), nullptr);
    EXPECT_EQ(level->CurrentCharacter()->transform()->position(), level->transform()->position());
}

TEST_F(LevelLifecycleTest, TheLevelReleasesOnlyItsOwnLockWhenLoadingCompletes) {
    // Has to exist before Initialize: with no loading controller the level releases its lock at
    // once, and there would be nothing to wait for.
    auto* loading = GameObject::Create("Loading")->AddComponent<Core::LoadingController>();
    ASSERT_FALSE(loading->IsLoadingCompleted());
    Core::UpdateManager* updates = Core::UpdateManager::Instance();
    // Only its address matters: a lock is identified by its owner's pointer, and the same pointer
    // must be given to unlock.
    int pausingWindow = 0;
    level->Initialize();
    EXPECT_FALSE(updates->CanUpdate()) << "locked while loading";
    updates->LockUpdate(&pausingWindow);
    loading->OnLoadingCompleted.Raise();
    EXPECT_FALSE(updates->CanUpdate()) << "the pausing window still holds its lock";
    updates->UnlockUpdate(&pausingWindow);
    EXPECT_TRUE(updates->CanUpdate());
    loading->OnLoadingCompleted.Raise();
    EXPECT_TRUE(updates->CanUpdate());
}

TEST_F(LevelLifecycleTest, ALevelDestroyedWhileLoadingLeavesTheLoopUnlocked) {
    auto* loading = GameObject::Create("Loading")->AddComponent<Core::LoadingController>();
    Core::UpdateManager* updates = Core::UpdateManager::Instance();
    level->Initialize();
    EXPECT_FALSE(updates->CanUpdate());
    // The lock has to go with the level, since the completion event that would release it no
    // longer reaches it.
    Engine::DestroyImmediate(level->gameObject());
    EXPECT_TRUE(updates->CanUpdate());
    loading->OnLoadingCompleted.Raise();
    EXPECT_TRUE(updates->CanUpdate()) << "the completion reaches no destroyed level";
}

TEST_F(LevelLifecycleTest, WithoutLoadingTheLockIsReleasedAtOnce) {
    Core::UpdateManager* updates = Core::UpdateManager::Instance();
    int show = 0;
    // Taken before Initialize, so a level that cleared all locks, and not just its own, would fail
    // the next check.
    updates->LockUpdate(&show);
    level->Initialize();
    EXPECT_FALSE(updates->CanUpdate()) << "a camera show's lock taken before the level stays";
    updates->UnlockUpdate(&show);
    EXPECT_TRUE(updates->CanUpdate());
}

TEST_F(LevelLifecycleTest, TheLevelFinishesOnce) {
    GameObject* finishObject = GameObject::Create("Finish");
    auto* finish = finishObject->AddComponent<CollisionChecker>();
    GameObject* levelObject = level->gameObject();
    // The level follows its finish trigger from the moment it is enabled, so the trigger is
    // assigned while the level is inactive and picked up on reactivation.
    levelObject->SetActive(false);
    level->finishLevelCollider = finish;
    levelObject->SetActive(true);
    int finished = 0;
    Engine::Subscription onFinished = level->OnLevelFinished().Subscribe([&] { ++finished; });

    GameObject* crate = GameObject::Create("Crate");
    finish->OnTriggerEnterEvent.Raise(crate->AddComponent<Engine::SphereCollider>());
    EXPECT_EQ(finished, 0) << "only the main character finishes";

    GameObject* hero = GameObject::Create("Hero");
    hero->AddComponent<Units::MainCharacter>();
    auto* body = hero->AddComponent<Engine::CapsuleCollider>();
    auto* feet = hero->AddComponent<Engine::SphereCollider>();
    finish->OnTriggerEnterEvent.Raise(body);
    finish->OnTriggerEnterEvent.Raise(feet);
    EXPECT_EQ(finished, 1) << "a second collider of the character finishes nothing more";
    EXPECT_TRUE(level->IsFinished());
    level->FinishLevel();
    EXPECT_EQ(finished, 1);

    levelObject->SetActive(false);
    // Clears the finished state so that the next trigger is ignored because the level is disabled,
    // not because it has finished. FinishLevel then still works on the disabled level and brings
    // the count to 2.
    level->SetIsFinished(false);
    finish->OnTriggerEnterEvent.Raise(body);
    EXPECT_EQ(finished, 1) << "a disabled level does not follow its trigger";
    level->FinishLevel();
    EXPECT_EQ(finished, 2);
}

TEST_F(LevelLifecycleTest, DestructionAnnouncesAndDisposes) {
    Testing::UnitBuilder<Units::MainCharacter> hero("Hero");
    level->Initialize(hero.unit);
    Level::LevelSaver* saver = level->GetLevelSaver();
    bool saverAliveAtEvent = false;
    Level::Level* announced = nullptr;
    Engine::Subscription onDestroy = level->OnDestroyEvent().Subscribe([&](Level::Level* destroyed) {
        announced = destroyed;
        // The saver is asked during the event, the last moment the test can rely on it; the level
        // disposes it afterwards.
        saverAliveAtEvent = !saver->IsDisposed();
    });
    Level::Level* raw = level.Get();
    Engine::DestroyImmediate(level->gameObject());
    EXPECT_EQ(announced, raw);
    EXPECT_TRUE(saverAliveAtEvent) << "the saver is disposed after the event";
    EXPECT_EQ(Units::PlayableCharacterInitializer::PlayableCharacter(), nullptr)
        << "nothing reaches the character of a destroyed level";
}

}  // namespace
