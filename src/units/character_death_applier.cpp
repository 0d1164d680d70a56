/*
 * Chooses between a slice, a death preset and a plain ragdoll fall for a dying unit. The
 * constructor looks up the unit's parts once, TryProcessDeath picks the path, and ProcessPreset is
 * the shared continuation for a hit that is not sliced and for a slice that fails later. Two
 * things can outlast the call, the delayed bone break and the slice fallback. Stop ends both, the
 * first by killing its tween and the second by moving the counter in reaction_.
 */
#include "units/character_death_applier.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

#include "persistence/remote/ab_test_controller.hpp"
#include "platform/util/random.hpp"
#include "units/base_object.hpp"
#include "units/break_body_parts_unit_component.hpp"
#include "units/forcable_character_behaviour.hpp"
#include "units/model/force_on_death_presets_config.hpp"
#include "units/object_ragdoll.hpp"
#include "units/sliceable_unit_component.hpp"

namespace Units {

CharacterDeathApplier::CharacterDeathApplier(BaseObject& unit) : unit_(&unit) {
    if (UnitModel* model = unit.GetUnitModel()) {
        forcableCharacterBehaviour_ = model->forcableCharacterBehaviour;
        ragdoll_ = model->ragdoll;
    }
    breakBodyPartsUnitComponent_ = unit.GetUnitComponent<BreakBodyPartsUnitComponent>();
    // Decided once, so a later change of the remote flag does not affect this applier. The parts
    // can still be destroyed afterwards, which is why the references are tested again at each use.
    isNewDeathValid_ =
        Persistence::AbTestController::ShouldUseNewForceOnDeathLogic() && forcableCharacterBehaviour_ && ragdoll_;
}

// The delayed call captures this, so it must not outlive the applier. A slice fallback needs no
// cancelling here, because its weak pointer expires together with reaction_.
CharacterDeathApplier::~CharacterDeathApplier() { CancelPendingBreak(); }

void CharacterDeathApplier::CancelPendingBreak() {
    if (pendingBreak_) pendingBreak_->Kill();
    pendingBreak_.reset();
}

// Direction (3, 7, 4) with a fallback force of 10000 flattens to length 5, normalises to (0.6, 0,
// 0.8) and gives (1.2, 0, 1.6). A purely vertical hit gives zero force instead of a division by
// zero.
glm::vec3 CharacterDeathApplier::FallbackForce(const glm::vec3& direction, float fallbackForce) {
    glm::vec3 flat(direction.x, 0.0f, direction.z);
    float length = glm::length(flat);
    glm::vec3 unit = length > 0.00001f ? flat / length : glm::vec3(0.0f);
    return unit * fallbackForce / 5000.0f;
}

SideType CharacterDeathApplier::SideOfBrokenBone(SkeletonBoneType bone) {
    if (bone == SkeletonBoneType::LeftArm) return SideType::Left;
    if (bone == SkeletonBoneType::RightArm) return SideType::Right;
    return SideType::None;
}

const DeathPresetInfo* CharacterDeathApplier::ChooseDeathPreset(const AppliedDeathOnUnitInfo::DeathPresets& presets,
                                                                const glm::vec3& contactPoint) const {
    AvailableDeathKeys picked = presets.GetRandomObject();
    const DeathPresetInfo* chosen = nullptr;
    if (picked.keys.size() == 1) {
        chosen = picked.keys[0].GetDeathPresetInfo();
    } else if (picked.keys.size() > 1) {
        std::vector<const DeathPresetInfo*> resolved;
        std::vector<SkeletonBoneType> bones;
        for (const DeathPresetKey& key : picked.keys) {
            const DeathPresetInfo* preset = key.GetDeathPresetInfo();
            if (preset == nullptr) continue;
            resolved.push_back(preset);
            // Lists each bone once, while resolved keeps all presets in key order. Presets for
            // LeftArm, RightArm and LeftArm give two bones, and if LeftArm is nearest the first
            // preset wins.
            if (std::find(bones.begin(), bones.end(), preset->brokenBoneType) == bones.end())
                bones.push_back(preset->brokenBoneType);
        }
        if (const BreakBodyPartsUnitComponent* breaking = breakBodyPartsUnitComponent_.Get()) {
            SkeletonBoneType nearest = breaking->GetClosestPosition(contactPoint, bones);
            for (const DeathPresetInfo* preset : resolved)
                if (preset->brokenBoneType == nearest) {
                    chosen = preset;
                    break;
                }
        } else if (!resolved.empty()) {
            chosen = resolved[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(resolved.size())))];
        }
    }
    if (chosen != nullptr) return chosen;
    const ForceOnDeathPresetsConfig* config = ForceOnDeathPresetsConfig::Instance();
    return config != nullptr ? &config->DefaultDeathPresetInfo() : nullptr;
}

void CharacterDeathApplier::TryProcessDeath(const DamageableInfo& damageableInfo, float fallbackForce) {
    BaseObject* unit = unit_.Get();
    if (unit == nullptr) return;
    IKillingObject* killingObject = damageableInfo.killingObject.Get();
    const AppliedDeathOnUnitInfo* tuning = killingObject != nullptr ? killingObject->AppliedDeathOnUnitInfo() : nullptr;
    ObjectRagdoll* ragdoll = ragdoll_.Get();
    if (tuning != nullptr && isNewDeathValid_ && ragdoll != nullptr && forcableCharacterBehaviour_) {
        float multiplier = damageableInfo.isCritical ? tuning->CriticalForceMultiplier() : tuning->ForceMultiplier();
        multiplier *= tuning->ForceMultiplierVariation().RandomValue(false);
        ICanSlice* slicing = killingObject->SlicingObject();
        if (slicing != nullptr)
            if (auto* sliceable = unit->GetUnitComponent<SliceableUnitComponent>()) {
                // The weak pointer tells whether the applier still exists, the stamp whether Stop
                // has run since. A fallback made at stamp 0 does nothing once Stop has moved the
                // counter to 1.
                std::weak_ptr<int> reaction = reaction_;
                const int stamp = *reaction_;
                // The hit is captured by value, because the caller's reference may be gone when
                // the slice reports its failure.
                auto fallback = [this, reaction, stamp, damageableInfo, multiplier] {
                    std::shared_ptr<int> alive = reaction.lock();
                    if (!alive || *alive != stamp) return;
                    ProcessPreset(damageableInfo, multiplier);
                };
                // True means the slice has started and the fallback now owns the rest of the
                // reaction; on false the preset is applied right away below.
                if (sliceable->Slice(slicing->AvailableSlicePresetKeys(), damageableInfo.direction, multiplier,
                                     fallback))
                    return;
            }
        ProcessPreset(damageableInfo, multiplier);
        return;
    }
    // Also reached with the new logic on when the hit has no killing object or that object has no
    // death settings.
    if (ragdoll != nullptr) unit->EnableRagdoll(FallbackForce(damageableInfo.direction, fallbackForce));
}

void CharacterDeathApplier::ProcessPreset(const DamageableInfo& damageableInfo, float multiplier) {
    // Everything is looked up again, since a late fallback can arrive after the ragdoll or the
    // killing object was destroyed.
    ObjectRagdoll* ragdoll = ragdoll_.Get();
    ForcableCharacterBehaviour* forces = forcableCharacterBehaviour_.Get();
    IKillingObject* killingObject = damageableInfo.killingObject.Get();
    const AppliedDeathOnUnitInfo* tuning = killingObject != nullptr ? killingObject->AppliedDeathOnUnitInfo() : nullptr;
    if (ragdoll == nullptr || forces == nullptr || tuning == nullptr) return;
    const DeathPresetInfo* preset = ChooseDeathPreset(tuning->AvailableDeathPresets(), damageableInfo.contactPoint);
    if (preset == nullptr) return;
    const SkeletonBoneType bone = preset->brokenBoneType;
    // Captures locals by reference, so it may only be called within this function and must not be
    // handed to the delayed call.
    auto applyPreset = [&] {
        const ForcePresetInfo& forcePreset = preset->deathLink.GetForcePresetInfo();
        forces->ProcessForce(*ragdoll, forcePreset, multiplier, damageableInfo.direction, glm::vec3(0.0f),
                             SideOfBrokenBone(bone));
    };
    BreakBodyPartsUnitComponent* breaking = breakBodyPartsUnitComponent_.Get();
    if (breaking != nullptr && !tuning->ShouldDisableBreakBone()) {
        IStickBodyBreakingPartObject* stick = killingObject->StickBodyBreakingPartObject();
        if (stick != nullptr && !stick->IsPartSticked()) {
            const SkeletonBoneType stickBone =
                bone != SkeletonBoneType::None
                    ? bone
                    : breaking->GetClosestPosition(damageableInfo.contactPoint, stick->BonesToBreakOnStick());
            // No part may come back, for which case nothing is stuck; the ragdoll is pushed either
            // way.
            if (BodyPartBone* part = breaking->BrokePartWithForce(stickBone, glm::vec3(0.0f), false)) {
                breaking->FreeFromSkeleton(part);
                stick->StickPart(part);
            }
            applyPreset();
            return;
        }
        // The multiplier scales the upward share as well: direction (1, 0, 0), magnitude 100 and
        // up force 20 give (100, 20, 0), and a multiplier of 1.5 makes that (150, 30, 0).
        glm::vec3 force =
            damageableInfo.direction * preset->forceMagnitude + glm::vec3(0.0f, 1.0f, 0.0f) * preset->additionalUpForce;
        if (preset->isForceDependsOnMultiplier) force *= multiplier;
        // At most one break waits at a time, and an older one is dropped even when the new preset
        // breaks no bone.
        CancelPendingBreak();
        if (bone != SkeletonBoneType::None) {
            // Held as a reference, because the component may be destroyed during the delay.
            Engine::Ref<BreakBodyPartsUnitComponent> target(breaking);
            pendingBreak_ = Engine::Tweens::DelayedCall(
                preset->delayToBroke,
                [this, target, bone, force] {
                    pendingBreak_.reset();
                    if (BreakBodyPartsUnitComponent* component = target.Get())
                        component->BrokePartWithForce(bone, force, true);
                },
                true);
            if (BaseObject* unit = unit_.Get()) pendingBreak_->SetLink(unit->gameObject());
        }
    }
    // The ragdoll is pushed now, without waiting for the delayed break.
    applyPreset();
}

void CharacterDeathApplier::Stop() {
    ++*reaction_;
    CancelPendingBreak();
    if (ForcableCharacterBehaviour* forces = forcableCharacterBehaviour_.Get()) forces->StopForce();
}

}  // namespace Units
