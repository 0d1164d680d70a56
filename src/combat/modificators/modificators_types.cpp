/*
 * Ties the concrete weapon modificator and visual data classes to the text names by which data
 * refers to them. Each call pairs a class with its base, so a record read by name can be held as a
 * WeaponModificator or a ModificatorVisualData.
 */
#include "combat/modificators/modificators_types.hpp"

#include "combat/model/modificator_visual_data.hpp"
#include "combat/model/weapon_modificator.hpp"
#include "combat/modificators/modificator_visual_datas.hpp"
#include "combat/modificators/modificators_debugger.hpp"
#include "combat/modificators/weapon_modificators.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Combat {

void RegisterModificatorsTypes() {
    // The modificators are registered for content and for JSON records, the visual data below for
    // content alone. The name is the lookup key, so changing one breaks existing data that still
    // uses it.
    Engine::RegisterContentAndJsonRecord<FireModificator, WeaponModificator>("Combat.FireModificator");
    Engine::RegisterContentAndJsonRecord<ElectricModificator, WeaponModificator>("Combat.ElectricModificator");
    Engine::RegisterContentAndJsonRecord<BleedingModificator, WeaponModificator>("Combat.BleedingModificator");
    Engine::RegisterContentAndJsonRecord<StunModificator, WeaponModificator>("Combat.StunModificator");
    Engine::RegisterContentRecord<FireModificatorVisualData, ModificatorVisualData>("Combat.FireModificatorVisualData");
    Engine::RegisterContentRecord<ElectricModificatorVisualData, ModificatorVisualData>(
        "Combat.ElectricModificatorVisualData");
    Engine::RegisterContentRecord<BleedingModificatorVisualData, ModificatorVisualData>(
        "Combat.BleedingModificatorVisualData");
    Engine::RegisterContentRecord<StunModificatorVisualData, ModificatorVisualData>("Combat.StunModificatorVisualData");
}

}  // namespace Combat
