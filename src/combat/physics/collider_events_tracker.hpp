#pragma once
// ColliderEventsTracker: turns the contacts of its object's colliders into
// events that any object can follow. OnEnter and OnExit carry (the main
// collider, the contact information T) and are raised by Enter and Exit,
// which the derived trackers call from the physics callbacks of their kind
// of contact (trigger_events_tracker.hpp, collision_events_tracker.hpp).
// Every contact passes through: a tracker keeps no list of what is inside
// and filters nothing.
//
// The main collider (`mainCollider`, read through Collider) is the first
// argument of every event, whichever collider of the object the contact
// came from; left unset, it is the first collider of the tracker's object
// when the tracker wakes. Enable and Disable switch it on and off (nothing
// without one). A collider switched off or destroyed ends its contacts
// without an exit (physics.hpp): users that must know register it with the
// scene's DisableColliderNotifier (core/helpers/disable_collider_notifier.hpp).
//
// A handler may destroy the tracker (its object) during a raise: the raise
// goes on with the other handlers as the event's rule says
// (platform/events/event.hpp), and the tracker touches nothing afterwards.
// Handlers that are members of engine objects stop with their objects;
// other handlers are removed by their owners (a lambda's Subscription).
#include <boost/describe/class.hpp>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/physics/collider.hpp"

namespace FyrnCommon::Colliders {

template <class T>
class ColliderEventsTracker : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Collider> mainCollider;

    Engine::Event<Engine::Collider*, T> OnEnter;
    Engine::Event<Engine::Collider*, T> OnExit;

    Engine::Collider* Collider() const { return mainCollider.Get(); }

    void Enter(T info) { OnEnter.Raise(mainCollider.Get(), info); }
    void Exit(T info) { OnExit.Raise(mainCollider.Get(), info); }
    void Enable() {
        if (Engine::Collider* collider = mainCollider.Get()) collider->SetEnabled(true);
    }
    void Disable() {
        if (Engine::Collider* collider = mainCollider.Get()) collider->SetEnabled(false);
    }

    void Awake() override {
        if (!mainCollider.IsSet()) mainCollider = gameObject()->template GetComponent<Engine::Collider>();
    }

    BOOST_DESCRIBE_CLASS(ColliderEventsTracker, (), (mainCollider), (), ())

protected:
    ColliderEventsTracker() = default;
};

}  // namespace FyrnCommon::Colliders
