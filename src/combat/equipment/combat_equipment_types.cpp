/*
 * Announces the worn visuals, their parts, the equipment HUD and the cloth modifications to the
 * engine's content and record registries under fixed names. The names are plain strings, separate
 * from the C++ types, so renaming a class leaves its registered name as it is.
 */
#include "combat/equipment/combat_equipment_types.hpp"

#include "combat/equipment/cloth.hpp"
#include "combat/equipment/damage_block_cloth_modification.hpp"
#include "combat/equipment/equipment_game_ui_panel.hpp"
#include "combat/equipment/stat_cloth_modifications.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Combat {

void RegisterCombatEquipmentTypes() {
    // Base and derived classes each have their own line; registering Cloth does not stand in for
    // SkinnedCloth or ConnectCloth.
    Engine::RegisterComponent<Combat::Cloth>("Combat.Cloth");
    Engine::RegisterComponent<Combat::SkinnedCloth>("Combat.SkinnedCloth");
    Engine::RegisterComponent<Combat::ConnectCloth>("Combat.ConnectCloth");
    Engine::RegisterComponent<ClothComponent>("Combat.ClothComponent");
    Engine::RegisterComponent<SoundsClothComponent>("Combat.SoundsClothComponent");
    Engine::RegisterComponent<EquipmentGameUiPanel>("Combat.EquipmentGameUiPanel");
    Engine::RegisterComponent<EquipmentGameUiPart>("Combat.EquipmentGameUiPart");
    // The cloth modification kinds: the allow-list of a modification field,
    // in the clothes store and in the remote clothes list.
    Engine::RegisterContentAndJsonRecord<DamageBlockClothModification, IClothModification>(
        "Combat.DamageBlockClothModification");
    // The second template argument names the interface the kind is offered under. A new
    // modification kind needs its own line here to be accepted in such a field.
    Engine::RegisterContentAndJsonRecord<DamageClothModification, IClothModification>("Combat.DamageClothModification");
    Engine::RegisterContentAndJsonRecord<HealthClothModification, IClothModification>("Combat.HealthClothModification");
    Engine::RegisterContentAndJsonRecord<SpeedClothModification, IClothModification>("Combat.SpeedClothModification");
    Engine::RegisterContentAndJsonRecord<LuckClothModification, IClothModification>("Combat.LuckClothModification");
}

}  // namespace Combat
