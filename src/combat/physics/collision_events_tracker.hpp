#pragma once
// CollisionEventsTracker: the collider events tracker of a solid collider:
// it sits on the object of its main collider and raises OnEnter and OnExit
// with the collision record (valid during the call only) as collisions with
// it start and end.
#include <boost/describe/class.hpp>

#include "combat/physics/collider_events_tracker.hpp"
#include "platform/physics/physics_types.hpp"

namespace FyrnCommon::Colliders {

class CollisionEventsTracker : public ColliderEventsTracker<const Engine::Collision&> {
public:
    void OnCollisionEnter(const Engine::Collision& collision) override { Enter(collision); }
    void OnCollisionExit(const Engine::Collision& collision) override { Exit(collision); }

    BOOST_DESCRIBE_CLASS(CollisionEventsTracker, (ColliderEventsTracker<const Engine::Collision&>), (), (), ())
};

}  // namespace FyrnCommon::Colliders
