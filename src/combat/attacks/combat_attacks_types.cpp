/*
 * Ties the attack components to the string names they are registered under, in a single function
 * that has to run before anything looks one up by name.
 */
#include "combat/attacks/combat_attacks_types.hpp"

#include "combat/attacks/bullet.hpp"
#include "combat/attacks/bullet_controller.hpp"
#include "combat/attacks/damage_over_time_zone_collider.hpp"
#include "combat/attacks/damage_over_time_zone_overlap.hpp"
#include "combat/attacks/flame_attack_component.hpp"
#include "combat/attacks/grenade.hpp"
#include "combat/attacks/gun_attack_component.hpp"
#include "combat/attacks/zone_attack_component.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/resources/content_registration.hpp"
#include "ui/effects/effect_handler.hpp"
#include "units/base_object.hpp"

namespace Combat {

// Each name is a literal, separate from the C++ type, so renaming or moving a class leaves it
// unchanged. Names follow no single pattern: some carry a namespace, the grenade ones do not.
void RegisterCombatAttacksTypes() {
    Engine::RegisterComponent<DamageOverTimeZoneCollider>("Combat.DamageOverTimeZoneCollider");
    Engine::RegisterComponent<DamageOverTimeZoneOverlap>("Combat.DamageOverTimeZoneOverlap");
    Engine::RegisterComponent<Weapons::Componets::FlameAttackComponent>("Weapons.Componets.FlameAttackComponent");
    Engine::RegisterComponent<Weapons::WeaponComponents::ZoneAttackComponent>(
        "Weapons.WeaponComponents.ZoneAttackComponent");
    Engine::RegisterComponent<GunAttackComponent>("Combat.GunAttackComponent");
    // The bullet's header only forward-declares the collider and rigidbody types its described
    // fields refer to; the includes above complete them.
    Engine::RegisterComponent<Weapons::Bullet>("Weapons.Bullet");
    Engine::RegisterComponent<Weapons::BulletController>("Weapons.BulletController");
    Engine::RegisterComponent<ExplodingGrenade>("ExplodingGrenade");
    Engine::RegisterComponent<GrenadeThrowComponent>("GrenadeThrowComponent");
}

}  // namespace Combat
