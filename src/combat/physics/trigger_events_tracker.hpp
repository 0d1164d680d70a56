#pragma once
// TriggerEventsTracker: the collider events tracker of a trigger: it sits on
// the object of its main collider, a trigger, and raises OnEnter and OnExit
// with the other collider as colliders enter and leave it (the physics'
// trigger callbacks). The common objects settings refer to one for each ad
// view; a unit's animation uses one as its aim trigger; the collider
// spawner hands out shaped ones (box_trigger_events_tracker.hpp...).
#include <boost/describe/class.hpp>

#include "combat/physics/collider_events_tracker.hpp"

namespace FyrnCommon::Colliders {

class TriggerEventsTracker : public ColliderEventsTracker<Engine::Collider*> {
public:
    void OnTriggerEnter(Engine::Collider* other) override { Enter(other); }
    void OnTriggerExit(Engine::Collider* other) override { Exit(other); }

    BOOST_DESCRIBE_CLASS(TriggerEventsTracker, (ColliderEventsTracker<Engine::Collider*>), (), (), ())
};

}  // namespace FyrnCommon::Colliders
