// The level opening rules over a small catalogue and location list: the
// open types against the opened levels, OpenLevel's effects in order, the
// checkers of completed levels and experience levels, the opening order and
// the rebuild from the store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "level/base_level_manager.hpp"
#include "level/model/i_level_open_type.hpp"
#include "level/opening/levels_opening_controller.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/resources/resources.hpp"
#include "progression/experience_manager.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"

namespace {

using Level::LevelsOpeningController;
using Progression::ExperienceManager;
using WorldMap::LocationType;

// The open type may be null; the no_rule entry uses that for a level without any rule.
Level::LevelInfo Entry(const char* key, std::shared_ptr<Level::ILevelOpenType> openType) {
    Level::LevelInfo info;
    info.levelLink.levelKey = key;
    info.openType = std::move(openType);
    return info;
}

std::shared_ptr<Level::ILevelOpenType> ByExperience(int level) {
    auto type = std::make_shared<Level::OpenLevelByExperienceLevelData>();
    type->experienceLevel = level;
    return type;
}

// The level named here is the one that has to be completed, not the one that gets opened; that one
// is the key of the entry holding this rule.
std::shared_ptr<Level::ILevelOpenType> ByCompleting(const char* key) {
    auto type = std::make_shared<Level::OpenLevelByCompleteLevelData>();
    type->levelToComplete.levelKey = key;
    return type;
}

// Shop: shop_01 (always open), shop_01_night (experience level 5).
// Hospital: hospital_01 (completing shop_01), locked_room (always locked),
// no_rule (no open type).
std::vector<WorldMap::LevelLocationsInfo> Locations() {
    // The order matters: the next-level test walks the entries of the shop and then those of the
    // hospital as one row.
    WorldMap::LevelLocationsInfo shop;
    shop.locationType = LocationType::Shop;
    shop.levelsInfos.levels = {Entry("shop_01", std::make_shared<Level::AlwaysOpenLevelType>()),
                               Entry("shop_01_night", ByExperience(5))};
    WorldMap::LevelLocationsInfo hospital;
    hospital.locationType = LocationType::Hospital;
    hospital.levelsInfos.levels = {Entry("hospital_01", ByCompleting("shop_01")),
                                   Entry("locked_room", std::make_shared<Level::AlwaysLockedType>()),
                                   Entry("no_rule", nullptr)};
    return {shop, hospital};
}

class LevelsOpeningTest : public Testing::PlatformTest {
protected:
    // Sets up the content and the location service but not the opening controller. Each test calls
    // Initialize() itself, since several first have to prepare the store or the experience
    // manager.
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Resources::SetContentRoot(Testing::FixturesDir() / "content_level_catalogue");
        WorldMap::LevelLocationsDataHandler::Initialize(Locations());
    }
    static void Initialize() { LevelsOpeningController::Initialize(Locations()); }
    static std::vector<std::string> StoredOpened() {
        return Persistence::SaveManager::LevelSavings().OpenedLevelsKeys().openedLevelKeys;
    }
    // Replaces the stored list as a whole. Initialize() reads it, so a test that wants levels
    // opened beforehand has to call this first.
    static void SaveOpened(std::vector<std::string> keys) {
        Level::OpenedLevels opened;
        opened.openedLevelKeys = std::move(keys);
        Persistence::SaveManager::LevelSavings().SetOpenedLevelsKeys(opened);
    }
    static bool IsOpened(const std::string& key, std::string* description = nullptr) {
        std::string text;
        const bool opened = LevelsOpeningController::IsLevelOpened(key, text);
        if (description != nullptr) *description = text;
        return opened;
    }
};

// Each row asks for one level with a given stored list. A level counts as open if its rule says so
// or its key is stored, and in both cases it has to be in one of the locations.
TEST_F(LevelsOpeningTest, OpenTypesAnswerAgainstTheOpenedLevels) {
    struct Row {
        const char* key;
        std::vector<std::string> opened;
        bool expected;
        // An empty text and null differ here: with the empty one the general line about the level
        // being too low is still expected, with null no text at all.
        const char* description;
    };
    const std::string lower = "Current level is lower then recommended.\n";
    // The cellar row is stored as opened and still answers false, because no location lists it.
    // The no_rule row is open with nothing stored: a missing rule does not lock.
    const std::vector<Row> rows = {
        {"shop_01", {}, true, ""},
        {"shop_01_night", {}, false, "Level 5 required"},
        {"shop_01_night", {"shop_01_night"}, true, ""},
        {"hospital_01", {}, false, "Complete level Corner Shop to open this level"},
        {"hospital_01", {"hospital_01"}, true, ""},
        {"locked_room", {}, false, ""},
        {"locked_room", {"locked_room"}, true, ""},
        {"no_rule", {}, true, ""},
        {"shop_01_cellar", {"shop_01_cellar"}, false, nullptr},
        {"mall_01", {}, false, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.key) + (row.opened.empty() ? "" : " opened"));
        // The order is dispose, store, initialise. The opened levels are read at Initialize(), so
        // a list stored after it would not be seen.
        LevelsOpeningController::Dispose();
        SaveOpened(row.opened);
        Initialize();
        std::string description = "unchanged";
        EXPECT_EQ(IsOpened(row.key, &description), row.expected);
        if (row.expected || row.description == nullptr)
            EXPECT_EQ(description, "");
        else
            EXPECT_EQ(description, lower + row.description);
    }
}

// The location text reader takes no part of a text it cannot read: an open
// type of a class outside its slot leaves no location, with one error line.
TEST_F(LevelsOpeningTest, AnOpenTypeOutsideItsSlotGivesNoObject) {
    WorldMap::LevelLocationsInfos infos;
    ClearLogs();
    // The class named in the text exists but is not an open type. The whole location is dropped
    // rather than kept with a null rule, which would read as an open level, as no_rule shows.
    infos.CreateObject(
        R"({"levelLocationsInfos":[{"locationType":6,"levelsInfos":{"levels":[{"levelLink":{"levelKey":"shop_01"},"openType":{"type":"Level.LevelSaveData","data":{}}}]}}]})");
    EXPECT_TRUE(infos.levelLocationsInfos.empty());
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
}

TEST_F(LevelsOpeningTest, OpenLevelRecordsStoresMovesTheLocationThenTells) {
    Initialize();
    // The location service follows first, as start-up subscribes it.
    LevelsOpeningController::OnLevelOpened().Add(&WorldMap::LevelLocationsDataHandler::SetLevelToLocation);
    std::vector<std::string> heard;
    // The checks run inside the listener, so they show the state at the moment of telling: the
    // store, the location and the opened list must all be up to date by then.
    Engine::Subscription listener = LevelsOpeningController::OnLevelOpened().Subscribe([&](const std::string& key) {
        heard.push_back(key);
        EXPECT_EQ(StoredOpened(), std::vector<std::string>{"locked_room"});
        EXPECT_EQ(Persistence::SaveManager::LevelSavings().GetLocationSaveInfo(LocationType::Hospital).currentLevelKey,
                  "locked_room");
        EXPECT_TRUE(IsOpened("locked_room"));
        const std::vector<std::string> checkers = LevelsOpeningController::CheckerLevelKeys();
        EXPECT_EQ(std::find(checkers.begin(), checkers.end(), "locked_room"), checkers.end());
    });
    LevelsOpeningController::OpenLevel("locked_room");
    // A repeated call for an opened level does nothing, so the listener hears one key and the
    // store holds it once.
    LevelsOpeningController::OpenLevel("locked_room");
    EXPECT_EQ(heard, std::vector<std::string>{"locked_room"});
    EXPECT_EQ(StoredOpened(), std::vector<std::string>{"locked_room"});
}

// Opening a sub-level stores the key of its parent, shop_01, and not its own. The second call
// finds the parent already open and adds no second entry.
TEST_F(LevelsOpeningTest, ASubLevelOpensItsParentOnce) {
    Initialize();
    LevelsOpeningController::OpenLevel("shop_01_cellar");
    LevelsOpeningController::OpenLevel("shop_01_cellar");
    EXPECT_EQ(StoredOpened(), std::vector<std::string>{"shop_01"});
}

// A key that no location lists is still stored and told to listeners. Asking whether it is open
// gives false all the same, since that answer needs a listed entry.
TEST_F(LevelsOpeningTest, KeysOutsideTheListsAreRecordedAndTold) {
    Initialize();
    int heard = 0;
    Engine::Subscription listener =
        LevelsOpeningController::OnLevelOpened().Subscribe([&](const std::string&) { ++heard; });
    LevelsOpeningController::OpenLevel("mall_01");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(StoredOpened(), std::vector<std::string>{"mall_01"});
    EXPECT_FALSE(IsOpened("mall_01"));
}

TEST_F(LevelsOpeningTest, CompletingTheLevelOpensItsFollowerAndTheCheckerLetsGo) {
    Initialize();
    const std::size_t before = Level::BaseLevelManager::OnLevelCompleted().Count();
    // Of the five entries, hospital_01 alone waits for a completed level, so there is one
    // subscription.
    EXPECT_EQ(before, 1u);
    // Completing hospital_01 itself is not its condition; the checker compares the key with
    // shop_01 and goes on waiting.
    Level::BaseLevelManager::OnLevelCompleted().Raise("hospital_01");
    EXPECT_FALSE(IsOpened("hospital_01"));
    Level::BaseLevelManager::OnLevelCompleted().Raise("shop_01");
    EXPECT_TRUE(IsOpened("hospital_01"));
    // The checker unsubscribes while the event that satisfied it is still being raised, so the
    // event has to allow its list to change during a raise.
    EXPECT_EQ(Level::BaseLevelManager::OnLevelCompleted().Count(), 0u);
    EXPECT_EQ(StoredOpened(), std::vector<std::string>{"hospital_01"});
}

TEST_F(LevelsOpeningTest, AMissionOpeningALevelDisposesItsChecker) {
    Initialize();
    // One checker on each event: hospital_01 waits for a completion and shop_01_night for
    // experience level 5.
    EXPECT_EQ(Level::BaseLevelManager::OnLevelCompleted().Count(), 1u);
    EXPECT_EQ(ExperienceManager::OnNewLevel().Count(), 1u);
    // Both levels are opened directly, without their conditions being met. Each call has to end
    // the checker of its level, or that checker would stay subscribed to its event.
    LevelsOpeningController::OpenLevel("shop_01_night");
    LevelsOpeningController::OpenLevel("hospital_01");
    EXPECT_EQ(ExperienceManager::OnNewLevel().Count(), 0u);
    EXPECT_EQ(Level::BaseLevelManager::OnLevelCompleted().Count(), 0u);
    // The experience level reached later opens nothing more.
    ExperienceManager::Initialize({});
    ExperienceManager::SetCurrentLevel(6);
    // Both conditions are now met, by level 6 and by completing shop_01, but the list stays as it
    // was, in the order of opening.
    Level::BaseLevelManager::OnLevelCompleted().Raise("shop_01");
    EXPECT_EQ(StoredOpened(), (std::vector<std::string>{"shop_01_night", "hospital_01"}));
}

TEST_F(LevelsOpeningTest, TheExperienceCheckerWaitsForTheManager) {
    Initialize();
    // Level 5 is exactly what shop_01_night needs. The change comes before the manager is ready,
    // so it opens nothing yet.
    ExperienceManager::SetCurrentLevel(5);
    // Before the manager is initialised a new level only waits.
    EXPECT_FALSE(IsOpened("shop_01_night"));
    // Becoming ready makes the checker look at the current level again. Once it has opened its
    // level, it gives up its subscriptions to both events.
    ExperienceManager::Initialize({});
    EXPECT_TRUE(IsOpened("shop_01_night"));
    EXPECT_EQ(ExperienceManager::OnInitialized().Count(), 0u);
    EXPECT_EQ(ExperienceManager::OnNewLevel().Count(), 0u);
}

TEST_F(LevelsOpeningTest, StartChecksRunAtTheFirstLevelCreationOnly) {
    ExperienceManager::Initialize({});
    ExperienceManager::SetCurrentLevel(5);
    // Here the manager is ready and at level 5 before the controller starts, and Initialize()
    // still opens nothing by itself. The check waits for a level to be created.
    Initialize();
    EXPECT_FALSE(IsOpened("shop_01_night"));
    // The checkers need the event and not the level it carries, so null will do here.
    Level::BaseLevelManager::OnLevelCreated().Raise(nullptr);
    EXPECT_TRUE(IsOpened("shop_01_night"));
    // The subscription ends with the first creation, so later levels do not run the start checks
    // again.
    EXPECT_EQ(Level::BaseLevelManager::OnLevelCreated().Count(), 0u);
}

TEST_F(LevelsOpeningTest, AnInitialisedManagerBelowTheLevelKeepsTheCheckerWaiting) {
    ExperienceManager::Initialize({});
    ExperienceManager::SetCurrentLevel(3);
    Initialize();
    // The start check finds level 3, which is below 5. It must not end the checker, which has to
    // follow the changes that come after.
    Level::BaseLevelManager::OnLevelCreated().Raise(nullptr);
    EXPECT_FALSE(IsOpened("shop_01_night"));
    ExperienceManager::SetCurrentLevel(4);
    EXPECT_FALSE(IsOpened("shop_01_night"));
    // The level jumps from 4 to 7 and skips 5, so the checker must compare with at least and not
    // with equal.
    ExperienceManager::SetCurrentLevel(7);
    EXPECT_TRUE(IsOpened("shop_01_night"));
}

// The order runs on across locations: after shop_01_night, the last one of the shop, comes
// hospital_01, the first one of the hospital. The last entry of all and a key that is not listed
// have no next level.
TEST_F(LevelsOpeningTest, TheNextLevelFollowsTheOpeningOrder) {
    Initialize();
    EXPECT_EQ(LevelsOpeningController::GetNextLevelKey("shop_01"), "shop_01_night");
    EXPECT_EQ(LevelsOpeningController::GetNextLevelKey("shop_01_night"), "hospital_01");
    EXPECT_EQ(LevelsOpeningController::GetNextLevelKey("no_rule"), "");
    EXPECT_EQ(LevelsOpeningController::GetNextLevelKey("mall_01"), "");
    EXPECT_EQ(LevelsOpeningController::AvailableLocations(),
              (std::vector<LocationType>{LocationType::Shop, LocationType::Hospital}));
}

// At level 5 the shop qualifies through shop_01_night, while nothing in the hospital depends on
// experience. Once the shop is stored as visited, it is left out.
TEST_F(LevelsOpeningTest, LocationsOpeningAtTheCurrentLevelAreTheUnvisitedOnes) {
    Initialize();
    ExperienceManager::SetCurrentLevel(5);
    EXPECT_EQ(LevelsOpeningController::OpeningOnCurrentLevelLocations(), std::vector<LocationType>{LocationType::Shop});
    Persistence::SaveManager::LevelSavings().SetVisitedLocations({LocationType::Shop});
    EXPECT_TRUE(LevelsOpeningController::OpeningOnCurrentLevelLocations().empty());
}

TEST_F(LevelsOpeningTest, DisposeThenInitializeRebuildsFromTheStore) {
    Initialize();
    LevelsOpeningController::OpenLevel("locked_room");
    LevelsOpeningController::Dispose();
    // Even shop_01, which is always open, reads as closed after Dispose(), because the lists are
    // gone. The store is left alone, and locked_room comes back from it below.
    EXPECT_FALSE(IsOpened("shop_01"));
    EXPECT_EQ(Level::BaseLevelManager::OnLevelCompleted().Count(), 0u);
    EXPECT_EQ(ExperienceManager::OnNewLevel().Count(), 0u);
    Initialize();
    EXPECT_TRUE(IsOpened("locked_room"));
    // Checkers are made again just for closed levels with a condition that can be met. The always
    // open, the always locked and the rule-less entries have none.
    EXPECT_EQ(LevelsOpeningController::CheckerLevelKeys(), (std::vector<std::string>{"shop_01_night", "hospital_01"}));
}

}  // namespace
