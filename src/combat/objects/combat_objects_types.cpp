/*
 * Registers the folder's five component classes with the engine, each under a fixed text name, in
 * one call.
 */
#include "combat/objects/combat_objects_types.hpp"

#include "combat/objects/breakable_object.hpp"
#include "combat/objects/explosive_object.hpp"
#include "combat/objects/switch_weapon_unit_component.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/resources/content_registration.hpp"
#include "ui/effects/effect_handler.hpp"

namespace Combat {

void RegisterCombatObjectsTypes() {
    // The names are plain strings, independent of the C++ ones: this class sits in namespace
    // Combat but is registered under Weapons.Components, so renaming or moving a class leaves its
    // registered name as it was.
    Engine::RegisterComponent<DistanceSwitchWeaponUnitComponent>(
        "Weapons.Components.DistanceSwitchWeaponUnitComponent");
    Engine::RegisterComponent<OrderSwitchWeaponUnitComponent>("Weapons.Components.OrderSwitchWeaponUnitComponent");
    Engine::RegisterComponent<ExplosiveObjects::ExplosiveObject>("ExplosiveObjects.ExplosiveObject");
    Engine::RegisterComponent<BreakableObject::BreakableObject>("BreakableObject.BreakableObject");
    Engine::RegisterComponent<BreakableObject::BrokenObject>("BreakableObject.BrokenObject");
}

}  // namespace Combat
