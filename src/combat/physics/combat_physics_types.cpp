#include "combat/physics/combat_physics_types.hpp"

#include "combat/physics/trigger_events_tracker.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Combat {

void RegisterCombatPhysicsTypes() {
    Engine::RegisterComponent<Combat::TriggerEventsTracker>("Combat.TriggerEventsTracker");
}

}  // namespace Combat
