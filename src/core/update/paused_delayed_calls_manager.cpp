#include "core/update/paused_delayed_calls_manager.hpp"

#include <algorithm>

#include "core/update/update_manager.hpp"

namespace Core {

void PausedDelayedCallsManager::Initialize() {
    canUpdateChange.Reset();
    canUpdateChange = UpdateManager::OnCanUpdateChange().Subscribe(
        [this](bool canUpdate) { UpdateManager_OnCanUpdateChange(canUpdate); });
    activeTweens->clear();
}

PausedDelayedCallsManager::~PausedDelayedCallsManager() { Dispose(); }

void PausedDelayedCallsManager::Dispose() { canUpdateChange.Reset(); }

Engine::TweenPtr PausedDelayedCallsManager::DelayedCall(float delay, std::function<void()> callback,
                                                        bool ignoreTimeScale) {
    Engine::TweenPtr tween = Engine::Tweens::DelayedCall(delay, std::move(callback), ignoreTimeScale);
    if (ignoreTimeScale) return tween;
    std::weak_ptr<Engine::Tween> weak = tween;
    std::weak_ptr<std::vector<Engine::TweenPtr>> tracked = activeTweens;
    tween->OnComplete([tracked, weak] {
        auto list = tracked.lock();
        Engine::TweenPtr self = weak.lock();
        if (list && self && !self->IsActive()) std::erase(*list, self);
    });
    activeTweens->push_back(tween);
    // A call made while the loop is locked waits for the unlock.
    if (canUpdateChange.IsActive() && UpdateManager::IsInstanceExist() && !UpdateManager::Instance()->CanUpdate())
        tween->Pause();
    return tween;
}

void PausedDelayedCallsManager::UpdateManager_OnCanUpdateChange(bool canUpdate) {
    std::vector<Engine::TweenPtr>& tweens = *activeTweens;
    for (std::size_t i = tweens.size(); i-- > 0;) {
        Engine::TweenPtr& tween = tweens[i];
        if (!tween || !tween->IsActive()) {
            tweens.erase(tweens.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (canUpdate)
            tween->Play();
        else
            tween->Pause();
    }
}

}  // namespace Core
