// The level scenario's story packs run: a player who comes back to shop_01
// with a backpack lost there and the shop's record of an earlier visit,
// under the remote story pack entries of the data folder's override file.
// The entry active for the current mission switches its pack and the
// counter box's contents, and wipes the shop's record once; the lost
// backpack is there with its stacks. A second run on the same data folder,
// with the shop's record stored again, keeps that record. Both runs
// against the golden transcript.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game.hpp"
#include "app/item_services.hpp"
#include "app/level_scenario.hpp"
#include "fixtures/golden.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "fixtures/transcript.hpp"
#include "inventory/model/items_factory.hpp"
#include "inventory/model/player_death_info.hpp"
#include "level_objects/model/story_packs_savings.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "platform/device/data_directory.hpp"

namespace Testing {
namespace {

// shop_01's record of a visit: crate_1 opened and emptied.
constexpr const char* kVisit =
    R"({"savedObjectsDataWithKeys":[{"savedObjectType":1,"objectsData":[{"type":"Level.LootingObjectSavedData",)"
    R"("data":{"key":"shop_01_crate_1","storedItems":[],"canShowBubbleText":false,"isOpenedOnce":true,)"
    R"("unlockedConnectedLockedObjectsIndexes":""}}]}],"craftedQuestItems":[],"isAfterRevive":false,)"
    R"("deathPosition":{"x":-4,"y":0,"z":1},"shouldUsePlayerPosition":false,"playerPosition":{"x":0,"y":0,"z":0},)"
    R"("checkPointSaveKey":"","subLevelSaveDatas":[],"movedToVipItems":[],"isLevelFinished":false})";

class LevelScenarioStoryPacksTest : public PlatformTest {
protected:
    static std::string Run() {
        const Transcript run = CaptureTranscript(
            [](std::FILE* out) { return Game::RunLevelScenario(1, out, {}, Game::LevelScenarioRoute::StoryPacks); });
        const int code = run.code;
        std::string text = run.text;
        EXPECT_EQ(code, 0);
        return text;
    }
};

TEST_F(LevelScenarioStoryPacksTest, TheCurrentEntrySwitchesItsPackAndWipesTheShopOnceKeepingTheLostBackpack) {
    TempDir dir;
    std::filesystem::copy_file(FixturesDir() / "level_story_packs" / "nuvokit_remote_config.json",
                               dir.path() / "nuvokit_remote_config.json");
    Engine::DataDirectory::Set(dir.path());
    Game::Prepare(ContentDir());
    Inventory::ItemsFactory::InitializeStores(Game::AllItemsStores());
    const std::string record = Persistence::LevelSavings::LevelSaveDataKey("shop_01");
    Persistence::CustomPrefs::SetString(record, kVisit);
    Core::PlayerDeathInfo death;
    death.deathLevelKey = "shop_01";
    death.position = {-4.0f, 0.0f, 1.0f};
    death.backpackItems = {Inventory::ItemsFactory::CreateBackPackItem("collectable_scrap", 3, "", false),
                           Inventory::ItemsFactory::CreateBackPackItem("medicine_bandage", 1, "", false)};
    Persistence::SaveManager::LevelSavings().SetPlayerDeathInfo(death);

    const std::string first = Run();
    Persistence::CustomPrefs::SetString(record, kVisit);
    const std::string second = Run();
    Engine::DataDirectory::Set({});
    ExpectGolden("golden/level_scenario_story_packs_seed1.txt", first + "---- the second run\n" + second);

    EXPECT_EQ(first.find("not reached"), std::string::npos);
    EXPECT_NE(first.find("  pack shop_01_story_boarded: WindowBoards shown, OpenSign hidden"), std::string::npos);
    EXPECT_NE(first.find("  cleared_story_packs_levels [shop_01_boarded_up]"), std::string::npos);
    EXPECT_NE(first.find("  store shop_01_level_save_data lacks"), std::string::npos) << "wiped";
    EXPECT_NE(first.find("  container shop_01_crate_1: active, holds collectable_scrap x5"), std::string::npos);
    EXPECT_NE(first.find("lost backpack placed at (-4.00, 0.00, 1.00), it holds collectable_scrap x3, "
                         "medicine_bandage x1"),
              std::string::npos);
    EXPECT_NE(second.find("  cleared_story_packs_levels [shop_01_boarded_up]"), std::string::npos);
    EXPECT_NE(second.find("  store shop_01_level_save_data holds"), std::string::npos) << "kept";
    // The quest items of door_1 put the wood the player does not carry back
    // into the first container that holds wood by default (the special
    // chest, beside its own piece); the emptied crate_1 stays empty and the
    // scrap the player took from the backpack stays with the player.
    EXPECT_NE(second.find("  container shop_01_special_chest: active, holds collectable_wood x2,"), std::string::npos);
    EXPECT_NE(second.find("  container shop_01_crate_1: active, holds empty,"), std::string::npos);
    EXPECT_EQ(second.find("lost backpack placed"), std::string::npos) << "taken in the first run";
    EXPECT_EQ(second.find("not reached"), std::string::npos);
}

}  // namespace
}  // namespace Testing
