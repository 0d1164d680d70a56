/*
 * Draws a fresh set of clip overrides at spawn and respawn and passes it to the unit's animation
 * component, keeping a copy for readers.
 */
#include "units/animations_randomizer_unit_component.hpp"

#include "units/animation_unit_component.hpp"
#include "units/base_object.hpp"

namespace Units {

void AnimationsRandomizerUnitComponent::UnitSpawned() {
    UnitComponent<BaseObject>::UnitSpawned();
    if (isRandomOnStart) OverrideAnimations();
}

void AnimationsRandomizerUnitComponent::Respawn() {
    UnitComponent<BaseObject>::Respawn();
    if (isRandomOnStart) OverrideAnimations();
}

void AnimationsRandomizerUnitComponent::OverrideAnimations() {
    BaseObject* owner = AttachedObject();
    AnimationUnitComponent* animation = owner != nullptr ? owner->GetAnimationUnitComponent() : nullptr;
    if (animation == nullptr) return;
    std::vector<Core::AnimationClipOverrideInfo> kept;
    for (const RandomAnimationOverridesInfo& entry : randomAnimationOverridesInfos) {
        // With a probability of 0.3, a draw of 0.25 keeps the entry and 0.31 drops it.
        float r = randomValueInfo.Range(RANDOM_ID, 0.0f, 1.0f);
        if (r > entry.overrideProbability) continue;
        bool duplicate = false;
        // Only kept records are compared, so of two entries for one clip the earlier wins if its
        // draw passes; if not, the later still has its chance.
        for (const Core::AnimationClipOverrideInfo& record : kept)
            if (record.originalClip == entry.overrideClipInfo.originalClip) duplicate = true;
        if (!duplicate) kept.push_back(entry.overrideClipInfo);
    }
    lastOverrides_ = kept;
    animation->SetConstantAnimationOverride(kept);
}

}  // namespace Units
