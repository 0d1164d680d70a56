// The sample content's chest-loot window: its take-all button asks the
// window's controller to take everything, and its close button hides the
// window, so a player who opened a container can always leave it. It names
// the container and shows the container's items in slots of the content's
// looks under the container's part of the window.
#include "windows/backpack/plain_chest_loot_window.hpp"

#include <gtest/gtest.h>

#include "hud_fixture.hpp"
#include "inventory/items/collectable_items.hpp"
#include "inventory/model/backpack_settings.hpp"
#include "inventory/model/items_factory.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/ui/text.hpp"
#include "windows/backpack/simple_backpack_slot.hpp"

namespace {

using Windows::PlainChestLootWindow;

class PlainChestLootWindowTest : public Testing::HudFixture {
protected:
    static void Press(PlainChestLootWindow& window, const char* path) {
        Engine::Transform* button = window.transform()->Find(path);
        ASSERT_NE(button, nullptr) << path;
        button->gameObject()->GetComponent<Engine::UI::Button>()->Press();
    }
};

TEST_F(PlainChestLootWindowTest, TheTakeAllButtonAsksForEverythingAndTheCloseButtonHidesTheWindow) {
    PlainChestLootWindow* window = manager->ShowWindow<PlainChestLootWindow>();
    ASSERT_NE(window, nullptr);
    StepFrames(10, 0.05f);
    ASSERT_TRUE(window->IsShowed());
    int takeAll = 0;
    const Engine::Subscription taken = window->OnTakeAllButtonClicked.Subscribe([&takeAll] { ++takeAll; });

    Press(*window, "TakeAllButton");
    EXPECT_EQ(takeAll, 1);
    EXPECT_TRUE(window->IsShowed()) << "taking everything leaves the window open";

    const Engine::Ref<PlainChestLootWindow> windowRef(window);
    Press(*window, "CloseButton");
    StepFrames(10, 0.05f);  // the hide animation and the end of its frame
    EXPECT_FALSE(windowRef) << "the closed window goes";
    EXPECT_EQ(manager->GetActiveWindow<PlainChestLootWindow>(), nullptr);
}

TEST_F(PlainChestLootWindowTest, ItNamesTheContainerAndShowsItsItemsInTheContainersPart) {
    Inventory::ItemsFactory::InitializeStores({Inventory::CollectableItems::Instance()});
    PlainChestLootWindow* window = manager->ShowWindow<PlainChestLootWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->chestNameText);
    window->SetChestName("");
    EXPECT_EQ(window->chestNameText->text(), "LITTLE CHEST") << "a container without a name";
    window->SetChestName("crate");
    EXPECT_EQ(window->chestNameText->text(), "crate");

    window->SetSettingsFromController(Inventory::BackpackSettings::BackpackUiSettings(), -1);
    window->CreateChestSlots({Inventory::ItemsFactory::CreateBackPackItem("collectable_scrap", 5, "", false)}, {},
                             nullptr, 3, 0, false, false);
    const Windows::ChestLootWindow::Slots slots = window->ChestSlots();
    ASSERT_EQ(slots.size(), 3u);
    for (Windows::BaseBackPackSlot* slot : slots)
        EXPECT_EQ(slot->transform()->parent(), window->chestSlotsRoot.Get()) << "in the container's part";
    auto* scrap = dynamic_cast<Windows::SimpleBackpackSlot*>(slots[0]);
    ASSERT_NE(scrap, nullptr);
    ASSERT_TRUE(scrap->icon->sprite);
    EXPECT_EQ(scrap->icon->sprite->texture, "textures/items/scrap.png");
    EXPECT_EQ(scrap->count->text(), "5");
    EXPECT_EQ(dynamic_cast<Windows::SimpleBackpackSlot*>(slots[1]), nullptr) << "an empty place";

    // A slot taken out of the list leaves an empty one in its place of the grid.
    Windows::ChestLootWindow::Slots replaced = slots;
    EXPECT_EQ(window->ReplaceSlotWithEmptyAndGetCopy(replaced, 0), scrap);
    ASSERT_NE(replaced[0], scrap);
    EXPECT_EQ(replaced[0]->BackpackItem(), nullptr);
    EXPECT_LT(replaced[0]->transform()->GetSiblingIndex(), slots[1]->transform()->GetSiblingIndex());
}

}  // namespace
