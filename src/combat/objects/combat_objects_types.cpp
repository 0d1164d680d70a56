#include "combat/objects/combat_objects_types.hpp"

#include "combat/objects/switch_weapon_unit_component.hpp"
#include "platform/resources/content_registration.hpp"

namespace Combat {

void RegisterCombatObjectsTypes() {
    Engine::RegisterComponent<DistanceSwitchWeaponUnitComponent>(
        "Weapons.Components.DistanceSwitchWeaponUnitComponent");
    Engine::RegisterComponent<OrderSwitchWeaponUnitComponent>("Weapons.Components.OrderSwitchWeaponUnitComponent");
}

}  // namespace Combat
