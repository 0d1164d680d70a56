#include "combat/equipment/combat_equipment_types.hpp"

#include "combat/equipment/cloth.hpp"
#include "combat/equipment/damage_block_cloth_modification.hpp"
#include "combat/equipment/equipment_panel.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Combat {

void RegisterCombatEquipmentTypes() {
    Engine::RegisterComponent<Combat::Cloth>("Combat.Cloth");
    Engine::RegisterComponent<Combat::SkinnedCloth>("Combat.SkinnedCloth");
    Engine::RegisterComponent<Combat::ConnectCloth>("Combat.ConnectCloth");
    Engine::RegisterComponent<EquipmentPanel>("Combat.EquipmentPanel");
    // A cloth kind whose operations act on the worn cloth's model.
    Engine::RegisterRecord<DamageBlockClothModification, IClothModification>("Combat.DamageBlockClothModification");
}

}  // namespace Combat
