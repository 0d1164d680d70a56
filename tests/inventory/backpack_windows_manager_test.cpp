// The windows manager and the HUD's backpack button: the controller kind
// for each window and looting object, one window of a type at a time, the
// current controller across two windows, the button's counter, and a whole
// visit that moves items in both windows, closes them and saves.
#include "inventory/windows/backpack_windows_manager.hpp"

#include <gtest/gtest.h>

#include "backpack_windows_fixture.hpp"
#include "inventory/open_backpack_button.hpp"
#include "inventory/windows/lost_backpack_window_controller.hpp"
#include "level_objects/lost_back_pack_looting_object.hpp"
#include "platform/ui/text.hpp"
#include "ui/buttons/custom_button.hpp"

namespace {

using namespace Testing;
using Inventory::BackpackWindowsManager;
using Inventory::IBackpackWindowController;

// Makes the fake windows; one window of a type at a time, as the window
// manager does.
class FakeWindowManager : public UI::IWindowManager {
public:
    // Entries are never removed. A closed window leaves an empty reference behind, which the
    // search skips, so its type can be opened again.
    std::vector<Engine::Ref<UI::BaseWindow>> open;
    // Set by the fixture. Without it each request is refused as if no window could be made.
    std::function<UI::BaseWindow*(const UI::WindowKind&)> make;

    // This class raises none of the three events; they exist so that a subscriber has something to
    // attach to.
    Engine::Event<UI::BaseWindow*>& OnWindowShow() override { return show_; }
    Engine::Event<UI::BaseWindow*>& OnWindowHide() override { return hide_; }
    Engine::Event<>& OnDestroied() override { return destroyed_; }
    std::vector<UI::BaseWindow*> ActiveNonOverlayWindows() const override { return {}; }

protected:
    // Null is the answer both when a window of the kind is still open and when the maker does not
    // know the kind, and the show callback is not run in either case.
    UI::BaseWindow* ShowWindowOfKind(const UI::WindowKind& kind, std::function<void(UI::BaseWindow&)> show) override {
        for (const auto& window : open)
            if (window && kind.matches(*window)) return nullptr;
        UI::BaseWindow* window = make ? make(kind) : nullptr;
        if (window == nullptr) return nullptr;
        // Recorded before the callback runs, so a request for the same kind from inside it is
        // already refused.
        open.emplace_back(window);
        if (show) show(*window);
        return window;
    }

private:
    Engine::Event<UI::BaseWindow*> show_, hide_;
    Engine::Event<> destroyed_;
};

class BackpackWindowsManagerTest : public BackpackWindowsTest {
protected:
    void SetUp() override {
        BackpackWindowsTest::SetUp();
        windows.make = [this](const UI::WindowKind& kind) -> UI::BaseWindow* {
            // The request names the real window type and gets the fake that derives from it; a
            // kind that is neither of the two yields null.
            if (kind.type == typeid(Windows::BackpackWindow)) return &MakeWindow<FakeBackpackWindow>("Backpack");
            if (kind.type == typeid(Windows::ChestLootWindow)) return &MakeWindow<FakeChestWindow>("Chest");
            return nullptr;
        };
        BackpackWindowsManager::SetWindowManager(&windows);
        // The event belongs to the manager class and not to an object of this test, so the
        // subscription is kept in a member and released in TearDown before the fixture's lists go.
        created = BackpackWindowsManager::OnBackpackWindowCreated().Subscribe(
            [this](IBackpackWindowController* controller, UI::BaseWindow* window) {
                made.push_back({controller, window});
            });
    }
    void TearDown() override {
        created.Reset();
        // The manager class keeps a plain pointer to a member of this fixture, which must be
        // withdrawn before the fixture is destroyed.
        BackpackWindowsManager::SetWindowManager(nullptr);
        BackpackWindowsTest::TearDown();
    }
    // Null both when no window was made and when the latest one is of another type, so a test
    // should assert on the result before it uses it.
    template <class W>
    W* Last() const {
        return made.empty() ? nullptr : dynamic_cast<W*>(made.back().second);
    }
    // The window hides: its controller ends, then the object goes.
    void Close(UI::BaseWindow* window) {
        // The event has to come while the view still exists, because the controller ends in answer
        // to it and may still touch its slots.
        dynamic_cast<Windows::IBackpackWindow*>(window)->OnHide.Raise();
        // Destroyed at once and not later, so the reference in the window manager's list is empty
        // before the next request. The window pointer kept in made dangles from here on.
        Engine::DestroyImmediate(window->gameObject());
    }

    FakeWindowManager windows;
    // Controllers and windows in the order of creation. The pointers own nothing, so an entry is
    // of use just while its window is open.
    std::vector<std::pair<IBackpackWindowController*, UI::BaseWindow*>> made;
    Engine::Subscription created;
};

TEST_F(BackpackWindowsManagerTest, TheButtonOpensOneBackpackWindowAndCountsThePlayersSlots) {
    // Two of the four pockets are taken, and that is what the counter shows first: "2/4" means
    // taken out of all, so adding an item raises the first number.
    FillStorages("wood:2 vest _ _", "scrap:1");
    auto* button = Engine::GameObject::Create("Button")->AddComponent<Inventory::OpenBackpackButton>();
    button->freeSlotsCount = button->gameObject()->AddComponent<Engine::UI::Text>();
    // The text was attached after the button component had been added, so the first value is asked
    // for by hand. The later change to "3/4" comes without such a call.
    button->UpdateCounter();
    EXPECT_EQ(button->freeSlotsCount->text(), "2/4") << "the base storage does not count";
    ASSERT_TRUE(Storage::TryAddItem(Item("kit:1")));
    EXPECT_EQ(button->freeSlotsCount->text(), "3/4");

    int shown = 0;
    auto sub = button->OnWindowShown.Subscribe([&] { ++shown; });
    button->Click();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_NE(dynamic_cast<Inventory::BackpackWindowController*>(made[0].first), nullptr);
    EXPECT_EQ(BackpackWindowsManager::Controller(), made[0].first);
    EXPECT_EQ(shown, 1);

    // Drops the messages so far, so the count below covers the second click alone.
    ClearLogs();
    button->Click();
    EXPECT_EQ(made.size(), 1u) << "no second window while one is open";
    EXPECT_EQ(CountLogsContaining("Didn't create backpack window controller! For  and "
                                  "Inventory.BackpackWindowControllerInfo"),
              1);
    // The refused request ends with no current controller, although the first window is still
    // open.
    EXPECT_EQ(BackpackWindowsManager::Controller(), nullptr);
}

TEST_F(BackpackWindowsManagerTest, EachLootingObjectGetsItsControllerKind) {
    LevelObjects::LootingObject& chest = MakeChest("wood:2");
    ASSERT_TRUE(chest.ShowWindow());
    EXPECT_NE(dynamic_cast<Inventory::ChestLootWindowController*>(made.back().first), nullptr);
    // Together with the line before, this pins the plain chest kind: a controller of the
    // lost-backpack kind would be caught here even if it also passed as a chest controller.
    EXPECT_EQ(dynamic_cast<Inventory::LostBackpackWindowController*>(made.back().first), nullptr);
    // The first window has to be gone before the next object is shown, since a second window of an
    // open kind is refused.
    Close(made.back().second);
    EXPECT_EQ(BackpackWindowsManager::Controller(), nullptr);

    auto* lost = Engine::GameObject::Create("lost")->AddComponent<LevelObjects::LostBackPackLootingObject>();
    ASSERT_TRUE(lost->ShowWindow());
    EXPECT_NE(dynamic_cast<Inventory::LostBackpackWindowController*>(made.back().first), nullptr);
}

TEST_F(BackpackWindowsManagerTest, AWindowClosedAfterAnotherOpenedLeavesTheCurrentController) {
    auto* button = Engine::GameObject::Create("Button")->AddComponent<Inventory::OpenBackpackButton>();
    button->Click();
    UI::BaseWindow* backpack = made.back().second;
    LevelObjects::LootingObject& chest = MakeChest("wood:2");
    ASSERT_TRUE(chest.ShowWindow());
    // Read from the last entry right after the chest window opened; the backpack's own entry
    // stands before it.
    IBackpackWindowController* chestController = made.back().first;
    // Closes the older window, whose controller is no longer the current one. Ending it must not
    // clear the pointer that now belongs to the chest's controller.
    Close(backpack);
    EXPECT_EQ(BackpackWindowsManager::Controller(), chestController);
    Close(made.back().second);
    EXPECT_EQ(BackpackWindowsManager::Controller(), nullptr);
}

TEST_F(BackpackWindowsManagerTest, AVisitMovesItemsInBothWindowsAndTheStoreKeepsTheTotals) {
    FillStorages("vest wood:3 _ _");
    LevelObjects::LootingObject& chest = MakeChest("wood:4 pistol");
    // Taken before any window is opened: vest 1, wood 3 + 4 = 7 and pistol 1. Later comparisons
    // use this one snapshot, so they also cover whatever opening a window does to the stacks.
    const auto totals = Totals();
    auto* button = Engine::GameObject::Create("Button")->AddComponent<Inventory::OpenBackpackButton>();
    button->Click();
    auto* backpack = Last<FakeBackpackWindow>();
    ASSERT_NE(backpack, nullptr);
    // Slot 0 holds the vest. The double click equips it, which moves it out of the pockets and
    // into the equipment, and Totals() counts both.
    backpack->OnItemDoubleClicked.Raise(backpack->PlayerSlot(0));
    EXPECT_NE(Combat::EquipmentDresser::GetEquippedItem(Combat::EquipmentType::Armor), nullptr);
    Close(backpack);

    ASSERT_TRUE(chest.ShowWindow());
    auto* loot = Last<FakeChestWindow>();
    ASSERT_NE(loot, nullptr);
    // With the vest worn its pocket is free, so the chest's wood and pistol have room.
    loot->OnTakeAllButtonClicked.Raise();
    Close(loot);
    EXPECT_EQ(Totals(), totals);

    // Containers and equipment are stored separately, so both are saved here and both are loaded
    // again below. Leaving out one would lose its pieces at the reload.
    Storage::Save();
    Combat::EquipmentDresser::Save();
    // Takes the chest out of the sum. All nine pieces must now be found on the player's side, so
    // anything left behind in the chest would show as a missing piece.
    chests.clear();
    Storage::Initialize();
    Combat::EquipmentDresser::Initialize();
    EXPECT_EQ(Totals(), totals) << "the store holds what the windows left";
}

}  // namespace
