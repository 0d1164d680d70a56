#pragma once
// CharacterDeathApplier: presents one unit's death, made at its first
// death and stopped before each next one.
//
// TryProcessDeath(hit, fallback force):
// - With the new death logic (the remote flag
//   "should_use_new_force_on_death_logic" is 1, and the unit's model has a
//   death-force driver and a ragdoll) and a killing object: the multiplier
//   is the killing object's critical or plain force multiplier times a draw
//   from its variation (both ends included); the death preset is chosen
//   from its weighted death presets (ChooseDeathPreset) and its force
//   preset pushes the ragdoll with the hit direction, with Left for a
//   broken left arm and Right for a broken right arm, else no side.
// - Otherwise, when the unit has a ragdoll, the ragdoll drops with the
//   force: the hit direction without its vertical part, normalised (zero
//   when shorter than 0.00001), times the fallback force / 5000.
// Slicing the body and sticking or breaking a body part come with the
// slicing of units; until then the new logic goes straight to the preset.
//
// Stop stops the death forces (and, once parts break, a pending part break).
#include <glm/vec3.hpp>

#include "platform/object/object.hpp"
#include "units/bodies/death_preset_info.hpp"
#include "units/bodies/force_type.hpp"
#include "units/damage/applied_death_on_unit_info.hpp"
#include "units/damage/damageable_info.hpp"

namespace Units {

class BaseObject;
class BreakBodyPartsUnitComponent;
class ForcableCharacterBehaviour;
class ObjectRagdoll;

class CharacterDeathApplier {
public:
    explicit CharacterDeathApplier(BaseObject& unit);

    void TryProcessDeath(const DamageableInfo& damageableInfo, float fallbackForce);
    void Stop();

    bool IsNewDeathValid() const { return isNewDeathValid_; }

    // The death preset for a weighted list and the hit's contact point: the
    // preset of a picked entry's one key; of several keys, the first
    // resolving preset whose broken part lies nearest to the contact point
    // among theirs when the unit can break parts, else a random resolving
    // one; the default death preset when that gives nothing (an empty pick,
    // no keys, no key resolving). Null only without the settings asset.
    const DeathPresetInfo* ChooseDeathPreset(const AppliedDeathOnUnitInfo::DeathPresets& presets,
                                             const glm::vec3& contactPoint) const;
    // The force of the plain ragdoll fall.
    static glm::vec3 FallbackForce(const glm::vec3& direction, float fallbackForce);
    // The side a broken part pushes to.
    static SideType SideOfBrokenBone(SkeletonBoneType bone);

private:
    Engine::Ref<BaseObject> unit_;
    Engine::Ref<ForcableCharacterBehaviour> forcableCharacterBehaviour_;
    Engine::Ref<ObjectRagdoll> ragdoll_;
    Engine::Ref<BreakBodyPartsUnitComponent> breakBodyPartsUnitComponent_;
    bool isNewDeathValid_ = false;
};

}  // namespace Units
