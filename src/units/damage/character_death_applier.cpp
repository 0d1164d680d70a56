/*
 * Turns a killing hit into either a preset-driven push on the ragdoll or a plain ragdoll fall. The
 * constructor collects the parts of the unit's model and settles whether the preset route is
 * possible; TryProcessDeath then takes one route per death, getting its preset from
 * ChooseDeathPreset or its plain force from FallbackForce. The parts are held as refs and tested
 * for null before use, so a unit without a ragdoll gets no push at all.
 */
#include "units/damage/character_death_applier.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

#include "platform/util/random.hpp"
#include "units/bodies/break_body_parts_unit_component.hpp"
#include "units/bodies/forcable_character_behaviour.hpp"
#include "units/bodies/force_on_death_presets_config.hpp"
#include "units/bodies/object_ragdoll.hpp"
#include "units/core/base_object.hpp"
#include "units/damage/units_remote_config.hpp"

namespace Units {

CharacterDeathApplier::CharacterDeathApplier(BaseObject& unit) : unit_(&unit) {
    if (UnitModel* model = unit.GetUnitModel()) {
        forcableCharacterBehaviour_ = model->forcableCharacterBehaviour;
        ragdoll_ = model->ragdoll;
    }
    breakBodyPartsUnitComponent_ = unit.GetUnitComponent<BreakBodyPartsUnitComponent>();
    // Settled once per applier: a later change of the remote flag does not affect an applier that
    // already exists.
    isNewDeathValid_ = UnitsRemoteConfig::ShouldUseNewForceOnDeathLogic() && forcableCharacterBehaviour_ && ragdoll_;
}

glm::vec3 CharacterDeathApplier::FallbackForce(const glm::vec3& direction, float fallbackForce) {
    glm::vec3 flat(direction.x, 0.0f, direction.z);
    float length = glm::length(flat);
    // The length test avoids dividing by zero for a purely vertical hit. Example: direction (3, 7,
    // 4) flattens to length 5 and becomes (0.6, 0, 0.8); with a fallback force of 10000 the result
    // is (1.2, 0, 1.6).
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
            // Each bone is listed once for the distance query, while resolved keeps every preset
            // in key order, so of two presets sharing the nearest bone the one with the earlier
            // key wins.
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
            // The emptiness test above keeps the draw from indexing an empty list when no key
            // resolved.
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
    ForcableCharacterBehaviour* forces = forcableCharacterBehaviour_.Get();
    // The flag dates from construction, so the ragdoll and the force driver are tested again at
    // the time of death.
    if (tuning != nullptr && isNewDeathValid_ && ragdoll != nullptr && forces != nullptr) {
        float multiplier = damageableInfo.isCritical ? tuning->CriticalForceMultiplier() : tuning->ForceMultiplier();
        // The draw scales the chosen multiplier: a critical multiplier of 2 and a draw of 1.5 give
        // 3.
        multiplier *= tuning->ForceMultiplierVariation().RandomValue(false);
        const DeathPresetInfo* preset = ChooseDeathPreset(tuning->AvailableDeathPresets(), damageableInfo.contactPoint);
        // The preset route was already chosen, so without a preset the method ends here and the
        // plain fall below is not used.
        if (preset == nullptr) return;
        const ForcePresetInfo& forcePreset = preset->deathLink.GetForcePresetInfo();
        forces->ProcessForce(*ragdoll, forcePreset, multiplier, damageableInfo.direction, glm::vec3(0.0f),
                             SideOfBrokenBone(preset->brokenBoneType));
        return;
    }
    // Reached also when the killing object is gone or carries no death tuning, whatever the remote
    // flag says.
    if (ragdoll != nullptr) unit->EnableRagdoll(FallbackForce(damageableInfo.direction, fallbackForce));
}

void CharacterDeathApplier::Stop() {
    if (ForcableCharacterBehaviour* forces = forcableCharacterBehaviour_.Get()) forces->StopForce();
}

}  // namespace Units
