#pragma once
// TriggerEventsTracker: the collider events tracker of a trigger: it sits on
// the object of its main collider, a trigger, and raises OnEnter and OnExit
// as other colliders enter and leave it (the physics' trigger callbacks).
// The common objects settings refer to one for each ad view; a unit's
// animation uses one as its aim trigger.
#include <boost/describe/class.hpp>

#include "combat/physics/collider_events_tracker.hpp"

namespace Combat {

class TriggerEventsTracker : public ColliderEventsTracker {
public:
    void OnTriggerEnter(Engine::Collider* other) override { RaiseEnter(other); }
    void OnTriggerExit(Engine::Collider* other) override { RaiseExit(other); }

    BOOST_DESCRIBE_CLASS(TriggerEventsTracker, (ColliderEventsTracker), (), (), ())
};

}  // namespace Combat
