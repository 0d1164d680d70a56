#pragma once
// PausedDelayedCallsManager: delayed calls that pause while the update loop
// is locked and resume with it. One per application, made by the
// application container, which calls Initialize and Dispose.
#include <functional>
#include <vector>

#include "platform/di/container.hpp"
#include "platform/tween/tween.hpp"

namespace Core {

class PausedDelayedCallsManager : public Engine::DI::IInitializable, public Engine::DI::IDisposable {
public:
    using DiInterfaces = Engine::DI::Interfaces<Engine::DI::IInitializable, Engine::DI::IDisposable>;

    void Initialize() override;
    void Dispose() override;

    // A delayed call of the tweening engine; with ignoreTimeScale it is not
    // tracked and does not pause with the loop.
    Engine::TweenPtr DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale);

    const std::vector<Engine::TweenPtr>& ActiveTweens() const { return activeTweens; }

private:
    void UpdateManager_OnCanUpdateChange(bool canUpdate);

    std::vector<Engine::TweenPtr> activeTweens;
};

}  // namespace Core
