/*
 * Passes the platform's pause and quit signals on to static events while the relaying object
 * lives. Awake opens both subscriptions and OnDestroy resets them, yet the handlers others added
 * belong to the events and stay.
 */
#include "core/application/application_events.hpp"

#include "platform/device/application.hpp"
#include "platform/util/static_reset.hpp"

namespace Helper::ApplicationEvents {

Engine::Event<bool>& ApplicationEvents::OnApplicationPauseEvent() {
    static Engine::Event<bool> event;
    // Being static, this registers the reset once, on the first call, however often the event is
    // asked for.
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

Engine::Event<>& ApplicationEvents::OnApplicationQuitEvent() {
    static Engine::Event<> event;
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

void ApplicationEvents::Awake() {
    pauseSubscription = Engine::Application::pauseChanged().Subscribe(
        [](bool pauseStatus) { OnApplicationPauseEvent().Raise(pauseStatus); });
    quitSubscription = Engine::Application::quitting().Subscribe([] { OnApplicationQuitEvent().Raise(); });
}

void ApplicationEvents::OnDestroy() {
    pauseSubscription.Reset();
    quitSubscription.Reset();
}

}  // namespace Helper::ApplicationEvents
