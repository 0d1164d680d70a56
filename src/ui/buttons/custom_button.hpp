#pragma once
// CustomButton: the button every window and HUD element uses, beside the
// toolkit button of its object.
//
// A click of the toolkit button raises OnClick (this button), then plays
// the click sound through the global sound manager when there is one, then
// plays hapticType through HapticsManager::Haptic when it is not None (on
// every click; the haptics switch and the minimum delay apply there). The
// sound and the haptic play even when a handler of OnClick destroyed the
// button. Pointer down and up raise OnPressed and OnUnPressed, changing the
// label's font size first when pressedButtonChangeAnimation asks.
//
// Lock(changeInteractable), in order: the locked sprite (at native size
// with shouldSetNativeSize), the linked lockables, the label's locked
// colour (unless it is all zero: every channel's squared distance from 0
// summed below 1e-10) and material, the lock's scene objects, the press
// animation locked, then the toolkit button made not interactable
// (changeInteractable) or switched off; IsLocked is then true. Unlock is
// the same with the normal look (the normal label colour always), the
// press animation unlocked and the toolkit button made interactable or
// switched on.
//
// Show(isImmediately, callback, isNeedUnlock) plays the button's show
// animation when it is not shown and runs the callback when it completes
// (at once without an animation or when it is shown), then with
// isNeedUnlock switches the toolkit button on and unlocks the press
// animation. Hide(isImmediate, callback) switches the toolkit button off,
// locks the press animation, then plays the hide of a shown animation with
// the callback; an animation already hidden runs nothing, and without an
// animation the callback runs at once.
//
// When created: locks (Lock(false)) with isLockedOnStart, then follows the
// toolkit button's clicks. Unset links take their defaults then: the
// toolkit button, image and rect of the object, the image's sprite as the
// normal sprite, and the label's colour and material as the normal ones
// (an all-zero normal colour counts as unset).
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "core/custom_types/interface_link.hpp"
#include "core/sound/sound_key.hpp"
#include "platform/device/haptics.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/render/material.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/util/color.hpp"
#include "ui/model/i_lockable.hpp"

namespace Engine::UI {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace UI {

class BaseAnimation;
class PressedButtonAnimation;

struct PressedButtonChangeAnimation {
    bool shouldChangeFontSize = false;
    int pressedFontSize = 0;
    int normalFontSize = 0;
};
BOOST_DESCRIBE_STRUCT(PressedButtonChangeAnimation, (), (shouldChangeFontSize, pressedFontSize, normalFontSize))

class CustomButton : public Engine::Behaviour,
                     public Engine::UI::IPointerDownHandler,
                     public Engine::UI::IPointerUpHandler {
public:
    using Callback = std::function<void()>;

    // Two objects switched together: the first activated, the second
    // deactivated, each only when set.
    struct SceneObjects {
        Engine::Ref<Engine::GameObject> enabledSceneObject;
        Engine::Ref<Engine::GameObject> disabledSceneObject;

        void Work() const;

        BOOST_DESCRIBE_CLASS(SceneObjects, (), (enabledSceneObject, disabledSceneObject), (), ())
    };

    Engine::Event<CustomButton*> OnClick;
    Engine::Event<CustomButton*> OnPressed;
    Engine::Event<CustomButton*> OnUnPressed;

    // Queries.
    Engine::UI::Button* Button() const { return button.Get(); }
    Engine::UI::Text* ButtonText() const { return buttonText.Get(); }
    BaseAnimation* ShowHideAnimation() const { return showHideAnimation.Get(); }
    Engine::UI::RectTransform* RectTransform() const { return rectTransform.Get(); }
    Engine::Sprite* NormalSprite() const { return normalSprite.Get(); }
    Engine::UI::Image* Image() const { return buttonImage.Get(); }
    // Whether the show/hide animation is in its shown state; true for a
    // button without one.
    bool IsShow() const;
    bool IsLocked() const { return isLocked; }

    // Virtual operations, in slot order.
    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;
    void Awake() override;
    virtual void Lock(bool changeInteractable);
    virtual void Unlock(bool changeInteractable);
    virtual void ButtonClicked();

    void OnDestroy() override;
    void Show(bool isImmediately, Callback callback = nullptr, bool isNeedUnlock = true);
    void Hide(bool isImmediate, Callback callback = nullptr);
    void SetText(const std::string& text);

    BOOST_DESCRIBE_CLASS(CustomButton, (), (), (),
                         (button, soundKey, hapticType, buttonImage, showHideAnimation, normalSprite, lockedSprite,
                          additionalLockables, shouldSetNativeSize, rectTransform, pressedButtonAnimation,
                          pressedButtonChangeAnimation, isLockedOnStart, buttonText, isNeedChangeTextStyle,
                          normalTextColor, lockedTextColor, normalTextMaterial, lockedTextMaterial,
                          shouldChangeSceneObjectOnLock, sceneObjectsOnLock, shouldChangeSceneObjectOnUnlock,
                          sceneObjectsOnUnlock))

protected:
    Engine::Ref<Engine::UI::Button> button;
    FYRNCommon::SoundManager::SoundKey soundKey{"button"};
    Engine::HapticPresetType hapticType = Engine::HapticPresetType::None;
    Engine::Ref<Engine::UI::Image> buttonImage;
    Engine::Ref<BaseAnimation> showHideAnimation;
    Engine::Ref<Engine::Sprite> normalSprite;
    Engine::Ref<Engine::Sprite> lockedSprite;
    std::vector<FyrnCommon::CustomTypes::InterfaceLink<ILockable>> additionalLockables;
    bool shouldSetNativeSize = false;
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    Engine::Ref<PressedButtonAnimation> pressedButtonAnimation;
    PressedButtonChangeAnimation pressedButtonChangeAnimation;
    bool isLockedOnStart = false;
    Engine::Ref<Engine::UI::Text> buttonText;
    bool isNeedChangeTextStyle = false;
    Engine::Color normalTextColor{0, 0, 0, 0};
    Engine::Color lockedTextColor{0, 0, 0, 0};
    Engine::Ref<Engine::Material> normalTextMaterial;
    Engine::Ref<Engine::Material> lockedTextMaterial;
    bool shouldChangeSceneObjectOnLock = false;
    SceneObjects sceneObjectsOnLock;
    bool shouldChangeSceneObjectOnUnlock = false;
    SceneObjects sceneObjectsOnUnlock;

private:
    void SetSprite(Engine::Sprite* sprite);
    void SetPressAnimationLocked(bool locked);
    void SetButtonEnabled(bool enabled);

    bool isLocked = false;
    bool isFollowingButton = false;
};

}  // namespace UI
