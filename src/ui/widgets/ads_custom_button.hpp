#pragma once
// AdsCustomButton: a custom button (buttons/custom_button.hpp) that pays by
// an ad: its ad icon, a text that moves aside for it, objects shown only
// while unlocked and images with a locked look.
//
// Lock(changeInteractable): the button's own lock; the ad icon hides
// (forced) when shown; with shouldAnimateText the text's anchored position
// tweens to newTextPosition (moveTextAnimationInfo, linked to the button);
// enableOnUnlockObjects are deactivated and the lockable images locked.
// Unlock is the reverse: the icon shows when hidden, the text goes back to
// where it stood when the button was created, the objects are activated
// and the images unlocked. A new move replaces a running one.
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/model/lockable_image.hpp"
#include "ui/model/tween_animation_info.hpp"

namespace UI {

class AdsCustomButton : public CustomButton {
public:
    Engine::Ref<BaseAnimation> showHideAdsIcon;
    bool shouldAnimateText = false;
    Engine::Ref<Engine::UI::RectTransform> textRect;
    glm::vec2 newTextPosition{0.0f};
    TweenAnimationInfo moveTextAnimationInfo;
    std::vector<Engine::Ref<Engine::GameObject>> enableOnUnlockObjects;
    std::vector<LockableImage> lockableImages;

    void Awake() override;
    void Lock(bool changeInteractable) override;
    void Unlock(bool changeInteractable) override;

    BOOST_DESCRIBE_CLASS(AdsCustomButton, (CustomButton),
                         (showHideAdsIcon, shouldAnimateText, textRect, newTextPosition, moveTextAnimationInfo,
                          enableOnUnlockObjects, lockableImages),
                         (), ())

private:
    void MoveText(const glm::vec2& to);

    glm::vec2 originalTextPosition{0.0f};
    Engine::TweenPtr textTween;
};

}  // namespace UI
