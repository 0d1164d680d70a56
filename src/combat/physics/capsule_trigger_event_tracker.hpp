#pragma once
// CapsuleTriggerEventTracker: a trigger events tracker whose collider is a
// capsule, named in `capsuleCollider` (the collider spawner's capsule
// template sizes it without a type test).
#include <boost/describe/class.hpp>

#include "combat/physics/trigger_events_tracker.hpp"
#include "platform/physics/collider.hpp"

namespace Colliders::TriggerEventsTrackers {

class CapsuleTriggerEventTracker : public FyrnCommon::Colliders::TriggerEventsTracker {
public:
    Engine::Ref<Engine::CapsuleCollider> capsuleCollider;

    Engine::CapsuleCollider* CapsuleCollider() const { return capsuleCollider.Get(); }

    BOOST_DESCRIBE_CLASS(CapsuleTriggerEventTracker, (FyrnCommon::Colliders::TriggerEventsTracker), (capsuleCollider),
                         (), ())
};

}  // namespace Colliders::TriggerEventsTrackers
