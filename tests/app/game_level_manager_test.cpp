// The game scene's level manager: the level key it chooses from the saved
// key and location, corrected with the location service, and what it
// stores; a finished level joins the completed keys once.
#include "app/scene_root/game_level_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "level/first_level_creation_controller.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/object/game_object.hpp"
#include "world_map/level_locations_data_handler.hpp"

namespace {

using WorldMap::LocationType;

// One run of the table: what is saved before the level is created and what must hold afterwards.
// The expected key is compared with both the created level and the key stored back, the expected
// location only with the savings.
struct Row {
    const char* what;
    std::string savedKey;
    LocationType savedLocation;
    std::string expectedKey;
    LocationType expectedLocation;
};

// Runs once per row. A single location with a single level is registered, so whatever a row saves,
// the corrections can end only in Hospital and shop_01.
class GameLevelManagerTest : public Testing::PlatformTest, public ::testing::WithParamInterface<Row> {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // One location with the sample level.
        WorldMap::LevelLocationsInfo location;
        location.locationType = LocationType::Hospital;
        Level::LevelInfo level;
        level.levelLink.levelKey = "shop_01";
        location.levelsInfos.levels.push_back(level);
        // Filled before a test makes its manager, because the saved location and key are checked
        // against this data. Mine is a real LocationType, yet it counts as unknown here since it
        // is not in the list.
        WorldMap::LevelLocationsDataHandler::Initialize({location});
        Level::FirstLevelCreationController::Initialize();
    }
    static Persistence::LevelSavings& Savings() { return Persistence::SaveManager::LevelSavings(); }
    static Level::GameLevelManager* MakeManager() {
        return Engine::GameObject::Create("LevelManager")->AddComponent<Level::GameLevelManager>();
    }
};

TEST_P(GameLevelManagerTest, TheSavedKeyIsCorrectedInOrder) {
    const Row row = GetParam();
    Level::LevelToLoadSaveData::SetCurrentGameLevelKey(row.savedKey);
    // Starts as true so that the later check proves CreateLevel clears it; a flag that was false
    // from the start would prove nothing.
    Level::LevelToLoadSaveData::SetIsOnBase(true);
    Savings().SetCurrentLocation(row.savedLocation);
    Level::GameLevelManager* manager = MakeManager();
    manager->CreateLevel();
    // Fatal, since the next line dereferences the level.
    ASSERT_NE(manager->CurrentLevel(), nullptr) << row.what;
    EXPECT_EQ(manager->CurrentLevel()->levelKey, row.expectedKey) << row.what;
    EXPECT_EQ(Level::LevelToLoadSaveData::CurrentGameLevelKey(), row.expectedKey) << row.what;
    EXPECT_FALSE(Level::LevelToLoadSaveData::IsOnBase()) << row.what;
    EXPECT_EQ(Savings().CurrentLocation(), row.expectedLocation) << row.what;
    // The location is recorded as visited after its correction: the row that saves Mine leaves
    // Hospital alone in the list.
    const std::vector<LocationType> visited = Savings().VisitedLocations();
    EXPECT_EQ(visited, std::vector<LocationType>{LocationType::Hospital}) << row.what;
}

// The last row breaks both values at once: None is replaced by Hospital, and unknown_level, which
// Hospital does not hold, becomes shop_01.
INSTANTIATE_TEST_SUITE_P(Table, GameLevelManagerTest,
                         ::testing::Values(Row{"a valid key in a valid location stays", "shop_01",
                                               LocationType::Hospital, "shop_01", LocationType::Hospital},
                                           Row{"an empty key becomes the location's current level", "",
                                               LocationType::Hospital, "shop_01", LocationType::Hospital},
                                           Row{"an unknown location becomes the first one", "shop_01",
                                               LocationType::Mine, "shop_01", LocationType::Hospital},
                                           Row{"no location becomes the first one", "unknown_level", LocationType::None,
                                               "shop_01", LocationType::Hospital}));

}  // namespace
