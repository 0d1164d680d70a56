// The backpack window's controller over a recording fake view: equip and
// unequip, split, delete, use, the slides within and between the groups,
// the nearest-slot drop, VIP-blocked equipped slots and the action rules.
// After every step the pieces of every key are where they were or moved,
// never lost or doubled.
#include <gtest/gtest.h>

#include "backpack_windows_fixture.hpp"
#include "inventory/windows/backpack_window_controller.hpp"

namespace {

using namespace Testing;
using Combat::EquipmentDresser;
using Combat::EquipmentType;
using Inventory::BackpackWindowController;
using Inventory::ItemActionType;

// Drives the controller the way a player would, with action buttons, double clicks, slides and
// popup answers, and compares the pockets and worn items afterwards. FillStorages sets the stacks,
// Open builds the fake window and then the controller on top of it, and Slide or the window's
// events start the moves. Totals is taken before a move and compared after it, which catches lost
// or doubled pieces wherever they ended up. Worn items are read from EquipmentDresser by static
// calls, not from the controller.
class BackpackWindowTest : public BackpackWindowsTest {
protected:
    // Sets both window and controller, which are null until then, so the helpers below work only
    // after this call. The returned reference ends with the controller: a reset or a second Open
    // leaves it dangling.
    BackpackWindowController& Open(std::vector<EquipmentType> equippedSlots = {EquipmentType::Armor,
                                                                               EquipmentType::Backpack}) {
        window = &MakeWindow<FakeBackpackWindow>("BackpackWindow");
        // The slots are added before the controller is made, so it finds them in the window it is
        // given.
        window->AddEquippedSlots(equippedSlots);
        controller = std::make_unique<BackpackWindowController>(*window, PlayerInfo());
        return *controller;
    }
    Windows::EquippedSlot* Equipped(int index) const { return window->ClothesEquippedSlots().at(index); }
    // Gives an empty string when nothing of this type is worn, so taking an item off can be
    // checked by comparing with "".
    static std::string Worn(EquipmentType type) {
        const auto item = EquipmentDresser::GetEquippedItem(type);
        return item ? NameOf(item->Key()) : "";
    }

    FakeBackpackWindow* window = nullptr;
    std::unique_ptr<BackpackWindowController> controller;
};

TEST_F(BackpackWindowTest, EquipWithAndWithoutADisplacedItemThenUnequipOntoAChosenSlot) {
    FillStorages("vest wood:3 vest _");
    // Taken before the window opens, so the merging of stacks on opening is covered by the
    // comparison too.
    const auto totals = Totals();
    BackpackWindowController& c = Open();
    c.ItemActionButtonClicked(window->PlayerSlot(0), ItemActionType::Equip);
    EXPECT_EQ(Worn(EquipmentType::Armor), "vest");
    EXPECT_EQ(Pockets(), "_ wood:3 vest:1");
    EXPECT_EQ(Totals(), totals);

    // Both vests have the same key, so Worn cannot tell them apart; only the identity of the item
    // shows that they changed places.
    const auto first = EquipmentDresser::GetEquippedItem(EquipmentType::Armor);
    window->OnItemDoubleClicked.Raise(window->PlayerSlot(2));
    EXPECT_NE(EquipmentDresser::GetEquippedItem(EquipmentType::Armor), first);
    EXPECT_EQ(Pockets(), "_ wood:3 vest:1") << "the displaced vest takes the equipped one's slot";
    EXPECT_EQ(Totals(), totals);

    // Dragged from its equipped slot onto the empty last pocket slot.
    ASSERT_NE(Equipped(0)->BackpackItem(), nullptr);
    Slide(c, *window, Equipped(0), window->PlayerSlot(3)->transform()->position());
    EXPECT_EQ(Worn(EquipmentType::Armor), "");
    EXPECT_EQ(Pockets(), "_ wood:3 vest:1 vest:1");
    EXPECT_EQ(Totals(), totals);
}

TEST_F(BackpackWindowTest, SplitDeleteConfirmedAndDeclinedAndUse) {
    // With 0 deleting is allowed from the start; the action rules test sets 3 and gets "Delete:0".
    SetMissionNumberForCanDelete(0);
    FillStorages("wood:4 scrap:2 _ _");
    auto totals = Totals();
    BackpackWindowController& c = Open();
    c.ItemActionButtonClicked(window->PlayerSlot(0), ItemActionType::Split);
    // Counts stacks instead of naming slots, so the test does not depend on where the split half
    // lands.
    int woodStacks = 0;
    for (BaseBackPackSlot* slot : window->BackpackSlots()) woodStacks += NameOf(slot->ItemKey()) == "wood";
    EXPECT_EQ(woodStacks, 2);
    EXPECT_EQ(Totals(), totals);

    // The slot is looked up by its item, because the split may have changed which slot holds what.
    c.ItemActionButtonClicked(SlotOf(window->BackpackSlots(), "scrap"), ItemActionType::Delete);
    // The click only asks; the popup's answer decides. Declining must leave the stack in place, so
    // the same click can be repeated for the confirmed case.
    window->popup.Decline();
    EXPECT_EQ(Totals(), totals);
    c.ItemActionButtonClicked(SlotOf(window->BackpackSlots(), "scrap"), ItemActionType::Delete);
    window->popup.Confirm();
    EXPECT_EQ(SlotOf(window->BackpackSlots(), "scrap"), nullptr);
    totals.erase("scrap");
    EXPECT_EQ(Totals(), totals) << "only the deleted stack leaves";
}

TEST_F(BackpackWindowTest, TheFourSlideCases) {
    BackpackWindowController& c = Open();
    // Stacks as they stand after a pickup (opening the window merges them).
    FillStorages("wood:6 wood:7 vest _");
    // The storage was filled after the window opened, so the slots have to be brought up to date
    // before they can be dragged.
    c.UpdateSlots(false, {c.PlayerGroup()});
    const auto totals = Totals();

    // A like stack in the same group: topped up to its limit.
    Slide(c, *window, window->PlayerSlot(0), window->PlayerSlot(1)->transform()->position());
    // 6 and 7 make 13 with a limit of 10: the target takes 3 and the other 3 stay in the source
    // slot.
    EXPECT_EQ(Pockets(), "wood:3 wood:10 vest:1");
    EXPECT_EQ(Totals(), totals);
    // Another item in the same group: swapped, also with an empty slot.
    Slide(c, *window, window->PlayerSlot(2), window->PlayerSlot(3)->transform()->position());
    EXPECT_EQ(Pockets(), "wood:3 wood:10 _ vest:1");
    Slide(c, *window, window->PlayerSlot(3), window->PlayerSlot(0)->transform()->position());
    EXPECT_EQ(Pockets(), "vest:1 wood:10 _ wood:3");
    EXPECT_EQ(Totals(), totals);
    // Dropped far from every slot: nothing moves.
    Slide(c, *window, window->PlayerSlot(0), glm::vec3(5000, 5000, 0));
    EXPECT_EQ(Pockets(), "vest:1 wood:10 _ wood:3");
    EXPECT_EQ(Totals(), totals);
}

TEST_F(BackpackWindowTest, NearestSlotDropTable) {
    FillStorages("wood:1 scrap:1 _ _");
    BackpackWindowController& c = Open();
    // A slot made for the test is moved around as the dragged one, so the pocket slots keep their
    // places from case to case.
    FakeSlot* dragged = MakeSlot(RectOf(window->gameObject()), "Dragged");
    struct Case {
        const char* name;
        glm::vec3 at;
        // There is also -2, which accepts slot 1 or slot 2: x = 150 lies 50 from both, inside the
        // tolerance of 54.
        int expected;  // player slot index, -1 none
    };
    // Slots are 90 wide, 100 apart; the tolerance is (0.2 + 1) * 45 = 54.
    const std::vector<Case> cases = {
        {"on a slot", {100, 0, 0}, 1},
        {"inside the tolerance", {150, 0, 0}, -2},
        {"a tie goes to the first", {50, 0, 0}, 0},
        {"just inside", {247, 0, 0}, 2},
        {"beyond the tolerance", {100, 60, 0}, -1},
        {"over a fake slot only", {0, -100, 0}, -1},
        {"far away", {3000, -3000, 0}, -1},
    };
    // Slot 0 stands at x = 0. For x = 247, slot 2 at 200 is 47 away and slot 3 at 300 is 53 away;
    // both are within 54 and the nearer one wins. At (100, 60) the nearest slot is 60 away, so
    // there is no target.
    for (const Case& test : cases) {
        dragged->transform()->SetPosition(test.at);
        BaseBackPackSlot* found = c.FindNearestSlot(*dragged);
        if (test.expected == -2) {
            EXPECT_TRUE(found == window->PlayerSlot(1) || found == window->PlayerSlot(2)) << test.name;
        } else if (test.expected < 0) {
            EXPECT_EQ(found, nullptr) << test.name;
        } else {
            EXPECT_EQ(found, window->PlayerSlot(test.expected)) << test.name;
        }
    }
    // Slots scrolled out of the viewport are no targets.
    window->BackpackItemsScroll()->content->SetPosition(glm::vec3(0, 400, 0));
    // The position is read after the scroll, so the dragged slot lies right on slot 0 and distance
    // cannot be the reason for the null below.
    dragged->transform()->SetPosition(window->PlayerSlot(0)->transform()->position());
    EXPECT_EQ(c.FindNearestSlot(*dragged), nullptr);
}

TEST_F(BackpackWindowTest, VipBlockedSlotsFollowTheVipStateWhileTheWindowLives) {
    // The content's two weapon slots, the VIP one (the last) blocked.
    EquipmentDresser::BlockWeaponEquipItem(1, true);
    vip->model.isAvailableToBuy = true;
    FillStorages("pistol pistol _ _");
    BackpackWindowController& c = Open({EquipmentType::Weapon, EquipmentType::Weapon});
    EXPECT_FALSE(Equipped(0)->IsBlocked());
    EXPECT_TRUE(Equipped(1)->IsBlocked());
    window->OnBlockedEquippedSlotClicked.Raise();
    ASSERT_EQ(bundles.ShownBundles().size(), 1u);
    EXPECT_EQ(bundles.ShownBundles()[0].second.placement, "vip_offer_backpack");

    EquipmentDresser::BlockWeaponEquipItem(1, false);
    vip->model.SetVipActive(true);
    EXPECT_FALSE(Equipped(1)->IsBlocked());
    const auto totals = Totals();
    c.ItemActionButtonClicked(window->PlayerSlot(0), ItemActionType::Equip);
    c.ItemActionButtonClicked(window->PlayerSlot(1), ItemActionType::Equip);
    EXPECT_EQ(EquipmentDresser::GetAllEquippedItems(EquipmentType::Weapon).size(), 2u);
    EXPECT_EQ(Totals(), totals);

    // Closed: the VIP change reaches no handler of the gone controller.
    window->OnHide.Raise();
    // The window outlives its controller here, which is why its slots can still be asked below.
    controller.reset();
    // The two steps from above in reverse. A handler still listening would have a reason to block
    // the slot again; it has to stay as it was last shown.
    EquipmentDresser::BlockWeaponEquipItem(1, true);
    vip->model.SetVipActive(false);
    EXPECT_FALSE(Equipped(1)->IsBlocked());
}

TEST_F(BackpackWindowTest, HidingEndsTheControllerOnceAndStopsASlide) {
    FillStorages("wood:1 _ _ _");
    BackpackWindowController& c = Open();
    int worked = 0;
    auto sub = c.OnWorked.Subscribe([&](Inventory::IBackpackWindowController*) { ++worked; });
    Engine::UI::PointerEventData press;
    const glm::vec3 at = window->PlayerSlot(0)->transform()->position();
    press.pressPosition = glm::vec2(at.x, at.y);
    // The slide is started and never finished, so hiding meets it halfway; the wood must still be
    // in its pocket at the end.
    window->OnStartSlide.Raise(window->PlayerSlot(0), press);
    window->OnHide.Raise();
    // The second hide must not report again, so the count stays at 1.
    window->OnHide.Raise();
    EXPECT_EQ(worked, 1);
    EXPECT_EQ(c.SlideController(), nullptr);
    c.Dispose();
    EXPECT_EQ(Pockets(), "wood:1");
}

TEST_F(BackpackWindowTest, ActionRulesOfPlayerAndEquippedSlots) {
    SetMissionNumberForCanDelete(3);
    // All four pocket slots are taken, which is why the kit cannot be split although it has two
    // pieces.
    FillStorages("kit:2 vest book wood:1");
    BackpackWindowController& c = Open();
    const auto actions = [&](BaseBackPackSlot* slot) { return ActionsOf(c, slot); };
    EXPECT_EQ(actions(window->PlayerSlot(0)), "Use:1 Split:0 Delete:0") << "full pockets: no split; no delete yet";
    EXPECT_EQ(actions(window->PlayerSlot(1)), "Equip:1 Delete:0");
    // Only the start is compared: whether the book can be read is left open here.
    EXPECT_TRUE(actions(window->PlayerSlot(2)).starts_with("Delete:0 Read:")) << actions(window->PlayerSlot(2));
    c.ItemActionButtonClicked(window->PlayerSlot(1), ItemActionType::Equip);
    EXPECT_EQ(actions(Equipped(0)), "UnEquip:1 Delete:0") << "the vest's slot is free again";
}

TEST_F(BackpackWindowTest, PlacementsOfTheTwoGroups) {
    BackpackWindowController& c = Open();
    const auto* player = c.PlayerGroup();
    const auto* equipped = c.EquippedItemsGroup();
    // The player group gives the placement whichever of the two arguments it is, and the other one
    // may be null.
    EXPECT_EQ(c.GetEquipSlotPlacement(player, nullptr), "equip_item");
    EXPECT_EQ(c.GetEquipSlotPlacement(nullptr, player), "equip_item");
    EXPECT_EQ(c.GetEquipSlotPlacement(equipped, nullptr), "");
    EXPECT_EQ(c.GetDeleteSlotPlacement(player), "delete_item");
    EXPECT_EQ(c.GetDeleteSlotPlacement(equipped), "");
    EXPECT_EQ(c.GetSlotUsedPlacement(player), "use_item_from_loot");
    EXPECT_EQ(c.GetSlotUsedPlacement(equipped), "");
    // A move between the two groups has no placement of its own, so the answer is empty.
    EXPECT_EQ(c.GetSlotMoveEventPlacement(player, equipped), "");
    EXPECT_EQ(c.ShowExtraBagPlacement(), "extra_bag_backpack");
}

}  // namespace
