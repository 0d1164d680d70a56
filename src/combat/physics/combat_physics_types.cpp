#include "combat/physics/combat_physics_types.hpp"

#include "combat/model/box_physics_overlap.hpp"
#include "combat/model/capsule_physics_overlap.hpp"
#include "combat/model/sphere_physics_overlap.hpp"
#include "combat/physics/trigger_events_tracker.hpp"
#include "platform/object/transform.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Combat {

void RegisterCombatPhysicsTypes() {
    Engine::RegisterComponent<Combat::TriggerEventsTracker>("Combat.TriggerEventsTracker");

    // Hand-typed overlap shapes (the damage zones' slot), each only as its
    // own base.
    using namespace CustomOverlaps;
    Engine::RegisterContentRecord<BoxPhysicsOverlap, IPhysicsOverlaper>("CustomOverlaps.BoxPhysicsOverlap");
    Engine::RegisterContentRecord<SpherePhysicsOverlap, IPhysicsOverlaper>("CustomOverlaps.SpherePhysicsOverlap");
    Engine::RegisterContentRecord<CapsulePhysicsOverlap, IPhysicsOverlaper>("CustomOverlaps.CapsulePhysicsOverlap");
}

}  // namespace Combat
