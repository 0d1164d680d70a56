// Refreshing locations and auto loot: the refresh record, the refresh by
// timer and forced, the refresh inside a rotation, the map holder's
// countdown, and the items of an auto loot.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/item_services.hpp"
#include "core/custom_types/fyrn_date_time.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "fixtures/test_sdk.hpp"
#include "inventory/model/items_factory.hpp"
#include "level/model/level_save_data.hpp"
#include "level/opening/levels_opening_controller.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "world_map/locations/auto_loot_controller.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"
#include "world_map/locations/test_auto_loot_behaviour.hpp"
#include "world_map/map/level_map_element_holder.hpp"

namespace {

using FyrnCommon::CustomTypes::FyrnDateTime;
using WorldMap::LevelLocationsDataHandler;
using WorldMap::LocationType;
using WorldMap::RefreshingLocationSavedInfo;

// Has to match refreshDuration.hours = 1 in SetUp: the tests take a record this many seconds old
// as exactly at the end of its period.
constexpr int kPeriod = 3600;  // seconds of the Hospital's refresh period

// The order of the keys is the rotation the tests expect: a refresh leads from hospital_01 to
// hospital_02, and from hospital_02 to hospital_03.
WorldMap::LevelLocationsInfo Hospital() {
    WorldMap::LevelLocationsInfo location;
    location.locationType = LocationType::Hospital;
    for (const char* key : {"hospital_01", "hospital_02", "hospital_03"}) {
        Level::LevelInfo info;
        info.levelLink.levelKey = key;
        location.levelsInfos.levels.push_back(info);
    }
    return location;
}

// The group's weight is what a controller scales into a budget; each item's own weight is the
// share of that budget one piece uses up.
WorldMap::AutoLootItemsGroup Group(int weight, const std::vector<std::pair<std::string, int>>& items) {
    WorldMap::AutoLootItemsGroup group;
    group.weight = weight;
    for (const auto& [key, pieceWeight] : items) {
        Inventory::WeightedItem item;
        item.itemKey = key;
        item.weight = pieceWeight;
        // A wide range, so that the budget and not these bounds decides the amounts: the largest
        // one checked exactly is 11.
        item.amount.minValue = 0;
        item.amount.maxValue = 100;
        group.itemsGroup.weightedItems.push_back(item);
    }
    return group;
}

// The savings, the handler and the opening controller are reached through static calls, so tests
// share them and rely on SetUp and TearDown for a fresh start.
class RefreshingLocationsTest : public Testing::PlatformTest {
protected:
    // The base and the SDK come up before Use, which initializes the handler and the controller.
    // The table test also calls this by hand, so it must work repeatedly on one fixture object.
    void SetUp() override {
        PlatformTest::SetUp();
        Testing::StartTestSdk(data_.path());
        DeviceClock();
        refreshing_.locationType = LocationType::Hospital;
        refreshing_.refreshDuration.hours = 1;
        refreshing_.refreshesCount = 2;
        Use(2);
    }
    // Undoes SetUp in reverse order: the SDK stops before the platform beneath it goes. The data_
    // directory stays, as it belongs to the fixture object.
    void TearDown() override {
        Testing::StopTestSdk();
        PlatformTest::TearDown();
    }

    // The Hospital refreshing with `count` forced refreshes a period.
    void Use(int count) {
        // Only the count changes in the member; the location type and the one-hour duration set in
        // SetUp carry over to each new settings object.
        refreshing_.refreshesCount = count;
        const std::vector<WorldMap::LevelLocationsInfo> locations = {Hospital()};
        auto settings = std::make_shared<WorldMap::RefreshingLocationsSettings>();
        settings->refreshingLocations.push_back(refreshing_);
        // The lambda holds its own shared_ptr, so the settings outlive this call for as long as
        // the handler keeps the provider.
        LevelLocationsDataHandler::Initialize(locations, [settings] { return settings; });
        // Use runs again within a test, after SetUp has already called it, so the earlier
        // controller is disposed of before a new one is initialized.
        Level::LevelsOpeningController::Dispose();
        Level::LevelsOpeningController::Initialize(locations);
    }

    static Persistence::LevelSavings& Savings() { return Persistence::SaveManager::LevelSavings(); }
    // Reads the savings directly. The handler's getter would make up a new record for the Hospital
    // when none is stored, which would hide whether anything was saved.
    static std::optional<RefreshingLocationSavedInfo> Stored() {
        return Savings().GetRefreshingLocationSavedInfo(LocationType::Hospital);
    }
    // A stored record: visited or not, its period begun `ago` seconds back,
    // `left` forced refreshes left.
    void Store(bool visited, double ago, int left) {
        // Replaces any earlier record. For example, Store(true, 600, 2) puts the start 600 seconds
        // back, which leaves 3000 of the 3600 seconds to run.
        RefreshingLocationSavedInfo record;
        record.wasLocationVisited = visited;
        record.refreshDateTime = FyrnDateTime::Now().AddSeconds(-ago);
        record.adRefreshesLeft = left;
        Savings().SetRefreshingLocationSavedInfo(LocationType::Hospital, record);
    }
    // Writes a whole new save info, so its other fields return to their defaults.
    static void SetCurrent(const std::string& key) {
        WorldMap::LocationSaveInfo info;
        info.currentLevelKey = key;
        Savings().SetLocationSaveInfo(LocationType::Hospital, info);
    }
    static std::string Current() { return Savings().GetLocationSaveInfo(LocationType::Hospital).currentLevelKey; }
    // The save data is left empty, because HasProgress only asks whether an entry exists for the
    // key.
    static void SaveProgress(const std::string& key) {
        Savings().SetLevelSaveData(key, std::make_shared<Level::LevelSaveData>());
    }
    static bool HasProgress(const std::string& key) { return Savings().GetLevelSaveData(key) != nullptr; }
    // Searches the text of each tracked event and counts an event once at most, however often the
    // name occurs in it. The total covers everything tracked so far, so a test expecting 1 must
    // start with no such event.
    static int RefreshedEvents() {
        int count = 0;
        for (const auto& args : Testing::TrackedEvents())
            if (args.dump().find("location_refreshed") != std::string::npos) ++count;
        return count;
    }

    WorldMap::RefreshingLocation refreshing_;
    // A member rather than a local of SetUp, so the directory given to the SDK still exists when
    // TearDown stops it.
    Testing::TempDir data_;
};

TEST_F(RefreshingLocationsTest, TheRecordOfALocation) {
    EXPECT_FALSE(LevelLocationsDataHandler::GetRefreshingLocationSavedInfo(LocationType::Shop))
        << "another location without a record has none";
    // The settings do not list the Shop, and without a record its timer counts as ended. The
    // Hospital, which is listed, gets a new running period instead.
    EXPECT_TRUE(LevelLocationsDataHandler::IsRefreshTimerEnded(LocationType::Shop));

    // Taken before the read and compared for exact equality, which works because the test clock
    // moves only when told to.
    const Engine::DateTime now = FyrnDateTime::Now();
    std::optional<RefreshingLocationSavedInfo> fresh =
        LevelLocationsDataHandler::GetRefreshingLocationSavedInfo(LocationType::Hospital);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->refreshDateTime, now);
    EXPECT_EQ(fresh->adRefreshesLeft, 2);
    EXPECT_FALSE(fresh->wasLocationVisited);
    EXPECT_FALSE(Stored()) << "the new record is not stored by reading it";

    EXPECT_FALSE(LevelLocationsDataHandler::IsRefreshTimerEnded(LocationType::Hospital));
    ASSERT_TRUE(Stored()) << "the timer's question stores the new record";
    // Checks both sides of the limit: after 3599 seconds the period still runs, and one second
    // later, at exactly 3600, it has ended.
    DeviceClock().Advance(Engine::TimeSpan::FromSeconds(kPeriod - 1));
    EXPECT_FALSE(LevelLocationsDataHandler::IsRefreshTimerEnded(LocationType::Hospital));
    DeviceClock().Advance(Engine::TimeSpan::FromSeconds(1));
    EXPECT_TRUE(LevelLocationsDataHandler::IsRefreshTimerEnded(LocationType::Hospital));

    Store(true, 0, 1);
    EXPECT_EQ(LevelLocationsDataHandler::GetRefreshingLocationSavedInfo(LocationType::Hospital)->adRefreshesLeft, 1);
    // The stored record still says 1 here; the getter lets the unlimited count of the settings
    // override it.
    Use(-1);
    EXPECT_EQ(LevelLocationsDataHandler::GetRefreshingLocationSavedInfo(LocationType::Hospital)->adRefreshesLeft, -1)
        << "an unlimited count in the settings reads as unlimited";
}

// One refresh asked for: the stored record, the ask, and what follows.
struct RefreshRow {
    const char* what;
    int count;      // forced refreshes a period (-1 unlimited)
    bool isStored;  // a record is stored
    bool visited;   // visited since its last refresh
    double ago;     // seconds since the period began
    int left;       // forced refreshes left in the record
    bool isByForce;
    bool expected;     // went ahead
    // Compared only if a record exists after the ask, so it has no effect in the row without one.
    int expectedLeft;  // the record's count after
    std::string expectedCurrent;
};

TEST_F(RefreshingLocationsTest, RefreshByTimerAndForced) {
    // A timer refresh restores the count of the settings, so 0 left becomes 2, while a forced one
    // takes one away. An unlimited record under a limit of 2 counts as a full 2, and the forced
    // refresh leaves 1.
    const std::vector<RefreshRow> rows = {
        {"by timer, period over", 2, true, true, kPeriod, 0, false, true, 2, "hospital_03"},
        {"by timer, period running", 2, true, true, kPeriod - 10, 1, false, false, 1, "hospital_02"},
        {"by timer, never visited", 2, true, false, 10 * kPeriod, 1, false, false, 1, "hospital_02"},
        {"by timer, no record yet", 2, false, false, 0, 0, false, false, 2, "hospital_02"},
        {"forced, one left", 2, true, true, 10, 1, true, true, 0, "hospital_03"},
        {"forced, two left", 2, true, true, 10, 2, true, true, 1, "hospital_03"},
        {"forced, none left", 2, true, true, 10, 0, true, false, 0, "hospital_02"},
        {"forced, unlimited", -1, true, true, 10, -1, true, true, -1, "hospital_03"},
        {"forced, from unlimited to limited", 2, true, true, 10, -1, true, true, 1, "hospital_03"},
        // Refused: it would change nothing, and a forced one would be paid.
        {"forced, not visited since its refresh", 2, true, false, 10, 2, true, false, 2, "hospital_02"},
    };
    for (const RefreshRow& row : rows) {
        SCOPED_TRACE(row.what);
        // The framework has already run SetUp once and will run TearDown after the last row, so
        // tearing down first keeps the calls paired. Each row then starts without the savings and
        // events of the row before.
        TearDown();
        SetUp();
        // Has to follow SetUp, which puts the count back to 2.
        Use(row.count);
        SetCurrent("hospital_02");
        if (row.isStored) Store(row.visited, row.ago, row.left);
        const std::optional<RefreshingLocationSavedInfo> before = Stored();

        EXPECT_EQ(LevelLocationsDataHandler::TryRefreshLocation(LocationType::Hospital, row.isByForce), row.expected);
        EXPECT_EQ(Current(), row.expectedCurrent);
        const std::optional<RefreshingLocationSavedInfo> after = Stored();
        if (!row.expected && row.isByForce) {
            EXPECT_EQ(after.has_value(), before.has_value()) << "a refused forced refresh stores nothing";
            if (after) {
                EXPECT_EQ(after->refreshDateTime, before->refreshDateTime);
            }
        }
        // TryRefreshLocation does not create a missing record, even when asked by timer, whereas
        // IsRefreshTimerEnded stores one. A failure here leaves the whole test, so the later rows
        // would not run.
        ASSERT_EQ(after.has_value(), row.isStored);
        if (!after) continue;
        EXPECT_EQ(after->adRefreshesLeft, row.expectedLeft);
        // A refresh clears the visit, so another one is refused until the location is visited
        // again; a refusal leaves the flag as it was.
        EXPECT_EQ(after->wasLocationVisited, row.expected ? false : row.visited);
        // Holds for the forced rows too: the stored record does not keep the flag set after a
        // forced refresh.
        EXPECT_FALSE(after->isRefreshedByForce);
        if (row.expected) {
            EXPECT_EQ(after->refreshDateTime, FyrnDateTime::Now()) << "a new period begins";
        }
        EXPECT_EQ(RefreshedEvents(), row.expected ? 1 : 0);
    }
}

TEST_F(RefreshingLocationsTest, TwoForcedRefreshesAPeriodThenTheTimerRestoresThem) {
    for (int i = 0; i < 2; ++i) {
        // Marks the location visited again, since the refresh before cleared that and the next
        // would be refused. The count carries over: 2 falls to 1 in the first pass and to 0 in the
        // second.
        Store(true, 0, Stored() ? Stored()->adRefreshesLeft : 2);
        EXPECT_TRUE(LevelLocationsDataHandler::TryRefreshLocation(LocationType::Hospital, true)) << i;
    }
    // Visited again with 0 left, so the refusal below can only come from the spent count. The
    // record stays visited, which the refresh by timer then needs.
    Store(true, 0, Stored()->adRefreshesLeft);
    EXPECT_FALSE(LevelLocationsDataHandler::TryRefreshLocation(LocationType::Hospital, true));
    DeviceClock().Advance(Engine::TimeSpan::FromSeconds(kPeriod));
    EXPECT_TRUE(LevelLocationsDataHandler::TryRefreshLocation(LocationType::Hospital, false));
    EXPECT_EQ(Stored()->adRefreshesLeft, 2);
}

TEST_F(RefreshingLocationsTest, ARefreshDeletesTheProgressOfTheLevelThatBecomesCurrent) {
    SetCurrent("hospital_01");
    SaveProgress("hospital_01");
    SaveProgress("hospital_02");
    Store(true, kPeriod, 2);
    std::vector<std::string> heard;
    // The lambda writes to heard by reference; heard is declared first, so it is destroyed after
    // the subscription.
    Engine::Subscription refreshed = LevelLocationsDataHandler::OnLocationRefreshed().Subscribe(
        [&](LocationType location, const RefreshingLocationSavedInfo& record) {
            heard.push_back(std::to_string(static_cast<int>(location)) + (record.wasLocationVisited ? " visited" : ""));
        });

    // TrySetNextLevelKey is given only a level key, so the Hospital is made the current location
    // beforehand.
    Savings().SetCurrentLocation(LocationType::Hospital);
    LevelLocationsDataHandler::TrySetNextLevelKey("hospital_01");
    EXPECT_EQ(Current(), "hospital_02");
    EXPECT_TRUE(HasProgress("hospital_01")) << "the level played keeps its progress";
    EXPECT_FALSE(HasProgress("hospital_02")) << "the refreshed location starts its new level afresh";
    // One entry without " visited" shows that listeners were called once and got the record with
    // its visit already cleared.
    EXPECT_EQ(heard, std::vector<std::string>{"3"});
    EXPECT_EQ(RefreshedEvents(), 1);
}

TEST_F(RefreshingLocationsTest, ALocationRotatesOnlyThroughItsRefresh) {
    SetCurrent("hospital_01");
    SaveProgress("hospital_02");
    // The two cases fail one condition each: here the location is visited but only 10 seconds into
    // its period, and below the period is long over but there was no visit.
    Store(true, 10, 2);
    LevelLocationsDataHandler::TrySetNextLevelByLocation(LocationType::Hospital, "hospital_01");
    EXPECT_EQ(Current(), "hospital_01") << "its period is running";

    Store(false, 10 * kPeriod, 2);
    LevelLocationsDataHandler::TrySetNextLevelByLocation(LocationType::Hospital, "hospital_01");
    EXPECT_EQ(Current(), "hospital_01") << "never visited since its refresh";
    EXPECT_TRUE(HasProgress("hospital_02"));
    EXPECT_EQ(RefreshedEvents(), 0);
}

// The holder's countdown over a visited Hospital.
class RefreshCountdownTest : public RefreshingLocationsTest {
protected:
    // The record must be stored before this call, and the location type set before Initialize,
    // because the tests expect the countdown to be running, refused or already refreshed as soon
    // as it returns.
    WorldMap::LevelMapElementHolder* MakeHolder() {
        Engine::GameObject* object = Engine::GameObject::Create("Hospital");
        auto* holder = object->AddComponent<WorldMap::LevelMapElementHolder>();
        holder->locationType = LocationType::Hospital;
        holder->Initialize(1.0f, true);
        return holder;
    }
};

TEST_F(RefreshCountdownTest, CountsDownThroughPausesAndClockShifts) {
    SetCurrent("hospital_01");
    Store(true, 600, 2);  // visited 10 minutes ago, a 1-hour period
    WorldMap::LevelMapElementHolder* holder = MakeHolder();
    ASSERT_TRUE(holder->IsUpdatingRefreshTime());
    // The 3600 seconds of the period less the 600 already gone.
    EXPECT_FLOAT_EQ(holder->RefreshTimer(), 3000.0f);

    AppClosedForSeconds(300);
    EXPECT_FLOAT_EQ(holder->RefreshTimer(), 2700.0f) << "five minutes paused come off";
    // Four frames of a quarter second. From here on the checks allow a small tolerance, as the
    // timer is a float reduced frame by frame.
    StepSeconds(1.0, 0.25f);
    EXPECT_NEAR(holder->RefreshTimer(), 2699.0f, 0.01f);
#if HF_DEVELOPER_TOOLS
    FyrnDateTime::AddTime(Engine::TimeSpan::FromSeconds(600));
    EXPECT_NEAR(holder->RefreshTimer(), 2099.0f, 0.01f) << "a clock shift comes off";
    // The shift runs the countdown out, but the device clock says the
    // period is not over: the refresh is refused and the countdown stops.
    FyrnDateTime::AddTime(Engine::TimeSpan::FromSeconds(2100));
    EXPECT_FALSE(holder->IsUpdatingRefreshTime());
    EXPECT_EQ(Current(), "hospital_01");
    EXPECT_TRUE(Stored()->wasLocationVisited);
#endif
}

TEST_F(RefreshCountdownTest, AnEndedPeriodRefreshesAtOnceAndARefusedRefreshStopsTheCountdown) {
    SetCurrent("hospital_01");
    Store(true, kPeriod + 5, 2);
    WorldMap::LevelMapElementHolder* holder = MakeHolder();
    EXPECT_FALSE(holder->IsUpdatingRefreshTime());
    EXPECT_EQ(Current(), "hospital_02") << "the period ended while the game was closed";
    // Removes the first holder, so that only the second one counts down in the frames stepped
    // below.
    Engine::Destroy(holder->gameObject());

    // The refresh above cleared the visit and began a new period, so the record is written again,
    // now with 2 seconds to run. The 3 seconds of frames below outlast it.
    Store(true, kPeriod - 2, 2);
    holder = MakeHolder();
    ASSERT_TRUE(holder->IsUpdatingRefreshTime());
    // The frames run the countdown out while the clock stands still: the
    // period is not over by the clock, so the refresh is refused.
    StepSeconds(3.0, 0.25f);
    EXPECT_FALSE(holder->IsUpdatingRefreshTime());
    // Still the level set by the first refresh; a second one would have moved on to hospital_03.
    EXPECT_EQ(Current(), "hospital_02");
    EXPECT_TRUE(Stored()->wasLocationVisited);
    AppClosedForSeconds(100);  // a stopped countdown stays stopped
    EXPECT_FALSE(holder->IsUpdatingRefreshTime());
}

TEST_F(RefreshCountdownTest, AnUnvisitedLocationHasNoCountdown) {
    // The period is still running here, so only the missing visit can keep the countdown from
    // starting.
    Store(false, 10, 2);
    EXPECT_FALSE(MakeHolder()->IsUpdatingRefreshTime());
}

// Auto loot.

TEST(AutoLootControllerTest, TheBudgetOfAGroupFollowsTheMultiplier) {
    struct Row {
        float multiplier;
        int weight;
        int budget;
    };
    // The budget is weight times multiplier with a fraction taken up: 4.5 gives 5 and 0.3 gives 1.
    // A product below zero gives 0.
    for (const Row& row : std::vector<Row>{{1.0f, 3, 3}, {1.5f, 3, 5}, {2.0f, 0, 0}, {0.1f, 3, 1}, {-1.0f, 3, 0}}) {
        SCOPED_TRACE(row.multiplier);
        EXPECT_EQ(WorldMap::AutoLootController(row.multiplier).Budget(row.weight), row.budget);
    }
}

TEST(AutoLootControllerTest, GroupsAddTheirAmountsPerKey) {
    WorldMap::AutoLootConfig config;
    config.itemsGroups = {Group(4, {{"wood", 1}}), Group(6, {{"scrap", 2}}), Group(3, {{"wood", 1}})};
    WorldMap::AutoLootController controller(1.5f);
    const WorldMap::AutoLootController::Amounts amounts = controller.OpenAutoLoot(config);
    // Budgets 6, 9 and 5: wood 6 + 5; scrap 4 pieces of 2 (9 does not split
    // into twos).
    ASSERT_EQ(amounts.size(), 2u);
    // Both wood groups add into one entry, placed first because wood came up first. The outer
    // parentheses keep the macro from splitting its argument at the comma of the pair.
    EXPECT_EQ(amounts[0], (std::pair<std::string, int>{"wood", 11}));
    EXPECT_EQ(amounts[1].first, "scrap");
    // Only a lower bound: four pieces of weight 2 use 8 of the budget of 9, and the test leaves
    // open what becomes of the last 1.
    EXPECT_GE(amounts[1].second, 4);
    EXPECT_TRUE(WorldMap::AutoLootController().OpenAutoLoot(WorldMap::AutoLootConfig{}).empty());
}

TEST_F(RefreshingLocationsTest, AutoLootOfALocation) {
    // Comes before the loot is opened, since GetAutoLootItems returns item objects and not just
    // keys with amounts.
    Inventory::ItemsFactory::InitializeStores(Game::AllItemsStores());
    WorldMap::LevelLocationsInfo hospital = Hospital();
    hospital.autoLootConfig.emplace();
    hospital.autoLootConfig->currencyItem = Inventory::CurrencyItem(Inventory::CurrencyType::Bones, 7);
    hospital.autoLootConfig->itemsGroups = {Group(2, {{"collectable_vaccine", 1}}),
                                            Group(3, {{"collectable_wood", 1}})};
    // Both entries are the Hospital, but only the first carries loot, and the lookups below find
    // that one.
    LevelLocationsDataHandler::Initialize({hospital, Hospital()});

    // Starts at a value other than 0, so the check shows that a failed query resets the price. The
    // multiplier below starts at 0 for the same reason and must come back as 1.
    Inventory::CurrencyItem price(Inventory::CurrencyType::Bones, 99);
    EXPECT_FALSE(LevelLocationsDataHandler::IsAutoLootAvailable(LocationType::Shop, price));
    EXPECT_EQ(price.amount, 0);
    float multiplier = 0;
    EXPECT_FALSE(LevelLocationsDataHandler::GetAutoLootItems(LocationType::Shop, multiplier));
    EXPECT_EQ(multiplier, 1.0f);

    ASSERT_TRUE(LevelLocationsDataHandler::IsAutoLootAvailable(LocationType::Hospital, price));
    EXPECT_EQ(price.currencyType, Inventory::CurrencyType::Bones);
    EXPECT_EQ(price.amount, 7);
    // Static state of the handler, applied when the items are made: the groups of weight 2 and 3
    // get budgets 4 and 6, which pieces of weight 1 turn into the same amounts.
    LevelLocationsDataHandler::SetAutoLootMultiplier(2.0f);
    const auto items = LevelLocationsDataHandler::GetAutoLootItems(LocationType::Hospital, multiplier);
    EXPECT_EQ(multiplier, 2.0f);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 2u);
    EXPECT_EQ((*items)[0]->Key(), "collectable_vaccine");
    EXPECT_EQ((*items)[0]->Amount(), 4);
    EXPECT_EQ((*items)[1]->Key(), "collectable_wood");
    EXPECT_EQ((*items)[1]->Amount(), 6);
}

#if HF_DEVELOPER_TOOLS
TEST_F(RefreshingLocationsTest, TheDeveloperToolLogsTheTotals) {
    Engine::GameObject* object = Engine::GameObject::Create("Test auto loot");
    auto* tool = object->AddComponent<WorldMap::TestAutoLootBehaviour>();
    // The second key holds a real line break. The tool must print it as a backslash and an n, or
    // the total would spread over two lines.
    tool->autoLootConfig.itemsGroups = {Group(2, {{"wood", 1}}), Group(1, {{"bad\nkey", 1}})};
    EXPECT_EQ(tool->Open(3), "wood: 6\nbad\\nkey: 3\n");
    // Zero openings count as one, so the totals equal the plain group weights, 2 and 1.
    EXPECT_EQ(tool->Open(0), "wood: 2\nbad\\nkey: 1\n") << "at least once";
    // One log message for each of the two calls to Open.
    EXPECT_EQ(CountLogsContaining("wood: "), 2);
}
#endif

}  // namespace
