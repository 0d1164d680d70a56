#pragma once
// CollisionChecker: forwards the trigger and collision contacts of its
// object (with any of its colliders) as events: OnTriggerEnterEvent and
// OnTriggerExitEvent with the other collider, OnCollisionEnterEvent and
// OnCollisionExitEvent with the collision record (valid during the call
// only). `colliders` lists the colliders it switches with SetEnabled.
//
// SetEnabled(isOn) switches those colliders, in list order; it hides the
// behaviour's own SetEnabled, which stays reachable through Engine::Behaviour.
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_types.hpp"

class CollisionChecker : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Collider>> colliders;

    Engine::Event<Engine::Collider*> OnTriggerEnterEvent;
    Engine::Event<Engine::Collider*> OnTriggerExitEvent;
    Engine::Event<const Engine::Collision&> OnCollisionEnterEvent;
    Engine::Event<const Engine::Collision&> OnCollisionExitEvent;

    const std::vector<Engine::Ref<Engine::Collider>>& Colliders() const { return colliders; }
    void SetEnabled(bool isOn);

    void OnTriggerEnter(Engine::Collider* other) override { OnTriggerEnterEvent.Raise(other); }
    void OnTriggerExit(Engine::Collider* other) override { OnTriggerExitEvent.Raise(other); }
    void OnCollisionEnter(const Engine::Collision& collision) override { OnCollisionEnterEvent.Raise(collision); }
    void OnCollisionExit(const Engine::Collision& collision) override { OnCollisionExitEvent.Raise(collision); }

    BOOST_DESCRIBE_CLASS(CollisionChecker, (), (colliders), (), ())
};
