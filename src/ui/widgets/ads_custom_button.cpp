/*
 * Adds to CustomButton's locking a sliding text, an ads icon, and objects and images that follow
 * the lock state. Lock and Unlock mirror each other, and both slide the text through MoveText.
 */
#include "ui/widgets/ads_custom_button.hpp"

#include "platform/tween/value_tween.hpp"

namespace UI {

void AdsCustomButton::Awake() {
    CustomButton::Awake();
    // Unlock slides the text back to this position, so it has to be read before the first MoveText
    // shifts the text.
    if (shouldAnimateText && textRect) originalTextPosition = textRect->anchoredPosition();
}

void AdsCustomButton::MoveText(const glm::vec2& to) {
    if (!shouldAnimateText || !textRect) return;
    // Ends the previous slide first, or two tweens would write the same position after a quick
    // Lock and Unlock.
    if (textTween) textTween->Kill();
    // The lambdas hold their own reference and test it at each call, so a destroyed rect is
    // skipped.
    Engine::Ref<Engine::UI::RectTransform> rect = textRect;
    auto tween = Engine::TweenTo<glm::vec2>([rect] { return rect ? rect->anchoredPosition() : glm::vec2(0.0f); },
                                            [rect](const glm::vec2& p) {
                                                if (rect) rect->SetAnchoredPosition(p);
                                            },
                                            to, moveTextAnimationInfo.Duration());
    textTween = moveTextAnimationInfo.Setup(tween, gameObject());
}

void AdsCustomButton::Lock(bool changeInteractable) {
    CustomButton::Lock(changeInteractable);
    // An icon that is already hidden is left alone when Lock is repeated.
    if (showHideAdsIcon && showHideAdsIcon->IsShow()) showHideAdsIcon->Hide(false, nullptr, 0.0f, true);
    MoveText(newTextPosition);
    for (const auto& object : enableOnUnlockObjects) {
        if (object) object->SetActive(false);
    }
    for (const LockableImage& image : lockableImages) image.Lock();
}

void AdsCustomButton::Unlock(bool changeInteractable) {
    CustomButton::Unlock(changeInteractable);
    if (showHideAdsIcon && !showHideAdsIcon->IsShow()) showHideAdsIcon->Show(false, nullptr, 0.0f, true);
    MoveText(originalTextPosition);
    for (const auto& object : enableOnUnlockObjects) {
        if (object) object->SetActive(true);
    }
    for (const LockableImage& image : lockableImages) image.Unlock();
}

}  // namespace UI
