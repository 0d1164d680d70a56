// The item groups of the backpack-type windows: slot indexes by identity,
// the equipped group's refusals, and a chest group's delete, which runs
// the item's own end.
#include "inventory/windows/items_groups.hpp"

#include <gtest/gtest.h>

#include "backpack_windows_fixture.hpp"

namespace {

using namespace Testing;

class ItemsGroupsTest : public BackpackWindowsTest {};

TEST_F(ItemsGroupsTest, IndexesAreFoundByIdentity) {
    // The group works without its callback as long as only indexes are asked for.
    Inventory::PlayerBackpackItemsGroup group(nullptr);
    const ItemPtr wood = Item("wood:2");
    const ItemPtr twin = Item("wood:2");
    group.UpdateSlots({}, {wood, Item("vest")});
    EXPECT_EQ(group.GetIndexInAllItems(wood.get()), 0);
    EXPECT_EQ(group.GetIndexInAllItems(twin.get()), -1) << "an equal item is another item";
    EXPECT_EQ(group.GetIndexOfEmptySlotInAllItems(), 2) << "no empty entry: the next slot";
    // With a null at index 1, that gap is chosen over the next slot after the end, which would be
    // 3.
    group.UpdateAllItems({wood, nullptr, Item("vest")});
    EXPECT_EQ(group.GetIndexOfEmptySlotInAllItems(), 1);
    EXPECT_FALSE(group.HasScrollView());
}

TEST_F(ItemsGroupsTest, TheEquippedGroupMovesNothingByItself) {
    int deletes = 0;
    Inventory::PlayerEquipmentsItemsGroup group([&](const ItemPtr&, const std::string&) { ++deletes; }, nullptr);
    const ItemPtr vest = Item("vest");
    int left = 0;
    Items added{vest};
    // The three outputs start with values a refusal has to change: left goes from 0 to the 3
    // pieces offered, added is emptied and replaced is reset to null. Outputs left untouched would
    // fail the checks.
    ItemPtr replaced = vest;
    EXPECT_EQ(group.MaxSlotsCount(), 0);
    EXPECT_FALSE(group.TryAddItemInExisted(vest, 3, left));
    EXPECT_EQ(left, 3);
    EXPECT_FALSE(group.TryAddItem(vest, added));
    EXPECT_TRUE(added.empty());
    EXPECT_FALSE(group.TryReplaceItem(vest, 0, "", replaced));
    EXPECT_EQ(replaced, nullptr);
    EXPECT_FALSE(group.TrySwapItemsInOneStorageType(vest, 1));
    // Deleting is the one operation here that has an effect, and only through the callback given
    // to the constructor.
    group.DeleteItem(vest);
    EXPECT_EQ(deletes, 1);
}

TEST_F(ItemsGroupsTest, AChestDeleteRemovesTheWholeStackAndKeepsTheSlot) {
    LevelObjects::LootingObject& chest = MakeChest("wood:4 scrap:1");
    Inventory::LootingObjectItemsGroup group(&chest, nullptr);
    // All four pieces go, and the underscore in the description is the empty slot, so scrap stays
    // at index 1.
    group.DeleteItem(chest.GetItems().at(0));
    EXPECT_EQ(Describe(chest.GetItems()), "_ scrap:1");
    ItemPtr replaced;
    ASSERT_TRUE(group.TryReplaceItem(Item("vest"), 0, "", replaced));
    EXPECT_EQ(replaced, nullptr);
    ASSERT_TRUE(group.TryReplaceItem(Item("kit:1"), 1, "", replaced));
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(NameOf(replaced->Key()), "scrap") << "the displaced item comes back to the caller";
    // The group must notice that its object is gone. The chest reference dangles from here on and
    // must not be used again.
    Engine::DestroyImmediate(chest.gameObject());
    EXPECT_EQ(group.MaxSlotsCount(), 0) << "a gone object: nothing";
    Items added;
    EXPECT_FALSE(group.TryAddItem(Item("wood:1"), added));
}

}  // namespace
