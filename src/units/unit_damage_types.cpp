/*
 * Ties twelve health and damage component classes to the string keys they are registered under, in
 * a single function that keeps no state here. Each call pairs a class, given as the template
 * argument, with a key made of "Units." and the class name. The compiler checks the class but not
 * the text, so a mistyped key still builds.
 */
#include "units/unit_damage_types.hpp"

#include "platform/resources/content_registration.hpp"
#include "units/armor_unit_component.hpp"
#include "units/damage_notification_unit_component.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/death_explosion_unit_component.hpp"
#include "units/death_unit_component.hpp"
#include "units/heal_zone_unit_component.hpp"
#include "units/healable_unit_component.hpp"
#include "units/health_unit_component.hpp"
#include "units/saving_health_unit_component.hpp"
#include "units/self_damage_unit_component.hpp"
#include "units/stun_unit_component.hpp"
#include "units/super_hit_component.hpp"

namespace Units {

void RegisterUnitDamageTypes() {
    // The key is a plain literal, not derived from the type: renaming the class leaves the key as
    // it was, and changing the key is a separate step.
    Engine::RegisterComponent<DamageableUnitComponent>("Units.DamageableUnitComponent");
    Engine::RegisterComponent<HealthUnitComponent>("Units.HealthUnitComponent");
    Engine::RegisterComponent<SavingHealthUnitComponent>("Units.SavingHealthUnitComponent");
    Engine::RegisterComponent<DeathUnitComponent>("Units.DeathUnitComponent");
    Engine::RegisterComponent<DeathExplosionUnitComponent>("Units.DeathExplosionUnitComponent");
    Engine::RegisterComponent<SelfDamageUnitComponent>("Units.SelfDamageUnitComponent");
    Engine::RegisterComponent<HealableUnitComponent>("Units.HealableUnitComponent");
    Engine::RegisterComponent<HealZoneUnitComponent>("Units.HealZoneUnitComponent");
    Engine::RegisterComponent<ArmorUnitComponent>("Units.ArmorUnitComponent");
    Engine::RegisterComponent<StunUnitComponent>("Units.StunUnitComponent");
    Engine::RegisterComponent<SuperHitComponent>("Units.SuperHitComponent");
    Engine::RegisterComponent<DamageNotificationUnitComponent>("Units.DamageNotificationUnitComponent");
}

}  // namespace Units
