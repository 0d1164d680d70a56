/*
 * Ties the concrete overriding data and death configurations to the interfaces they are used
 * through, each under a fixed string name. One function does all of it in a single pass and keeps
 * no state here.
 */
#include "units/model/units_model_types.hpp"

#include "combat/model/vocabulary/i_weapon_overriding_data.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"
#include "units/model/animation_overriding_data.hpp"
#include "units/model/armor_overriding_data.hpp"
#include "units/model/attack_weapon_overriding_data.hpp"
#include "units/model/death_overriding_data.hpp"
#include "units/model/death_type_configs.hpp"
#include "units/model/health_overriding_data.hpp"
#include "units/model/unit_overriding_data.hpp"
#include "units/model/vocabulary/i_death_type_config.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"
#include "units/model/weapon_holster_overriding_data.hpp"

namespace Units {

// Each call names the concrete type first, then the interfaces it is registered for, then its
// string. A new kind of record needs its own call here, with its header included above.
void RegisterUnitsModelTypes() {
    Engine::RegisterContentAndJsonRecord<Character::Components::UnitOverridingData, IOverridingData>(
        "Character.Components.UnitOverridingData");
    Engine::RegisterContentAndJsonRecord<Character::Components::Health::HealthOverridingData, IOverridingData>(
        "Character.Components.Health.HealthOverridingData");
    Engine::RegisterContentAndJsonRecord<Character::Components::Death::DeathOverridingData, IOverridingData>(
        "Character.Components.Death.DeathOverridingData");
    Engine::RegisterContentAndJsonRecord<Character::Components::AnimationOverridingData, IOverridingData>(
        "Character.Components.AnimationOverridingData");
    // The string is written out by hand and does not follow the C++ qualification: this type is
    // named without Character::Components, yet its string carries that prefix. Moving or renaming
    // a class therefore leaves its registered name as it was, and data that refers to the name
    // depends on that.
    Engine::RegisterContentAndJsonRecord<WeaponHolsterOverridingData, IOverridingData>(
        "Character.Components.WeaponHolsterOverridingData");
    Engine::RegisterContentAndJsonRecord<ArmorOverridingData, IOverridingData>(
        "Character.Components.ArmorOverridingData");
    // From here to the order-switch record, the types are registered for two interfaces, the
    // general one for unit overrides and the one weapons take. Dropping either from a call would
    // leave the type unregistered for that interface, even though the class still derives from it.
    Engine::RegisterContentAndJsonRecord<AttackWeaponOverridingData, IOverridingData, Combat::IWeaponOverridingData>(
        "Character.Components.AttackWeaponOverridingData");
    Engine::RegisterContentAndJsonRecord<DefaultAttackWeaponOverridingData, IOverridingData,
                                         Combat::IWeaponOverridingData>(
        "Character.Components.DefaultAttackWeaponOverridingData");
    Engine::RegisterContentAndJsonRecord<ZoneAttackWeaponOverridingData, IOverridingData,
                                         Combat::IWeaponOverridingData>(
        "Character.Components.ZoneAttackWeaponOverridingData");
    Engine::RegisterContentAndJsonRecord<SwitchWeaponOverridingData, IOverridingData, Combat::IWeaponOverridingData>(
        "Character.Components.SwitchWeaponOverridingData");
    Engine::RegisterContentAndJsonRecord<DistanceSwitchAttackWeaponOverridingData, IOverridingData,
                                         Combat::IWeaponOverridingData>(
        "Character.Components.DistanceSwitchAttackWeaponOverridingData");
    Engine::RegisterContentAndJsonRecord<OrderSwitchAttackWeaponOverridingData, IOverridingData,
                                         Combat::IWeaponOverridingData>(
        "Character.Components.OrderSwitchAttackWeaponOverridingData");
    // The death configurations use the plain record registration, without the content and JSON one
    // used above, and have IDeathTypeConfig as their only interface, so they are not registered as
    // overriding data.
    Engine::RegisterRecord<ForceMultiplierDeathTypeConfig, IDeathTypeConfig>("Units.ForceMultiplierDeathTypeConfig");
    Engine::RegisterRecord<SlicePresetsRemoteConfig, IDeathTypeConfig>("Units.SlicePresetsRemoteConfig");
    Engine::RegisterRecord<DeathPresetsRemoteConfig, IDeathTypeConfig>("Units.DeathPresetsRemoteConfig");
}

}  // namespace Units
