/*
 * Swaps a unit's default animation for the speaking one and back, keeping the state to return to
 * between StartSpeak and StopSpeak. Initialize has to run first, since it finds the animation
 * component; without one both calls do nothing.
 */
#include "behaviour/unit_ui/speaking_bubble_unit_component.hpp"

#include "platform/object/transform.hpp"
#include "units/animation_unit_component.hpp"

namespace Behaviour {

void SpeakingBubbleUnitComponent::Initialize(Units::BaseObject* model) {
    Units::UnitComponent<Units::BaseObject>::Initialize(model);
    animationUnitComponent = model != nullptr ? model->GetUnitComponent<Units::AnimationUnitComponent>() : nullptr;
}

Engine::Transform* SpeakingBubbleUnitComponent::DialogTransform() const {
    if (Engine::Transform* anchor = bubbleTransform.Get()) return anchor;
    // A component attached to no unit still gives an anchor, its own transform.
    const Units::BaseObject* unit = AttachedObject();
    return unit != nullptr ? unit->transform() : transform();
}

void SpeakingBubbleUnitComponent::StartSpeak() {
    Units::AnimationUnitComponent* animation = animationUnitComponent.Get();
    if (!shouldPlaySpeakingAnimation || animation == nullptr) return;
    // Read before SetDefaultState replaces it, or StopSpeak would have nothing to go back to.
    previousAnimationStateBeforeSpeak = animation->DefaultAnimationType();
    animation->SetDefaultState(Units::AnimationType::Speaking);
    animation->PlayAnimation(Units::AnimationType::Speaking, nullptr, false);
}

void SpeakingBubbleUnitComponent::StopSpeak() {
    Units::AnimationUnitComponent* animation = animationUnitComponent.Get();
    if (!shouldPlaySpeakingAnimation || animation == nullptr) return;
    // A default set by someone else during the speech is kept and not overwritten with the
    // remembered one.
    if (animation->DefaultAnimationType() == Units::AnimationType::Speaking)
        animation->SetDefaultState(previousAnimationStateBeforeSpeak);
    animation->ExitAnimationStateWithExitClip(Units::AnimationType::Speaking, nullptr);
}

}  // namespace Behaviour
