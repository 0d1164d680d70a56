// The player storage's answers to the start-up save fixes: whether any
// storage holds a key, adding one item, the accessory keys, and taking every
// accessory out of the containers (saving those that changed).
#include "app/game_version_fix_services.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "inventory/containers/player_save_backpack.hpp"
#include "inventory/containers_fixture.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"

namespace {

using Inventory::PlayerStorageController;
using Inventory::StorageType;

class GameVersionFixServicesTest : public Testing::ContainersTest {
protected:
    void SetUp() override {
        ContainersTest::SetUp();
        SetStorageSizes(5, 5);
        PlayerStorageController::Initialize();
    }
    // Constructed with the fixture, before SetUp initializes the storages, so its constructor must
    // not need them.
    Game::GameVersionFixServices services_;
};

TEST_F(GameVersionFixServicesTest, ContainsAddsAndKnowsTheAccessories) {
    // The wood lies only in the VIP storage, so a positive answer shows that the search goes
    // beyond the pockets.
    Fill(*PlayerStorageController::VipStorageBackpack(), "wood:2");
    EXPECT_TRUE(services_.PlayerStorageContains(KeyOf("wood")));
    EXPECT_FALSE(services_.PlayerStorageContains(KeyOf("kit")));
    EXPECT_TRUE(services_.TryAddItemToPlayerStorage(KeyOf("kit")));
    EXPECT_EQ(Describe(*PlayerStorageController::PocketBackpack()), "kit:1");
    EXPECT_FALSE(services_.TryAddItemToPlayerStorage("nobody_knows"));
    // The pockets are now full of vests. The base storage still has a free slot, but the kit is
    // refused: adding an item does not fall back to another container.
    Fill(*PlayerStorageController::PocketBackpack(), "vest vest vest vest");
    EXPECT_FALSE(services_.TryAddItemToPlayerStorage(KeyOf("kit"))) << "no room";
    EXPECT_TRUE(services_.IsAccessoryClothing(KeyOf("glasses")));
    // Being worn is not enough: a hat and a vest are clothing too, but only the glasses count as
    // an accessory.
    EXPECT_FALSE(services_.IsAccessoryClothing(KeyOf("hat")));
    EXPECT_FALSE(services_.IsAccessoryClothing(KeyOf("vest")));
}

TEST_F(GameVersionFixServicesTest, EveryAccessoryPieceLeavesTheContainersWhichAreSaved) {
    auto extra = std::make_shared<Inventory::PlayerSaveBackpack>(
        "extra_bag", Inventory::BackpackInfo(2, false), Inventory::BackpackType::ExtraBag, StorageType::Player);
    // Connected so that the removal reaches it; the bag is no part of the storages that Initialize
    // sets up.
    PlayerStorageController::ConnectContainer(extra, false);
    Fill(*PlayerStorageController::PocketBackpack(), "glasses wood:3 glasses");
    Fill(*extra, "glasses:2");
    Fill(*PlayerStorageController::StorageBackpack(), "hat");
    Fill(*PlayerStorageController::VipStorageBackpack(), "glasses");
    std::vector<std::string> removed;
    services_.RemoveAccessories([&](const std::string& key) { removed.push_back(NameOf(key)); });
    // The callback runs once per piece, not per stack: two single glasses in the pockets, a stack
    // of two in the extra bag and one in the VIP storage make five.
    EXPECT_EQ(removed, (std::vector<std::string>(5, "glasses")));
    EXPECT_EQ(Describe(*PlayerStorageController::PocketBackpack()), "wood:3");
    EXPECT_TRUE(extra->IsEmpty());
    EXPECT_EQ(Describe(*PlayerStorageController::StorageBackpack()), "hat:1");
    EXPECT_TRUE(PlayerStorageController::VipStorageBackpack()->IsEmpty());
    using Persistence::CustomPrefs;
    using Persistence::StorageSavings;
    // Looks for the remaining wood inside the saved text, so the check does not depend on the
    // exact save format.
    EXPECT_NE(CustomPrefs::GetString(StorageSavings::BackpackItemsKey("backpack_pockets")).find("collectable_wood"),
              std::string::npos);
    EXPECT_TRUE(CustomPrefs::HasKey(StorageSavings::BackpackItemsKey("extra_bag")));
    // The hat stayed, so this container did not change. The missing key also shows that filling a
    // container does not save it by itself.
    EXPECT_FALSE(CustomPrefs::HasKey(StorageSavings::BackpackItemsKey("player_base_storage_backpack")))
        << "unchanged: not written";
}

}  // namespace
