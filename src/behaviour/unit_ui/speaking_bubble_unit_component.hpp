#pragma once
// SpeakingBubbleUnitComponent: a unit that speaks in speech bubbles. The
// bubbles follow DialogTransform (bubbleTransform, else the unit's own
// transform) and play SpeakingSoundKey. StartSpeak, when the unit plays a
// speaking animation and has an animation component, makes Speaking the
// total layer's default (remembering the one before) and plays it;
// StopSpeak restores the remembered default while Speaking is still the
// default, then leaves Speaking through its exit clip.
#include <boost/describe/class.hpp>

#include "behaviour/model/i_speaking_object.hpp"
#include "core/sound/sound_key.hpp"
#include "platform/object/object.hpp"
#include "units/base_object.hpp"
#include "units/model/animation_type.hpp"
#include "units/unit_component.hpp"

namespace Units {
class AnimationUnitComponent;
}

namespace Behaviour {

class SpeakingBubbleUnitComponent : public Units::UnitComponent<Units::BaseObject>, public ISpeakingObject {
public:
    bool shouldPlaySpeakingAnimation = true;
    Engine::Ref<Engine::Transform> bubbleTransform;
    FYRNCommon::SoundManager::SoundKey speakingSoundKey;

    using Units::UnitComponent<Units::BaseObject>::Initialize;
    void Initialize(Units::BaseObject* model) override;

    Engine::Transform* DialogTransform() const override;
    const FYRNCommon::SoundManager::SoundKey& SpeakingSoundKey() const override { return speakingSoundKey; }
    void StartSpeak() override;
    void StopSpeak() override;

    BOOST_DESCRIBE_CLASS(SpeakingBubbleUnitComponent, (),
                         (shouldPlaySpeakingAnimation, bubbleTransform, speakingSoundKey), (), ())

private:
    Engine::Ref<Units::AnimationUnitComponent> animationUnitComponent;
    Units::AnimationType previousAnimationStateBeforeSpeak = Units::AnimationType::Default;
};

}  // namespace Behaviour
