/*
 * Alternates a button image between two sprites and two heights by callbacks in a sequence, with
 * no interpolation between them. Both states are placed relative to one cached resting position,
 * and stopping or resetting returns to the normal state.
 */
#include "ui/animations/loop_press_image_button_animation.hpp"

#include "platform/object/game_object.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/ui/rect_transform.hpp"

namespace UI {

glm::vec2 LoopPressImageButtonAnimation::AnchoredPosition() {
    // ShowPressed asks for this before it moves the image, so the cached value never includes its
    // own yPressedOffset and the offset does not add up over the cycles.
    if (!anchoredPosition) {
        auto* image = buttonImage.Get();
        auto* rt = image != nullptr ? image->rectTransform() : nullptr;
        // Nothing is cached here, so a later call can still pick up the real position.
        if (rt == nullptr) return glm::vec2(0.0f);
        anchoredPosition = rt->anchoredPosition();
    }
    return *anchoredPosition;
}

void LoopPressImageButtonAnimation::ShowNormal() {
    auto* image = buttonImage.Get();
    if (image == nullptr) return;
    image->sprite = normalSprite;
    if (auto* rt = image->rectTransform()) rt->SetAnchoredPosition(AnchoredPosition());
}

void LoopPressImageButtonAnimation::ShowPressed() {
    auto* image = buttonImage.Get();
    if (image == nullptr) return;
    image->sprite = pressedSprite;
    if (auto* rt = image->rectTransform()) rt->SetAnchoredPosition(AnchoredPosition() + glm::vec2(0, yPressedOffset));
}

Engine::TweenPtr LoopPressImageButtonAnimation::CreateOneCycleTween() {
    auto sequence = Engine::NewSequence();
    sequence->AppendCallback([this] { ShowNormal(); });
    sequence->AppendInterval(Duration());
    sequence->AppendCallback([this] { ShowPressed(); });
    return sequence;
}

void LoopPressImageButtonAnimation::StopAnimation(bool shouldComplete) {
    BaseLoopAnimation::StopAnimation(shouldComplete);
    // Comes after the base has stopped the loop, so a button halted while pressed ends up in its
    // normal state.
    ShowNormal();
}

void LoopPressImageButtonAnimation::ResetAnimation() { ShowNormal(); }

}  // namespace UI
