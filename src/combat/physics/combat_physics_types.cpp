/*
 * Registers the combat physics types under the names that content uses for them. Components, the
 * spawner's settings asset and plain content records each go through their own registration call.
 * Each string joins the namespaces and the class name with dots, so renaming a class in code does
 * not rename it here.
 */
#include "combat/physics/combat_physics_types.hpp"

#include "combat/model/box_collider_info.hpp"
#include "combat/model/box_physics_overlap.hpp"
#include "combat/model/capsule_collider_info.hpp"
#include "combat/model/capsule_physics_overlap.hpp"
#include "combat/model/collider_spawner_config.hpp"
#include "combat/model/sphere_collider_info.hpp"
#include "combat/model/sphere_physics_overlap.hpp"
#include "combat/physics/box_trigger_events_tracker.hpp"
#include "combat/physics/capsule_trigger_event_tracker.hpp"
#include "combat/physics/collision_checker.hpp"
#include "combat/physics/collision_events_tracker.hpp"
#include "combat/physics/sphere_trigger_event_tracker.hpp"
#include "combat/physics/trigger_events_tracker.hpp"
#include "platform/object/transform.hpp"
#include "platform/resources/content_registration.hpp"

namespace Combat {

void RegisterCombatPhysicsTypes() {
    using namespace Colliders::TriggerEventsTrackers;
    // The full qualification matters: namespace Combat has another class with the same short name.
    // The template base ColliderEventsTracker is not registered, only the concrete trackers built
    // on it.
    Engine::RegisterComponent<FyrnCommon::Colliders::TriggerEventsTracker>("FyrnCommon.Colliders.TriggerEventsTracker");
    Engine::RegisterComponent<FyrnCommon::Colliders::CollisionEventsTracker>(
        "FyrnCommon.Colliders.CollisionEventsTracker");
    Engine::RegisterComponent<BoxTriggerEventsTracker>("Colliders.TriggerEventsTrackers.BoxTriggerEventsTracker");
    Engine::RegisterComponent<SphereTriggerEventTracker>("Colliders.TriggerEventsTrackers.SphereTriggerEventTracker");
    Engine::RegisterComponent<CapsuleTriggerEventTracker>("Colliders.TriggerEventsTrackers.CapsuleTriggerEventTracker");
    // This class lives in the global namespace, so its name has no prefix.
    Engine::RegisterComponent<CollisionChecker>("CollisionChecker");
    Engine::RegisterSettingsAsset<ColliderSpawnerConfig>("Combat.ColliderSpawnerConfig");

    // Hand-typed overlap shapes (the damage zones' slot) and collider
    // descriptions (the weapons' slot), each only as its own base.
    using namespace CustomOverlaps;
    // The second template argument is the base under which the record is registered; a box overlap
    // is therefore registered as an IPhysicsOverlaper and not as a collider description.
    Engine::RegisterContentRecord<BoxPhysicsOverlap, IPhysicsOverlaper>("CustomOverlaps.BoxPhysicsOverlap");
    Engine::RegisterContentRecord<SpherePhysicsOverlap, IPhysicsOverlaper>("CustomOverlaps.SpherePhysicsOverlap");
    Engine::RegisterContentRecord<CapsulePhysicsOverlap, IPhysicsOverlaper>("CustomOverlaps.CapsulePhysicsOverlap");
    using namespace Colliders::ColliderInfos;
    Engine::RegisterContentRecord<BoxColliderInfo, ColliderInfo>("Colliders.ColliderInfos.BoxColliderInfo");
    Engine::RegisterContentRecord<SphereColliderInfo, ColliderInfo>("Colliders.ColliderInfos.SphereColliderInfo");
    Engine::RegisterContentRecord<CapsuleColliderInfo, ColliderInfo>("Colliders.ColliderInfos.CapsuleColliderInfo");
}

}  // namespace Combat
