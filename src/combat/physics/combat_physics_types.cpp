#include "combat/physics/combat_physics_types.hpp"

#include "combat/model/damage_block_cloth_modification.hpp"
#include "combat/physics/trigger_events_tracker.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"
#include "units/model/animation_overriding_data.hpp"
#include "units/model/animators_info.hpp"
#include "units/model/armor_overriding_data.hpp"
#include "units/model/attack_weapon_overriding_data.hpp"
#include "units/model/death_overriding_data.hpp"
#include "units/model/death_type_configs.hpp"
#include "units/model/enemy_skins.hpp"
#include "units/model/force_on_death_presets_config.hpp"
#include "units/model/health_overriding_data.hpp"
#include "units/model/stick_breaking_parts_to_weapon_config.hpp"
#include "units/model/unit_overriding_data.hpp"
#include "units/model/weapon_holster_overriding_data.hpp"

namespace Units {
namespace {

void RegisterUnitsPart() { Engine::RegisterComponent<Combat::TriggerEventsTracker>("Combat.TriggerEventsTracker"); }

}  // namespace
}  // namespace Units

namespace Combat {

void RegisterCombatPhysicsTypes() { ::Units::RegisterUnitsPart(); }

}  // namespace Combat
