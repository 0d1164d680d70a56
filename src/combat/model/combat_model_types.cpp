/*
 * Registers five weapon override records under the IWeaponOverridingData base, each with a string
 * name, so that data can name the kind it holds.
 */
#include "combat/model/combat_model_types.hpp"

#include "combat/model/overheat_weapon_overriding_data.hpp"
#include "combat/model/vocabulary/i_weapon_overriding_data.hpp"
#include "combat/model/weapon_component_overriding_data.hpp"
#include "combat/model/weapon_model_overriding_data.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Combat {

void RegisterCombatModelTypes() {
    // The name is a plain string that the compiler does not tie to the class: renaming the class
    // leaves it unchanged, and it must keep matching existing data.
    Engine::RegisterRecord<DistanceDamageWeaponOverridingData, IWeaponOverridingData>(
        "Combat.DistanceDamageWeaponOverridingData");
    Engine::RegisterRecord<UnitSpeedWeaponOverridingData, IWeaponOverridingData>(
        "Combat.UnitSpeedWeaponOverridingData");
    Engine::RegisterRecord<BunchWeaponOverridingData, IWeaponOverridingData>("Combat.BunchWeaponOverridingData");
    Engine::RegisterRecord<WeaponModelOverridingData, IWeaponOverridingData>("Combat.WeaponModelOverridingData");
    Engine::RegisterRecord<OverheatWeaponOverridingData, IWeaponOverridingData>("Combat.OverheatWeaponOverridingData");
}

}  // namespace Combat
