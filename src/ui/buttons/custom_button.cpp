/*
 * Turns toolkit clicks and pointer events into the button's own events with sound, haptic and font
 * feedback, and switches its look and input between locked and normal. Awake fills unset links,
 * applies the optional first lock and subscribes to the toolkit button, and OnDestroy undoes that
 * subscription. Lock and Unlock mirror each other step by step; Show and Hide use the same toolkit
 * and press animation switches but leave isLocked as it is. Handlers, callbacks and linked
 * lockables can destroy the button, so members are not touched after them without a check.
 */
#include "ui/buttons/custom_button.hpp"

#include "core/haptics/haptics_manager.hpp"
#include "core/sound/sound_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/animations/pressed_button_animation.hpp"

namespace UI {
namespace {

// Opaque black (0, 0, 0, 1) sums to 1 and counts as a set colour; only black with practically no
// alpha counts as unset.
bool IsAllZero(const Engine::Color& c) { return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f; }

}  // namespace

void CustomButton::SceneObjects::Work() const {
    if (Engine::GameObject* on = enabledSceneObject.Get()) on->SetActive(true);
    if (Engine::GameObject* off = disabledSceneObject.Get()) off->SetActive(false);
}

bool CustomButton::IsShow() const {
    const BaseAnimation* animation = showHideAnimation.Get();
    return animation == nullptr || animation->IsShow();
}

void CustomButton::Awake() {
    if (!button) button = GetComponent<Engine::UI::Button>();
    if (!buttonImage) buttonImage = GetComponent<Engine::UI::Image>();
    if (!rectTransform) rectTransform = dynamic_cast<Engine::UI::RectTransform*>(transform());
    // The normal sprite, colour and material must be read before Lock runs below. Read later, they
    // would be the locked look, and Unlock would restore that instead.
    if (!normalSprite && buttonImage) normalSprite = buttonImage->sprite;
    if (Engine::UI::Text* label = buttonText.Get()) {
        if (IsAllZero(normalTextColor)) normalTextColor = label->color();
        if (!normalTextMaterial) normalTextMaterial = label->material;
    }
    const Engine::Ref<CustomButton> self(this);
    if (isLockedOnStart) Lock(false);
    // Lock calls other objects through the lockables, and one of them may have destroyed this
    // button.
    if (!self) return;
    if (Engine::UI::Button* toolkit = button.Get()) {
        toolkit->onClick.Add(this, &CustomButton::ButtonClicked);
        // Remembers that the handler was really added, so OnDestroy does not remove one when Awake
        // ended early or found no toolkit button.
        isFollowingButton = true;
    }
}

void CustomButton::OnDestroy() {
    if (Engine::UI::Button* toolkit = button.Get(); toolkit != nullptr && isFollowingButton)
        toolkit->onClick.Remove(this, &CustomButton::ButtonClicked);
    isFollowingButton = false;
}

void CustomButton::ButtonClicked() {
    // Copied first: a handler may destroy the button, and the click still sounds.
    const FYRNCommon::SoundManager::SoundKey sound = soundKey;
    const Engine::HapticPresetType haptic = hapticType;
    OnClick.Raise(this);
    if (auto* manager = FyrnCommon::SoundManager::SoundManager::Instance()) manager->Play(sound);
    if (haptic != Engine::HapticPresetType::None) FyrnCommon::Managers::HapticsManager::Haptic(haptic);
}

void CustomButton::OnPointerDown(const Engine::UI::PointerEventData&) {
    if (Engine::UI::Text* label = buttonText.Get();
        label != nullptr && pressedButtonChangeAnimation.shouldChangeFontSize)
        label->SetFontSize(static_cast<float>(pressedButtonChangeAnimation.pressedFontSize));
    OnPressed.Raise(this);
}

void CustomButton::OnPointerUp(const Engine::UI::PointerEventData&) {
    if (Engine::UI::Text* label = buttonText.Get();
        label != nullptr && pressedButtonChangeAnimation.shouldChangeFontSize)
        label->SetFontSize(static_cast<float>(pressedButtonChangeAnimation.normalFontSize));
    OnUnPressed.Raise(this);
}

void CustomButton::SetSprite(Engine::Sprite* sprite) {
    Engine::UI::Image* image = buttonImage.Get();
    if (image == nullptr) return;
    image->sprite = sprite;
    // The native size comes from the sprite, so it is applied after the new one is assigned.
    if (shouldSetNativeSize) image->SetNativeSize();
}

void CustomButton::SetPressAnimationLocked(bool locked) {
    if (PressedButtonAnimation* press = pressedButtonAnimation.Get()) press->SetIsAnimationLocked(locked);
}

void CustomButton::SetButtonEnabled(bool enabled) {
    if (Engine::UI::Button* toolkit = button.Get()) toolkit->SetEnabled(enabled);
}

void CustomButton::Lock(bool changeInteractable) {
    const Engine::Ref<CustomButton> self(this);
    if (Engine::Sprite* locked = lockedSprite.Get()) SetSprite(locked);
    for (auto& link : additionalLockables) {
        if (ILockable* lockable = link.Value()) lockable->Lock();
        // Checked after each lockable, because going on with the loop would read a member of a
        // destroyed button.
        if (!self) return;
    }
    if (Engine::UI::Text* label = buttonText.Get(); label != nullptr && isNeedChangeTextStyle) {
        if (!IsAllZero(lockedTextColor)) label->SetColor(lockedTextColor);
        if (lockedTextMaterial) label->material = lockedTextMaterial;
    }
    if (shouldChangeSceneObjectOnLock) sceneObjectsOnLock.Work();
    SetPressAnimationLocked(true);
    if (Engine::UI::Button* toolkit = button.Get()) {
        // These are two separate switches, so Unlock needs the same argument as the Lock it
        // reverses: after Lock(false), Unlock(true) sets interactable but leaves the toolkit
        // button switched off.
        if (changeInteractable)
            toolkit->interactable = false;
        else
            toolkit->SetEnabled(false);
    }
    // Set last, so lockables called above still see the previous value of IsLocked.
    isLocked = true;
}

void CustomButton::Unlock(bool changeInteractable) {
    const Engine::Ref<CustomButton> self(this);
    if (Engine::Sprite* normal = normalSprite.Get()) SetSprite(normal);
    for (auto& link : additionalLockables) {
        if (ILockable* lockable = link.Value()) lockable->Unlock();
        if (!self) return;
    }
    if (Engine::UI::Text* label = buttonText.Get(); label != nullptr && isNeedChangeTextStyle) {
        // Needs no all-zero test like the locked colour, since Awake already replaced an unset
        // value with the label's own colour.
        label->SetColor(normalTextColor);
        if (normalTextMaterial) label->material = normalTextMaterial;
    }
    if (shouldChangeSceneObjectOnUnlock) sceneObjectsOnUnlock.Work();
    SetPressAnimationLocked(false);
    if (Engine::UI::Button* toolkit = button.Get()) {
        if (changeInteractable)
            toolkit->interactable = true;
        else
            toolkit->SetEnabled(true);
    }
    isLocked = false;
}

void CustomButton::Show(bool isImmediately, Callback callback, bool isNeedUnlock) {
    const Engine::Ref<CustomButton> self(this);
    // The animation may complete after the button is gone, and the callback may destroy it. The
    // lambda therefore holds a reference rather than a bare this and tests it after the callback,
    // which runs in either case.
    auto shown = [self, callback = std::move(callback), isNeedUnlock] {
        if (callback) callback();
        CustomButton* b = self.Get();
        if (b == nullptr || !isNeedUnlock) return;
        b->SetButtonEnabled(true);
        b->SetPressAnimationLocked(false);
    };
    BaseAnimation* animation = showHideAnimation.Get();
    if (animation != nullptr && !animation->IsShow())
        animation->Show(isImmediately, std::move(shown), 0, true);
    else
        shown();
}

void CustomButton::Hide(bool isImmediate, Callback callback) {
    // Input goes off before the hide starts, so the button takes no clicks while it plays. A later
    // Show with isNeedUnlock false does not switch it back on.
    SetButtonEnabled(false);
    SetPressAnimationLocked(true);
    BaseAnimation* animation = showHideAnimation.Get();
    if (animation == nullptr) {
        if (callback) callback();
        return;
    }
    if (animation->IsShow()) animation->Hide(isImmediate, std::move(callback), 0, true);
}

void CustomButton::SetText(const std::string& text) {
    if (Engine::UI::Text* label = buttonText.Get()) label->SetText(text);
}

}  // namespace UI
