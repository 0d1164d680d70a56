// The sample content's chest-loot window: its take-all button asks the
// window's controller to take everything, and its close button hides the
// window, so a player who opened a container can always leave it.
#include "windows/backpack/plain_chest_loot_window.hpp"

#include <gtest/gtest.h>

#include "hud_fixture.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/ui/button.hpp"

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

}  // namespace
