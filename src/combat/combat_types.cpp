#include "combat/combat_types.hpp"

#include "combat/ads_weapon_ui.hpp"
#include "combat/base_attack_component.hpp"
#include "combat/damage_over_time_zone_collider.hpp"
#include "combat/object_in_parts.hpp"
#include "combat/trigger_events_tracker.hpp"
#include "combat/weapon.hpp"
#include "platform/resources/content_reader.hpp"

namespace Combat {

void RegisterCombatTypes() {
    Engine::RegisterComponent<AdsWeaponUi>("Combat.AdsWeaponUi");
    Engine::RegisterComponent<TriggerEventsTracker>("Combat.TriggerEventsTracker");
    Engine::RegisterComponent<DamageOverTimeZoneCollider>("Combat.DamageOverTimeZoneCollider");
    Engine::RegisterComponent<BaseAttackComponent>("Combat.BaseAttackComponent");
    Engine::RegisterComponent<Weapon>("Combat.Weapon");
    Engine::RegisterComponent<ObjectInParts>("Combat.ObjectInParts");
}

}  // namespace Combat
