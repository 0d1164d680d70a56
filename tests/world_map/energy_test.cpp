// Travel energy on the map: the run's cost and duration, the refill over real
// time (also while the game is closed), the rewarded refills, the trip under
// way with its speed-up and arrival, and the records kept through it all.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/custom_types/fyrn_date_time.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/remote_config.hpp"
#include "fixtures/temp_dir.hpp"
#include "fixtures/test_sdk.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "persistence/json/fyrn_json.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/scene/scene.hpp"
#include "platform/sdk/nuvokit.hpp"
#include "platform/sdk/nuvokit_settings.hpp"
#include "world_map/energy/energy_controllers.hpp"
#include "world_map/energy/energy_extensions.hpp"
#include "world_map/energy/energy_map_pointer.hpp"
#include "world_map/energy_manager.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"
#include "world_map/model/energy_savings.hpp"
#include "world_map/model/i_run_map.hpp"
#include "world_map/model/temporary_locations_remote_info.hpp"

namespace {

using WorldMap::EnergyExtensions;
using WorldMap::EnergyManager;
using WorldMap::LocationType;

constexpr float kPeriod = 100.0f;  // seconds per unit of energy

// Trip figures are the straight-line distance between two entries times a coefficient. Base at (0,
// 0) and Hospital at (6, 8) are exactly 10 apart, so a run costs 10 x 0.5 = 5 energy, a walk takes
// 10 x 6 = 60 s and a run 10 x 2 = 20 s. Moving either point or changing a coefficient shifts the
// expected numbers in nearly all the trip tests below.
WorldMap::EnergyLocationRemoteInfo Entry(LocationType type, float x, float y) {
    WorldMap::EnergyLocationRemoteInfo info;
    info.locationType = type;
    info.position = {x, y};
    info.runEnergyCoefficient = 0.5f;     // 10 units away: 5 energy
    info.walkDurationCoefficient = 6.0f;  // 60 s
    info.runDurationCoefficient = 2.0f;   // 20 s
    return info;
}

WorldMap::EnergyRemoteInfo Remote() {
    WorldMap::EnergyRemoteInfo remote;
    remote.isEnergyEnabled = true;
    // Cost, walk seconds and run seconds for a trip with an end that has no entry. Each differs
    // from the computed 5, 60 and 20, so a result shows which of the two ways it was reached.
    remote.defaultEnergyLocationRemoteInfo = {3, 40.0f, 8.0f};
    remote.energyLocationsRemoteInfos = {Entry(LocationType::Base, 0, 0), Entry(LocationType::Hospital, 6, 8)};
    remote.maxEnergyAmount = 10;
    // Two refills of 4 take an empty bar to 8, still under the cap of 10. A third refill that was
    // wrongly granted would therefore show, instead of being hidden by the cap.
    remote.refillAttemptsCount = 2;
    remote.refillAttemptsReloadInterval = 1000.0f;
    remote.refillByAdsEnergyAmount = 4;
    remote.durationToRefillOneEnergy = kPeriod;
    return remote;
}

class EnergyTest : public Testing::PlatformTest {
protected:
    // No manager is made here. A test first stores its records and remote values and then calls
    // Open, because the manager takes them up when it is initialised.
    void SetUp() override {
        PlatformTest::SetUp();
        Testing::StartTestSdk(data_.path());
        // The rewarded ad closes without a wait, so a couple of frames are enough for a refill to
        // finish.
        NuvoKit::NuvoKitSdk::Settings().adCloseSeconds = 0;
        DeviceClock();
        Engine::SceneManager::SetBuildScenes({"Boot", "Map", "Game", "Base", "Cartoon"});
        Engine::SceneManager::ActivateBuilt(*Core::SceneLoader::SceneIndex(Core::SceneType::Map), {},
                                            Engine::LoadSceneMode::Single);
        // Hospital gets a single level, so arriving there has one possible level to make current,
        // hospital_01.
        WorldMap::LevelLocationsInfo hospital;
        hospital.locationType = LocationType::Hospital;
        Level::LevelInfo level;
        level.levelLink.levelKey = "hospital_01";
        hospital.levelsInfos.levels.push_back(level);
        WorldMap::LevelLocationsDataHandler::Initialize({hospital});
        Persistence::SaveManager::LevelSavings().SetCurrentLocation(LocationType::Base);
        UseRemote(Remote());
    }
    // The manager goes first, while the SDK and the platform it works with are still up.
    void TearDown() override {
        manager.reset();
        Testing::StopTestSdk();
        PlatformTest::TearDown();
    }

    // The settings travel as JSON text inside the game config, so a test also passes through the
    // parsing. Call it before Open for the new manager to see them.
    static void UseRemote(const WorldMap::EnergyRemoteInfo& remote) {
        const std::string text = Persistence::FyrnJson::ToJson(remote, false);
        Testing::ChangeRemoteConfig([&](NuvoKit::NuvoKitGameConfig& config) { config.energy_remote_info = text; });
    }
    // The record is stamped with the present moment, so time that a test lets pass afterwards is
    // exactly the time away. The cap is stored beside the energy and may differ from the remote
    // one.
    static void StoreEnergy(int energy, int max) {
        WorldMap::EnergySavedData data;
        data.currentEnergy = energy;
        data.maxEnergy = max;
        data.lastTime = FyrnCommon::CustomTypes::FyrnDateTime::Now();
        Persistence::SaveManager::EnergySavings().SetEnergySavedData(data);
    }
    // Reads the saved record and not the model, which shows what a later manager would find.
    static WorldMap::EnergySavedData StoredEnergy() {
        return Persistence::SaveManager::EnergySavings().GetEnergySavedData();
    }
    static WorldMap::RunSavedData StoredRun() { return Persistence::SaveManager::EnergySavings().GetRunSavedData(); }

    // The map scene's manager, made and initialised as the container does.
    EnergyManager& Open() {
        // Without a config there is no figure to show, and the trip logic runs alone. The new
        // manager is built before the assignment destroys an old one, so tests that reopen reset
        // the pointer first and the two never overlap.
        manager = std::make_unique<EnergyManager>(nullptr);
        manager->Initialize();
        return *manager;
    }
    // Needs an opened manager with energy switched on; with energy off the model is null.
    int Energy() const { return manager->GetEnergyModel()->Energy(); }

    Testing::TempDir data_;
    std::unique_ptr<EnergyManager> manager;
};

// One missing entry, at either end, is enough to fall back to the defaults as a whole. Infinite
// energy takes away the cost but leaves both durations as they were.
TEST_F(EnergyTest, CostsAndDurationsFollowTheEntriesOrTheDefaults) {
    struct Case {
        const char* what;
        LocationType from;
        LocationType to;
        bool infinite;
        int cost;
        float walk;
        float run;
    };
    const Case cases[] = {
        {"both entries", LocationType::Base, LocationType::Hospital, false, 5, 60.0f, 20.0f},
        {"no source entry", LocationType::Shop, LocationType::Hospital, false, 3, 40.0f, 8.0f},
        {"no destination entry", LocationType::Base, LocationType::Shop, false, 3, 40.0f, 8.0f},
        {"infinite energy", LocationType::Base, LocationType::Hospital, true, 0, 60.0f, 20.0f},
    };
    EnergyManager& energy = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The manager was opened before the loop, so the figures have to follow the location saved
        // now, not the one found at opening.
        Persistence::SaveManager::LevelSavings().SetCurrentLocation(c.from);
        EnergyExtensions::SetInfiniteEnergy(c.infinite);
        const WorldMap::RunModel& run = *energy.GetRunModel();
        EXPECT_EQ(EnergyExtensions::CalculateEnergy(run, c.to), c.cost);
        EXPECT_FLOAT_EQ(EnergyExtensions::CalculateDuration(run, false, c.to), c.walk);
        EXPECT_FLOAT_EQ(EnergyExtensions::CalculateDuration(run, true, c.to), c.run);
    }
    // The last case leaves infinite energy on, and it is set by a static call outside the manager,
    // so it is switched back for whatever runs next.
    EnergyExtensions::SetInfiniteEnergy(false);
}

// The cost is 5, so 5 is the lowest energy that starts a run and 4 the highest that does not. A
// refused run leaves energy untouched and shows the refill offer.
TEST_F(EnergyTest, ARunPaysItsCostOnlyWhenItStarts) {
    struct Case {
        const char* what;
        int energy;
        bool started;
        int left;
        bool offered;
    };
    const Case cases[] = {
        {"energy exactly the cost", 5, true, 0, false},
        {"too little: the offer and nothing else", 4, false, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreEnergy(c.energy, 10);
        // The first case leaves a started trip in the prefs. The next manager would take it up and
        // refuse a new run for that reason, not for lack of energy.
        Persistence::CustomPrefs::DeleteKey(Persistence::EnergySavings::RUN_SAVE_DATA_KEY);
        EnergyManager& energy = Open();
        EXPECT_EQ(energy.TryFastRunToLocation(LocationType::Hospital), c.started);
        EXPECT_EQ(Energy(), c.left);
        // Checked while the manager is still alive: the payment is written when the run starts,
        // not just at disposal.
        EXPECT_EQ(StoredEnergy().currentEnergy, c.left);
        EXPECT_EQ(energy.GetRunModel()->IsStarted(), c.started);
        EXPECT_EQ(energy.RefillController()->IsOfferShown(), c.offered);
        manager.reset();
    }
}

// A walk is free, so energy is still full after it starts. A fast run asked for meanwhile is
// refused and does not turn the walk into a run; that is the job of TrySpeedUp.
TEST_F(EnergyTest, AStartDuringARunTakesNothing) {
    StoreEnergy(10, 10);
    EnergyManager& energy = Open();
    energy.SlowRunToLocation(LocationType::Hospital);
    ASSERT_TRUE(energy.GetRunModel()->IsStarted());
    EXPECT_FALSE(energy.TryFastRunToLocation(LocationType::Hospital));
    EXPECT_EQ(Energy(), 10);
    EXPECT_FALSE(energy.GetRunModel()->IsFast());
}

TEST_F(EnergyTest, TimeAwayRefillsByWholePeriods) {
    StoreEnergy(2, 10);
    // 350 s away hold three whole periods, so 2 becomes 5. The remaining 50 s are not lost but
    // count towards the next unit.
    AppClosedForSeconds(3.5 * kPeriod);
    Open();
    EXPECT_EQ(Energy(), 5);
    // 49 s are one short of the 50 still needed; the 2 s that follow cross the mark.
    StepSeconds(kPeriod / 2 - 1);
    EXPECT_EQ(Energy(), 5);
    StepSeconds(2);
    EXPECT_EQ(Energy(), 6) << "the next unit after half a period";
    StepSeconds(10 * kPeriod);
    EXPECT_EQ(Energy(), 10) << "never past the cap";
}

// The record now lies 500 s in the future. Energy is neither given nor taken, and the count starts
// again from the present; counting from the old stamp would hold the next unit back for 600 s.
TEST_F(EnergyTest, AClockSetBackGivesNoEnergy) {
    StoreEnergy(2, 10);
    AppClosedForSeconds(-5 * kPeriod);
    Open();
    EXPECT_EQ(Energy(), 2);
    StepSeconds(kPeriod + 1);
    EXPECT_EQ(Energy(), 3) << "the period counts from now";
}

// Unlike a device clock set back, a shift raised through this event does take energy away. Two
// periods forward turn 3 into 5; nine back would give -4, which stops at 0.
TEST_F(EnergyTest, DeveloperShiftsMoveEnergyDownToZeroAtMost) {
    StoreEnergy(3, 10);
    Open();
    FyrnCommon::CustomTypes::FyrnDateTime::OnDateTimeChanged().Raise(Engine::TimeSpan::FromSeconds(2 * kPeriod));
    EXPECT_EQ(Energy(), 5);
    FyrnCommon::CustomTypes::FyrnDateTime::OnDateTimeChanged().Raise(Engine::TimeSpan::FromSeconds(-9 * kPeriod));
    EXPECT_EQ(Energy(), 0);
}

TEST_F(EnergyTest, BadRecordsAndRemoteValuesGiveDefaults) {
    Persistence::CustomPrefs::SetString(Persistence::EnergySavings::ENERGY_SAVE_DATA_KEY, "{not json");
    WorldMap::EnergyRemoteInfo remote = Remote();
    // A refill period of zero cannot be counted in, so the manager puts its own default in its
    // place.
    remote.durationToRefillOneEnergy = 0;
    UseRemote(remote);
    // Cleared just before opening, so the two errors counted below come from Open, which meets an
    // unreadable record and a bad period.
    ClearLogs();
    Open();
    EXPECT_EQ(Energy(), 10) << "the default record: full at the remote cap";
    EXPECT_FLOAT_EQ(manager->GetEnergyModel()->remote.durationToRefillOneEnergy,
                    EnergyManager::DEFAULT_DURATION_TO_REFILL_ONE_ENERGY);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 2);
    // Nothing is expected after this step; it lets the manager update with the replaced values.
    StepSeconds(2);
}

// The record's cap of 6 wins over the remote 10. The test above shows the other side, where an
// unreadable record takes the remote cap.
TEST_F(EnergyTest, AStoredCapIsKeptWhenTheRemoteCapRises) {
    StoreEnergy(4, 6);
    Open();
    EXPECT_EQ(manager->GetEnergyModel()->MaxEnergy(), 6);
}

TEST_F(EnergyTest, RewardedRefillsUseAttemptsPerPeriod) {
    StoreEnergy(0, 10);
    EnergyManager& energy = Open();
    WorldMap::EnergyRefillController& refill = *energy.RefillController();
    EXPECT_EQ(energy.GetEnergyModel()->RefillAttemptsCount(), 2);
    // The failed ad must not use up an attempt either: the two refills below still succeed out of
    // a count of two.
    NuvoKit::NuvoKitSdk::Settings().rewardedResult = false;
    refill.Repair();
    StepFrames(2);
    EXPECT_EQ(Energy(), 0) << "a failed ad changes nothing";
    NuvoKit::NuvoKitSdk::Settings().rewardedResult = true;
    // 0 + 4 = 4, then 8, and the third try finds no attempts left. The frames stepped here are far
    // shorter than a refill period, so no energy from time mixes in.
    for (int expected : {4, 8, 8}) {
        refill.Repair();
        StepFrames(2);
        EXPECT_EQ(Energy(), expected);
    }
    EXPECT_EQ(energy.GetEnergyModel()->RefillAttemptsCount(), 0);
    // The reload period counts the background time too.
    AppClosedForSeconds(600);
    // 1000 s less the 600 s away. Once the rest has passed, both attempts come back together.
    EXPECT_NEAR(refill.ReloadTimer().LeftTime(), 400.0f, 1.0f);
    StepSeconds(401);
    EXPECT_EQ(energy.GetEnergyModel()->RefillAttemptsCount(), 2);
}

// The reload period runs from the opening even though no attempt was used: 1000 - 30 - 500 = 470 s
// are left, so the time is carried across two managers.
TEST_F(EnergyTest, TheReloadPeriodRunsOnOverARestart) {
    StoreEnergy(0, 10);
    Open();
    StepSeconds(30);
    manager.reset();
    AppClosedForSeconds(500);
    Open();
    EXPECT_NEAR(manager->RefillController()->ReloadTimer().LeftTime(), 470.0f, 15.5f);
}

TEST_F(EnergyTest, ARunArrivesAndMakesTheDestinationCurrent) {
    StoreEnergy(10, 10);
    EnergyManager& energy = Open();
    ASSERT_TRUE(energy.TryFastRunToLocation(LocationType::Hospital));
    const WorldMap::RunProgressController& run = *energy.RunController();
    EXPECT_TRUE(run.IsRunShown());
    EXPECT_FLOAT_EQ(run.TotalDuration(), 20.0f);
    StepSeconds(10);
    // The pointer goes from 0 to 1 over the trip, here 10 of 20 s, while the label counts the
    // seconds that remain.
    EXPECT_NEAR(run.PointerProgress(), 0.5f, 0.02f);
    EXPECT_NEAR(run.LabelSeconds(), 10.0f, 1.0f);
    // This takes the trip to 20.5 s, just past its end. Arrival clears the trip in model and
    // record, moves the current location and picks the level to load there.
    StepSeconds(10.5);
    EXPECT_FALSE(energy.GetRunModel()->IsStarted());
    EXPECT_FALSE(StoredRun().isStarted);
    EXPECT_EQ(Persistence::SaveManager::LevelSavings().CurrentLocation(), LocationType::Hospital);
    EXPECT_EQ(Level::LevelToLoadSaveData::CurrentGameLevelKey(), "hospital_01");
}

TEST_F(EnergyTest, ASpeedUpPaysTheShareLeftAndKeepsThePointer) {
    StoreEnergy(10, 10);
    EnergyManager& energy = Open();
    energy.SlowRunToLocation(LocationType::Hospital);
    StepSeconds(42);  // 30 % of the 60 s walk left
    const float before = energy.RunController()->PointerProgress();
    ASSERT_TRUE(energy.TrySpeedUp());
    EXPECT_EQ(Energy(), 8) << "ceil(0.3 x 5)";
    EXPECT_TRUE(energy.GetRunModel()->IsFast());
    EXPECT_NEAR(energy.RunController()->RunTimer().LeftTime(), 6.0f, 0.1f) << "30 % of the 20 s run";
    // Progress is measured over the whole trip, so it stays near 0.7. Measured against the new 6 s
    // timer it would jump back to 0.
    EXPECT_FLOAT_EQ(energy.RunController()->PointerProgress(), before);
    EXPECT_FALSE(energy.TrySpeedUp()) << "already running";
}

TEST_F(EnergyTest, ARunThatRanOutWhileClosedEndsOnTheFirstStep) {
    StoreEnergy(10, 10);
    Open().TryFastRunToLocation(LocationType::Hospital);
    manager.reset();
    // The started trip outlives its manager in the record, and the next manager takes it up. The
    // 60 s away exceed the 20 s run, and one frame is enough for it to arrive.
    EXPECT_TRUE(StoredRun().isStarted);
    AppClosedForSeconds(60);
    Open();
    StepFrames(1);
    EXPECT_EQ(Persistence::SaveManager::LevelSavings().CurrentLocation(), LocationType::Hospital);
}

// The run costs 5. Losing its own destination stops it and returns the 5; losing another location
// changes nothing. In both cases the traveller is still at Base, since a stopped trip does not
// arrive.
TEST_F(EnergyTest, ARemovedTimeLimitedLocationEndsOnlyARunToIt) {
    struct Case {
        const char* what;
        LocationType removed;
        bool goesOn;
        int energy;
    };
    const Case cases[] = {
        {"its own destination: refunded", LocationType::Hospital, false, 10},
        {"another location", LocationType::Shop, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreEnergy(10, 10);
        Persistence::CustomPrefs::DeleteKey(Persistence::EnergySavings::RUN_SAVE_DATA_KEY);
        EnergyManager& energy = Open();
        ASSERT_TRUE(energy.TryFastRunToLocation(LocationType::Hospital));
        energy.OnTimeLimitedLocationRemoved(c.removed);
        EXPECT_EQ(energy.GetRunModel()->IsStarted(), c.goesOn);
        EXPECT_EQ(Energy(), c.energy);
        EXPECT_EQ(Persistence::SaveManager::LevelSavings().CurrentLocation(), LocationType::Base);
        manager.reset();
    }
}

TEST_F(EnergyTest, PauseAndResumeCountTheTimeAway) {
    StoreEnergy(10, 10);
    EnergyManager& energy = Open();
    energy.SlowRunToLocation(LocationType::Hospital);
    StepSeconds(10);
    // Here the manager stays alive over the gap, unlike in the restart tests: 60 - 10 - 20 = 30 s
    // remain.
    AppClosedForSeconds(20);
    EXPECT_NEAR(energy.RunController()->RunTimer().LeftTime(), 30.0f, 0.5f);
}

TEST_F(EnergyTest, DisposalWritesBothRecords) {
    StoreEnergy(10, 10);
    EnergyManager& energy = Open();
    energy.SlowRunToLocation(LocationType::Hospital);
    StepSeconds(5);
    // Starting the walk may already have written records. With both keys deleted, what is found
    // afterwards must come from Dispose.
    Persistence::CustomPrefs::DeleteKey(Persistence::EnergySavings::ENERGY_SAVE_DATA_KEY);
    Persistence::CustomPrefs::DeleteKey(Persistence::EnergySavings::RUN_SAVE_DATA_KEY);
    energy.Dispose();
    EXPECT_TRUE(Persistence::CustomPrefs::HasKey(Persistence::EnergySavings::ENERGY_SAVE_DATA_KEY));
    EXPECT_TRUE(StoredRun().isStarted);
    // The saved time is what is left of the walk, 60 - 5, not what has passed.
    EXPECT_NEAR(StoredRun().currentTime, 55.0f, 1.0f);
}

// With energy off the model stays null, so callers have to check before they use it. A fast run is
// refused.
TEST_F(EnergyTest, OffMakesNothing) {
    WorldMap::EnergyRemoteInfo remote = Remote();
    remote.isEnergyEnabled = false;
    UseRemote(remote);
    EnergyManager& energy = Open();
    EXPECT_FALSE(energy.IsEnabled());
    EXPECT_EQ(energy.GetEnergyModel(), nullptr);
    EXPECT_FALSE(energy.TryFastRunToLocation(LocationType::Hospital));
}

// The map's side of a trip, as the map scene would give it, recording what
// the trip asks of it.
class RecordingRunMap : public WorldMap::IRunMap {
public:
    // With absent at None, every real location has its holder. A test names one location here to
    // take its holder away.
    bool HasLocationHolder(LocationType location) const override { return location != absent; }
    void CreateTravelLine(LocationType source, LocationType destination) override {
        // Lines are added and never removed, so the size of the list tells whether a line was
        // drawn again. The numbers are the enum values; Base to Hospital reads 1->3.
        lines.push_back(std::to_string(static_cast<int>(source)) + "->" +
                        std::to_string(static_cast<int>(destination)));
        isLineShown = true;
    }
    void DestroyTravelLine() override { isLineShown = false; }
    void PlaceOnTravelLine(Engine::Transform* pointer, float progress, bool isRotate) override {
        // Without a figure no place is recorded, so the starting -1, outside the 0 to 1 range,
        // means that none was ever placed.
        if (pointer != nullptr) placed = progress;
        if (isRotate) ++turns;
    }
    Engine::Transform* PointerParent() override { return nullptr; }
    void RefreshMarkers(LocationType destination, bool isSpeedUpShown) override {
        // Keeps the location whose marker offers the speed-up, or None when the last refresh
        // offered none.
        speedUp = isSpeedUpShown ? destination : LocationType::None;
        ++refreshes;
    }

    LocationType absent = LocationType::None;
    std::vector<std::string> lines;
    bool isLineShown = false;
    float placed = -1;
    int turns = 0;
    int refreshes = 0;
    LocationType speedUp = LocationType::None;
};

class EnergyMapTest : public EnergyTest {
protected:
    void SetUp() override {
        EnergyTest::SetUp();
        Engine::GameObject* figure = Engine::GameObject::Create("Figure");
        config_.runProgressPointerTemplate =
            Engine::Ref<WorldMap::EnergyMapPointer>(figure->AddComponent<WorldMap::EnergyMapPointer>());
        StoreEnergy(10, 10);
    }
    EnergyManager& OpenOnMap() {
        manager = std::make_unique<EnergyManager>(&config_);
        manager->Initialize();
        // The map comes after Initialize, so a trip restored from the record is already known when
        // there is a map to draw it on.
        manager->SetRunMap(&map_);
        return *manager;
    }
    static int Figures() {
        int count = 0;
        for (auto* pointer : Engine::FindObjectsByType<WorldMap::EnergyMapPointer>())
            if (pointer->gameObject()->name() == "Figure(Clone)") ++count;
        return count;
    }

    // The manager holds pointers to both of these members. They are destroyed before the base
    // class's manager member, so TearDown has to reset the manager first.
    WorldMap::EnergyConfig config_;
    RecordingRunMap map_;
};

TEST_F(EnergyMapTest, AWalkShowsOnTheMapUntilItArrives) {
    EnergyManager& energy = OpenOnMap();
    energy.SlowRunToLocation(LocationType::Hospital);
    EXPECT_EQ(map_.lines, std::vector<std::string>{"1->3"}) << "from the current location to the destination";
    EXPECT_TRUE(map_.isLineShown);
    EXPECT_EQ(Figures(), 1);
    EXPECT_EQ(map_.turns, 1) << "the figure turns along the line once";
    EXPECT_EQ(map_.speedUp, LocationType::Hospital) << "a walk offers its speed-up";
    StepSeconds(30);
    EXPECT_NEAR(map_.placed, 0.5f, 0.02f);
    ASSERT_TRUE(energy.TrySpeedUp());
    EXPECT_EQ(map_.speedUp, LocationType::None) << "a run offers none";
    EXPECT_EQ(map_.lines.size(), 1u) << "the speed-up keeps the line";
    // The speed-up came half way, leaving half of the 20 s run, so 11 s are enough to arrive.
    // Arrival takes away line, figure and speed-up offer.
    StepSeconds(11);
    EXPECT_FALSE(energy.IsRunStarted());
    EXPECT_FALSE(map_.isLineShown);
    EXPECT_EQ(Figures(), 0);
    EXPECT_EQ(map_.speedUp, LocationType::None);
}

TEST_F(EnergyMapTest, ATripUnderWayShowsOnTheMapItGetsAndLeavesItWithIt) {
    manager = std::make_unique<EnergyManager>(&config_);
    manager->Initialize();
    ASSERT_TRUE(manager->TryFastRunToLocation(LocationType::Hospital));
    EXPECT_EQ(Figures(), 0) << "no map yet";
    StepSeconds(5);
    manager->SetRunMap(&map_);
    EXPECT_EQ(map_.lines, std::vector<std::string>{"1->3"});
    EXPECT_NEAR(map_.placed, 0.25f, 0.02f) << "the figure starts where the trip is";
    manager->SetRunMap(nullptr);
    EXPECT_FALSE(map_.isLineShown);
    // The line is gone at once, but the figure is looked for a frame later. The trip itself goes
    // on and passes its 20 s at 5 + 16.
    StepFrames(1);
    EXPECT_EQ(Figures(), 0);
    StepSeconds(16);
    EXPECT_FALSE(manager->IsRunStarted()) << "the trip arrives without a map";
}

TEST_F(EnergyMapTest, ATripToATimeLimitedLocationWaitsForItsHolder) {
    WorldMap::TemporaryLocationsRemoteInfo remote;
    remote.isTimeLimitedLocationsAvailable = true;
    remote.locationsSequences.emplace_back();
    remote.locationsSequences.back().locationsQueue = {LocationType::Hospital};
    const std::string text = Persistence::FyrnJson::ToJson(remote, false);
    // The trip begins while Hospital is still an ordinary location; it becomes time-limited before
    // the manager is opened again.
    ASSERT_TRUE(Open().TryFastRunToLocation(LocationType::Hospital));
    manager.reset();
    Testing::ChangeRemoteConfig(
        [&](NuvoKit::NuvoKitGameConfig& config) { config.time_limited_location_settings = text; });
    UseRemote(Remote());
    map_.absent = LocationType::Hospital;
    EnergyManager& energy = OpenOnMap();
    EXPECT_TRUE(energy.RunController()->IsWaitingForDestination());
    EXPECT_TRUE(map_.lines.empty());
    // A holder for another location does not end the wait. The one for Hospital does, and the line
    // is drawn then and not before.
    energy.OnMapHolderAdded(LocationType::Shop);
    EXPECT_TRUE(energy.RunController()->IsWaitingForDestination());
    energy.OnMapHolderAdded(LocationType::Hospital);
    EXPECT_FALSE(energy.RunController()->IsWaitingForDestination());
    EXPECT_EQ(map_.lines, std::vector<std::string>{"1->3"});
}

}  // namespace
