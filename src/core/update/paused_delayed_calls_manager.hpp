#pragma once
// PausedDelayedCallsManager: delayed calls that pause while the update loop
// is locked and resume with it. One per application, made by the
// application container, which calls Initialize and Dispose.
//
// The tracked list keeps the calls that may still run: calls that completed
// or were killed leave it when it would otherwise grow, and at each change
// of the loop's lock. The calls' own callbacks (OnComplete included) stay
// free for the caller. The manager's destruction stops following the
// loop's lock, as Dispose does; its calls run on without it.
//
// It follows the lock through a Subscription token, which is safe to outlive
// the loop's static event: a manager in static storage (e.g. a scripted
// run's) may be destroyed at exit after that event, and Dispose may come
// before the destructor or after a static reset cleared the event.
// Initialize again replaces the registration, it never adds a second one.
#include <functional>
#include <memory>
#include <vector>

#include "platform/di/container.hpp"
#include "platform/events/event.hpp"
#include "platform/tween/tween.hpp"

namespace Core {

class PausedDelayedCallsManager : public Engine::DI::IInitializable, public Engine::DI::IDisposable {
public:
    using DiInterfaces = Engine::DI::Interfaces<Engine::DI::IInitializable, Engine::DI::IDisposable>;

    PausedDelayedCallsManager() = default;
    ~PausedDelayedCallsManager() override;
    PausedDelayedCallsManager(const PausedDelayedCallsManager&) = delete;
    PausedDelayedCallsManager& operator=(const PausedDelayedCallsManager&) = delete;

    void Initialize() override;
    void Dispose() override;

    // A delayed call of the tweening engine; with ignoreTimeScale it is not
    // tracked and does not pause with the loop. A tracked call made while
    // the loop is locked starts paused and runs from the unlock.
    Engine::TweenPtr DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale);

    const std::vector<Engine::TweenPtr>& ActiveTweens() const { return *activeTweens; }

private:
    void UpdateManager_OnCanUpdateChange(bool canUpdate);

    Engine::Subscription canUpdateChange;
    std::shared_ptr<std::vector<Engine::TweenPtr>> activeTweens = std::make_shared<std::vector<Engine::TweenPtr>>();
};

}  // namespace Core
