#pragma once
// ApplicationEvents: relays the application's pause, resume and quit as
// static events, for objects that outlive scenes (the timers account for the
// time spent in the background with the pause event). Scene-bound objects
// follow the scene root's events of the same names instead, which come after
// the player's state is saved.
//
// One object named "ApplicationEvents", kept across scene loads, is created
// by the first scene root that finds none alive. The events are static:
// handlers added before the object exists are kept and called once it
// relays, in the order they were added.
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"

namespace Helper::ApplicationEvents {

class ApplicationEvents : public Engine::Behaviour {
public:
    // pauseStatus: true when the application goes to the background, false
    // when it comes back.
    static Engine::Event<bool>& OnApplicationPauseEvent();
    static Engine::Event<>& OnApplicationQuitEvent();

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Subscription pauseSubscription;
    Engine::Subscription quitSubscription;
};

}  // namespace Helper::ApplicationEvents
