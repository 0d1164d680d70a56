/*
 * Checks how the rewards window spreads its rewards over two rows, when each reward appears, and
 * what becomes of the reveals still to come when the window is destroyed. SetUp puts a window
 * manager on a UI object, Open shows a window through it with generated rewards, and InRow and
 * Revealed read the outcome back from the scene objects. Reveals depend on elapsed time, so each
 * check follows a StepFrames call that moves the clock by a known amount.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/update/update_manager.hpp"
#include "missions/rewards/item_reward_view.hpp"
#include "platform/object/object_api.hpp"
#include "platform/time/time.hpp"
#include "platform/ui/text.hpp"
#include "ui/rewards/sample_rewards_window.hpp"
#include "ui/widgets/ui_animated_element.hpp"
#include "ui/window_test_support.hpp"
#include "ui/windows/window_manager.hpp"

namespace {

using UI::BaseRewardsWindowWindowInfo;
using UI::SampleRewardsWindow;

class RewardsWindowTest : public Testing::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Engine::GameObject* ui = Engine::GameObject::Create("UI");
        manager = ui->AddComponent<UI::WindowManager>();
        manager->windowTransform = ui->transform();
    }
    SampleRewardsWindow* Open(int count) {
        auto info = std::make_shared<BaseRewardsWindowWindowInfo>();
        // Amounts run from 1 to count, so the first reward reads "x1" whatever the count is.
        for (int i = 0; i < count; ++i)
            info->rewards.emplace_back("wood", i + 1, Inventory::BackpackItemType::CollectableItem, false, "");
        return manager->ShowWindowWithInfo<SampleRewardsWindow, BaseRewardsWindowWindowInfo>(info);
    }
    static int InRow(SampleRewardsWindow* window, const char* row) {
        return window->transform()->Find(std::string("Panel/") + row)->childCount();
    }
    static int Revealed(SampleRewardsWindow* window) {
        int shown = 0;
        // A Ref to a destroyed view tests false, so the check must come before the view is read.
        for (const auto& reward : window->CreatedRewards())
            if (reward && reward->animatedItemElement->IsShowed()) ++shown;
        return shown;
    }

    UI::WindowManager* manager = nullptr;
};

TEST_F(RewardsWindowTest, RewardsFillOneRowUpToFourAndTwoRowsFromFive) {
    struct Case {
        int rewards, top, bottom;
    };
    // Four rewards still fit the top row. From five on the top keeps three and the rest go below:
    // 7 gives 3 and 4.
    for (const Case& c : {Case{4, 4, 0}, Case{5, 3, 2}, Case{7, 3, 4}}) {
        SCOPED_TRACE(c.rewards);
        SampleRewardsWindow* window = Open(c.rewards);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(InRow(window, "Top"), c.top);
        EXPECT_EQ(InRow(window, "Bottom"), c.bottom);
        EXPECT_EQ(window->CreatedRewards()[0]->amountText->text(), "x1");
        // The window must be gone before the next case opens one of the same type.
        Engine::DestroyImmediate(window->gameObject());
        StepFrames(1);
    }
}

// The k-th reward shows (k - 1) x 0.3 s after the show, on real time: the
// same while the game is paused (time scale 0 and the update lock).
TEST_F(RewardsWindowTest, RewardsAreRevealedOneByOneOnRealTime) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused);
        if (paused) {
            Engine::Time::SetTimeScale(0);
            Core::UpdateManager::Instance()->LockUpdate(this);
        }
        SampleRewardsWindow* window = Open(3);
        // The later checks fall 0.05 s before and after each due time, so none depends on rounding
        // at the boundary itself.
        StepFrames(1, 0.05f);
        EXPECT_EQ(Revealed(window), 1) << "the first at once";
        StepFrames(4, 0.05f);  // 0.25 s
        EXPECT_EQ(Revealed(window), 1);
        StepFrames(2, 0.05f);  // 0.35 s: the second at 0.3 s
        EXPECT_EQ(Revealed(window), 2);
        StepFrames(4, 0.05f);  // 0.55 s
        EXPECT_EQ(Revealed(window), 2);
        StepFrames(2, 0.05f);  // 0.65 s: the third at 0.6 s
        EXPECT_EQ(Revealed(window), 3);
        // Both passes share one fixture, so the pause is undone here, before the hide is checked.
        Engine::Time::SetTimeScale(1);
        Core::UpdateManager::Instance()->UnlockUpdate(this);
        window->Hide();
        StepFrames(10, 0.05f);
        EXPECT_FALSE(manager->IsWindowActive<SampleRewardsWindow>());
    }
}

TEST_F(RewardsWindowTest, AWindowDestroyedMidRevealDropsThePendingReveals) {
    SampleRewardsWindow* window = Open(6);
    StepFrames(8, 0.05f);
    // A copy of the references, because the window and its own list are gone after the next line.
    const std::vector<Engine::Ref<Missions::ItemRewardView>> rewards = window->CreatedRewards();
    Engine::DestroyImmediate(window->gameObject());
    // The 8 frames above make 0.4 s, enough for the rewards due at 0 and 0.3 s. The other four are
    // due up to 1.5 s, well within these 3 s.
    StepFrames(60, 0.05f);  // the later reveals would have come now
    for (const auto& reward : rewards) EXPECT_FALSE(reward) << "destroyed with the window, none revealed later";
}

}  // namespace
