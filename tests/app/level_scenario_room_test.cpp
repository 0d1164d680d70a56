// The level scenario from a data folder whose shop_01 record holds the back
// room's fight in progress: the level starts with the player inside the
// room and its gate closed at once, the player standing still fights its
// zombies there until the room completes, against the golden transcript.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "app/game.hpp"
#include "app/level_scenario.hpp"
#include "fixtures/golden.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "fixtures/transcript.hpp"
#include "level/model/kill_enemies_room_saved_data.hpp"
#include "level/model/level_save_data.hpp"
#include "level/model/saved_object_type.hpp"
#include "level/model/saved_objects_data_with_key.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/device/data_directory.hpp"

namespace Testing {
namespace {

class LevelScenarioRoomTest : public PlatformTest {};

TEST_F(LevelScenarioRoomTest, ARecordWithTheStockRoomInProgressStartsThePlayerInsideBehindTheClosedGate) {
    TempDir dir;
    Engine::DataDirectory::Set(dir.path());
    Game::Prepare(ContentDir());
    // The record a visit leaves when it ends during the fight.
    auto room = std::make_shared<Level::KillEnemiesRoomSavedData>("shop_01_stock_room");
    room->isInProgress = true;
    Level::SavedObjectsDataWithKey rooms;
    rooms.savedObjectType = Level::SavedObjectType::KillEnemiesRoom;
    rooms.objectsData.push_back(room);
    auto record = std::make_shared<Level::LevelSaveData>();
    record->savedObjectsDataWithKeys.push_back(rooms);
    Persistence::SaveManager::LevelSavings().SetLevelSaveData("shop_01", record);
    // The player only stands still.
    const std::filesystem::path script = dir.path() / "stand_still.txt";
    std::ofstream(script) << "# the player stands still where the level puts it\n";

    const Transcript run =
        CaptureTranscript([&](std::FILE* out) { return Game::RunLevelScenario(1, out, script.string()); });
    const int code = run.code;
    const std::string text = run.text;
    Engine::DataDirectory::Set({});
    EXPECT_EQ(code, 0);
    ExpectGolden("golden/level_scenario_room_seed1.txt", text);
    // The restore starts the room at the first frame: the gate closed at
    // once, the player at the room's point inside.
    EXPECT_NE(text.find("[  61] room shop_01_stock_room started"), std::string::npos);
    EXPECT_NE(text.find("[  62] tweened StockRoom/Gate came to rest at (-3.80, 1.00, 0.00)"), std::string::npos);
    EXPECT_NE(text.find("[ 120] player at (9.50, 0.00, 12.50)"), std::string::npos);
    EXPECT_NE(text.find("room shop_01_stock_room completed"), std::string::npos);
}

}  // namespace
}  // namespace Testing
