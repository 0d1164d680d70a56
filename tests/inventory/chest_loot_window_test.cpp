// The chest-loot window's controller over a recording fake view: takes,
// puts, swap mode, the filter, the VIP storage, the action rules, and the
// faults: no piece may vanish or double on the way.
#include <gtest/gtest.h>

#include "backpack_windows_fixture.hpp"
#include "inventory/windows/chest_loot_window_controller.hpp"
#include "inventory/windows/lost_backpack_window_controller.hpp"
#include "level_objects/lost_back_pack_looting_object.hpp"
#include "level_objects/player_storage_chest.hpp"

namespace {

using namespace Testing;
using Inventory::BackpackItemType;
using Inventory::ChestLootWindowController;
using Inventory::ItemActionType;

class ChestLootWindowTest : public BackpackWindowsTest {
protected:
    // Can be called several times in one test. Each call makes a new window object and points the
    // member at it, so slots taken from the earlier window must be fetched again.
    ChestLootWindowController& Open(LevelObjects::LootingObject& chest, std::vector<ItemActionType> disabled = {}) {
        window = &MakeWindow<FakeChestWindow>("ChestWindow");
        // The new controller is built before the assignment destroys the old one, so for a moment
        // both exist. A test that needs the old one gone first resets the member itself.
        controller = std::make_unique<ChestLootWindowController>(*window, ChestInfo(chest, std::move(disabled)));
        return *controller;
    }
    // Trailing empty slots are cut off but gaps stay visible, so "_ scrap:1" means that the first
    // slot is empty.
    static std::string ChestRow(const LevelObjects::LootingObject& chest) { return Trim(Describe(chest.GetItems())); }

    FakeChestWindow* window = nullptr;
    std::unique_ptr<ChestLootWindowController> controller;
};

TEST_F(ChestLootWindowTest, TakeOneTakeAllAndPutAllKeepEveryPiece) {
    FillStorages("vest _ _ _");
    LevelObjects::LootingObject& chest = MakeChest("wood:10 scrap:2 kit:3");
    // Taken before opening, because opening may already merge stacks and close gaps, and that must
    // keep each piece as well.
    const auto totals = Totals();
    ChestLootWindowController& c = Open(chest);
    EXPECT_EQ(window->ChestSlots().size(), 4u);
    EXPECT_TRUE(window->canTakeAny);
    EXPECT_TRUE(window->canPutAny);

    // Index 1 is the scrap; it goes to the first free pocket after the vest.
    c.ItemActionButtonClicked(window->ChestSlot(1), ItemActionType::Take);
    EXPECT_EQ(Pockets(), "vest:1 scrap:2");
    EXPECT_EQ(ChestRow(chest), "wood:10 _ kit:3") << "a single take may leave its slot empty";
    EXPECT_EQ(Totals(), totals);

    window->OnTakeAllButtonClicked.Raise();
    // The kit lands before the wood although the wood stood first in the chest, so the expected
    // order is not the chest's slot order.
    EXPECT_EQ(Pockets(), "vest:1 scrap:2 kit:3 wood:10");
    EXPECT_EQ(ChestRow(chest), "");
    EXPECT_EQ(window->ChestSlots().size(), 4u) << "the window stays open with empty chest slots";
    EXPECT_EQ(Totals(), totals);

    int putAll = 0;
    auto sub = c.OnPutAllButtonClicked.Subscribe([&] { ++putAll; });
    // The vest goes along with the other three entries, and four entries just fill the chest's
    // four slots. The controller's own event is raised once for the whole put and not once per
    // item.
    window->OnPutAllButtonClicked.Raise();
    EXPECT_EQ(Pockets(), "");
    EXPECT_EQ(putAll, 1);
    EXPECT_EQ(Totals(), totals);
}

TEST_F(ChestLootWindowTest, TakeOfABigStackTakesOneStackAndTakeAllWhatFits) {
    FillStorages("wood:10 wood:10 vest _");
    // Wood stacks to 10 in the player's containers, so 25 pieces become 10, 10 and 5 when the
    // window opens. One free pocket then has room for one of these three stacks.
    LevelObjects::LootingObject& chest = MakeChest("wood:25");
    const auto totals = Totals();
    ChestLootWindowController& c = Open(chest);
    c.ItemActionButtonClicked(window->ChestSlot(0), ItemActionType::Take);
    EXPECT_EQ(Pockets(), "wood:10 wood:10 vest:1 wood:10");
    EXPECT_EQ(ChestRow(chest), "_ wood:10 wood:5") << "opening merged the stack into limit-sized ones";
    EXPECT_EQ(Totals(), totals);

    FillStorages("wood:10 _ vest _");
    LevelObjects::LootingObject& second = MakeChest("wood:25");
    // A new snapshot is needed because the pockets were filled afresh. The first chest still
    // counts with its remaining 15, so the wood comes to 10 + 25 + 15 = 50.
    const auto before = Totals();
    Open(second);
    EXPECT_EQ(Pockets(), "wood:10 vest:1") << "opening closes the gaps";
    // After the gap is closed two pockets are free, so two stacks of 10 are taken and 5 pieces
    // stay.
    window->OnTakeAllButtonClicked.Raise();
    EXPECT_EQ(Pockets(), "wood:10 vest:1 wood:10 wood:10");
    EXPECT_EQ(ChestRow(second), "wood:5") << "what does not fit stays";
    EXPECT_EQ(Totals(), before);
}

TEST_F(ChestLootWindowTest, AFullSideEntersSwapModeAndTheNextTapExchanges) {
    // All four pockets are taken and a vest does not stack with a pistol, so the take has no place
    // to go and the controller waits for a slot to exchange with.
    FillStorages("vest vest vest vest");
    LevelObjects::LootingObject& chest = MakeChest("pistol scrap:2");
    const auto totals = Totals();
    ChestLootWindowController& c = Open(chest);
    c.ItemActionButtonClicked(window->ChestSlot(0), ItemActionType::Take);
    ASSERT_TRUE(c.IsInSwapMode());
    EXPECT_EQ(window->swapSlot.Get(), window->ChestSlot(0));
    EXPECT_FALSE(c.SlideController()->CanSlide) << "no sliding in swap mode";

    // A tap on the other side completes the exchange: the pistol lands in the tapped pocket and
    // that vest in the pistol's chest slot, with the neighbours left where they were.
    window->OnItemClicked.Raise(window->PlayerSlot(2));
    EXPECT_FALSE(c.IsInSwapMode());
    EXPECT_TRUE(c.SlideController()->CanSlide);
    EXPECT_EQ(Pockets(), "vest:1 vest:1 pistol:1 vest:1");
    EXPECT_EQ(ChestRow(chest), "vest:1 scrap:2");
    EXPECT_EQ(Totals(), totals);

    // A tap on the same side only leaves swap mode; the cancel button too.
    c.ItemActionButtonClicked(window->ChestSlot(1), ItemActionType::Take);
    // The pockets are still full after the exchange, so taking the scrap leads into swap mode
    // again.
    ASSERT_TRUE(c.IsInSwapMode());
    window->OnItemClicked.Raise(window->ChestSlot(0));
    EXPECT_FALSE(c.IsInSwapMode());
    c.ItemActionButtonClicked(window->ChestSlot(1), ItemActionType::Take);
    window->OnCancelSwapButtonClicked.Raise();
    EXPECT_FALSE(c.IsInSwapMode());
    // Compared with the snapshot from the start, so it covers the exchange and both ways of
    // leaving swap mode.
    EXPECT_EQ(Totals(), totals);
}

TEST_F(ChestLootWindowTest, FilterShowsOneTypeAndTakeAllOrAnExchangeResetsIt) {
    FillStorages("_ _ _ _");
    LevelObjects::LootingObject& chest = MakeChest("wood:3 vest kit:2 scrap:1", 5);
    ChestLootWindowController& c = Open(chest);
    // Goes through the view, whose event tells the controller, so the path is the same as for a
    // press on a filter button.
    window->SetFilter(BackpackItemType::CollectableItem);
    EXPECT_EQ(c.CurrentFilterType(), BackpackItemType::CollectableItem);
    std::vector<std::string> shown;
    for (BaseBackPackSlot* slot : window->ChestSlots())
        if (slot->BackpackItem()) shown.push_back(NameOf(slot->ItemKey()));
    // Wood and scrap are of the chosen type; the vest and the kit are hidden but remain in the
    // chest.
    EXPECT_EQ(shown, (std::vector<std::string>{"wood", "scrap"}));
    EXPECT_LT(window->ChestSlots().size(), 5u) << "the hidden entries take no slots";
    const auto totals = Totals();
    window->OnTakeAllButtonClicked.Raise();
    // The filter is held twice, in the controller and in the view, and both have to be back at
    // None or the window would show something other than what the controller works on.
    EXPECT_EQ(c.CurrentFilterType(), BackpackItemType::None);
    EXPECT_EQ(window->filter, BackpackItemType::None);
    EXPECT_EQ(Totals(), totals);
}

TEST_F(ChestLootWindowTest, ANegativeRemovalIsRefusedWithOneError) {
    LevelObjects::LootingObject& chest = MakeChest("wood:5");
    ChestLootWindowController& c = Open(chest);
    const auto totals = Totals();
    // Leaves just the messages of the two calls below to be counted.
    ClearLogs();
    // A plain subtraction would turn the 5 pieces into 5 - (-3) = 8, so a negative amount has to
    // be refused before it reaches the stack.
    c.ChestGroup()->RemoveItem(chest.GetItems().at(0), -3, false, "");
    // The same rule on the player's group, here with an item that lies in the chest: neither side
    // may change.
    c.PlayerGroup()->RemoveItem(chest.GetItems().at(0), -2, false, "");
    EXPECT_EQ(ChestRow(chest), "wood:5");
    EXPECT_EQ(Totals(), totals);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 2);
}

TEST_F(ChestLootWindowTest, AnExchangeOverTheReceivingLimitIsRefused) {
    FillStorages("vest _ _ _");
    // Made by hand and opened while empty, because opening a window splits a stack over the limit:
    // 15 pieces would become 10 and 5 and the case would be lost.
    auto* chest = Engine::GameObject::Create("chest")->AddComponent<LevelObjects::LootingObject>();
    chests.emplace_back(chest);
    Open(*chest);
    // A stack above the player's limit, as an old save may hold one.
    int notAdded = 0;
    Items added;
    ASSERT_TRUE(chest->TryAddItem(Item("wood:15"), notAdded, added, "", false));
    ASSERT_EQ(ChestRow(*chest), "wood:15");
    // The item was added behind the window's back, so the chest's slots have to be rebuilt before
    // one of them can be dragged.
    controller->UpdateSlots(false, {controller->ChestGroup()});
    const auto totals = Totals();
    // The drop on the vest asks for an exchange, which would put 15 wood into a pocket that takes
    // 10. Both sides must then stay as they were, with no partial move.
    Slide(*controller, *window, window->ChestSlot(0), window->PlayerSlot(0)->transform()->position());
    EXPECT_EQ(Pockets(), "vest:1");
    EXPECT_EQ(ChestRow(*chest), "wood:15");
    EXPECT_EQ(Totals(), totals);
}

TEST_F(ChestLootWindowTest, ActionRulesOverKindsSidesAndDisabledActions) {
    SetMissionNumberForCanDelete(0);
    FillStorages("kit:2 vest book _");
    struct Case {
        std::string name;
        // Selects the list in which the slot is looked up. A case on the player's side opens an
        // empty chest.
        bool chestSide;
        std::vector<ItemActionType> disabled;
        std::string expected;  // action:active ...
    };
    // Disabling works in two ways: Split and Delete stay on the list but turn inactive, as ":0",
    // while a disabled Put disappears. The side decides between Put and Take, and a single vest
    // has no Split.
    const std::vector<Case> cases = {
        {"kit", false, {}, "Put:1 Use:1 Split:1 Delete:1"},
        {"kit", true, {}, "Take:1 Use:1 Split:1 Delete:1"},
        {"kit", true, {ItemActionType::Split, ItemActionType::Delete}, "Take:1 Use:1 Split:0 Delete:0"},
        {"vest", false, {ItemActionType::Put}, "Equip:1 Delete:1"},
        {"vest", true, {}, "Take:1 Equip:1 Delete:1"},
    };
    for (const Case& test : cases) {
        // The kit gets two pieces in the chest so that it can be split; the vest is added as a
        // single piece.
        LevelObjects::LootingObject& chest =
            MakeChest(test.chestSide ? test.name + (test.name == "kit" ? ":2" : "") : "");
        ChestLootWindowController& c = Open(chest, test.disabled);
        BaseBackPackSlot* slot = nullptr;
        // Both branches return a vector by value, and binding it to a const reference keeps that
        // one alive to the end of the loop body.
        const auto& slots = test.chestSide ? window->ChestSlots() : window->BackpackSlots();
        for (BaseBackPackSlot* s : slots)
            if (NameOf(s->ItemKey()) == test.name) slot = s;
        ASSERT_NE(slot, nullptr) << test.name;
        EXPECT_EQ(ActionsOf(c, slot), test.expected)
            << test.name << (test.chestSide ? " in the chest" : " in the pockets");
        // Ends the controller before the next case builds its own, so two of them never answer at
        // the same time.
        controller.reset();
    }
}

TEST_F(ChestLootWindowTest, VipPutSendsTheChestToTheVipStorage) {
    // The two flags are set before the window opens, and the panel is then expected as shown and
    // unlocked right after opening.
    vip->model.isVipActive = true;
    vip->model.isVipAvailable = true;
    FillStorages("_ _ _ _");
    LevelObjects::LootingObject& chest = MakeChest("wood:3 scrap:2");
    ChestLootWindowController& c = Open(chest);
    ASSERT_NE(window->panel, nullptr);
    EXPECT_EQ(window->panel->state, "shown unlocked");
    std::vector<std::string> toVip;
    auto sub = c.OnItemAddedToVip.Subscribe(
        [&](const std::string& key, int amount) { toVip.push_back(NameOf(key) + ":" + std::to_string(amount)); });
    const auto before = Describe(*Storage::VipStorageBackpack());
    window->OnVipStoragePanelPutButtonClicked.Raise();
    // Shown once for the whole chest and not once for each stack.
    ASSERT_EQ(window->popup.shown, 1);
    EXPECT_EQ(ChestRow(chest), "wood:3 scrap:2") << "nothing moves before the confirmation";
    window->popup.Confirm();
    EXPECT_EQ(ChestRow(chest), "");
    EXPECT_EQ(Trim(Describe(*Storage::VipStorageBackpack())), "scrap:2 wood:3");
    // One report per stack, in the order in which the stacks lie in the VIP storage, which is not
    // the chest's order.
    EXPECT_EQ(toVip, (std::vector<std::string>{"scrap:2", "wood:3"}));
    EXPECT_EQ(window->panel->state, "hidden");
    (void)before;
}

TEST_F(ChestLootWindowTest, ADeleteOfAChestItemIsReportedAndADeclinedOneChangesNothing) {
    SetMissionNumberForCanDelete(0);
    LevelObjects::LootingObject& chest = MakeChest("wood:4 scrap:1");
    ChestLootWindowController& c = Open(chest);
    std::vector<std::string> removed;
    auto sub = ChestLootWindowController::OnItemRemoveFromLootingObject().Subscribe(
        [&](LevelObjects::LootingObject* object, const std::string& key, int amount) {
            // Compares the address, so the report must name this very chest and not just some
            // looting object.
            removed.push_back((object == &chest ? "chest " : "? ") + NameOf(key) + ":" + std::to_string(amount));
        });
    c.ItemActionButtonClicked(window->ChestSlot(0), ItemActionType::Delete);
    window->popup.Decline();
    EXPECT_EQ(ChestRow(chest), "wood:4 scrap:1");
    // The second request replaces the popup's callbacks, so the confirmation belongs to this
    // delete and not to the declined one.
    c.ItemActionButtonClicked(window->ChestSlot(0), ItemActionType::Delete);
    window->popup.Confirm();
    // The emptied slot stays in place, and the scrap does not move up.
    EXPECT_EQ(ChestRow(chest), "_ scrap:1");
    // A single entry shows that the declined delete reported nothing and that the confirmed one
    // reported the whole stack of 4.
    EXPECT_EQ(removed, (std::vector<std::string>{"chest wood:4"}));
}

TEST_F(ChestLootWindowTest, TheFirstTakeAllOfALostBackpackEquipsItsBiggestBag) {
    // One pocket is free against five entries in the lost backpack, so they can all be taken only
    // if a bag is worn first.
    FillStorages("wood:10 wood:10 wood:10 _");
    auto* lost = Engine::GameObject::Create("lost")->AddComponent<LevelObjects::LostBackPackLootingObject>();
    // Not made by MakeChest, so it is added by hand to count in Totals().
    chests.emplace_back(lost);
    for (const char* token : {"bag", "backpack_big", "scrap:2", "kit:2", "vest"})
        ASSERT_TRUE(lost->TryAddItem(Item(token)));
    const auto totals = Totals();
    window = &MakeWindow<FakeChestWindow>("LostWindow");
    // Built here because Open makes the ordinary chest controller. As a local object it ends with
    // the test body, before TearDown runs.
    Inventory::LostBackpackWindowController c(*window, ChestInfo(*lost));
    window->OnTakeAllButtonClicked.Raise();
    const auto worn = Combat::EquipmentDresser::GetEquippedItem(Combat::EquipmentType::Backpack);
    ASSERT_NE(worn, nullptr);
    // The smaller bag was added first, so the choice goes by size and not by order.
    EXPECT_EQ(NameOf(worn->Key()), "backpack_big");
    EXPECT_TRUE(lost->WasTakeAllClicked());
    EXPECT_EQ(Trim(Describe(lost->GetItems())), "") << "the big bag made room for everything";
    EXPECT_EQ(Totals(), totals);
}

TEST_F(ChestLootWindowTest, PlacementsOfAnOrdinaryChestAndOfTheBaseStorage) {
    LevelObjects::LootingObject& chest = MakeChest("wood:1");
    auto* storage = Engine::GameObject::Create("storage")->AddComponent<LevelObjects::PlayerStorageChest>();
    // A local type that hides the fixture's Row function inside this test.
    struct Row {
        LevelObjects::LootingObject* object;
        std::string move, replace, equipFromPlayer, equipFromChest, deletePlayer, deleteChest, usePlayer, useChest;
    };
    const std::vector<Row> rows = {
        {&chest, "chest", "chest_replace_item", "equip_item", "equip_item", "delete_item", "", "use_item_from_loot",
         ""},
        {storage, "", "", "equip_item", "equip_item", "", "", "use_item_from_loot", "use_item_from_loot"},
    };
    for (const Row& row : rows) {
        ChestLootWindowController& c = Open(*row.object);
        const auto* player = c.PlayerGroup();
        const auto* box = c.ChestGroup();
        const std::string name = row.object == &chest ? "chest" : "base storage";
        EXPECT_EQ(c.GetSlotMoveEventPlacement(box, player), row.move) << name;
        EXPECT_EQ(c.GetSlotMoveEventPlacement(player, player), "") << name;
        // The arguments are the source and target groups, here from the player to the box, while
        // the move above is asked in the opposite direction.
        EXPECT_EQ(c.GetReplaceSlotEventPlacement(player, box), row.replace) << name;
        // One group is given and the other is null, so the answer depends on the side from which
        // the item is equipped.
        EXPECT_EQ(c.GetEquipSlotPlacement(player, nullptr), row.equipFromPlayer) << name;
        EXPECT_EQ(c.GetEquipSlotPlacement(nullptr, box), row.equipFromChest) << name;
        EXPECT_EQ(c.GetDeleteSlotPlacement(player), row.deletePlayer) << name;
        EXPECT_EQ(c.GetDeleteSlotPlacement(box), row.deleteChest) << name;
        EXPECT_EQ(c.GetSlotUsedPlacement(player), row.usePlayer) << name;
        EXPECT_EQ(c.GetSlotUsedPlacement(box), row.useChest) << name;
        // The controller of this row ends before the next window and controller are made.
        controller.reset();
    }
}

}  // namespace
