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
    // Calls that completed or were killed leave the list before it grows,
    // so it holds at most about twice the calls that run at once.
    std::vector<Engine::TweenPtr>& tweens = *activeTweens;
    if (tweens.size() == tweens.capacity())
        std::erase_if(tweens, [](const Engine::TweenPtr& tracked) { return !tracked || !tracked->IsActive(); });
    tweens.push_back(tween);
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
