/*
 * Binds the scripted event classes to the type names that content uses for them. The registration
 * has to run before content with these components is loaded, and the strings must match that
 * content, so renaming a class does not by itself change its string. GameEvent and CallbackEvent
 * are abstract and cannot be created, so they are not registered.
 */
#include "level/events/level_events_types.hpp"

#include "behaviour/ai/move_by_nav_mesh_component.hpp"
#include "combat/objects/breakable_object.hpp"
#include "level/events/object_events.hpp"
#include "level/events/trigger_point_event.hpp"
#include "level/events/unit_events.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/resources/content_registration.hpp"
#include "units/base_object.hpp"

namespace Level {

void RegisterLevelEventsTypes() {
    Engine::RegisterComponent<BreakObjectsEvent>("Level.BreakObjectsEvent");
    Engine::RegisterComponent<DestroyObjectEvent>("Level.DestroyObjectEvent");
    Engine::RegisterComponent<LocalMoveObjectsEvent>("Level.LocalMoveObjectsEvent");
    Engine::RegisterComponent<MoveByNavMeshToPointEvent>("Level.MoveByNavMeshToPointEvent");
    Engine::RegisterComponent<RotateUnitAndShotEvent>("Level.RotateUnitAndShotEvent");
    Engine::RegisterComponent<RotateUnitEvent>("Level.RotateUnitEvent");
    Engine::RegisterComponent<SpawnEvent>("Level.SpawnEvent");
    Engine::RegisterComponent<TriggerPointEvent>("Level.TriggerPointEvent");
}

}  // namespace Level
