// The sample content's backpack window: the backpack windows' entry opens it
// with a controller over the player's containers, which gives it a slot
// view for each pocket slot, and its close button hides it, so the HUD's
// backpack button always leads back to the level.
#include "windows/backpack/plain_backpack_window.hpp"

#include <gtest/gtest.h>

#include "hud_fixture.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "inventory/windows/backpack_windows_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/ui/button.hpp"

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

}  // namespace
