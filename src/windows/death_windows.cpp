#include "windows/death_windows.hpp"

#include <memory>

#include "level/model/player_difficulty_info.hpp"
#include "persistence/api/api_service.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/object/transform.hpp"
#include "ui/buttons/custom_button.hpp"

namespace Windows {

void BaseReviveWindow::Awake() {
    UI::BaseWindowWithInfo<ReviveWindowInfo>::Awake();
    if (UI::CustomButton* button = reviveButton.Get())
        clicks_.push_back(button->OnClick.Subscribe([this](UI::CustomButton*) { TakeRevive(); }));
    if (UI::CustomButton* button = closeButton.Get())
        clicks_.push_back(button->OnClick.Subscribe([this](UI::CustomButton*) { RefuseRevive(); }));
}

void BaseReviveWindow::OnDestroy() {
    clicks_.clear();
    UI::BaseWindowWithInfo<ReviveWindowInfo>::OnDestroy();
}

void BaseReviveWindow::TakeRevive() {
    if (isDecided_ || isAdShowing_) return;
    const auto difficulty = Persistence::AbTestController::PlayerDifficultyInfo();
    const Persistence::LevelSavings& savings = Persistence::SaveManager::LevelSavings();
    if (difficulty && difficulty->isFirstDeathFreeRespawnAvailable && !savings.IsFirstDeathFreeReviveUsed()) {
        savings.SetIsFirstDeathFreeReviveUsed(true);
        Decide(true, true);
        return;
    }
    Persistence::ApiService* api = Persistence::ApiService::Instance();
    if (api == nullptr) return;
    isAdShowing_ = true;
    Engine::Ref<BaseReviveWindow> self(this);
    api->ShowRewarded(REWARDED_PLACE, [self](bool isRewarded) {
        BaseReviveWindow* window = self.Get();
        if (window == nullptr) return;
        window->isAdShowing_ = false;
        if (isRewarded) window->Decide(true, false);
    });
}

void BaseReviveWindow::RefuseRevive() {
    if (isDecided_ || isAdShowing_) return;
    Decide(false, false);
}

void BaseReviveWindow::Decide(bool isRewarded, bool isFreeReward) {
    if (isDecided_) return;
    isDecided_ = true;
    isRewarded_ = isRewarded;
    isFreeReward_ = isFreeReward;
    Hide(nullptr, true);
}

void BaseReviveWindow::WindowHided(bool shouldDestroy) {
    const Engine::Ref<BaseWindow> self(this);
    const std::shared_ptr<ReviveWindowInfo> info = currentWindowInfo;
    UI::BaseWindowWithInfo<ReviveWindowInfo>::WindowHided(shouldDestroy);
    if (!self || hasCalledBack_) return;
    hasCalledBack_ = true;
    if (info && info->onRewardHide) info->onRewardHide(isRewarded_, isFreeReward_);
}

void BaseDeathWindow::Awake() {
    UI::BaseWindowWithInfo<DeathWindowInfo>::Awake();
    if (UI::CustomButton* button = closeButton.Get())
        click_ = button->OnClick.Subscribe([this](UI::CustomButton*) {
            if (IsShowed()) Hide(nullptr, true);
        });
}

void BaseDeathWindow::OnDestroy() {
    click_.Reset();
    UI::BaseWindowWithInfo<DeathWindowInfo>::OnDestroy();
}

void BasePointerWindow::SetAims(const std::vector<Engine::Transform*>& targets) {
    aims_.clear();
    for (Engine::Transform* target : targets)
        if (target != nullptr) aims_.emplace_back(target);
}

std::vector<Engine::Transform*> BasePointerWindow::Aims() const {
    std::vector<Engine::Transform*> alive;
    for (const Engine::Ref<Engine::Transform>& aim : aims_)
        if (Engine::Transform* target = aim.Get()) alive.push_back(target);
    return alive;
}

}  // namespace Windows
