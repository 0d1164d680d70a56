#pragma once
// BoxTriggerEventsTracker: a trigger events tracker whose collider is a box,
// named in `boxCollider` (the collider spawner's box template sizes it
// without a type test).
#include <boost/describe/class.hpp>

#include "combat/physics/trigger_events_tracker.hpp"
#include "platform/physics/collider.hpp"

namespace Colliders::TriggerEventsTrackers {

class BoxTriggerEventsTracker : public FyrnCommon::Colliders::TriggerEventsTracker {
public:
    Engine::Ref<Engine::BoxCollider> boxCollider;

    Engine::BoxCollider* BoxCollider() const { return boxCollider.Get(); }

    BOOST_DESCRIBE_CLASS(BoxTriggerEventsTracker, (FyrnCommon::Colliders::TriggerEventsTracker), (boxCollider), (), ())
};

}  // namespace Colliders::TriggerEventsTrackers
