/*
 * Registers the components and settings assets of unit bodies with the engine, one call per type.
 * The function keeps no state and returns nothing, so its whole effect lies in the engine's
 * registration. The full headers are included because the types are used as template arguments.
 */
#include "units/unit_body_types.hpp"

#include "platform/resources/content_registration.hpp"
#include "units/base_object.hpp"
#include "units/body_part_bone.hpp"
#include "units/bone_child_hierarchy.hpp"
#include "units/break_body_parts_unit_component.hpp"
#include "units/breaking_skeleton_skinned_mesh.hpp"
#include "units/drop_parts_unit_component.hpp"
#include "units/forcable_character_behaviour.hpp"
#include "units/model/force_on_death_presets_config.hpp"
#include "units/model/stick_breaking_parts_to_weapon_config.hpp"
#include "units/object_bone.hpp"
#include "units/object_ragdoll.hpp"
#include "units/slicable_manager.hpp"
#include "units/slice_presets_config.hpp"
#include "units/sliceable_ragdoll_pools.hpp"
#include "units/sliceable_unit_component.hpp"

namespace Units {

void RegisterUnitBodyTypes() {
    // The text is a separate literal, not derived from the class: renaming the class leaves it
    // unchanged, and the compiler does not compare the two.
    Engine::RegisterComponent<ObjectBone>("Units.ObjectBone");
    Engine::RegisterComponent<BoneChildHierarchy>("Units.BoneChildHierarchy");
    Engine::RegisterComponent<ObjectRagdoll>("Units.ObjectRagdoll");
    Engine::RegisterComponent<ForcableCharacterBehaviour>("Units.ForcableCharacterBehaviour");
    // The three configs in this function are registered as settings assets, while the bones,
    // ragdolls and unit parts are components; a new type needs the call that fits its kind.
    Engine::RegisterSettingsAsset<ForceOnDeathPresetsConfig>("Units.ForceOnDeathPresetsConfig");
    Engine::RegisterComponent<DropPartsUnitComponent>("Units.DropPartsUnitComponent");
    Engine::RegisterComponent<BreakBodyPartsUnitComponent>("Units.BreakBodyPartsUnitComponent");
    Engine::RegisterComponent<BodyPartBone>("Units.BodyPartBone");
    Engine::RegisterComponent<BreakingSkeletonSkinnedMesh>("Units.BreakingSkeletonSkinnedMesh");
    Engine::RegisterSettingsAsset<StickBreakingPartsToWeaponConfig>("Units.StickBreakingPartsToWeaponConfig");
    Engine::RegisterSettingsAsset<SlicePresetsConfig>("Units.SlicePresetsConfig");
    Engine::RegisterComponent<SliceableUnitComponent>("Units.SliceableUnitComponent");
    Engine::RegisterComponent<SliceableRagdollPools>("Units.SliceableRagdollPools");
    // Spelled without the "e" that the two names above have, in both the class and the text.
    Engine::RegisterComponent<SlicableManager>("Units.SlicableManager");
}

}  // namespace Units
