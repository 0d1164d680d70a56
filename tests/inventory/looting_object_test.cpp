// A looting object's own operations on its container: each one that changes
// the contents tells the object (a lost backpack rewrites its death record
// on it), and none loses pieces.
#include "level_objects/looting/looting_object.hpp"

#include <gtest/gtest.h>

#include "containers_fixture.hpp"
#include "platform/object/game_object.hpp"

namespace {

using LevelObjects::LootingObject;

// ItemsChanged is the hook the base class calls after a change to the contents. The override only
// counts the calls, so a test can tell a change that was reported from a request that was refused.
class CountingLootingObject : public LootingObject {
public:
    int changes = 0;

protected:
    void ItemsChanged() override { ++changes; }
};

class LootingObjectTest : public Testing::ContainersTest {
protected:
    // The slot limit is set before the first addition, so the row is placed under the limit the
    // test works with. Each token goes in through TryAddItem, and a token that does not fit fails
    // the test under its own name.
    CountingLootingObject& MakeChest(const std::string& row, int slots = 3) {
        auto* chest = Engine::GameObject::Create("chest")->AddComponent<CountingLootingObject>();
        chest->maxChestSlots = slots;
        std::istringstream in(row);
        std::string token;
        int notAdded = 0;
        Items added;
        while (in >> token) EXPECT_TRUE(chest->TryAddItem(Item(token), notAdded, added, "", false)) << token;
        // Filling the chest reports changes too; starting again from zero leaves only the test's
        // own operations in the count.
        chest->changes = 0;
        return *chest;
    }
    static ItemPtr At(const LootingObject& chest, int index) { return chest.GetItems().at(index); }
};

TEST_F(LootingObjectTest, DivideCombineSwapReplaceAndCloseUpKeepEveryPiece) {
    CountingLootingObject& chest = MakeChest("wood:5 scrap:1");
    EXPECT_TRUE(chest.CanDivideItem(*At(chest, 0)));
    EXPECT_FALSE(chest.CanDivideItem(*At(chest, 1))) << "a single piece";
    // An odd stack leaves the larger part in its own slot and puts the rest directly behind it: 5
    // becomes 3 and 2. With scrap that fills all three slots.
    chest.DivideItem(*At(chest, 0));
    EXPECT_EQ(Describe(chest.GetItems()), "wood:3 wood:2 scrap:1");
    EXPECT_FALSE(chest.CanDivideItem(*At(chest, 0))) << "no room for another slot";
    // The chest is full, so this call must leave the pieces where they are and must not report a
    // change.
    chest.DivideItem(*At(chest, 0));
    EXPECT_EQ(Describe(chest.GetItems()), "wood:3 wood:2 scrap:1");

    chest.CombineSameItems();
    EXPECT_EQ(Describe(chest.GetItems()), "wood:5 scrap:1");
    ASSERT_TRUE(chest.TrySwapItems(*At(chest, 1), 0));
    EXPECT_EQ(Describe(chest.GetItems()), "scrap:1 wood:5");
    const ItemPtr scrap = At(chest, 0);
    // The amount -1 takes the whole stack. The last argument true keeps the emptied slot in place,
    // shown as "_", so wood stays at index 1 until ClearAllEmptySpaces closes the gap.
    chest.RemoveItem(scrap, -1, "chest", true);
    EXPECT_EQ(Describe(chest.GetItems()), "_ wood:5");
    chest.ClearAllEmptySpaces();
    EXPECT_EQ(Describe(chest.GetItems()), "wood:5");
    int notAdded = 0;
    Items added;
    ASSERT_TRUE(chest.TryAddItem(Item("scrap"), notAdded, added, "", false));

    ItemPtr replaced;
    // The kit takes over index 1, and the stack that was there comes back through the last
    // argument, so the caller can still place it elsewhere.
    ASSERT_TRUE(chest.TryReplaceItem(Item("kit"), 1, "chest_replace_item", replaced));
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(NameOf(replaced->Key()) + ":" + std::to_string(replaced->Amount()), "scrap:1");
    EXPECT_EQ(Describe(chest.GetItems()), "wood:5 kit:1");

    int left = 0;
    // The top-up goes into the stack at index 0: 5 + 3 = 8, with nothing left over to hand back.
    EXPECT_TRUE(chest.TryAddItemInExistedSlot(At(chest, 0), 3, left, "chest"));
    EXPECT_EQ(At(chest, 0)->Amount(), 8);
    EXPECT_EQ(left, 0);
    // Eight operations took effect, one report each. The refused second division adds none, so a
    // report sent without a change would make this nine.
    EXPECT_EQ(chest.changes, 8) << "divide, combine, swap, remove, close up, add, replace, top-up";
}

}  // namespace
