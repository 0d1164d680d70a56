// The start-up sequence: its three phases around the SDK's readiness, the
// contained steps, the time-out, and the restart on a single load of the
// boot scene.
#include "app/static_objects_initializer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/installers/global_mangers.hpp"
#include "combat/backpack_weapon_item.hpp"
#include "combat/weapon_data_factory.hpp"
#include "crafting/craft/craft_controller.hpp"
#include "fixtures/platform_test.hpp"
#include "inventory/model/items_factory.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/first_level_creation_controller.hpp"
#include "missions/missions_manager.hpp"
#include "persistence/api/api_service.hpp"
#include "persistence/migration/version_change_fixer.hpp"
#include "persistence/sdk/nuvokit_app.hpp"
#include "platform/object/game_object.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/scene/scene.hpp"
#include "platform/sdk/nuvokit.hpp"
#include "platform/time/time.hpp"
#include "progression/experience_manager.hpp"

namespace {

using Game::StaticObjectsInitializer;

// The step names as the log gives them after "phase 3: ", in the order they must run. Tests
// compare the whole vector, so a step added, dropped, renamed, moved or run twice fails them.
// VersionChangeFixer stands here twice: Initialize comes first, TryFix only eleventh of the
// thirteen, once the missions, the player storage and the experience are up.
const std::vector<std::string> kThirdPhase = {"VersionChangeFixer.Initialize",
                                              "ModificatorsManager.DisposeStatic",
                                              "FirstLevelCreationController.Initialize",
                                              "LevelLocationsDataHandler.Initialize",
                                              "LevelsOpeningController.Initialize",
                                              "NonRemovableItemsController.Initialize",
                                              "MissionsManager.Initialize",
                                              "WeaponRemoteConfigController.Initialize",
                                              "PlayerStorageController.Initialize",
                                              "ExperienceManager.Initialize",
                                              "VersionChangeFixer.TryFix",
                                              "EquipmentDresser.Initialize",
                                              "CraftController.Initialize"};

// Watches the sequence from two sides: the captured log tells which phases ran and in what order,
// and ExpectUp asks the game's own managers whether they came up.
class StaticObjectsInitializerTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Position in this list is the build index that the scene-load test passes on: 0 is Boot,
        // 2 is Game.
        Engine::SceneManager::SetBuildScenes({"Boot", "Map", "Game", "Base", "Cartoon"});
    }

    // Must match the logged text to the last space. With a wrong prefix the helpers below return
    // nothing, and the checks that expect no lines would pass without proving anything.
    static constexpr const char* kPrefix = "StaticObjectsInitializer: ";

    // The start-up lines of the log, without their prefix.
    std::vector<std::string> StartUpLines() const {
        std::vector<std::string> lines;
        // rfind with position 0 matches only at the start of a message, so one that merely
        // mentions the prefix further on is left out. "StaticObjectsInitializer: phase 1" comes
        // back as "phase 1".
        for (const Testing::LogEntry& e : Logs())
            if (e.message.rfind(kPrefix, 0) == 0) lines.push_back(e.message.substr(std::string(kPrefix).size()));
        return lines;
    }
    std::vector<std::string> ThirdPhaseSteps() const {
        std::vector<std::string> steps;
        // The 9 is the length of "phase 3: " and has to change along with that text.
        for (const std::string& line : StartUpLines())
            if (line.rfind("phase 3: ", 0) == 0) steps.push_back(line.substr(9));
        return steps;
    }
    // Only begins the SDK's initialisation; a test that needs it ready has to step frames until
    // isInitialized() turns true.
    static void StartSdk() { Persistence::NuvoKitApp::init(); }
    // Uses EXPECT throughout, so one run reports each manager that is not up instead of stopping
    // at the first.
    void ExpectUp() {
        EXPECT_TRUE(StaticObjectsInitializer::IsInitialized());
        EXPECT_FALSE(StaticObjectsInitializer::IsWaiting());
        EXPECT_TRUE(Missions::MissionsManager::IsInitialized());
        EXPECT_TRUE(Progression::ExperienceManager::IsInitialized());
        EXPECT_NE(Inventory::PlayerStorageController::PocketBackpack(), nullptr);
        EXPECT_TRUE(Crafting::CraftController::IsInitialized());
        EXPECT_TRUE(Level::FirstLevelCreationController::IsFirstLevelCreation());
        EXPECT_EQ(Inventory::ItemsFactory::ItemsStores().size(), 9u);
    }
};

TEST_F(StaticObjectsInitializerTest, TheFirstPhaseRunsAtOnceAndTheThirdWhenTheSdkReports) {
    const Weapons::Data::BackpackWeaponItem pistol("weapon_pistol", 1, "");
    // Set before start-up as a marker: the override answers true for the pistol, so the false
    // expected below can only come from phase 1 clearing it.
    Inventory::WeaponDataFactory::AddShouldKeepAfterDeathOverride("weapon_pistol", true);
    StartSdk();
    // No frame has been stepped since StartSdk, so the SDK is not ready yet and the sequence has
    // to stop in its second phase.
    StaticObjectsInitializer::TryInitialize();
    // Phase 1 at once.
    ASSERT_NE(Persistence::ApiService::Instance(), nullptr);
    EXPECT_EQ(Engine::Time::targetFrameRate(), 60);
    EXPECT_EQ(Inventory::ItemsFactory::ItemsStores().size(), 9u) << "the stores are there during the wait";
    EXPECT_FALSE(Inventory::WeaponDataFactory::ShouldKeepAfterDeath(pistol)) << "the weapon data was reset";
    EXPECT_NE(Game::GlobalMangers::CurrencyManager(), nullptr);
    EXPECT_TRUE(StaticObjectsInitializer::IsWaiting());
    EXPECT_FALSE(StaticObjectsInitializer::IsInitialized());
    EXPECT_TRUE(ThirdPhaseSteps().empty());

    StaticObjectsInitializer::TryInitialize();  // while waiting: nothing
    // The facade still being uninitialised shows that the second call did not cut the wait short.
    EXPECT_FALSE(Persistence::ApiService::Instance()->IsInitialized());

    int frames = 0;
    // The cap of 20 frames turns an SDK that never gets ready into failed expectations instead of
    // an endless loop.
    while (!NuvoKit::NuvoKitSdk::isInitialized() && frames < 20) {
        StepFrames(1);
        ++frames;
    }
    // At least two frames must pass, or the waiting phase would hardly have been exercised.
    EXPECT_GT(frames, 1);
    ExpectUp();  // in the frame the SDK reported itself
    EXPECT_EQ(ThirdPhaseSteps(), kThirdPhase);
    EXPECT_EQ(StartUpLines().front(), "phase 1");
    EXPECT_EQ(StartUpLines()[1], "phase 2: waiting for the SDK");
    EXPECT_EQ(StartUpLines().back(), "start-up done");
    EXPECT_EQ(CountLogs(Engine::LogType::Warning), 0);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

TEST_F(StaticObjectsInitializerTest, ASdkThatIsReadyRunsTheThreePhasesBackToBack) {
    StartSdk();
    while (!NuvoKit::NuvoKitSdk::isInitialized()) StepFrames(1);
    StaticObjectsInitializer::TryInitialize();
    ExpectUp();
    // With the SDK ready beforehand the waiting line must be missing altogether, not just followed
    // at once by phase 3.
    for (const std::string& line : StartUpLines()) EXPECT_NE(line, "phase 2: waiting for the SDK");
    // Drops the lines of the first call, so whatever is found next was logged by the second.
    ClearLogs();
    StaticObjectsInitializer::TryInitialize();  // initialised: nothing
    EXPECT_TRUE(StartUpLines().empty());
}

TEST_F(StaticObjectsInitializerTest, ASdkThatNeverReportsLetsStartUpGoOnAfterTheTimeOutWithOneWarning) {
    StaticObjectsInitializer::TryInitialize();  // the SDK was never started
    StepSeconds(9.9);
    EXPECT_TRUE(StaticObjectsInitializer::IsWaiting()) << "ten seconds unless the settings say otherwise";
    // 9.9 and 0.2 make 10.1 seconds, so the two steps bracket the ten-second limit closely from
    // both sides.
    StepSeconds(0.2);
    ExpectUp();
    EXPECT_EQ(CountLogs(Engine::LogType::Warning), 1);
    EXPECT_EQ(CountLogsContaining("start-up goes on with the remote defaults"), 1);
    EXPECT_EQ(ThirdPhaseSteps(), kThirdPhase);
}

TEST_F(StaticObjectsInitializerTest, AStepThatThrowsIsLoggedAndTheNextStepsStillRun) {
    // The hook throws from inside the migration, at one of its named steps, so the exception has
    // to travel out of VersionChangeFixer.Initialize before start-up contains it.
    Persistence::VersionChangeFixer::SetStepHook([](std::string_view step) {
        if (step == "level_records") throw std::runtime_error("stopped halfway");
    });
    Engine::DevicePrefs::SetString("build_version", "100");  // an old save, so the migration runs
    StartSdk();
    while (!NuvoKit::NuvoKitSdk::isInitialized()) StepFrames(1);
    StaticObjectsInitializer::TryInitialize();
    EXPECT_EQ(CountLogsContaining("VersionChangeFixer.Initialize failed: stopped halfway; start-up goes on"), 1);
    // The failed step keeps its place in the log, so the list is the full one even here.
    EXPECT_EQ(ThirdPhaseSteps(), kThirdPhase);
    ExpectUp();
}

// A scene loaded while start-up is up: only the boot scene as the single
// scene restarts the sequence.
struct SceneLoad {
    const char* what;
    // Index into the list given to SetBuildScenes.
    int buildIndex;
    Engine::LoadSceneMode mode;
    bool restarts;
};

TEST_F(StaticObjectsInitializerTest, OnlyASingleLoadOfTheBootSceneTearsDownAndStartsAgain) {
    StartSdk();
    while (!NuvoKit::NuvoKitSdk::isInitialized()) StepFrames(1);
    StaticObjectsInitializer::TryInitialize();
    // The first two cases each miss one of the two conditions, the mode and then the scene; the
    // last meets both. They share one running start-up, so the restarting case comes last and the
    // others are checked against the original objects.
    const SceneLoad cases[] = {
        {"the boot scene added", 0, Engine::LoadSceneMode::Additive, false},
        {"another scene", 2, Engine::LoadSceneMode::Single, false},
        {"the boot scene as the single scene", 0, Engine::LoadSceneMode::Single, true},
    };
    for (const SceneLoad& c : cases) {
        SCOPED_TRACE(c.what);
        // Both pointers are kept only to compare addresses after the load; a restart replaces the
        // objects, so they must not be dereferenced then.
        Persistence::ApiService* facade = Persistence::ApiService::Instance();
        Core::Currency::CurrencyManager* wallet = Game::GlobalMangers::CurrencyManager();
        ClearLogs();
        Engine::SceneManager::ActivateBuilt(c.buildIndex, {}, c.mode);
        const std::vector<std::string> lines = StartUpLines();
        if (!c.restarts) {
            EXPECT_TRUE(lines.empty());
            EXPECT_EQ(Persistence::ApiService::Instance(), facade);
            continue;
        }
        // An ASSERT, because the next lines index the first two entries.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], "tear-down");
        EXPECT_EQ(lines[1], "phase 1");
        EXPECT_NE(Persistence::ApiService::Instance(), facade) << "a new facade";
        EXPECT_NE(Game::GlobalMangers::CurrencyManager(), wallet) << "new global managers";
        // Stores appended to the old ones would give 18 here.
        EXPECT_EQ(Inventory::ItemsFactory::ItemsStores().size(), 9u) << "the stores replaced, not appended";
        ExpectUp();  // the SDK is still ready: phase 3 ran at once
        EXPECT_EQ(ThirdPhaseSteps(), kThirdPhase);
    }
}

}  // namespace
