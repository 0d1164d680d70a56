// Operations over a list of containers: the global slot index, the add
// across containers, the swap across them, the split, and the transfer
// with its simulation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "containers_fixture.hpp"
#include "inventory/model/backpack_list_extension.hpp"

namespace {

using Inventory::IBackpackListExtension;
using List = IBackpackListExtension;

// These tests drive the static list operations over two containers, the pockets and the bag, and
// compare the resulting slots as text. A test calls Make to lay out both rows, runs an operation
// on list_, and reads the outcome through Rows, where "|" separates the containers, and through
// the out-parameters. Global indexes continue from the pockets into the bag, so with the default
// sizes bag slot 0 is global 4. At and the containers' own methods use local indexes instead.
// Several cases depend on which object is passed, not just on its key, so they fetch the stored
// object with At.
class ContainerListsTest : public Testing::ContainersTest {
protected:
    // Pockets of 4 and a bag of 6 holding the rows.
    void Make(const std::string& pockets, const std::string& bag, int pocketSlots = 4, int bagSlots = 6) {
        pockets_ = Container(pocketSlots, pockets);
        bag_ = Container(bagSlots, bag);
        // The list holds raw pointers, and assigning new containers above destroys the previous
        // ones. It must therefore be rebuilt after both assignments, or a second Make in the same
        // test would leave it dangling.
        list_ = {pockets_.get(), bag_.get()};
    }
    std::string Rows() const { return Describe(*pockets_) + " | " + Describe(*bag_); }
    // The index is local to the given container and is not range-checked here. It can address a
    // slot past the capacity, which the swap test relies on.
    ItemPtr At(const Inventory::IBackpack& backpack, int index) const {
        return backpack.AllSaveItems()[index].BackpackItem();
    }

    std::unique_ptr<Inventory::SimpleBackpack> pockets_;
    std::unique_ptr<Inventory::SimpleBackpack> bag_;
    List::Backpacks list_;
};

TEST_F(ContainerListsTest, TheGlobalIndexRunsThroughTheContainersInListOrder) {
    Make("wood:1 _ vest", "_ kit:2");
    struct Case {
        int global;
        Inventory::IBackpack* backpack;
        int local;
        bool hasItem;
    } cases[] = {
        {0, pockets_.get(), 0, true}, {1, pockets_.get(), 1, false},  {3, pockets_.get(), 3, false},
        {4, bag_.get(), 0, false},    {5, bag_.get(), 1, true},       {9, bag_.get(), 5, false},
        {10, nullptr, -1, false},     {-1, pockets_.get(), -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.global);
        // 99 is no expected result, so the check on local also proves that the call wrote it,
        // including the -1 reported when no container matches.
        int local = 99;
        EXPECT_EQ(List::GetBackpackForItemIndex(list_, c.global, local), c.backpack);
        EXPECT_EQ(local, c.local);
        EXPECT_EQ(List::HasItemAtIndex(list_, c.global), c.hasItem);
    }
    EXPECT_EQ(List::GetMaxSlotsCount(list_), 10);
    // Without the flag, each container contributes slots only up to its last item, so positions
    // are not global indexes: the kit comes at position 4 here although its global index is 5.
    // With the flag, each container is padded to its capacity, giving 4 + 6 entries and the kit at
    // position 5.
    EXPECT_EQ(Describe(List::GetStackableItemsNonCached(list_)), "wood:1 _ vest:1 _ kit:2");
    EXPECT_EQ(Describe(List::GetStackableItemsNonCached(list_, true)), "wood:1 _ vest:1 _ _ kit:2 _ _ _ _");
}

// The stack limit for wood in these cases is 10. In the first, wood:12 puts 3 onto the bag's 7 and
// the other 9 into pocket slot 1. In the surplus case, the stack of 14 is cut to 10 and its extra
// 4 joins the offered 3 as wood:7 in the pocket. With no free slot the 14 stays as it is, and just
// the offered 3 come back.
TEST_F(ContainerListsTest, TheListAddFillsEveryStackBeforeItOpensASlot) {
    struct Case {
        const char* what;
        const char* pockets;
        const char* bag;
        const char* item;
        const char* after;
        int notAdded;
        bool result;
        int pocketSlots = 4;
        int bagSlots = 6;
    } cases[] = {
        {"the bag's stack first, then the first free pocket slot", "vest", "wood:7", "wood:12",
         "vest:1 wood:9 | wood:10", 0, true},
        {"new slots in the first container with room, then the next", "vest vest", "", "wood:35",
         "vest:1 vest:1 wood:10 wood:10 | wood:10 wood:5", 0, true},
        {"what fits nowhere comes back", "vest", "vest", "wood:15", "vest:1 wood:10 | vest:1", 5, false, 2, 1},
        {"a stack above the limit elsewhere, no room: nothing more comes back than was offered", "vest", "wood:14",
         "wood:3", "vest:1 | wood:14", 3, false, 1, 1},
        {"a stack above the limit elsewhere, room for its surplus", "", "wood:14", "wood:3", "wood:7 | wood:10", 0,
         true, 1, 1},
        {"non-stackable pieces across the containers", "vest", "", "hat:3", "vest:1 hat:1 | hat:1 hat:1", 0, true, 2,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(c.pockets, c.bag, c.pocketSlots, c.bagSlots);
        const ItemPtr item = Item(c.item);
        // Starting at -1 makes an expected 0 meaningful, since the add has to write it.
        int notAdded = -1;
        Items added;
        EXPECT_EQ(List::TryAddItem(list_, item, notAdded, added), c.result);
        EXPECT_EQ(Rows(), c.after);
        EXPECT_EQ(notAdded, c.notAdded);
    }
}

// A non-stackable item takes one slot per piece, so hat:3 fills the single pocket slot and both
// bag slots. The object passed in goes into the first slot, and the later pieces need objects of
// their own; otherwise a change to one slot would show in another.
TEST_F(ContainerListsTest, OnceAContainerPlacedANonStackableObjectTheNextOneGetsAFreshCopy) {
    Make("", "", 1, 2);
    const ItemPtr hat = Item("hat:3");
    int notAdded = -1;
    Items added;
    ASSERT_TRUE(List::TryAddItem(list_, hat, notAdded, added));
    // This has to be a fatal assertion, because the lines below index three entries.
    ASSERT_EQ(added.size(), 3u);
    EXPECT_EQ(added[0], hat);
    EXPECT_NE(added[1], hat);
    EXPECT_NE(added[2], added[1]);
    EXPECT_EQ(At(*pockets_, 0), hat);
    int index = -1;
    // The bag does hold hats with the same key, so a false result shows that Contain looks for the
    // object itself.
    EXPECT_FALSE(bag_->Contain(*hat, index)) << "the object lies in one slot only";
    // An object the list holds is added as a copy.
    Make("wood:4", "", 2, 2);
    const ItemPtr wood = At(*pockets_, 0);
    // Here the full amount of 4 goes into a new slot, although the existing stack of 4 could have
    // taken it within the limit of 10.
    ASSERT_TRUE(List::TryAddItemWithOutStackableCheck(list_, wood));
    EXPECT_EQ(Rows(), "wood:4 wood:4 | ");
    EXPECT_NE(At(*pockets_, 1), wood);
}

// The targets are global: 7 is bag slot 3, where the kit lies, 5 is the empty bag slot 1, and 10
// is one past the last slot. Swapping with an empty slot leaves a gap at the source, and a refused
// swap changes nothing.
TEST_F(ContainerListsTest, TheSwapAcrossContainersExchangesTheSlots) {
    struct Case {
        const char* what;
        int from;  // global
        int to;
        bool result;
        const char* after;
    } cases[] = {
        {"onto a bag slot holding an item", 0, 7, true, "kit:2 vest:1 | _ _ _ wood:1"},
        {"onto an empty bag slot", 0, 5, true, "_ vest:1 | _ wood:1 _ kit:2"},
        {"within one container", 0, 1, true, "vest:1 wood:1 | _ _ _ kit:2"},
        {"to an index of no container", 0, 10, false, "wood:1 vest:1 | _ _ _ kit:2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make("wood:1 vest", "_ _ _ kit:2");
        // The padded form is needed so that the position in the returned list equals the global
        // index in from.
        const ItemPtr moved = List::GetStackableItemsNonCached(list_, true)[c.from];
        EXPECT_EQ(List::TrySwapItems(list_, *moved, c.to), c.result);
        EXPECT_EQ(Rows(), c.after);
    }
    Make("wood:1", "");
    // The list holds a wood:1 and slot 1 exists, but the swap finds its source by object, so an
    // equal item created separately is refused.
    EXPECT_FALSE(List::TrySwapItems(list_, *Item("wood:1"), 1)) << "an object in no container";
    // A slot past a shrunk capacity cannot take the displaced item back.
    Make("wood:1 vest kit:2", "scrap:1", 2, 2);
    // The pockets have a capacity of 2 but hold three items, so the kit sits at local index 2.
    // Global indexes count capacities, which makes global 2 the bag's first slot. The scrap would
    // have to go back to pocket index 2, beyond the capacity, so the swap is refused.
    EXPECT_FALSE(List::TrySwapItems(list_, *At(*pockets_, 2), 2));
    EXPECT_EQ(Rows(), "wood:1 vest:1 kit:2 | scrap:1");
    EXPECT_TRUE(List::TrySwapItems(list_, *At(*pockets_, 2), 0)) << "within its own container";
    EXPECT_EQ(Rows(), "kit:2 vest:1 wood:1 | scrap:1");
}

TEST_F(ContainerListsTest, TheListReplaceRefusesAnObjectTheListHoldsElsewhere) {
    Make("wood:1 vest", "kit:2");
    ItemPtr replaced;
    // Global 4 is bag slot 0. Accepting the wood there would leave the same object in two slots.
    EXPECT_FALSE(List::TryReplaceItem(list_, At(*pockets_, 0), 4, replaced));
    EXPECT_TRUE(List::TryReplaceItem(list_, At(*pockets_, 0), 0, replaced)) << "its own slot: nothing changes";
    EXPECT_EQ(replaced, nullptr);
    // A new object may take an occupied slot; the kit it displaces is handed back through replaced
    // and is no longer in the list.
    EXPECT_TRUE(List::TryReplaceItem(list_, Item("scrap:3"), 4, replaced));
    EXPECT_EQ(Describe({replaced}), "kit:2");
    EXPECT_EQ(Rows(), "wood:1 vest:1 | scrap:3");
    EXPECT_FALSE(List::TryReplaceItem(list_, Item("scrap:3"), 10, replaced));
}

TEST_F(ContainerListsTest, TheSplitInAFullContainerPutsThePartIntoAnotherOrBackOntoItsStack) {
    Make("wood:5 vest vest vest", "vest");
    // The larger half stays on the stack: 5 becomes 3 and 2. The pockets are full, so the part of
    // 2 goes to the bag's first free slot.
    ASSERT_TRUE(List::DivideItemStack(list_, *At(*pockets_, 0)));
    EXPECT_EQ(Rows(), "wood:3 vest:1 vest:1 vest:1 | vest:1 wood:2");
    Make("wood:5 vest", "vest", 2, 1);
    // When neither container has a slot for the part, it rejoins its stack, which is 5 again as
    // before the call.
    EXPECT_FALSE(List::DivideItemStack(list_, *At(*pockets_, 0))) << "no room anywhere";
    EXPECT_EQ(Rows(), "wood:5 vest:1 | vest:1");
    EXPECT_FALSE(List::DivideItemStack(list_, *Item("wood:4")));
}

TEST_F(ContainerListsTest, RemovalsCountsAndChecksOverTheList) {
    Make("wood:3 vest", "wood:4 kit:2");
    int amount = 0;
    // This call matches by key, unlike the object-based ones: a separate wood item counts 3 in the
    // pockets and 4 in the bag.
    List::ContainItem(list_, *Item("wood"), amount);
    EXPECT_EQ(amount, 7);
    amount = 5;
    // The pockets give up 3 and the bag the remaining 2. The emptied pocket slot is closed up, so
    // the vest moves to the front with no gap before it.
    List::TryRemoveItem(list_, "collectable_wood", amount);
    EXPECT_EQ(Rows(), "vest:1 | wood:2 kit:2") << "each container from its last slot, in list order";
    amount = 1;
    EXPECT_TRUE(List::TryRemoveItem(list_, *At(*bag_, 1), amount, true));
    EXPECT_EQ(Rows(), "vest:1 | wood:2 kit:1");
    EXPECT_FALSE(List::TryRemoveItem(list_, *Item("kit"), amount));
    int left = -1;
    // The bag's stack holds 2 and takes 8 more to reach the limit of 10, so 12 of the offered 20
    // are left over.
    EXPECT_TRUE(List::TryAddItemOnExistedItem(list_, At(*bag_, 0), 20, left));
    EXPECT_EQ(left, 12);
    EXPECT_TRUE(List::AnyFreeSlots(list_));
    EXPECT_TRUE(List::CanAddItem(list_, "armor_vest"));
    List::ClearItems(list_);
    EXPECT_EQ(Rows(), " | ");
    Make("vest", "vest", 1, 1);
    EXPECT_FALSE(List::AnyFreeSlots(list_));
    EXPECT_FALSE(List::CanAddItem(list_, *Item("vest")));
}

// A target's stacks are counted together with the incoming pieces of the same key. 4 + 6 wood fill
// one slot, 4 + 7 need two, and 25 need three (10, 10 and 5). In the roomy case, wood, vest and
// kit take 3 of 5 slots and leave 2. The expected free count is 0 wherever the items do not fit.
TEST_F(ContainerListsTest, TheTransferSimulationCountsTheSlotsTheRealAddNeeds) {
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        int toSlots;
        bool fits;
        int freeAfter;
    } cases[] = {
        {"four non-stackable items, three empty slots", "vest vest vest vest", "", 3, false, 0},
        {"same-key stacks within the limit share a slot", "wood:4", "wood:6", 1, true, 0},
        {"same-key stacks above the limit need two", "wood:4", "wood:7", 1, false, 0},
        {"a remainder above the limit needs one slot per limit", "wood:25", "", 2, false, 0},
        {"the same with room", "wood:25", "", 3, true, 0},
        {"room to spare", "wood:3 vest", "kit:1", 5, true, 2},
        {"a non-stackable item of several pieces", "hat:3", "", 2, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto from = Container(8, c.from);
        auto to = Container(c.toSlots, c.to);
        int free = -1;
        EXPECT_EQ(List::CanTransferItemsTo(*from, {to.get()}, free), c.fits);
        EXPECT_EQ(free, c.freeAfter);
        // The real transfer: a fit leaves the source empty; otherwise what no
        // target takes stays in the source, and nothing is lost.
        const int total = from->GetAmount(KeyOf("wood")) + to->GetAmount(KeyOf("wood"));
        from->TransferItems({to.get()});
        // This ties the prediction to the outcome in both directions: a predicted fit must empty
        // the source, and a predicted misfit must leave something in it.
        EXPECT_EQ(from->IsEmpty(), c.fits) << Describe(*from) << " | " << Describe(*to);
        EXPECT_EQ(from->GetAmount(KeyOf("wood")) + to->GetAmount(KeyOf("wood")), total);
    }
}

TEST_F(ContainerListsTest, TheTransferRepacksTheTargetsAndKeepsWhatNoTargetTakes) {
    Make("wood:4 _ vest", "wood:8 kit:2", 3, 3);
    auto bag = Container(3, "wood:5 hat");
    // The local bag is the source and is not part of list_. Its 5 wood join the 4 and 8 in the
    // targets for 17, packed as 10 and 7, and the gap between the wood and the vest disappears.
    bag->TransferItems(list_);
    EXPECT_EQ(Rows(), "wood:10 vest:1 wood:7 | kit:2 hat:1") << "merged stacks, no gaps";
    EXPECT_TRUE(bag->IsEmpty());
    auto full = Container(3, "wood:5 hat glasses");
    Make("vest", "vest", 1, 1);
    // Both one-slot targets are occupied by vests, so all three items stay in the source, in their
    // order, and the targets are unchanged.
    full->TransferItems(list_);
    EXPECT_EQ(Describe(*full), "wood:5 hat:1 glasses:1");
    EXPECT_EQ(Rows(), "vest:1 | vest:1");
}

}  // namespace
