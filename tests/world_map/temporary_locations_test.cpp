// The time-limited locations: sequences unlocking with the story missions,
// the set-up of each map visit (running, over, due, held back, the daily
// cap, the queue, the mission's own location), the spawn points, the
// announcements behind windows, the end of a life and leaving the map, and
// bad remote values and records.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/architecture/game_extensions.hpp"
#include "core/custom_types/fyrn_date_time.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/remote_config.hpp"
#include "fixtures/temp_dir.hpp"
#include "fixtures/test_sdk.hpp"
#include "level/model/all_levels_settings.hpp"
#include "level/model/level_save_data.hpp"
#include "level/opening/levels_opening_controller.hpp"
#include "missions/missions_manager.hpp"
#include "missions/model/go_to_level_mission.hpp"
#include "persistence/json/fyrn_json.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/di/container.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/scene/scene.hpp"
#include "ui/windows/window_manager.hpp"
#include "world_map/energy_manager.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"
#include "world_map/map/level_map_element_holder.hpp"
#include "world_map/map/map_controller.hpp"
#include "world_map/map/temp_location_info_window.hpp"
#include "world_map/map/temporary_locations_manager.hpp"
#include "world_map/model/energy_remote_info.hpp"
#include "world_map/model/temporary_locations_common_data.hpp"
#include "world_map/model/temporary_locations_savings.hpp"

namespace {

using Engine::GameObject;
using Engine::TimeSpan;
using WorldMap::LocationType;
using WorldMap::TemporaryLocationSequenceSavedData;
using WorldMap::TemporaryLocationsSequence;
using WorldMap::TemporaryLocationsSequencesSavedData;

// Checks time-limited locations from the remote value to the map. A test builds sequences, may
// store saved records, starts the manager on the remote value in JSON form and opens the map; the
// set-up then decides what appears. Results are read from the map's holders, from the saved
// records, and from the model's and the windows' events. Records are stored before the manager
// starts, and time between visits passes by moving the device clock while no map is open.
// Sequences live 600 s and pause 3600 s unless a test sets something else.
constexpr int kLife = 600;       // 10 minutes
constexpr int kInterval = 3600;  // 1 hour

// Makes a location whose levels follow the order of the keys. That order matters where a location
// moves on to its next level.
WorldMap::LevelLocationsInfo Location(LocationType type, const std::vector<std::string>& keys) {
    WorldMap::LevelLocationsInfo location;
    location.locationType = type;
    for (const std::string& key : keys) {
        Level::LevelInfo info;
        info.levelLink.levelKey = key;
        location.levelsInfos.levels.push_back(info);
    }
    return location;
}

// The last argument of DurationSettings is in seconds. With the default unlock number 0 a sequence
// is open from the first mission on, so only the unlocking tests have to care about missions.
TemporaryLocationsSequence Sequence(const std::string& key, std::vector<LocationType> queue, int unlock = 0) {
    TemporaryLocationsSequence sequence;
    sequence.key = key;
    sequence.unlockMissionNumber = unlock;
    sequence.locationsQueue = std::move(queue);
    sequence.locationDuration = Core::DurationSettings(0, 0, 0, kLife);
    sequence.spawnLocationInterval = Core::DurationSettings(0, 0, 0, kInterval);
    return sequence;
}

// Ten appearances a day is more than any test here reaches by itself, so the cap plays a part just
// where a test passes a smaller number.
WorldMap::TemporaryLocationsRemoteInfo Remote(std::vector<TemporaryLocationsSequence> sequences, int perDay = 10) {
    WorldMap::TemporaryLocationsRemoteInfo remote;
    remote.isTimeLimitedLocationsAvailable = true;
    remote.maxSpawnsPerDay = perDay;
    remote.locationsSequences = std::move(sequences);
    return remote;
}

// Holds one map model with spawn points, one manager and at most one open map. The map pointer is
// null between visits, while the manager and the container are replaced on each start.
class TemporaryLocationsTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Testing::StartTestSdk(data_.path());
        DeviceClock();
        // No refreshing locations: Hospital rotates as any location.
        Testing::ChangeRemoteConfig(
            [](NuvoKit::NuvoKitGameConfig& config) { config.refreshing_locations_settings = "{}"; });
        // The index of the map scene comes from SceneLoader, so Map has to stand at that index in
        // this list.
        Engine::SceneManager::SetBuildScenes({"Boot", "Map", "Game", "Base", "Cartoon"});
        Engine::SceneManager::ActivateBuilt(*Core::SceneLoader::SceneIndex(Core::SceneType::Map), {},
                                            Engine::LoadSceneMode::Single);
        Core::UpdateManager::Instance();
        // Hospital and Mine have two levels each, so a test can see an appearance move its
        // location on to the next level and wrap around.
        const std::vector<WorldMap::LevelLocationsInfo> locations = {
            Location(LocationType::Hospital, {"hospital_01", "hospital_02"}),
            Location(LocationType::Mine, {"mine_01", "mine_02"}), Location(LocationType::Shop, {"shop_01"}),
            Location(LocationType::Base, {Level::AllLevelsSettings::GetPlayerBaseLevelKey()})};
        WorldMap::LevelLocationsDataHandler::Initialize(locations);
        Savings().SetOpenedLevelsKeys({{"hospital_01", "hospital_02", "mine_01", "mine_02"}});
        // The controller is static and keeps its state between tests, so it is disposed before it
        // gets these locations.
        Level::LevelsOpeningController::Dispose();
        Level::LevelsOpeningController::Initialize(locations);
        // The player starts at the base, outside each time-limited location. A location that the
        // player is in follows other rules when its life ends.
        Savings().SetCurrentLocation(LocationType::Base);
        Missions::MissionsManager::SetIsCurrentMissionLocal(false);
        // The mission state is static too. The reset keeps an earlier test's cursor from unlocking
        // sequences here.
        Missions::MissionsManager::SetCursor(0, 0, 0);

        container = std::make_unique<Engine::DI::DiContainer>();
        Core::GameExtensions::SetContainer(container.get());
        GameObject* ui = GameObject::Create("UI");
        GameObject* windows = GameObject::Create("Windows");
        windows->transform()->SetParent(ui->transform());
        windowManager = ui->AddComponent<UI::WindowManager>();
        windowManager->windowTransform = windows->transform();

        GameObject* modelObject = GameObject::Create("MapModel");
        // The model is built inactive, and OpenMap hands it to the controller as the default
        // level.
        modelObject->SetActive(false);
        mapModel = modelObject->AddComponent<WorldMap::MapLevel>();
        GameObject* home = GameObject::Create("Home");
        home->transform()->SetParent(modelObject->transform(), false);
        auto* holder = home->AddComponent<WorldMap::LevelMapElementHolder>();
        // The home holder is a regular location, so Shown leaves it out.
        holder->locationType = LocationType::Base;
        mapModel->allHolders.emplace_back(holder);
        mapModel->homeHolder = Engine::Ref<WorldMap::LevelMapElementHolder>(holder);
        SetPointCount(2);
    }
    // The manager is disposed while the container and the SDK are still there. The global pointer
    // to the container is cleared before the container is destroyed, so it never points at a dead
    // one here.
    void TearDown() override {
        if (manager) manager->Dispose();
        manager.reset();
        Core::GameExtensions::SetContainer(nullptr);
        container.reset();
        Testing::StopTestSdk();
        PlatformTest::TearDown();
    }
    static Persistence::LevelSavings& Savings() { return Persistence::SaveManager::LevelSavings(); }
    static Engine::DateTime Now() { return FyrnCommon::CustomTypes::FyrnDateTime::Now(); }

    // Replaces the spawn points and keeps them as children of the model. The old ones are
    // destroyed at once and not at the end of the frame, so old and new points do not exist side
    // by side. Tests that change the count do so before OpenMap.
    void SetPointCount(int count) {
        for (const auto& point : mapModel->spawnTemporaryLocationsPoints)
            if (point) Engine::DestroyImmediate(point->gameObject());
        mapModel->spawnTemporaryLocationsPoints.clear();
        for (int i = 0; i < count; ++i) {
            GameObject* point = GameObject::Create("Point" + std::to_string(i));
            point->transform()->SetParent(mapModel->transform(), false);
            mapModel->spawnTemporaryLocationsPoints.emplace_back(point->transform());
        }
    }
    static void UseRemote(const WorldMap::TemporaryLocationsRemoteInfo& remote) {
        // The value goes through JSON as a real remote value would, so each start also exercises
        // the reading of the settings.
        const std::string text = Persistence::FyrnJson::ToJson(remote, false);
        Testing::ChangeRemoteConfig(
            [&](NuvoKit::NuvoKitGameConfig& config) { config.time_limited_location_settings = text; });
    }
    // The application's manager, made and started as the container does.
    WorldMap::TemporaryLocationsManager& Start(const WorldMap::TemporaryLocationsRemoteInfo& remote) {
        UseRemote(remote);
        return StartWithStoredRemote();
    }
    // Also used directly by tests that write the remote text themselves. The old manager is
    // disposed before its successor is made, and a reference returned by an earlier start is dead
    // afterwards.
    WorldMap::TemporaryLocationsManager& StartWithStoredRemote() {
        if (manager) manager->Dispose();
        manager = std::make_unique<WorldMap::TemporaryLocationsManager>(
            Persistence::AbTestController::TemporaryLocationsRemoteInfo(), &common);
        // A new container drops the bindings of the last start. A test that binds something of its
        // own has to do it after Start.
        container = std::make_unique<Engine::DI::DiContainer>();
        container->BindInstance<WorldMap::TemporaryLocationsManager>(manager.get());
        Core::GameExtensions::SetContainer(container.get());
        manager->Initialize();
        return *manager;
    }
    WorldMap::MapController* OpenMap() {
        GameObject* object = GameObject::Create("Map");
        // The controller gets its level while inactive. The frame after activation lets the set-up
        // of the visit run before a test looks at the map.
        object->SetActive(false);
        map = object->AddComponent<WorldMap::MapController>();
        map->defaultMapLevel = Engine::Ref<WorldMap::MapLevel>(mapModel);
        object->SetActive(true);
        StepFrames(1);
        return map;
    }
    // The scene goes: its windows and the map with it.
    void LeaveMap() {
        // The event comes first, while the map and its windows still exist, as at the start of a
        // real scene change.
        Core::SceneLoader::OnNewSceneStartLoading().Raise(Core::SceneType::Game);
        windowManager->HideAllActiveWindows();
        // Without an open map this part is skipped, so the helper can be called at any point.
        if (map != nullptr) Engine::DestroyImmediate(map->gameObject());
        map = nullptr;
        StepFrames(1);
    }
    // The clock moves after the old map is gone and before the new one opens. No countdown sees
    // the jump; the next set-up has to work it out from the saved times.
    void Revisit(double secondsLater) {
        LeaveMap();
        DeviceClock().Advance(TimeSpan::FromSeconds(secondsLater));
        OpenMap();
    }
    static TemporaryLocationsSequencesSavedData Stored() {
        return Persistence::SaveManager::TemporaryLocationsSavings().GetTemporaryLocationsSequencesSavedData();
    }
    static void Store(const TemporaryLocationsSequencesSavedData& saved) {
        Persistence::SaveManager::TemporaryLocationsSavings().SetTemporaryLocationsSequencesSavedData(saved);
    }
    // Builds a saved appearance that opened the given number of seconds ago and closes kLife after
    // its opening. With 100 the closing time lies 500 s ahead, so the location is running; with
    // 700 it lies 100 s back, so it is over. The last argument is the queue index of the location
    // that comes next.
    static TemporaryLocationSequenceSavedData Record(const std::string& key, LocationType location,
                                                     double openedSecondsAgo, int point, int next = 0) {
        TemporaryLocationSequenceSavedData record(key);
        record.locationType = location;
        record.openedDateTime = (Now() - TimeSpan::FromSeconds(openedSecondsAgo)).ToBinary();
        record.closedDateTime = (Now() - TimeSpan::FromSeconds(openedSecondsAgo - kLife)).ToBinary();
        record.spawnPointIndex = point;
        record.nextLocationQueueIndex = next;
        // Marked as announced, so that a restored appearance does not open a window during a test
        // about something else.
        record.isLocationAnnounced = true;
        return record;
    }
    // The time-limited locations on the map, by location.
    std::vector<LocationType> Shown() const {
        std::vector<LocationType> shown;
        // After LeaveMap there is no map, and the result is empty.
        if (map != nullptr)
            for (WorldMap::LevelMapElementHolder* holder : map->AllHolders())
                if (holder->IsTimeLimitedLocation()) shown.push_back(holder->GetLocationType());
        return shown;
    }
    // Counts the tracked events that carry the restart text. It is a running total, so tests
    // compare it with the sum so far and not with the number since the last check.
    int Announcements() const {
        int count = 0;
        for (const auto& args : Testing::TrackedEvents())
            if (args.dump().find("location_restarted") != std::string::npos) ++count;
        return count;
    }
    // Listens to the life-time event for one frame. If nothing is raised for this location the
    // initial -1 is returned, which the tests read as "no countdown"; a life that is over but
    // still reported gives 0.
    float SecondsLeft(LocationType location) {
        float left = -1;
        auto changed = manager->Model().OnLocationLifeTimeChanged.Subscribe([&](LocationType at, float seconds) {
            if (at == location) left = seconds;
        });
        StepFrames(1);
        return left;
    }
    // Hides the announcement window if one is open. The two frames give the next waiting
    // announcement time to open its own window.
    void HideTempWindow() {
        if (auto* window = windowManager->GetActiveWindow<WorldMap::TempLocationInfoWindow>()) window->Hide();
        StepFrames(2);
    }

    Testing::TempDir data_;
    WorldMap::TemporaryLocationsCommonData common;
    std::unique_ptr<Engine::DI::DiContainer> container;
    std::unique_ptr<WorldMap::TemporaryLocationsManager> manager;
    UI::WindowManager* windowManager = nullptr;
    WorldMap::MapLevel* mapModel = nullptr;
    WorldMap::MapController* map = nullptr;
};

// The mission number is the index plus one. Number 5 is reached at index 4, while index 3 gives
// number 4 and the sequence stays locked.
TEST_F(TemporaryLocationsTest, SequencesUnlockByTheMissionNumber) {
    struct Case {
        int missionIndex;
        bool unlocked;
    };
    for (const Case& c : {Case{3, false}, Case{4, true}, Case{5, true}}) {
        Missions::MissionsManager::SetCursor(0, c.missionIndex, c.missionIndex);
        WorldMap::TemporaryLocationsManager& temporary = Start(Remote({Sequence("a", {LocationType::Mine}, 5)}));
        EXPECT_EQ(temporary.Model().LocationsSequences.size(), c.unlocked ? 1u : 0u)
            << "mission index " << c.missionIndex;
    }
}

TEST_F(TemporaryLocationsTest, TwoSequencesReachingTheirNumberAtOneStartBothUnlock) {
    TemporaryLocationsSequencesSavedData saved;
    // A record left from before the unlocking: ten seconds old and placed at point 1. It must not
    // survive as a running appearance.
    saved.savedDatas.push_back(Record("b", LocationType::Mine, 10, 1));
    Store(saved);
    WorldMap::TemporaryLocationsManager& temporary =
        Start(Remote({Sequence("a", {LocationType::Hospital}, 3), Sequence("b", {LocationType::Mine}, 3),
                      Sequence("c", {LocationType::Shop}, 9)}));
    EXPECT_TRUE(temporary.Model().LocationsSequences.empty());

    // Index 2 gives mission number 3, which reaches the limit of "a" and "b" together. Sequence
    // "c" needs 9 and stays out.
    Missions::MissionsManager::SetCursor(0, 2, 2);
    // Moving the cursor alone unlocks nothing; the manager reacts to the mission's start.
    Missions::MissionsManager::OnMissionStarted().Raise(nullptr, nullptr);
    ASSERT_EQ(temporary.Model().LocationsSequences.size(), 2u);
    EXPECT_EQ(temporary.Model().LocationsSequences[0].key, "a");
    EXPECT_EQ(temporary.Model().LocationsSequences[1].key, "b");
    const TemporaryLocationsSequencesSavedData stored = Stored();
    // Only "b" had a record, and unlocking "a" does not add one.
    ASSERT_EQ(stored.savedDatas.size(), 1u);
    EXPECT_EQ(stored.savedDatas[0].spawnPointIndex, -1) << "the unlocked sequence's record starts anew";
    EXPECT_EQ(stored.savedDatas[0].openedDateTime, 0);
}

// One sequence (Hospital, Mine) and its record before the visit: what the
// map shows and whether the life counts down.
TEST_F(TemporaryLocationsTest, TheSetUpOfOneSequence) {
    struct Case {
        const char* name;
        // Empty means that no record is saved for the sequence.
        std::optional<TemporaryLocationSequenceSavedData> record;
        LocationType current;
        // The delay after entering the game during which the sequence may not place anything.
        int delaySeconds;
        std::vector<LocationType> shown;
        float secondsLeft;  // -1: no countdown
    };
    // The records are built here from the current time. In the due cases the appearance opened 600
    // + 3600 + 1 = 4201 s ago and closed 3601 s ago, one second past the interval, so the queue
    // index 1 selects Mine. In the interval cases it closed just 100 s ago. The last two cases
    // differ only in the 60 s delay, which alone keeps Mine away.
    const std::vector<Case> cases = {
        {"a first appearance", std::nullopt, LocationType::Base, 0, {LocationType::Hospital}, kLife},
        {"running",
         Record("a", LocationType::Hospital, 100, 1, 1),
         LocationType::Base,
         0,
         {LocationType::Hospital},
         kLife - 100},
        {"over, in its interval",
         Record("a", LocationType::Hospital, kLife + 100, 1, 1),
         LocationType::Base,
         0,
         {},
         -1},
        {"over while the player is in it",
         Record("a", LocationType::Hospital, kLife + 100, 1, 1),
         LocationType::Hospital,
         0,
         {LocationType::Hospital},
         0},
        {"due, next of the queue",
         Record("a", LocationType::Hospital, kLife + kInterval + 1, 1, 1),
         LocationType::Base,
         0,
         {LocationType::Mine},
         kLife},
        {"due but held back",
         Record("a", LocationType::Hospital, kLife + kInterval + 1, 1, 1),
         LocationType::Base,
         60,
         {},
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wipes what the case before has saved. The current location is set after it so that the
        // wipe cannot take it away.
        Persistence::CustomPrefs::DeleteAll();
        Savings().SetCurrentLocation(c.current);
        TemporaryLocationsSequencesSavedData saved;
        if (c.record) saved.savedDatas.push_back(*c.record);
        Store(saved);
        TemporaryLocationsSequence sequence = Sequence("a", {LocationType::Hospital, LocationType::Mine});
        sequence.spawnDelayAfterEnterGame = Core::DurationSettings(0, 0, 0, c.delaySeconds);
        Start(Remote({sequence}));
        OpenMap();
        EXPECT_EQ(Shown(), c.shown);
        // With nothing shown there is no location to ask about, so Hospital is used, the one whose
        // record exists.
        const float left = SecondsLeft(c.shown.empty() ? LocationType::Hospital : c.shown.front());
        if (c.secondsLeft < 0)
            EXPECT_LT(left, 0) << "no countdown";
        else
            EXPECT_NEAR(left, c.secondsLeft, 1.0f);
        LeaveMap();
    }
}

// The saved closing time is 100 s old, but the player is still inside. The visit moves the closing
// time to now, and the interval is counted from there.
TEST_F(TemporaryLocationsTest, OverWhileThePlayerIsInItThePauseStartsAtTheVisit) {
    Savings().SetCurrentLocation(LocationType::Hospital);
    TemporaryLocationsSequencesSavedData saved;
    saved.savedDatas.push_back(Record("a", LocationType::Hospital, kLife + 100, 1, 1));
    Store(saved);
    Start(Remote({Sequence("a", {LocationType::Hospital, LocationType::Mine})}));
    OpenMap();
    StepFrames(2);
    EXPECT_EQ(Shown(), std::vector<LocationType>{LocationType::Hospital}) << "its life ended but the player is in it";
    EXPECT_EQ(Stored().savedDatas[0].closedDateTime, Now().ToBinary());

    Savings().SetCurrentLocation(LocationType::Base);
    // 3590 s after the visit the interval is still 10 s short. Counted from the old closing time
    // it would be 3690 s, and Mine would already show, so this step tells the two apart.
    Revisit(kInterval - 10);
    EXPECT_TRUE(Shown().empty()) << "the interval counts from that visit";
    // 3590 + 20 = 3610 s, past the interval.
    Revisit(20);
    EXPECT_EQ(Shown(), std::vector<LocationType>{LocationType::Mine});
}

// Four appearances turn the queue of two twice. Each one moves its location on to the next level
// and deletes the saved progress of that level alone.
TEST_F(TemporaryLocationsTest, TheQueueTurnsAndEachAppearanceStartsFresh) {
    // Gives all four levels a save, so that a deleted one stands out. It is repeated before each
    // new visit.
    const auto saveAll = [] {
        for (const char* key : {"hospital_01", "hospital_02", "mine_01", "mine_02"})
            Savings().SetLevelSaveData(key, std::make_shared<Level::LevelSaveData>());
    };
    // A missing key becomes an empty string, which would fail the comparison of the levels below.
    const auto current = [](LocationType location) {
        return WorldMap::LevelLocationsDataHandler::GetCurrentLocationLevelKey(location, false).value_or("");
    };
    Start(Remote({Sequence("a", {LocationType::Hospital, LocationType::Mine})}));
    std::vector<LocationType> seen;
    std::vector<std::string> levels;
    saveAll();
    OpenMap();
    for (int visit = 0; visit < 4; ++visit) {
        ASSERT_EQ(Shown().size(), 1u);
        const LocationType location = Shown().front();
        seen.push_back(location);
        levels.push_back(current(location));
        EXPECT_EQ(Savings().GetLevelSaveData(current(location)), nullptr) << "its new current level starts fresh";
        // Four saves were written before the visit, and one was deleted by the appearance.
        EXPECT_EQ(static_cast<int>(Savings().GetLevelSaveData("hospital_01") != nullptr) +
                      static_cast<int>(Savings().GetLevelSaveData("hospital_02") != nullptr) +
                      static_cast<int>(Savings().GetLevelSaveData("mine_01") != nullptr) +
                      static_cast<int>(Savings().GetLevelSaveData("mine_02") != nullptr),
                  3)
            << "only that level";
        saveAll();
        // 4201 s later both the life and the interval are over, so the next entry of the queue is
        // due.
        Revisit(kLife + kInterval + 1);
    }
    EXPECT_EQ(seen, (std::vector<LocationType>{LocationType::Hospital, LocationType::Mine, LocationType::Hospital,
                                               LocationType::Mine}));
    // The first Hospital appearance already shows the second level, since the location moves on
    // before it is shown. The third visit wraps around to the first level.
    EXPECT_EQ(levels, (std::vector<std::string>{"hospital_02", "mine_02", "hospital_01", "mine_01"}))
        << "each appearance moves its location on to its next level";
}

// The cap is 1 and the stored count is already 1, so a location shows only if the stored day is
// not today. Day and year must both match for the count to hold.
TEST_F(TemporaryLocationsTest, TheDailyCapCountsByDayAndYear) {
    struct Case {
        const char* name;
        int dayShift;  // days after the stored count's day
        int yearShift;
        bool hasYear;
        bool shown;
    };
    for (const Case& c :
         {Case{"the same day", 0, 0, true, false}, Case{"the next day", 1, 0, true, true},
          Case{"the same date a year later", 0, 1, true, true}, Case{"a record without its year", 0, 0, false, true}}) {
        SCOPED_TRACE(c.name);
        Persistence::CustomPrefs::DeleteAll();
        const Engine::DateTime now = Now();
        TemporaryLocationsSequencesSavedData saved;
        saved.daySpawnsCount = 1;
        // The shift makes the stored day older. On the first day of a year this gives 0, which
        // still differs from the current day 1.
        saved.spawnDayOfTheYear = now.DayOfYear() - c.dayShift;
        // A year of -1 stands for a record saved without one. It matches no real year, so the old
        // count is ignored.
        saved.spawnYear = c.hasYear ? now.Year() - c.yearShift : -1;
        Store(saved);
        Start(Remote({Sequence("a", {LocationType::Hospital})}, 1));
        OpenMap();
        EXPECT_EQ(Shown().size(), c.shown ? 1u : 0u);
        LeaveMap();
    }
}

TEST_F(TemporaryLocationsTest, TheDailyCapHoldsASecondSequenceUntilTheNextDay) {
    // A fixed start at 10:00 UTC makes the day's end predictable: the first revisit is at 11:00,
    // and 13 hours later the next day begins.
    DeviceClock().SetUtcNow(Engine::DateTime(2024, 3, 1, 10, 0, 0, Engine::DateTimeKind::Utc));
    TemporaryLocationsSequence first = Sequence("a", {LocationType::Hospital});
    // The first argument is in days. After three days of interval Hospital cannot be due again
    // within the test, so it does not compete with Mine for the new day's single appearance.
    first.spawnLocationInterval = Core::DurationSettings(3, 0, 0, 0);
    Start(Remote({first, Sequence("b", {LocationType::Mine})}, 1));
    OpenMap();
    EXPECT_EQ(Shown(), std::vector<LocationType>{LocationType::Hospital});
    Revisit(3600);
    EXPECT_TRUE(Shown().empty()) << "Hospital is over and the day's one appearance is used";
    Revisit(13 * 3600);
    EXPECT_EQ(Shown(), (std::vector<LocationType>{LocationType::Mine})) << "a new day";
}

// Runs the same steps for the two ways in which a mission can name its level: a local mission
// through the level key, any other through the mission in the chapter slot. Both make Mine the
// mission's location.
TEST_F(TemporaryLocationsTest, TheMissionsLocationStaysWithoutACountdownAndStartsFreshOnce) {
    struct Case {
        const char* name;
        bool isLocal;
    };
    for (const Case& c : {Case{"a local mission", true}, Case{"a go-to-level mission", false}}) {
        SCOPED_TRACE(c.name);
        Persistence::CustomPrefs::DeleteAll();
        Missions::MissionsManager::SetIsCurrentMissionLocal(c.isLocal);
        Missions::MissionsManager::SetLocalLevelKey(c.isLocal ? "mine_01" : "");
        auto slot = std::make_shared<Missions::MissionChapterInfo>();
        // For the local case the slot stays without a mission, so the level can only come from the
        // local key.
        if (!c.isLocal) {
            auto mission = std::make_shared<Missions::GoToLevelMissionWithInfo>();
            mission->info.LevelKey = "mine_01";
            slot->mission = mission;
        }
        Missions::MissionsManager::SetCurrentChapterInfo(slot);
        TemporaryLocationsSequencesSavedData saved;
        // Hospital closed 100 s ago, so the sequence is in its interval and by its times alone
        // would show nothing.
        saved.savedDatas.push_back(Record("a", LocationType::Hospital, kLife + 100, 0, 1));
        Store(saved);
        // Progress from before the mission, which the first visit has to delete.
        Savings().SetLevelSaveData("mine_01", std::make_shared<Level::LevelSaveData>());
        Start(Remote({Sequence("a", {LocationType::Hospital, LocationType::Mine})}));
        OpenMap();
        EXPECT_EQ(Shown(), std::vector<LocationType>{LocationType::Mine}) << "shown at once, in its interval";
        EXPECT_LT(SecondsLeft(LocationType::Mine), 0) << "no countdown";
        EXPECT_EQ(Savings().GetLevelSaveData("mine_01"), nullptr);
        EXPECT_TRUE(Stored().savedDatas[0].isAfterLocalMission);

        // New progress, as if the player had been in the level. The flag saved by the first visit
        // keeps the second visit from deleting it.
        Savings().SetLevelSaveData("mine_01", std::make_shared<Level::LevelSaveData>());
        // Three lives later the location would be long over if it had a countdown.
        Revisit(kLife * 3);
        EXPECT_EQ(Shown(), std::vector<LocationType>{LocationType::Mine});
        EXPECT_NE(Savings().GetLevelSaveData("mine_01"), nullptr) << "its progress is deleted once";

        // The mission moves on: past the interval the appearance restarts
        // with a full life.
        Missions::MissionsManager::SetIsCurrentMissionLocal(false);
        Missions::MissionsManager::SetLocalLevelKey("");
        Missions::MissionsManager::SetCurrentChapterInfo(nullptr);
        // 1800 + 3600 = 5400 s have passed since the first visit, more than life and interval
        // together (4200 s). Mine appears again and not the other entry of the queue, now as an
        // ordinary appearance: its life counts down and the mission flag is cleared.
        Revisit(kInterval);
        EXPECT_EQ(Shown(), std::vector<LocationType>{LocationType::Mine});
        EXPECT_NEAR(SecondsLeft(LocationType::Mine), kLife, 1.0f);
        EXPECT_FALSE(Stored().savedDatas[0].isAfterLocalMission);
        LeaveMap();
    }
}

// First two sequences share two points, then two sequences compete for one. A sequence without a
// free point is skipped for the visit, and its turn is not used up.
TEST_F(TemporaryLocationsTest, NewAppearancesTakeFreePointsAndWaitWhenNoneIsFree) {
    Start(Remote({Sequence("a", {LocationType::Hospital}), Sequence("b", {LocationType::Mine})}));
    OpenMap();
    TemporaryLocationsSequencesSavedData stored = Stored();
    ASSERT_EQ(stored.savedDatas.size(), 2u);
    EXPECT_NE(stored.savedDatas[0].spawnPointIndex, stored.savedDatas[1].spawnPointIndex);
    for (WorldMap::LevelMapElementHolder* holder : map->AllHolders()) {
        if (!holder->IsTimeLimitedLocation()) continue;
        // Two steps up from a holder must reach the map level: from the holder to its point, and
        // from the point to the level.
        EXPECT_EQ(holder->transform()->parent()->parent(), map->GetMapLevel()->transform())
            << "on a child of a spawn point";
    }
    LeaveMap();

    // One point for two sequences: the second waits for the point.
    Persistence::CustomPrefs::DeleteAll();
    SetPointCount(1);
    Start(Remote({Sequence("a", {LocationType::Hospital}), Sequence("b", {LocationType::Mine})}));
    OpenMap();
    EXPECT_EQ(Shown(), std::vector<LocationType>{LocationType::Hospital});
    stored = Stored();
    ASSERT_EQ(stored.savedDatas.size(), 2u);
    EXPECT_EQ(stored.savedDatas[1].openedDateTime, 0) << "the skipped appearance did not start";
    // The skipped appearance does not count against the daily cap.
    EXPECT_EQ(stored.daySpawnsCount, 1);
    // One second past Hospital's life. Hospital is now in its interval and keeps no point, so Mine
    // can take the only one.
    Revisit(kLife + 1);
    EXPECT_EQ(Shown(), std::vector<LocationType>{LocationType::Mine}) << "the point is free once Hospital is over";
}

// All three locations are placed in the same set-up, but their announcements take turns: one
// window opens, and each hiding lets the next one through.
TEST_F(TemporaryLocationsTest, AnAppearanceIsAnnouncedOnceAndQueuedAnnouncementsShowOnePerHiddenWindow) {
    Start(Remote({Sequence("a", {LocationType::Hospital}), Sequence("b", {LocationType::Mine}),
                  Sequence("c", {LocationType::Shop})}));
    // Three points for three sequences; with the default two the last would not be placed.
    SetPointCount(3);
    OpenMap();
    StepFrames(2);
    EXPECT_EQ(Shown().size(), 3u);
    EXPECT_EQ(Announcements(), 1) << "the first one's window is open; the others wait";
    ASSERT_NE(windowManager->GetActiveWindow<WorldMap::TempLocationInfoWindow>(), nullptr);
    HideTempWindow();
    EXPECT_EQ(Announcements(), 2);
    HideTempWindow();
    EXPECT_EQ(Announcements(), 3);
    HideTempWindow();
    // The fourth hiding finds nothing left to announce, so the total stays at three.
    EXPECT_EQ(Announcements(), 3);
    for (const TemporaryLocationSequenceSavedData& saved : Stored().savedDatas) EXPECT_TRUE(saved.isLocationAnnounced);

    // Ten seconds later all three are still within their lives. Their saved flags keep the new
    // visit from announcing them again.
    Revisit(10);
    StepFrames(2);
    EXPECT_EQ(Shown().size(), 3u);
    EXPECT_EQ(Announcements(), 3) << "each appearance is announced once";
}

// The whole set-up waits, not only the announcement: while another window is open no location is
// placed. Hiding the window starts the set-up without a new visit.
TEST_F(TemporaryLocationsTest, AWindowOpenAtTheSetUpDefersItUntilItHides) {
    Start(Remote({Sequence("a", {LocationType::Hospital})}));
    auto record =
        std::make_shared<WorldMap::TempLocationWindowInfo>(WorldMap::LocationInfo{}, LocationType::Shop, false);
    // The window is for Shop, which is in no sequence here, so it cannot be mistaken for
    // Hospital's announcement.
    auto* open = windowManager->ShowWindowWithInfo<WorldMap::TempLocationInfoWindow>(record);
    ASSERT_NE(open, nullptr);
    StepFrames(2);
    ASSERT_TRUE(windowManager->IsAnyNonOverlayWindowActive());
    OpenMap();
    EXPECT_TRUE(Shown().empty());
    HideTempWindow();
    EXPECT_EQ(Shown(), std::vector<LocationType>{LocationType::Hospital});
}

// Both locations have 2 s left and are at different points. Stepping 3 s ends both lives in view
// of the open map.
TEST_F(TemporaryLocationsTest, AtTheEndOfItsLifeALocationLeavesUnlessThePlayerIsInIt) {
    Savings().SetCurrentLocation(LocationType::Mine);
    TemporaryLocationsSequencesSavedData saved;
    saved.savedDatas.push_back(Record("a", LocationType::Hospital, kLife - 2, 0));
    saved.savedDatas.push_back(Record("b", LocationType::Mine, kLife - 2, 1));
    Store(saved);
    Start(Remote({Sequence("a", {LocationType::Hospital}), Sequence("b", {LocationType::Mine})}));
    OpenMap();
    EXPECT_EQ(Shown().size(), 2u);
    int ended = 0;
    auto ends = manager->Model().OnLocationTimeEnded.Subscribe([&](LocationType) { ++ended; });
    StepSeconds(3);
    // The end is raised for both, also for the one that stays, so a listener must not take the
    // event to mean that the location has left the map.
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(Shown(), std::vector<LocationType>{LocationType::Mine}) << "the player's own location stays";
}

// The end of a location's life has to reach the energy manager, which runs the trip there. The run
// stops and the player remains where the trip began.
TEST_F(TemporaryLocationsTest, ARunToALocationWhoseLifeEndsStops) {
    WorldMap::EnergyRemoteInfo energyRemote;
    energyRemote.isEnergyEnabled = true;
    energyRemote.defaultEnergyLocationRemoteInfo = {3, 40.0f, 8.0f};
    energyRemote.maxEnergyAmount = 10;
    energyRemote.refillAttemptsReloadInterval = 1000.0f;
    energyRemote.durationToRefillOneEnergy = 100.0f;
    const std::string text = Persistence::FyrnJson::ToJson(energyRemote, false);
    Testing::ChangeRemoteConfig([&](NuvoKit::NuvoKitGameConfig& config) { config.energy_remote_info = text; });
    TemporaryLocationsSequencesSavedData saved;
    // Two seconds of life remain, so the location is still there when the run starts and ends
    // while it is under way.
    saved.savedDatas.push_back(Record("a", LocationType::Hospital, kLife - 2, 0));
    Store(saved);
    Start(Remote({Sequence("a", {LocationType::Hospital})}));
    WorldMap::EnergyManager energy(nullptr);
    energy.Initialize();
    // Bound after Start, which has just replaced the container, and before the map opens.
    container->BindInstance<WorldMap::EnergyManager>(&energy);
    OpenMap();
    ASSERT_EQ(Shown(), std::vector<LocationType>{LocationType::Hospital});
    energy.SlowRunToLocation(LocationType::Hospital);
    ASSERT_TRUE(energy.IsRunStarted());
    StepSeconds(3);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(energy.IsRunStarted()) << "the trip to the gone location ends";
    EXPECT_EQ(Savings().CurrentLocation(), LocationType::Base) << "it ended without arriving";
    // The energy manager is a local of this test, so the map goes first and the manager is
    // disposed before it leaves its scope.
    LeaveMap();
    energy.Dispose();
}

// The listeners are added after the map has opened, so they count only what happens from the
// leaving on.
TEST_F(TemporaryLocationsTest, LeavingTheMapStopsEveryCountdown) {
    Start(Remote({Sequence("a", {LocationType::Hospital}), Sequence("b", {LocationType::Mine})}));
    OpenMap();
    int exits = 0;
    auto exited = manager->Model().OnExitedFromMap.Subscribe([&] { ++exits; });
    int changes = 0;
    auto changed = manager->Model().OnLocationLifeTimeChanged.Subscribe([&](LocationType, float) { ++changes; });
    LeaveMap();
    // Longer than the 600 s life of both locations. A countdown that went on without the map would
    // raise a change in this time.
    StepSeconds(kLife + 5);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(changes, 0);
}

// Four kinds of bad input in turn: an empty queue, remote text that cannot be read, saved text
// that cannot be read, and a saved point that the map does not have. In each case the rest goes on
// working.
TEST_F(TemporaryLocationsTest, BadRemoteValuesAndRecords) {
    // An empty queue is dropped.
    ClearLogs();
    WorldMap::TemporaryLocationsManager& dropped =
        Start(Remote({Sequence("empty", {}), Sequence("a", {LocationType::Hospital})}));
    EXPECT_EQ(CountLogsContaining("empty locations queue"), 1);
    // Only the sequence with the empty queue is lost; its neighbour is kept.
    EXPECT_EQ(dropped.Model().LocationsSequences.size(), 1u);

    // An unreadable remote value switches the feature off.
    ClearLogs();
    Testing::ChangeRemoteConfig(
        [](NuvoKit::NuvoKitGameConfig& config) { config.time_limited_location_settings = "{not json"; });
    WorldMap::TemporaryLocationsManager& off = StartWithStoredRemote();
    EXPECT_FALSE(off.HasControllers());
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    // Hospital was time-limited under the start before. Switching the feature off must also take
    // that mark away, as the locations' data is static.
    EXPECT_FALSE(WorldMap::LevelLocationsDataHandler::IsTimeLimitedLocation(LocationType::Hospital));
    OpenMap();
    EXPECT_TRUE(Shown().empty());
    LeaveMap();

    // An unreadable saved record reads as a new one.
    Persistence::CustomPrefs::SetString(WorldMap::TemporaryLocationsSavings::TEMPORARY_LOCATIONS_SEQUENCES_SAVED_DATA,
                                        "[[[");
    // Prepared here but stored only further down; the next start still reads the broken text.
    TemporaryLocationsSequencesSavedData saved;
    saved.savedDatas.push_back(Record("a", LocationType::Hospital, 10, 99));  // a point the map lacks
    Start(Remote({Sequence("a", {LocationType::Hospital})}));
    OpenMap();
    EXPECT_EQ(Shown(), std::vector<LocationType>{LocationType::Hospital});
    LeaveMap();
    Store(saved);
    Start(Remote({Sequence("a", {LocationType::Hospital})}));
    OpenMap();
    // The appearance is just 10 s old and so would be running. It is missing only because index 99
    // is beyond the map's two points.
    EXPECT_TRUE(Shown().empty()) << "a missing point places nothing";
}

// The scenario fixture's remote value: two sequences, the second held back
// after the start, and the first appearance of the first at a free point.
TEST_F(TemporaryLocationsTest, TheFixtureSequencesRead) {
    // Reads the settings from a file on disk and not from the helpers above, so the real shape of
    // the value is checked.
    std::ifstream file(Testing::FixturesDir() / "temporary_locations" / "nuvokit_remote_config.json");
    const nlohmann::json fixture = nlohmann::json::parse(file);
    // The value is nested JSON in the fixture, but the configuration holds it as text, so it is
    // written out again.
    const std::string text = fixture.at("time_limited_location_settings").dump();
    Testing::ChangeRemoteConfig(
        [&](NuvoKit::NuvoKitGameConfig& config) { config.time_limited_location_settings = text; });
    // Cleared right before the start, so the count of errors covers the reading of this value
    // alone.
    ClearLogs();
    WorldMap::TemporaryLocationsManager& temporary = StartWithStoredRemote();
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
    ASSERT_EQ(temporary.Model().LocationsSequences.size(), 2u);
    EXPECT_EQ(temporary.Model().RemoteInfo->maxSpawnsPerDay, 3);
    EXPECT_EQ(temporary.Model().LocationsSequences[0].locationsQueue,
              (std::vector<LocationType>{LocationType::DestroyedConvoy, LocationType::CrashedPlane}));
    // The held-back sequence is known to the model from the start and listed by its key until it
    // may appear.
    EXPECT_EQ(temporary.Model().DelayedLocationsSequencesKeys, std::vector<std::string>{"air_drop"});
    OpenMap();
    EXPECT_EQ(Shown(), std::vector<LocationType>{LocationType::DestroyedConvoy}) << "the held-back one waits";
    // Lets the hold-back pass on the open map; the new visit afterwards then places both
    // sequences.
    StepSeconds(601);
    Revisit(1);
    EXPECT_EQ(Shown().size(), 2u) << "after its hold-back the second one comes";
}

}  // namespace
