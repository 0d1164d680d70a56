// The player's storages shown as chests: a chest shows the storage's own
// slots and follows a storage made again at start-up; a chest of another
// storage type stays empty with one error line.
#include "level_objects/player_storage_chest.hpp"

#include <gtest/gtest.h>

#include "platform/object/game_object.hpp"
#include "player_storage_fixture.hpp"

namespace {

using Inventory::StorageType;
using LevelObjects::PlayerStorageChest;

class PlayerStorageChestTest : public Testing::PlayerStorageTest {
protected:
    static PlayerStorageChest& MakeChest(StorageType type) {
        auto* chest = Engine::GameObject::Create("chest")->AddComponent<PlayerStorageChest>();
        chest->storageType = type;
        return *chest;
    }
};

TEST_F(PlayerStorageChestTest, AChestShowsItsStorageAndTakesFromIt) {
    FillStorages("scrap:1", "wood:4 kit", "book");
    PlayerStorageChest& base = MakeChest(StorageType::BaseStorage);
    PlayerStorageChest& vip = MakeChest(StorageType::VipStorage);

    EXPECT_EQ(Describe(base.GetItems()), "wood:4 kit:1");
    EXPECT_EQ(Describe(vip.GetItems()), "book:1");
    EXPECT_EQ(base.MaxChestSlots(), 5);
    base.RemoveItem(base.GetItems()[0], 3, "chest", true);
    EXPECT_EQ(Places(), "scrap:1 | wood:1 kit:1 | book:1");

    // The storages made again (a new start-up sequence): the chest follows.
    Storage::Initialize();
    FillStorages("", "scrap:2");
    EXPECT_EQ(Describe(base.GetItems()), "scrap:2");
}

TEST_F(PlayerStorageChestTest, AChestOfAnotherStorageTypeIsEmptyWithOneErrorLine) {
    PlayerStorageChest& chest = MakeChest(StorageType::Player);
    ClearLogs();
    EXPECT_TRUE(chest.IsEmpty());
    EXPECT_EQ(chest.MaxChestSlots(), 0);
    EXPECT_FALSE(chest.CanAddItem(*Item("wood")));
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
}

}  // namespace
