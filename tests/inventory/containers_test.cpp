// One slot container: the adds and their stack rules, replace and padding,
// swap, the split, both removals, the queries, the re-pack, and its saved
// row (save, load, what does not read).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "containers_fixture.hpp"
#include "inventory/containers/player_save_backpack.hpp"
#include "inventory/model/item_data.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"

namespace {

using Inventory::StorageType;

// Drives one slot container through its public operations and compares the row left behind,
// written in the fixture's short notation, together with the out parameters. Most tests are
// tables: each case builds a container from a starting row, makes one call and checks the row, the
// amount left and the result. Starting rows are filled at a roomy capacity that is then cut down,
// so a case can begin with more slots than the capacity or with stacks above their limit. The
// tests on saved rows compare the stored text itself as well as the items read from it.
class ContainersTest : public Testing::ContainersTest {};

// The add works in two passes, same-key stacks first and then empty or new slots. A stack above
// the limit is cut to it, and its surplus joins the amount to place: with 25 in the stack and 2
// offered, 15 + 2 = 17 want a place, the one free slot takes 10, and the other 7 return to the cut
// stack, which ends at 17. The result is true only when something was offered and all of it found
// a place.
TEST_F(ContainersTest, TheStackAwareAddFillsStacksThenNewSlotsAndNeverHandsBackMoreThanOffered) {
    struct Case {
        const char* what;
        int capacity;
        const char* before;
        const char* item;
        int amount;
        const char* after;
        // What the in-out amount holds after the call. With the stack at 4 and 10 offered to a
        // container over its capacity, 6 go into the stack and 4 are handed back.
        int notAdded;
        bool result;
        StorageType storage = StorageType::Player;
        bool isGrowing = false;
    } cases[] = {
        {"25 of limit 10 into an empty row", 5, "", "wood", 25, "wood:10 wood:10 wood:5", 0, true},
        {"a non-stackable item: one slot per piece", 5, "", "vest", 3, "vest:1 vest:1 vest:1", 0, true},
        {"a same-key stack above the limit is cut and its surplus placed", 5, "wood:15", "wood", 3, "wood:10 wood:8", 0,
         true},
        {"a full row without room in same-key stacks", 2, "vest vest", "wood", 3, "vest:1 vest:1", 3, false},
        {"over capacity: only into existing stacks", 2, "wood:4 vest vest", "wood", 10, "wood:10 vest:1 vest:1", 4,
         false},
        // The surplus of a cut stack that the add cannot place goes back:
        // nothing handed back beyond the 3 offered.
        {"an over-limit stack and no free slot", 2, "wood:15 vest", "wood", 3, "wood:15 vest:1", 3, false},
        {"an over-limit stack and one free slot", 2, "wood:25", "wood", 2, "wood:17 wood:10", 0, true},
        {"the first empty slot first", 4, "vest _ vest", "wood", 3, "vest:1 wood:3 vest:1", 0, true},
        {"a growing container", 0, "", "wood", 25, "wood:10 wood:10 wood:5", 0, true, StorageType::Player, true},
        {"nothing offered", 3, "wood:2", "wood", 0, "wood:2", 0, false},
        {"the VIP table in the VIP storage", 3, "", "wood", 25, "wood:20 wood:5", 0, true, StorageType::VipStorage},
        {"a kind without a limit holds one piece per slot", 3, "", "book", 2, "book:1 book:1", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto backpack = Container(c.capacity, c.before, c.storage, c.isGrowing);
        ItemPtr item = Item(std::string(c.item) + ":" + std::to_string(c.amount));
        // The call overwrites its amount with the rest, so it gets a copy and the table keeps the
        // number offered.
        int amount = c.amount;
        Items added;
        EXPECT_EQ(backpack->TryAddItemWithStackableCheck(item, amount, added), c.result);
        EXPECT_EQ(Describe(*backpack), c.after);
        EXPECT_EQ(amount, c.notAdded);
    }
}

// The add of many items in one walk ends with the slots, the items' own
// amounts and the result that the adds one by one give.
TEST_F(ContainersTest, TheAddOfManyItemsLeavesWhatTheAddsOneByOneLeave) {
    // Each case runs the same items twice, through single adds and through the joint add, so the
    // single add serves as the reference and no expected row is written out.
    struct Case {
        const char* what;
        int capacity;
        const char* before;
        const char* items;
        bool isGrowing = false;
        StorageType storage = StorageType::Player;
    } cases[] = {
        {"a growing container", 0, "", "wood:3 wood:9 pistol wood:15 scrap:4 vest:2 wood:1", true},
        {"stacks and empty slots before", 6, "wood:4 _ vest wood:9 _", "wood:8 wood:5 vest:2 scrap:3"},
        {"the room runs out midway", 3, "", "wood:25 scrap:3 vest wood:4"},
        {"a full row: only the stacks take", 2, "wood:4 vest", "wood:3 wood:5 scrap:2"},
        {"a stack above its limit", 4, "wood:15", "wood:3 wood:2 scrap:1"},
        {"the VIP table", 3, "wood:12", "wood:30 wood:5", false, StorageType::VipStorage},
        {"kinds without a limit", 0, "book", "book:2 kit:7 kit:4 chest:5", true},
        {"amounts of 0 pass", 3, "", "wood:0 vest:0 wood:2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each container needs its own objects: an add changes the amount of an item passed in and
        // may put the object itself into a slot, so a shared list would let the first run alter
        // the second.
        const auto itemsOf = [&] {
            Items items;
            std::istringstream in(c.items);
            std::string token;
            while (in >> token) {
                ItemPtr item = Item(token.substr(0, token.find(':')));
                item->SetAmount(token.find(':') == std::string::npos ? 1
                                                                     : std::stoi(token.substr(token.find(':') + 1)));
                items.push_back(item);
            }
            return items;
        };
        auto oneByOne = Container(c.capacity, c.before, c.storage, c.isGrowing);
        const Items single = itemsOf();
        bool expected = true;
        for (const ItemPtr& item : single) {
            // The single add answers false for an amount of 0, as the table above shows, while the
            // joint add passes over such items. Counting them here would turn the expected result
            // false for a list that fits completely.
            if (item->Amount() < 1) continue;
            int amount = item->Amount();
            Items added;
            // The call stands before the && so that it still runs after an earlier failure. In the
            // case where the room runs out, wood:25 takes all three slots and the scrap and the
            // vest fail, yet wood:4 must still raise the last stack from 5 to 9.
            expected = oneByOne->TryAddItemWithStackableCheck(item, amount, added) && expected;
        }
        auto together = Container(c.capacity, c.before, c.storage, c.isGrowing);
        const Items many = itemsOf();
        EXPECT_EQ(together->TryAddItemsWithStackableCheck(many), expected);
        EXPECT_EQ(Describe(*together), Describe(*oneByOne));
        // The rows alone would not show a difference in what is left in the caller's objects, so
        // their amounts are compared too.
        EXPECT_EQ(Describe(many), Describe(single)) << "the items passed in";
    }

    // One object twice, and an object the container holds: each add of a
    // held object places a fresh copy, so no object lies in two slots.
    auto backpack = Container(0, "vest", StorageType::Player, true);
    const ItemPtr held = backpack->AllSaveItems()[0].BackpackItem();
    const ItemPtr pistol = Item("pistol");
    // The pistol is in no slot at its first turn and goes in as the object itself. At its second
    // turn the container already holds it, so the list has to be checked against slots filled
    // during the same call, not only against those from before.
    ASSERT_TRUE(backpack->TryAddItemsWithStackableCheck({pistol, pistol, held}));
    EXPECT_EQ(Describe(*backpack), "vest:1 pistol:1 pistol:1 vest:1");
    EXPECT_EQ(backpack->AllSaveItems()[1].BackpackItem(), pistol);
    EXPECT_NE(backpack->AllSaveItems()[2].BackpackItem(), pistol);
    EXPECT_NE(backpack->AllSaveItems()[3].BackpackItem(), held);
}

// Which object ends up in a slot matters to callers that keep a pointer to it. For a stackable
// item the slots hold copies, so changing the passed object later does not change the row; for a
// non-stackable one the first slot is the passed object.
TEST_F(ContainersTest, AStackableItemIsPlacedAsCopiesAndANonStackableOneAsItselfThenFreshCopies) {
    auto backpack = Container(5);
    ItemPtr wood = Item("wood:25");
    int amount = 25;
    Items added;
    ASSERT_TRUE(backpack->TryAddItemWithStackableCheck(wood, amount, added));
    EXPECT_EQ(Describe(added), "wood:10 wood:10 wood:5");
    EXPECT_EQ(wood->Amount(), 10) << "the item passed in keeps the first chunk";
    int index = 0;
    // The lookup goes by object and not by key: three stacks of this key lie in the row, but none
    // of them is the object passed in.
    EXPECT_FALSE(backpack->Contain(*wood, index));

    auto bags = Container(5);
    ItemPtr bag = Item("bag:3");
    amount = 3;
    // The list still holds the three wood stacks of the first add. The bag at index 0 afterwards
    // shows that an add starts the list anew instead of appending to it.
    ASSERT_TRUE(bags->TryAddItemWithStackableCheck(bag, amount, added));
    EXPECT_EQ(Describe(*bags), "bag:1 bag:1 bag:1");
    EXPECT_EQ(added.at(0), bag) << "the first piece is the object itself";
    EXPECT_NE(added.at(1), bag);
    EXPECT_NE(added.at(1), added.at(2));
}

// An add normally writes the first chunk into the object passed in. Were that done to an object in
// a slot, the held stack of 10 would drop to 3 and 7 pieces would be lost, so a held object is
// copied before anything is changed.
TEST_F(ContainersTest, AnAddThatMeetsAnObjectTheContainerHoldsPlacesAFreshCopy) {
    auto backpack = Container(4, "wood:10 vest");
    const ItemPtr wood = backpack->AllSaveItems()[0].BackpackItem();
    const ItemPtr vest = backpack->AllSaveItems()[1].BackpackItem();
    int amount = 3;
    Items added;
    // The held stack is already at its limit of 10, so all 3 pieces need a new slot and none can
    // be hidden by a top-up.
    ASSERT_TRUE(backpack->TryAddItemWithStackableCheck(wood, amount, added));
    EXPECT_EQ(Describe(*backpack), "wood:10 vest:1 wood:3") << "the held stack keeps its 10";
    ASSERT_TRUE(backpack->TryAddItemWithoutStackableCheck(vest));
    EXPECT_EQ(Describe(*backpack), "wood:10 vest:1 wood:3 vest:1");
    EXPECT_NE(backpack->AllSaveItems()[3].BackpackItem(), vest);
}

// This add never opens a slot, so the surplus of a stack above the limit can only move into
// another stack of the key. With 15 and 3 in the row and 2 offered, the first is cut to 10 and 5 +
// 2 = 7 fill the second up to 10; only the second is listed, because the first gave pieces away.
// With no second stack the 15 stay and the 2 come back.
TEST_F(ContainersTest, TheTopUpFillsEverySameKeyStackAndListsOnlyTheStacksThatReceived) {
    struct Case {
        const char* what;
        const char* before;
        const char* item;
        int amount;
        const char* after;
        int left;
        bool result;
        const char* listed;
    } cases[] = {
        {"two stacks", "wood:8 vest wood:3", "wood", 5, "wood:10 vest:1 wood:6", 0, true, "wood:10 wood:6"},
        {"a full stack is not listed", "wood:10 wood:4", "wood", 2, "wood:10 wood:6", 0, true, "wood:6"},
        {"a stack above the limit feeds a later one", "wood:15 wood:3", "wood", 2, "wood:10 wood:10", 0, true,
         "wood:10"},
        {"a stack above the limit and nowhere to go", "wood:15", "wood", 2, "wood:15", 2, false, ""},
        {"a non-stackable item", "vest", "vest", 1, "vest:1", 1, false, ""},
        {"no stack of the key", "scrap:2", "wood", 2, "scrap:2", 2, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto backpack = Container(5, c.before);
        int amount = c.amount;
        Items listed;
        // The item is made with an amount of 1 whatever the case offers, so the number placed must
        // come from the amount argument and the item serves for its key.
        EXPECT_EQ(backpack->TryAddItemOnlyInStackable(Item(std::string(c.item) + ":1"), amount, listed), c.result);
        EXPECT_EQ(Describe(*backpack), c.after);
        EXPECT_EQ(amount, c.left);
        EXPECT_EQ(Describe(listed), c.listed);
    }
}

// Here the caller names the stack by its object, the amount goes in by value, and the rest comes
// out through its own parameter. Unlike the adds over the whole row, this one does not cut a stack
// above the limit, since no other slot is considered for the surplus.
TEST_F(ContainersTest, TopUpOfOneGivenStack) {
    struct Case {
        const char* what;
        const char* before;
        int amount;
        const char* after;
        int left;
        bool result;
    } cases[] = {
        {"room for part", "wood:7", 5, "wood:10", 2, true},
        {"room for all", "wood:2", 5, "wood:7", 0, true},
        {"a full stack", "wood:10", 5, "wood:10", 5, false},
        {"a stack above the limit stays as it is", "wood:15", 5, "wood:15", 5, false},
        {"a non-stackable item", "vest", 1, "vest:1", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto backpack = Container(3, c.before);
        // The start value of -1 cannot be a real rest, so it shows that the call writes the rest
        // on failure too, where it equals the full amount offered.
        int left = -1;
        EXPECT_EQ(backpack->TryAddItemInExistedItem(backpack->AllSaveItems()[0].BackpackItem(), c.amount, left),
                  c.result);
        EXPECT_EQ(Describe(*backpack), c.after);
        EXPECT_EQ(left, c.left);
    }
    auto backpack = Container(3, "wood:2");
    int left = -1;
    // The new object has the same key and amount as the one in the slot, which proves that the
    // match is by identity.
    EXPECT_FALSE(backpack->TryAddItemInExistedItem(Item("wood:2"), 3, left)) << "an object in no slot";
    EXPECT_EQ(left, 3);
}

// No stack rule applies here: 14 pieces stay in one slot although the limit is 10, and the object
// is neither split nor merged. An empty slot inside the row is used before the row grows, and when
// neither is possible the row stays as it was.
TEST_F(ContainersTest, TheUnchangedAddPutsTheObjectAsItIsIntoTheFirstFreePlace) {
    auto backpack = Container(3, "vest _");
    ItemPtr wood = Item("wood:14");
    ASSERT_TRUE(backpack->TryAddItemWithoutStackableCheck(wood));
    EXPECT_EQ(Describe(*backpack), "vest:1 wood:14");
    ASSERT_TRUE(backpack->TryAddItemWithoutStackableCheck(Item("kit:2")));
    EXPECT_EQ(Describe(*backpack), "vest:1 wood:14 kit:2");
    EXPECT_FALSE(backpack->TryAddItemWithoutStackableCheck(Item("kit:2"))) << "no free slot";
    EXPECT_EQ(Describe(*backpack), "vest:1 wood:14 kit:2");
}

// The valid indexes run from 0 to the capacity minus one, not to the end of the current row.
// Setting index 3 in a row of one slot first adds empty slots at 1 and 2, so that the position
// asked for is the position used.
TEST_F(ContainersTest, ReplaceSetsOneSlotAndPadsTheRowUpToIt) {
    auto backpack = Container(5, "wood:3");
    ItemPtr replaced;
    ASSERT_TRUE(backpack->TryReplaceItem(Item("vest"), 3, replaced));
    EXPECT_EQ(Describe(*backpack), "wood:3 _ _ vest:1");
    EXPECT_EQ(replaced, nullptr);
    ASSERT_TRUE(backpack->TryReplaceItem(Item("kit:2"), 0, replaced));
    EXPECT_EQ(Describe(*backpack), "kit:2 _ _ vest:1");
    EXPECT_EQ(Describe({replaced}), "wood:3") << "the caller gets the displaced item";
    // Null empties the slot without shortening the row, so the indexes of other slots stay valid
    // and a trailing empty slot remains.
    ASSERT_TRUE(backpack->TryReplaceItem(nullptr, 3, replaced));
    EXPECT_EQ(Describe(*backpack), "kit:2 _ _ _");
    EXPECT_FALSE(backpack->TryReplaceItem(Item("vest"), 5, replaced)) << "at MaxSlotsCount";
    EXPECT_FALSE(backpack->TryReplaceItem(Item("vest"), -1, replaced));
    // An object of the row: at its own slot nothing changes; elsewhere it
    // would lie in two slots.
    const ItemPtr kit = backpack->AllSaveItems()[0].BackpackItem();
    // Putting an object where it already lies succeeds, but reports nothing displaced. Handing the
    // object back as replaced would let a caller store it a second time while it is still in its
    // slot.
    EXPECT_TRUE(backpack->TryReplaceItem(kit, 0, replaced));
    EXPECT_EQ(replaced, nullptr);
    EXPECT_FALSE(backpack->TryReplaceItem(kit, 2, replaced));
    EXPECT_EQ(Describe(*backpack), "kit:2 _ _ _");
}

// The item to move is found by its object, the target by its index. A target past the end of the
// row pads it with empty slots first: moving the only item from 0 to 3 leaves three empty slots
// before it. A refused swap must leave the row without any padding.
TEST_F(ContainersTest, SwapExchangesTwoSlotsAndMovesOntoAnEmptyOne) {
    struct Case {
        const char* what;
        const char* before;
        int from;
        int to;
        bool result;
        const char* after;
    } cases[] = {
        {"two items", "wood:1 vest kit:2", 0, 2, true, "kit:2 vest:1 wood:1"},
        {"onto an empty slot", "wood:1 _ vest", 0, 1, true, "_ wood:1 vest:1"},
        {"past the row's end", "wood:1", 0, 3, true, "_ _ _ wood:1"},
        {"at MaxSlotsCount", "wood:1", 0, 4, false, "wood:1"},
        {"a negative index", "wood:1", 0, -1, false, "wood:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto backpack = Container(4, c.before);
        EXPECT_EQ(backpack->TrySwapItems(*backpack->AllSaveItems()[c.from].BackpackItem(), c.to), c.result);
        EXPECT_EQ(Describe(*backpack), c.after);
    }
    auto backpack = Container(4, "wood:1");
    EXPECT_FALSE(backpack->TrySwapItems(*Item("wood:1"), 0)) << "an object in no slot";
}

// Of 5 pieces 3 stay and 2 form the new stack, which must end up directly behind the old one. An
// empty slot is consumed where there is one, so the row does not grow: with the gap on the left
// the vest and the stack move one place left, with the gap on the right the kit moves one place
// right. Only without a gap does the row get longer.
TEST_F(ContainersTest, TheSplitPutsTheSmallerHalfBehindTheStackTakingUpTheNearestEmptySlot) {
    struct Case {
        const char* what;
        int capacity;
        const char* before;
        int index;
        bool result;
        const char* after;
        const char* outOfSpace;
    } cases[] = {
        {"at the end", 3, "wood:5", 0, true, "wood:3 wood:2", ""},
        {"an empty slot to the left: the entries between close the gap", 4, "_ vest wood:5", 2, true,
         "vest:1 wood:3 wood:2", ""},
        {"an empty slot to the right: the entries between move right", 5, "vest wood:5 kit:1 _ vest", 1, true,
         "vest:1 wood:3 wood:2 kit:1 vest:1", ""},
        {"no empty slot: a new one behind", 4, "vest wood:5 vest", 1, true, "vest:1 wood:3 wood:2 vest:1", ""},
        {"a full row: the part comes back", 3, "wood:5 vest vest", 0, true, "wood:3 vest:1 vest:1", "wood:2"},
        {"a stack of one", 3, "wood:1", 0, false, "wood:1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto backpack = Container(c.capacity, c.before);
        ItemPtr outOfSpace;
        // A full row still counts as a successful split, because the stack has already been
        // reduced from 5 to 3. The caller then owns the part of 2 in the out parameter and has to
        // place it, or those pieces are lost.
        EXPECT_EQ(backpack->DivideItemStack(*backpack->AllSaveItems()[c.index].BackpackItem(), outOfSpace), c.result);
        EXPECT_EQ(Describe(*backpack), c.after);
        EXPECT_EQ(outOfSpace ? Describe({outOfSpace}) : "", c.outOfSpace);
    }
}

// Both removals take an in-out amount that ends as the part not removed. They differ in the
// search: one works on a single given object, the other on every stack of a key.
TEST_F(ContainersTest, RemovalFromAnObjectAndByKey) {
    {
        auto backpack = Container(4, "wood:5 vest kit:2");
        int amount = 3;
        EXPECT_TRUE(backpack->TryRemoveItem(*backpack->AllSaveItems()[0].BackpackItem(), amount));
        EXPECT_EQ(Describe(*backpack), "wood:2 vest:1 kit:2");
        EXPECT_EQ(amount, 0);
        // The pointer keeps the item alive after its slot has let go of it, so its amount can
        // still be read below and it can stand for an object in no slot.
        const ItemPtr wood = backpack->AllSaveItems()[0].BackpackItem();
        amount = 5;
        // The stack holds 2 of the 5 asked for, so it is used up and 3 remain. The last argument
        // keeps the emptied slot in place, which keeps the indexes behind it unchanged.
        EXPECT_TRUE(backpack->TryRemoveItem(*wood, amount, true));
        EXPECT_EQ(Describe(*backpack), "_ vest:1 kit:2") << "the slot stays empty when asked";
        EXPECT_EQ(amount, 3);
        EXPECT_EQ(wood->Amount(), 0);
        amount = 2;
        // Without the flag the emptied slot is taken out of the row. The empty slot at index 0
        // stays, so only the slot just used up is closed and not every gap.
        EXPECT_TRUE(backpack->TryRemoveItem(*backpack->AllSaveItems()[2].BackpackItem(), amount));
        EXPECT_EQ(Describe(*backpack), "_ vest:1") << "else the slots behind close up";
        amount = 1;
        EXPECT_FALSE(backpack->TryRemoveItem(*wood, amount)) << "an object in no slot";
        amount = -4;
        EXPECT_TRUE(backpack->TryRemoveItem(*backpack->AllSaveItems()[1].BackpackItem(), amount));
        EXPECT_EQ(Describe(*backpack), "_ vest:1") << "a negative amount takes nothing";
    }
    // Removal by key starts at the last stack. The case with the vest between the stacks shows it:
    // taking 4 from 3 and 2 uses up the rear stack and leaves 1 in front of the vest, whereas
    // starting at the front would leave the 1 behind it.
    struct Case {
        const char* before;
        int amount;
        const char* after;
        int left;
    } cases[] = {
        {"wood:3 wood:2", 4, "wood:1", 0},
        {"wood:3 vest wood:2 kit:1", 4, "wood:1 vest:1 kit:1", 0},
        {"wood:3 wood:2", 7, "", 2},
        {"vest", 2, "vest:1", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        auto backpack = Container(4, c.before);
        int amount = c.amount;
        backpack->TryRemoveItem("collectable_wood", amount);
        EXPECT_EQ(Describe(*backpack), c.after);
        EXPECT_EQ(amount, c.left);
    }
    auto backpack = Container(5, "wood:3 vest wood:12 _ wood:1");
    // Without an amount every stack of the key goes, and the result is their sum, 3 + 12 + 1 = 16.
    // The slot that was empty before the call is kept.
    EXPECT_EQ(backpack->TryRemoveItem("collectable_wood"), 16);
    EXPECT_EQ(Describe(*backpack), "vest:1 _");
}

TEST_F(ContainersTest, TheCountsAndQueries) {
    auto backpack = Container(3, "wood:3 _ vest wood:4 kit:2");  // over its capacity
    EXPECT_EQ(backpack->NotNullItemsCount(), 4);
    // Free slots are the capacity minus the filled slots, 3 - 4 here, so the number turns negative
    // over the capacity. Code that tests it for being different from zero would take this
    // container for one with room.
    EXPECT_EQ(backpack->FreeSlotsCount(), -1);
    EXPECT_EQ(backpack->MaxSlotsCount(), 3);
    // This counts after merging: the two wood stacks become one entry, which with the vest and the
    // kit makes 3.
    EXPECT_EQ(backpack->NotNullNonCachedItemsCount(), 3);
    EXPECT_FALSE(backpack->IsEmpty());
    EXPECT_EQ(backpack->GetAmount("collectable_wood"), 7);
    // The amount is not reset by the query, so a caller that wants the plain total has to pass 0.
    // For a key that is not in the row it stays as given.
    int amount = 5;
    EXPECT_TRUE(backpack->Contain("collectable_wood", amount));
    EXPECT_EQ(amount, 12) << "the total is added to the amount given";
    amount = 5;
    EXPECT_FALSE(backpack->Contain("collectable_scrap", amount));
    EXPECT_EQ(amount, 5);
    // Merged copies; the slot items are untouched.
    EXPECT_EQ(Describe(backpack->AllItemsNonCached()), "wood:7 vest:1 kit:2");
    EXPECT_EQ(Describe(*backpack), "wood:3 _ vest:1 wood:4 kit:2");
    // The merged list consists of copies, so changing an entry of it does not reach the slots.
    EXPECT_NE(backpack->AllItemsNonCached()[0], backpack->AllSaveItems()[0].BackpackItem());
    std::string visited;
    // The visit goes slot by slot in row order, passes over empty slots and does not merge, so
    // wood comes up twice.
    backpack->VisitAllItems([&](const ItemPtr& item) { visited += NameOf(item->Key()) + " "; });
    EXPECT_EQ(visited, "wood vest wood kit ");

    struct Slot {
        int index;
        bool hasItem;
    } slots[] = {{-1, true}, {0, true}, {1, false}, {4, true}, {5, true}, {99, true}};
    // An index outside the row and the capacity counts as taken, so a search for a free slot
    // cannot end on one. Index 4 lies above the capacity of 3 but inside the row, and is answered
    // from the slot itself.
    for (const Slot& s : slots) EXPECT_EQ(backpack->HasItemAtIndex(s.index), s.hasItem) << s.index;
    // Past the list's end, a free slot up to the capacity.
    auto roomy = Container(5, "wood:3 _ vest");
    const Slot roomySlots[] = {{1, false}, {2, true}, {3, false}, {4, false}, {5, true}};
    for (const Slot& s : roomySlots) EXPECT_EQ(roomy->HasItemAtIndex(s.index), s.hasItem) << s.index;

    auto growing = Container(0, "wood:3", StorageType::Player, true);
    // A growing container reports the largest int as its free slots, so adding anything to that
    // number would overflow. Its slot maximum is the number of slots it has at the moment.
    EXPECT_EQ(growing->FreeSlotsCount(), 2147483647);
    EXPECT_EQ(growing->MaxSlotsCount(), 1);
    EXPECT_TRUE(Container(2)->IsEmpty());
}

// An add is possible if the row has a free place or if a stack of that key has room. In a full row
// wood passes at 9 of 10 and fails at 10, while a vest has no stack to join and needs a slot.
TEST_F(ContainersTest, WhetherAnItemCanBeAddedAStackIsNotFullAndRemovingFreesASlot) {
    struct Case {
        const char* what;
        int capacity;
        const char* row;
        const char* key;
        bool canAdd;
    } cases[] = {
        {"a row shorter than the capacity", 3, "vest vest", "vest", true},
        {"an empty slot inside the row", 2, "vest _", "vest", true},
        {"a not-full stack of the key", 2, "vest wood:9", "wood", true},
        {"a full stack of the key", 2, "vest wood:10", "wood", false},
        {"a non-stackable key in a full row", 2, "vest vest", "vest", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Container(c.capacity, c.row)->CanAddItem(KeyOf(c.key)), c.canAdd);
    }
    auto backpack = Container(3, "wood:10 wood:4");
    ItemPtr notFull;
    // The search skips the full stack at index 0 and hands out the slot's own object, not a copy.
    // When nothing is found the out parameter is set to null, so a result of an earlier search
    // does not linger.
    EXPECT_TRUE(backpack->HasNotFullStack("collectable_wood", notFull));
    EXPECT_EQ(notFull, backpack->AllSaveItems()[1].BackpackItem());
    EXPECT_FALSE(backpack->HasNotFullStack("collectable_scrap", notFull));
    EXPECT_EQ(notFull, nullptr);

    using Inventory::ItemData;
    const auto data = [](const char* key, int amount) {
        return ItemData(key, amount, Inventory::BackpackItemType::None, false, "");
    };
    // The 9 are compared with the 10 in the first stack of the key. They would cover the 4 in the
    // second stack, but that one is not consulted.
    EXPECT_FALSE(backpack->IsRemovingItemsWillFreeSlot({data("collectable_wood", 9)})) << "the first stack decides";
    // One entry that uses up its stack is enough, and a key the row does not hold adds nothing
    // either way.
    EXPECT_TRUE(backpack->IsRemovingItemsWillFreeSlot({data("collectable_scrap", 1), data("collectable_wood", 10)}));
    EXPECT_FALSE(backpack->IsRemovingItemsWillFreeSlot({data("collectable_scrap", 1)}));
}

// With 4 items and room for 2, items leave from the end of the row, so the excess lists the scrap
// before the kit. The gap at index 1 closes, which lets the vest stay within the two slots.
TEST_F(ContainersTest, FittingToAShrunkCapacityMovesTheLastItemsOut) {
    auto backpack = Container(2, "wood:1 _ vest kit:2 scrap:3");
    Items excess;
    backpack->FixItemsCountBySize(excess);
    EXPECT_EQ(Describe(*backpack), "wood:1 vest:1");
    EXPECT_EQ(Describe(excess), "scrap:3 kit:2");
    // A call that moves nothing out empties the list it is given, so the items of an earlier call
    // have to be taken from it before the next one.
    backpack->FixItemsCountBySize(excess);
    EXPECT_TRUE(excess.empty());
}

// Combining rebuilds the row from its items, joining stacks up to the limit in the order of their
// first appearance.
TEST_F(ContainersTest, CombiningMergesStacksClosesGapsAndKeepsWhatNoLongerFits) {
    auto backpack = Container(4, "wood:3 _ vest wood:4 kit:1");
    backpack->CombineSameItems();
    EXPECT_EQ(Describe(*backpack), "wood:7 vest:1 kit:1");
    // More than the capacity holds: the rest stays, after the rest.
    auto over = Container(2, "wood:8 vest wood:8 vest");
    // The 16 wood make stacks of 10 and 6, and with the two vests four slots are needed where the
    // capacity is 2. The 10 and the first vest fill it; the 6 and the second vest are kept behind
    // them rather than dropped, so the row may stay longer than the capacity.
    over->CombineSameItems();
    EXPECT_EQ(Describe(*over), "wood:10 vest:1 wood:6 vest:1");
    EXPECT_EQ(over->GetAmount("collectable_wood"), 16);
}

// A clone is a second handle on the same slots and not a snapshot: what is added or resized
// through one shows through the other. Code that needs the old state for a comparison or an undo
// has to copy the items itself.
TEST_F(ContainersTest, ACloneSharesTheSlotsAndTheCapacity) {
    auto backpack = Container(3, "wood:3");
    auto clone = backpack->Clone();
    clone->TryAddItemWithoutStackableCheck(Item("vest"));
    clone->Resize(5);
    EXPECT_EQ(Describe(*backpack), "wood:3 vest:1");
    EXPECT_EQ(backpack->MaxSlotsCount(), 5);
}

// Adds direct access to the stored text, so a test can check exactly what a save wrote and can
// plant rows that no container would write itself.
class ContainerSavesTest : public Testing::ContainersTest {
protected:
    static std::string Row(const std::string& key) {
        return Persistence::CustomPrefs::GetString(Persistence::StorageSavings::BackpackItemsKey(key));
    }
    static void SetRow(const std::string& key, const std::string& text) {
        Persistence::CustomPrefs::SetString(Persistence::StorageSavings::BackpackItemsKey(key), text);
    }
};

TEST_F(ContainerSavesTest, TheRowHoldsEverySlotAndLoadsBackWithTheEmptySlotsClosedUp) {
    // A container with a key reads its row while it is constructed. This one therefore has to be
    // saved before the second one is built under the same key.
    Inventory::PlayerSaveBackpack backpack("test_", Inventory::BackpackInfo(4, false), Inventory::BackpackType::Pocket,
                                           StorageType::Player);
    Fill(backpack, "wood:3 _ vest");
    backpack.Save();
    // The exact text matters because existing saves must stay readable: the type name selects the
    // item class, and the item's own fields are a JSON text inside a JSON string. An empty slot is
    // written as an entry with both fields blank, and loading drops it, so item positions may
    // change between saving and loading.
    EXPECT_EQ(
        Row("test_"),
        R"([{"itemTypeName":"TypesAndSettings.Item.BackpackCollectableItem",)"
        R"("itemJson":"{\"key\":\"collectable_wood\",\"amount\":3,\"additionalSaveData\":\"\",\"isCrafted\":false}"},)"
        R"({"itemTypeName":"","itemJson":""},)"
        R"({"itemTypeName":"Character.Inventory.BackpackArmorItem",)"
        R"("itemJson":"{\"key\":\"armor_vest\",\"amount\":1,\"additionalSaveData\":\"\",\"isCrafted\":false,)"
        R"(\"currentArmorAmount\":0,\"isInitialized\":false}"}])");
    Inventory::PlayerSaveBackpack loaded("test_", Inventory::BackpackInfo(4, false), Inventory::BackpackType::Pocket,
                                         StorageType::Player);
    EXPECT_EQ(Describe(loaded), "wood:3 vest:1");
    EXPECT_EQ(loaded.BackpackType(), Inventory::BackpackType::Pocket);
    // Loaded items are not compared with the capacity.
    Inventory::SimpleBackpack small("test_", Inventory::BackpackInfo(1, false));
    EXPECT_EQ(Describe(small), "wood:3 vest:1");
    // A container without a key is never written.
    Inventory::SimpleBackpack unsaved(Inventory::BackpackInfo(2, false));
    Fill(unsaved, "wood:1");
    unsaved.Save();
    EXPECT_EQ(Row(""), "");
    EXPECT_TRUE(Logs().empty());
}

TEST_F(ContainerSavesTest, AnEntryThatRebuildsToNoItemIsKeptAndWrittenBackAfterTheSlots) {
    // Three entries that give no item for different reasons: the first names a rocket type, the
    // second has item JSON that breaks off, and the third has an amount of 0.
    const std::string rocket =
        R"({"itemTypeName":"Character.Inventory.BackpackRocketItem","itemJson":"{\"key\":\"r\"}"})";
    const std::string broken = R"({"itemTypeName":"Character.Inventory.BackpackArmorItem","itemJson":"{\"key\":"})";
    const std::string empty = R"({"itemTypeName":"Character.Inventory.BackpackArmorItem",)"
                              R"("itemJson":"{\"key\":\"armor_vest\",\"amount\":0}"})";
    // This entry spells out every field that a save writes. The item is rebuilt and written anew
    // from its object, so with a field left out the text after the save would differ from the one
    // planted.
    const std::string wood = R"({"itemTypeName":"TypesAndSettings.Item.BackpackCollectableItem",)"
                             R"("itemJson":"{\"key\":\"collectable_wood\",\"amount\":3,\"additionalSaveData\":\"\",)"
                             R"(\"isCrafted\":false}"})";
    SetRow("test_", "[" + rocket + "," + wood + "," + broken + "," + empty + "]");
    Inventory::SimpleBackpack backpack("test_", Inventory::BackpackInfo(4, false));
    EXPECT_EQ(Describe(backpack), "wood:3");
    EXPECT_EQ(backpack.UnreadableSavedItems().size(), 3u);
    EXPECT_EQ(CountLogsContaining("The container test_ keeps 3 saved slot(s)"), 1);
    // A new item shows the order of the parts: the slots are written first, wood and then kit, and
    // the three kept entries follow in their old order with their text unchanged.
    backpack.TryAddItemWithoutStackableCheck(Item("kit:2"));
    backpack.Save();
    const std::string kit = R"({"itemTypeName":"Character.Inventory.BackpackFirstAidItem",)"
                            R"("itemJson":"{\"key\":\"medicine_bandage\",\"amount\":2,\"additionalSaveData\":\"\",)"
                            R"(\"isCrafted\":false}"})";
    EXPECT_EQ(Row("test_"), "[" + wood + "," + kit + "," + rocket + "," + broken + "," + empty + "]");
}

TEST_F(ContainerSavesTest, ARowThatDoesNotReadGivesAnEmptyContainerAndOneErrorLineAndIsKeptAsSaved) {
    const std::string wood = R"({"itemTypeName":"TypesAndSettings.Item.BackpackCollectableItem",)"
                             R"("itemJson":"{\"key\":\"collectable_wood\",\"amount\":3}"})";
    // The texts are cut-off JSON, an object and a number where a list is expected, control
    // characters, and a list with a stray comma. The last one contains two good items, yet the row
    // is refused as a whole and none of them is loaded.
    for (const std::string& text : {std::string("[{\"itemTypeName\":"), std::string("{\"a\":1}"), std::string("7"),
                                    std::string("\x01\x02"), "[" + wood + ",," + wood + "]" /* a stray comma */}) {
        SCOPED_TRACE(text);
        SetRow("test_", text);
        // Each pass has to log its own single error, so the lines of the pass before are removed
        // first.
        ClearLogs();
        Inventory::SimpleBackpack backpack("test_", Inventory::BackpackInfo(4, false));
        EXPECT_TRUE(backpack.IsEmpty());
        EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
        // Its saves leave the row as it was saved.
        backpack.Save();
        // Even an item added later does not make the container write over the text. The kit lives
        // only in memory, which is the price of keeping a row that might still be recovered.
        backpack.TryAddItemWithoutStackableCheck(Item("kit:2"));
        backpack.Save();
        EXPECT_EQ(Row("test_"), text);
        // The count has not risen since the load, so neither the saves nor the add repeat the
        // error.
        EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    }
}

// Here the entries do rebuild into items, but their keys are missing from the store of their kind.
// Such items stay in the slots, unlike entries that give no item, and one line sums them up.
TEST_F(ContainerSavesTest, AnItemOfAKeyNoStoreHoldsIsKeptWithOneErrorLineNamingTheKeys) {
    auto slot = [](const char* type, const char* key) {
        return std::string(R"({"itemTypeName":")") + type + R"(","itemJson":"{\"key\":\")" + key +
               R"(\",\"amount\":2}"})";
    };
    const char* collectable = "TypesAndSettings.Item.BackpackCollectableItem";
    // Four entries with two unknown keys: the missing collectable appears twice and is counted
    // once, and the wood key is looked up in the armour store because of its type name, although
    // the collectable store knows it.
    SetRow("test_", "[" + slot(collectable, "collectable_wood") + "," + slot(collectable, "collectable_gone") + "," +
                        slot(collectable, "collectable_gone") + "," +
                        slot("Character.Inventory.BackpackArmorItem", "collectable_wood") + "]");
    Inventory::SimpleBackpack backpack("test_", Inventory::BackpackInfo(4, false));
    EXPECT_EQ(backpack.NotNullItemsCount(), 4) << "every item is kept";
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    EXPECT_EQ(CountLogsContaining("The container test_ keeps saved items of 2 key(s) that no item store holds: "
                                  "collectable_gone, collectable_wood"),
              1)
        << "the wood as armour is unknown to the armour store";
}

}  // namespace
