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
//   Before the preset: a killing object with a slicing object slices a
//   unit that has a slicing component (sliceable_unit_component.hpp) with
//   the object's preset keys; a started slice ends the reaction. When the
//   cut then fails, the reaction goes on from the preset as if no slice had
//   been tried (unless the applier was stopped in between).
//   With a body-part breaking component and ShouldDisableBreakBone off, the
//   preset's broken bone is torn off: a killing object with a sticking
//   object that holds no piece yet gets the part (the preset's bone, or the
//   one of its bones nearest to the contact point) broken off with no force,
//   not attached to the unit and freed from the skeleton; otherwise the
//   bone breaks, attached to the unit, after the preset's delayToBroke
//   seconds of real time with the hit direction x forceMagnitude + up x
//   additionalUpForce (times the multiplier when isForceDependsOnMultiplier).
//
// Stop stops the death forces and cancels a pending part break or a
// pending slice's fallback.
#include <glm/vec3.hpp>
#include <memory>

#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"
#include "units/model/applied_death_on_unit_info.hpp"
#include "units/model/damageable_info.hpp"
#include "units/model/death_preset_info.hpp"
#include "units/model/force_type.hpp"

namespace Units {

class BaseObject;
class BreakBodyPartsUnitComponent;
class ForcableCharacterBehaviour;
class ObjectRagdoll;
class SliceableUnitComponent;

class CharacterDeathApplier {
public:
    explicit CharacterDeathApplier(BaseObject& unit);
    ~CharacterDeathApplier();
    CharacterDeathApplier(const CharacterDeathApplier&) = delete;
    CharacterDeathApplier& operator=(const CharacterDeathApplier&) = delete;

    void TryProcessDeath(const DamageableInfo& damageableInfo, float fallbackForce);
    void Stop();

    bool IsNewDeathValid() const { return isNewDeathValid_; }
    bool IsBoneBreakPending() const { return static_cast<bool>(pendingBreak_); }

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
    // The reaction after a slice that did not happen: the preset, the part
    // break or stick, and the preset's forces.
    void ProcessPreset(const DamageableInfo& damageableInfo, float multiplier);
    void CancelPendingBreak();

    Engine::Ref<BaseObject> unit_;
    Engine::Ref<ForcableCharacterBehaviour> forcableCharacterBehaviour_;
    Engine::Ref<ObjectRagdoll> ragdoll_;
    Engine::Ref<BreakBodyPartsUnitComponent> breakBodyPartsUnitComponent_;
    bool isNewDeathValid_ = false;
    Engine::TweenPtr pendingBreak_;
    // Moves at every Stop: a slice fallback of an earlier reaction is dropped.
    std::shared_ptr<int> reaction_ = std::make_shared<int>(0);
};

}  // namespace Units
