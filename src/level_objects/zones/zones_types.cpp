/*
 * Binds the zone classes to string names in the engine's component registration, which happens
 * only when RegisterZonesTypes is called.
 */
#include "level_objects/zones/zones_types.hpp"

#include "level_objects/zones/base_zone.hpp"
#include "level_objects/zones/zone.hpp"
#include "level_objects/zones/zone_components.hpp"
#include "level_objects/zones/zone_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/resources/content_registration.hpp"
#include "units/enemy.hpp"

namespace LevelObjects {

void RegisterZonesTypes() {
    // The names are literals, independent of the C++ identifiers: renaming a class leaves its
    // registered name unchanged.
    Engine::RegisterComponent<Zone>("LevelObjects.Zone");
    Engine::RegisterComponent<TriggerZoneComponent>("LevelObjects.TriggerZoneComponent");
    Engine::RegisterComponent<DamageZoneComponent>("LevelObjects.DamageZoneComponent");
    Engine::RegisterComponent<AnimationZoneComponent>("LevelObjects.AnimationZoneComponent");
    Engine::RegisterComponent<EffectsZoneComponent>("LevelObjects.EffectsZoneComponent");
    Engine::RegisterComponent<LookAtZoneComponent>("LevelObjects.LookAtZoneComponent");
    Engine::RegisterComponent<SlowdownZone>("LevelObjects.SlowdownZone");
    // A separate type from AnimationZoneComponent above, despite the similar name; each needs its
    // own entry.
    Engine::RegisterComponent<AnimationZone>("LevelObjects.AnimationZone");
    Engine::RegisterComponent<ZoneController>("LevelObjects.ZoneController");
}

}  // namespace LevelObjects
