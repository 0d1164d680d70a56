// The sample content's backpack window: the backpack windows' entry opens it
// with a controller over the player's containers, which gives it a slot
// view for each pocket slot, and its close button hides it, so the HUD's
// backpack button always leads back to the level. The slots are the
// content's slot looks, laid out in a grid: an item's slot shows the item's
// icon and, for a stack, its amount; an empty slot shows its empty look.
#include "windows/backpack/plain_backpack_window.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "combat/weapon_items.hpp"
#include "fixtures/player_storage.hpp"
#include "hud_fixture.hpp"
#include "inventory/items/collectable_items.hpp"
#include "inventory/model/items_factory.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "inventory/windows/backpack_windows_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/ui/text.hpp"
#include "windows/backpack/simple_backpack_slot.hpp"

namespace {

using Windows::PlainBackpackWindow;

class PlainBackpackWindowTest : public Testing::HudFixture {};

TEST_F(PlainBackpackWindowTest, ItShowsThePocketSlotsAndTheCloseButtonHidesIt) {
    Inventory::PlayerStorageController::Initialize();
    Inventory::BackpackWindowsManager::ShowBackpackWindow(Inventory::BackpackWindowsManager::PlayerBackpackInfo(),
                                                          nullptr);
    StepFrames(10, 0.05f);
    auto* window = manager->GetActiveWindow<PlainBackpackWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsShowed());
    ASSERT_NE(Inventory::BackpackWindowsManager::Controller(), nullptr) << "the window has its controller";
    const auto& backpacks = Inventory::PlayerStorageController::GetBackpacks();
    ASSERT_FALSE(backpacks.empty());
    EXPECT_EQ(static_cast<int>(window->BackpackSlots().size()), backpacks.front()->MaxSlotsCount())
        << "a slot view for each pocket slot";

    const Engine::Ref<PlainBackpackWindow> windowRef(window);
    Engine::Transform* close = window->transform()->Find("CloseButton");
    ASSERT_NE(close, nullptr);
    close->gameObject()->GetComponent<Engine::UI::Button>()->Press();
    StepFrames(10, 0.05f);
    EXPECT_FALSE(windowRef) << "the closed window goes";
    EXPECT_EQ(manager->GetActiveWindow<PlainBackpackWindow>(), nullptr);
    EXPECT_EQ(Inventory::BackpackWindowsManager::Controller(), nullptr);
}

TEST_F(PlainBackpackWindowTest, EachSlotShowsItsItemsIconAndAmountInACellOfItsOwn) {
    Inventory::ItemsFactory::InitializeStores(
        {Inventory::CollectableItems::Instance(), Inventory::WeaponItems::Instance()});
    Testing::PlayerStorageContents storage;
    storage.pocketSlots = 6;
    for (const auto& [key, amount] : {std::pair<const char*, int>{"collectable_wood", 2}, {"weapon_bat", 1}})
        storage.pockets.push_back(Inventory::ItemsFactory::CreateBackPackItem(key, amount, "", true));
    Testing::SetUpPlayerStorage(storage);
    Inventory::BackpackWindowsManager::ShowBackpackWindow(Inventory::BackpackWindowsManager::PlayerBackpackInfo(),
                                                          nullptr);
    StepFrames(10, 0.05f);
    auto* window = manager->GetActiveWindow<PlainBackpackWindow>();
    ASSERT_NE(window, nullptr);
    const Windows::BackpackWindow::Slots slots = window->BackpackSlots();
    ASSERT_GE(slots.size(), 3u);

    // The slots of a key together show all of it (the stack limits may cut
    // a stack into several slots).
    struct Case {
        std::string key;
        std::string texture;
        bool amountShown;
        int total;
    };
    const Case cases[] = {
        {"collectable_wood", "textures/items/wood.png", true, 2},
        {"weapon_bat", "textures/items/bat.png", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        int shownSlots = 0, total = 0;
        for (Windows::BaseBackPackSlot* slot : slots) {
            if (slot->ItemKey() != c.key) continue;
            ++shownSlots;
            auto* look = dynamic_cast<Windows::SimpleBackpackSlot*>(slot);
            ASSERT_NE(look, nullptr) << "the content's item slot";
            ASSERT_TRUE(look->icon);
            ASSERT_TRUE(look->icon->sprite);
            EXPECT_EQ(look->icon->sprite->texture, c.texture) << "the item's icon";
            EXPECT_TRUE(look->icon->enabled());
            ASSERT_TRUE(look->count);
            EXPECT_EQ(look->countRoot->activeSelf(), c.amountShown) << "only a stack shows its amount";
            total += c.amountShown ? std::stoi(look->count->text()) : slot->Amount();
        }
        EXPECT_GT(shownSlots, 0);
        EXPECT_EQ(total, c.total);
    }
    int empty = 0;
    for (Windows::BaseBackPackSlot* slot : slots)
        if (slot->BackpackItem() == nullptr) {
            ++empty;
            EXPECT_EQ(dynamic_cast<Windows::SimpleBackpackSlot*>(slot), nullptr) << "an empty slot has its own look";
            EXPECT_NE(slot->gameObject()->GetComponent<Engine::UI::Image>(), nullptr) << "and shows its place";
        }
    EXPECT_GT(empty, 0);

    // Every slot has a cell of its own inside the window's slot area (corners
    // on the screen: lower left, upper right).
    const auto box = [](const Engine::UI::RectTransform& rect) {
        const std::array<glm::vec3, 4> c = rect.GetWorldCorners();
        return std::pair<glm::vec2, glm::vec2>(glm::vec2(c[0]), glm::vec2(c[2]));
    };
    const auto [areaLow, areaHigh] = box(*dynamic_cast<Engine::UI::RectTransform*>(window->slotsRoot.Get()));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(slots[i]->RectTransform(), nullptr);
        const auto [low, high] = box(*slots[i]->RectTransform());
        EXPECT_GT(high.x - low.x, 10.0f);
        EXPECT_TRUE(low.x >= areaLow.x - 0.5f && high.x <= areaHigh.x + 0.5f && high.y <= areaHigh.y + 0.5f)
            << "inside the slot area";
        for (std::size_t j = 0; j < i; ++j) {
            const auto [otherLow, otherHigh] = box(*slots[j]->RectTransform());
            EXPECT_TRUE(low.x >= otherHigh.x - 0.5f || high.x <= otherLow.x + 0.5f || low.y >= otherHigh.y - 0.5f ||
                        high.y <= otherLow.y + 0.5f)
                << "over slot " << j;
        }
    }
}

}  // namespace
