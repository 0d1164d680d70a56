#pragma once
// BaseRewardsWindow<TInfo>: the base of the windows that reveal a list of
// rewards (the free chest offer, the daily missions' main rewards).
//
// ShowWithInfo(info): the window shows with the record, then one reward view
// is made per reward from rewardTemplate: in the top row when there are
// fewer than REWARDS_COUNT_FOR_TWO_LAYOUTS rewards or for the first
// REWARDS_COUNT_IN_TOP_LAYOUT_WITH_TWO_ROWS, else in the bottom row (up to
// four stand in one row; with five or more, three on top and the rest
// below). Reward i is revealed after delayBetweenShowRewards x i seconds of
// real time (also while the game is paused or its time scale is 0): the
// show sound plays through the window's sound manager and the view shows.
// The reveals are delayed calls linked to the window's object, so a window
// destroyed first drops them. Hide(onComplete, shouldDestroy): the window's
// hide, then every made view hides.
//
// BaseRewardsWindowWindowInfo: the record, with the rewards (empty when
// made).
#include <boost/describe/class.hpp>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/sound/sound_key.hpp"
#include "core/sound/sound_manager.hpp"
#include "inventory/model/item_data.hpp"
#include "missions/rewards/item_reward_view.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/tween/tween.hpp"
#include "ui/model/vocabulary/base_window_info.hpp"
#include "ui/windows/base_window_with_info.hpp"

namespace UI {

class BaseRewardsWindowWindowInfo : public BaseWindowInfo {
public:
    std::vector<Inventory::ItemData> rewards;
};

template <class TInfo>
class BaseRewardsWindow : public BaseWindowWithInfo<TInfo> {
    static_assert(std::is_base_of_v<BaseRewardsWindowWindowInfo, TInfo>,
                  "a rewards window's record derives from BaseRewardsWindowWindowInfo");

public:
    static constexpr int REWARDS_COUNT_FOR_TWO_LAYOUTS = 5;
    static constexpr int REWARDS_COUNT_IN_TOP_LAYOUT_WITH_TWO_ROWS = 3;

    const std::vector<Engine::Ref<Missions::ItemRewardView>>& CreatedRewards() const { return createdRewards; }

    void ShowWithInfo(std::shared_ptr<TInfo> info) override {
        const Engine::Ref<BaseRewardsWindow> self(this);
        BaseWindowWithInfo<TInfo>::ShowWithInfo(info);
        if (!self) return;
        createdRewards.clear();
        if (!info) return;
        const int n = static_cast<int>(info->rewards.size());
        for (int i = 0; i < n; ++i) {
            Engine::Transform* row = n < REWARDS_COUNT_FOR_TWO_LAYOUTS || i < REWARDS_COUNT_IN_TOP_LAYOUT_WITH_TWO_ROWS
                                         ? topRewardsLayout.Get()
                                         : bottomRewardsLayout.Get();
            Missions::ItemRewardView* original = rewardTemplate.Get();
            if (original == nullptr) return;
            Engine::GameObject* made = Engine::Instantiate(original->gameObject(), row, false);
            auto* view = made != nullptr ? made->GetComponent<Missions::ItemRewardView>() : nullptr;
            if (view == nullptr) continue;
            view->Initialize(info->rewards[static_cast<std::size_t>(i)]);
            const Engine::Ref<Missions::ItemRewardView> shown(view);
            createdRewards.push_back(shown);
            Engine::Tweens::DelayedCall(
                delayBetweenShowRewards * static_cast<float>(i),
                [self, shown] {
                    BaseRewardsWindow* window = self.Get();
                    if (window == nullptr) return;
                    if (auto* sounds = window->WindowSoundManager()) sounds->Play(window->showRewardSound);
                    if (Missions::ItemRewardView* reward = shown.Get()) reward->Show(false);
                },
                true)
                ->SetLink(this->gameObject());
        }
    }

    void Hide(BaseWindow::Callback onComplete = nullptr, bool shouldDestroy = true) override {
        const Engine::Ref<BaseRewardsWindow> self(this);
        BaseWindowWithInfo<TInfo>::Hide(std::move(onComplete), shouldDestroy);
        if (!self) return;
        for (const Engine::Ref<Missions::ItemRewardView>& reward : createdRewards)
            if (Missions::ItemRewardView* view = reward.Get()) view->Hide(false);
    }

    BOOST_DESCRIBE_CLASS(BaseRewardsWindow, (BaseWindowWithInfo<TInfo>), (), (),
                         (rewardTemplate, delayBetweenShowRewards, showRewardSound, topRewardsLayout,
                          bottomRewardsLayout))

protected:
    Engine::Ref<Missions::ItemRewardView> rewardTemplate;
    float delayBetweenShowRewards = 0;
    FYRNCommon::SoundManager::SoundKey showRewardSound;
    Engine::Ref<Engine::Transform> topRewardsLayout;
    Engine::Ref<Engine::Transform> bottomRewardsLayout;

private:
    std::vector<Engine::Ref<Missions::ItemRewardView>> createdRewards;
};

}  // namespace UI
