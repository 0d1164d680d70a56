/*
 * Pulses the uniform local scale; BeginScale() is read on each progress update, so an override set
 * in mid-cycle shows at the next one.
 */
#include "ui/animations/loop_scale_button_animation.hpp"

#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"

namespace UI {

void LoopScaleButtonAnimation::ResetAnimation() { transform()->SetLocalScale(glm::vec3(BeginScale())); }

Engine::TweenPtr LoopScaleButtonAnimation::CreateOneCycleTween() {
    return ProgressTween([this](float p) { transform()->SetLocalScale(glm::vec3(BeginScale() * p)); });
}

}  // namespace UI
