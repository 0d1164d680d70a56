// The game scene's level manager: the level key it chooses from the saved
// key and location, corrected with the location service, and what it
// stores; a finished level joins the completed keys once.
#include "level/game_level_manager.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/item_services.hpp"
#include "core/custom_types/fyrn_date_time.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "fixtures/platform_test.hpp"
#include "inventory/model/items_factory.hpp"
#include "level/first_level_creation_controller.hpp"
#include "level/model/all_levels_settings.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "level/opening/levels_opening_controller.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/object/game_object.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"

namespace {

using WorldMap::LocationType;

// One case of the table: the saved key and location go in, the expected ones must come out. The
// text in what is streamed into each check, so a failure names its row.
struct Row {
    const char* what;
    std::string savedKey;
    LocationType savedLocation;
    std::string expectedKey;
    LocationType expectedLocation;
};

// WithParamInterface adds only the parameter, because the gtest base class already comes through
// PlatformTest; TestWithParam would bring in a second one.
class GameLevelManagerTest : public Testing::PlatformTest, public ::testing::WithParamInterface<Row> {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // One location with the sample level.
        WorldMap::LevelLocationsInfo location;
        // Hospital is the only location in the data, so it is also the first one, and a saved Mine
        // or None matches nothing.
        location.locationType = LocationType::Hospital;
        Level::LevelInfo level;
        level.levelLink.levelKey = "shop_01";
        location.levelsInfos.levels.push_back(level);
        WorldMap::LevelLocationsDataHandler::Initialize({location});
        Level::FirstLevelCreationController::Initialize();
    }
    static Persistence::LevelSavings& Savings() { return Persistence::SaveManager::LevelSavings(); }
    // Puts the manager on a new object. Nothing is chosen or stored by the test until it calls
    // CreateLevel itself, so the saved state must be written before that call.
    static Level::GameLevelManager* MakeManager() {
        return Engine::GameObject::Create("LevelManager")->AddComponent<Level::GameLevelManager>();
    }
};

TEST_P(GameLevelManagerTest, TheSavedKeyIsCorrectedInOrder) {
    const Row row = GetParam();
    Level::LevelToLoadSaveData::SetCurrentGameLevelKey(row.savedKey);
    // Starts as true so that the false checked below can only come from CreateLevel, not from a
    // starting value.
    Level::LevelToLoadSaveData::SetIsOnBase(true);
    Savings().SetCurrentLocation(row.savedLocation);
    Level::GameLevelManager* manager = MakeManager();
    manager->CreateLevel();
    // An assert rather than an expect: the next line reads through the pointer, so a null level
    // has to end the test here.
    ASSERT_NE(manager->CurrentLevel(), nullptr) << row.what;
    EXPECT_EQ(manager->CurrentLevel()->levelKey, row.expectedKey) << row.what;
    // The corrected key is also written back. In the last row the saved "unknown_level" must read
    // "shop_01" afterwards, not just be replaced for this one scene.
    EXPECT_EQ(Level::LevelToLoadSaveData::CurrentGameLevelKey(), row.expectedKey) << row.what;
    EXPECT_FALSE(Level::LevelToLoadSaveData::IsOnBase()) << row.what;
    EXPECT_EQ(Savings().CurrentLocation(), row.expectedLocation) << row.what;
    // Exactly one visited entry is allowed. For the row saved as Mine this shows that the
    // corrected location is marked and that the unknown one leaves no trace.
    const std::vector<LocationType> visited = Savings().VisitedLocations();
    EXPECT_EQ(visited, std::vector<LocationType>{LocationType::Hospital}) << row.what;
}

// The rows break one input at a time and then both. In the third row the key is good and only the
// location changes, from Mine to Hospital; in the fourth neither "unknown_level" nor None can be
// kept, so both are replaced.
INSTANTIATE_TEST_SUITE_P(Table, GameLevelManagerTest,
                         ::testing::Values(Row{"a valid key in a valid location stays", "shop_01",
                                               LocationType::Hospital, "shop_01", LocationType::Hospital},
                                           Row{"an empty key becomes the location's current level", "",
                                               LocationType::Hospital, "shop_01", LocationType::Hospital},
                                           Row{"an unknown location becomes the first one", "shop_01",
                                               LocationType::Mine, "shop_01", LocationType::Hospital},
                                           Row{"no location becomes the first one", "unknown_level", LocationType::None,
                                               "shop_01", LocationType::Hospital}));

// A catalogue entry whose template is not there, or is no level: one error
// naming the catalogue file, the entry and the path; the first location's
// level plays in its place, and the saved level to load stays. With no
// level to make at all the world map opens. The item stores make the
// contents of the played level's crates.
class MissingLevelTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Inventory::ItemsFactory::InitializeStores(Game::AllItemsStores());
        WorldMap::LevelLocationsInfo location;
        location.locationType = LocationType::Hospital;
        // The order matters: shop_01 is the location's first level and so the one that plays as
        // the replacement, while hospital_01 is the one the tests break and save as the level to
        // load.
        for (const char* key : {"shop_01", "hospital_01"}) {
            Level::LevelInfo level;
            level.levelLink.levelKey = key;
            location.levelsInfos.levels.push_back(level);
        }
        WorldMap::LevelLocationsDataHandler::Initialize({location});
        Level::FirstLevelCreationController::Initialize();
        // The saved location is already valid, so the tests below see only the effect of the
        // broken template and no location correction.
        Persistence::SaveManager::LevelSavings().SetCurrentLocation(LocationType::Hospital);
    }
    // Changes the shared settings in place, which is why the loop takes each entry by reference; a
    // copy would leave the catalogue untouched. A key that matches no entry changes nothing,
    // without any sign of it.
    static void SetLevelPath(const std::string& key, const std::string& path) {
        for (Level::LevelData& entry : Level::AllLevelsSettings::Instance()->levelData)
            if (entry.levelKey == key) entry.levelPath = path;
    }
};

TEST_F(MissingLevelTest, AMissingLevelIsOneErrorNamingTheEntryAndTheFirstLocationsLevelPlays) {
    struct Case {
        const char* what;
        const char* path;
        const char* error;
    };
    // The two cases fail at different points: the first path leads to no template, the second to
    // one that exists but is a crate. The expected texts hold the entry's index 2, so moving
    // hospital_01 within the catalogue means changing them too.
    const Case cases[] = {
        {"a template that is not there", "levels/NoSuchLevel",
         "settings/AllLevelsSettings.json, entry /levelData/2 (level hospital_01): its levelPath "
         "\"levels/NoSuchLevel\" names a template that is not there (templates/levels/NoSuchLevel.json)"},
        {"a template that is no level", "props/BreakableCrate",
         "settings/AllLevelsSettings.json, entry /levelData/2 (level hospital_01): its levelPath "
         "\"props/BreakableCrate\" names a template that is no level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // gtest has already run SetUp once before the body, so each pass first closes the open
        // set-up and then makes a new one. The last pass leaves its set-up open for gtest's own
        // TearDown, which keeps the calls in pairs.
        TearDown();
        SetUp();
        SetLevelPath("hospital_01", c.path);
        Level::LevelToLoadSaveData::SetCurrentGameLevelKey("hospital_01");
        // Drops what the set-up logged, so the counts below cover only making the manager and the
        // level.
        ClearLogs();
        auto* manager = Engine::GameObject::Create("LevelManager")->AddComponent<Level::GameLevelManager>();
        manager->CreateLevel();
        // The two counts work together: one error in total, and one log with the expected text.
        EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
        EXPECT_EQ(CountLogsContaining(c.error), 1);
        ASSERT_NE(manager->CurrentLevel(), nullptr) << "not an empty scene";
        EXPECT_EQ(manager->CurrentLevel()->levelKey, "shop_01");
        // This differs from the table test, where a corrected key is stored. Here the level played
        // is shop_01 while the saved key stays hospital_01, so the player's level is not lost to a
        // broken entry.
        EXPECT_EQ(Level::LevelToLoadSaveData::CurrentGameLevelKey(), "hospital_01") << "the saved level stays";
    }
}

TEST_F(MissingLevelTest, WithNoLevelToMakeTheWorldMapOpens) {
    // Both levels of the only location are broken: the saved one and the one that would replace
    // it.
    SetLevelPath("hospital_01", "levels/NoSuchLevel");
    SetLevelPath("shop_01", "levels/NoSuchShop");
    Level::LevelToLoadSaveData::SetCurrentGameLevelKey("hospital_01");
    // Declared before the subscription whose callback writes to it, so it is destroyed after the
    // subscription and the captured reference stays valid.
    std::vector<Core::SceneType> loading;
    Engine::Subscription subscription =
        Core::SceneLoader::OnNewSceneStartLoading().Subscribe([&](Core::SceneType type) { loading.push_back(type); });
    ClearLogs();
    auto* manager = Engine::GameObject::Create("LevelManager")->AddComponent<Level::GameLevelManager>();
    manager->CreateLevel();
    EXPECT_EQ(manager->CurrentLevel(), nullptr);
    // The saved hospital_01 fails first, then its replacement shop_01, and each failure is
    // reported.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 2) << "one for each entry";
    EXPECT_EQ(CountLogsContaining("the world map opens"), 1);
    // (The test's platform has no build list: the map is asked for, not
    // shown.)
    StepFrames(10);
    // The whole list is compared, so a second request for the map during the ten frames, or a
    // request for another scene, would fail the test.
    EXPECT_EQ(loading, std::vector<Core::SceneType>{Core::SceneType::Map});
}

// The first game scene of a run (the game reopens inside a level) refreshes
// a due refreshing location by timer, plays its new level and marks it
// visited at once, so its next period starts now.
TEST_F(MissingLevelTest, TheFirstGameSceneRefreshesADueLocationAndMarksItVisited) {
    // The same two levels as in the set-up, built again because the handler is initialized a
    // second time, now with refresh settings.
    WorldMap::LevelLocationsInfo location;
    location.locationType = LocationType::Hospital;
    for (const char* key : {"shop_01", "hospital_01"}) {
        Level::LevelInfo level;
        level.levelLink.levelKey = key;
        location.levelsInfos.levels.push_back(level);
    }
    auto settings = std::make_shared<WorldMap::RefreshingLocationsSettings>();
    settings->refreshingLocations.emplace_back();
    settings->refreshingLocations.back().locationType = LocationType::Hospital;
    // Ten minutes are 600 seconds. The record below is 601 seconds old, so the location is due by
    // one second.
    settings->refreshingLocations.back().refreshDuration.minutes = 10;
    // The lambda captures the shared pointer by value, so the settings live as long as the handler
    // keeps the callback.
    WorldMap::LevelLocationsDataHandler::Initialize({location}, [settings] { return settings; });
    // The opening controller is disposed of before it is initialized again, so that it starts anew
    // with this location list.
    Level::LevelsOpeningController::Dispose();
    Level::LevelsOpeningController::Initialize({location});
    Persistence::LevelSavings& savings = Persistence::SaveManager::LevelSavings();
    WorldMap::LocationSaveInfo saved;
    // The current level and the saved key are both shop_01, a valid level. Without a refresh it
    // would simply play again, so hospital_01 in the check below proves that the location moved
    // on.
    saved.currentLevelKey = "shop_01";
    savings.SetLocationSaveInfo(LocationType::Hospital, saved);
    WorldMap::RefreshingLocationSavedInfo record;
    record.wasLocationVisited = true;
    record.refreshDateTime = FyrnCommon::CustomTypes::FyrnDateTime::Now().AddSeconds(-601);
    savings.SetRefreshingLocationSavedInfo(LocationType::Hospital, record);
    Level::LevelToLoadSaveData::SetCurrentGameLevelKey("shop_01");

    auto* manager = Engine::GameObject::Create("LevelManager")->AddComponent<Level::GameLevelManager>();
    manager->CreateLevel();
    ASSERT_NE(manager->CurrentLevel(), nullptr);
    EXPECT_EQ(manager->CurrentLevel()->levelKey, "hospital_01");
    const auto after = savings.GetRefreshingLocationSavedInfo(LocationType::Hospital);
    // The result may be empty, so it is checked before the lines below read through it.
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->wasLocationVisited);
    // Only "later than before" is checked, because the new time comes from the running clock. An
    // unchanged record would still be 601 seconds old and due again at the next look.
    EXPECT_GT(after->refreshDateTime, record.refreshDateTime);
}

}  // namespace
