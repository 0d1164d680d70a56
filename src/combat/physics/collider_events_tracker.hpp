#pragma once
// ColliderEventsTracker: tells when another collider starts or stops
// touching the tracker's main collider. OnEnter and OnExit carry (the main
// collider, the other collider); they are raised only with subscribers.
// The kind of contact is the derived tracker's (trigger_events_tracker.hpp).
//
// It lives with the units, the lowest code that listens to it (the aim
// trigger of a unit's animation); combat and the ad views use it too.
#include <boost/describe/class.hpp>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/physics/collider.hpp"

namespace Combat {

class ColliderEventsTracker : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Collider> mainCollider;

    Engine::Event<Engine::Collider*, Engine::Collider*> OnEnter;
    Engine::Event<Engine::Collider*, Engine::Collider*> OnExit;

    Engine::Collider* MainCollider() const { return mainCollider.Get(); }

    BOOST_DESCRIBE_CLASS(ColliderEventsTracker, (), (mainCollider), (), ())

protected:
    ColliderEventsTracker() = default;
    void RaiseEnter(Engine::Collider* other) { OnEnter.Raise(mainCollider.Get(), other); }
    void RaiseExit(Engine::Collider* other) { OnExit.Raise(mainCollider.Get(), other); }
};

}  // namespace Combat
