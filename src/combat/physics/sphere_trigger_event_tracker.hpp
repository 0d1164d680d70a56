#pragma once
// SphereTriggerEventTracker: a trigger events tracker whose collider is a
// sphere, named in `sphereCollider` (the collider spawner's sphere template
// sizes it without a type test).
#include <boost/describe/class.hpp>

#include "combat/physics/trigger_events_tracker.hpp"
#include "platform/physics/collider.hpp"

namespace Colliders::TriggerEventsTrackers {

class SphereTriggerEventTracker : public FyrnCommon::Colliders::TriggerEventsTracker {
public:
    Engine::Ref<Engine::SphereCollider> sphereCollider;

    Engine::SphereCollider* SphereCollider() const { return sphereCollider.Get(); }

    BOOST_DESCRIBE_CLASS(SphereTriggerEventTracker, (FyrnCommon::Colliders::TriggerEventsTracker), (sphereCollider), (),
                         ())
};

}  // namespace Colliders::TriggerEventsTrackers
