#pragma once
// PressedButtonAnimation: shrinks a button while a finger is down on it and
// springs it back on release, pausing the button's pulsing scale loop
// meanwhile. Its tweens are identified by the component itself.
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/ui/pointer_events.hpp"
#include "ui/animations/loop_scale_button_animation.hpp"
#include "ui/model/tween_animation_info.hpp"

namespace UI {

class PressedButtonAnimation : public Engine::Behaviour,
                               public Engine::UI::IPointerDownHandler,
                               public Engine::UI::IPointerUpHandler {
public:
    float pressedDownScale = 0.9f;
    Engine::Ref<Engine::Transform> overridenTransformForScale;
    TweenAnimationInfo pressedAnimationInfo;
    TweenAnimationInfo unpressedAnimationInfo;

    bool IsAnimationLocked() const { return isAnimationLocked; }
    // Locking kills the running press tweens (the button keeps its scale).
    void SetIsAnimationLocked(bool locked);
    Engine::Transform* TransformForScale() const;

    void Awake() override;
    void OnDestroy() override;
    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;

    BOOST_DESCRIBE_CLASS(PressedButtonAnimation, (),
                         (pressedDownScale, overridenTransformForScale, pressedAnimationInfo, unpressedAnimationInfo),
                         (), (isAnimationLocked))

private:
    bool isAnimationLocked = false;
    Engine::Ref<LoopScaleButtonAnimation> loopScaleButtonAnimation;
};

}  // namespace UI
