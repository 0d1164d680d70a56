/*
 * Swaps a sprite, or a text's colour and material, between a locked and an unlocked look and then
 * reports the new state through an event.
 */
#include "ui/widgets/lockables.hpp"

#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace FyrnCommon::UI::Lockable {

void LocakbleImage::Awake() {
    // An authored unlockedSprite is kept; otherwise the image must still show its unlocked look
    // here, since Lock replaces it.
    if (!unlockedSprite.IsSet())
        if (Engine::UI::Image* target = image.Get()) unlockedSprite = target->sprite;
}

void LocakbleImage::Lock() {
    if (Engine::UI::Image* target = image.Get()) target->sprite = lockedSprite;
    onLockStateChanged.Raise(true);
}

void LocakbleImage::Unlock() {
    if (Engine::UI::Image* target = image.Get()) target->sprite = unlockedSprite;
    onLockStateChanged.Raise(false);
}

void LockableText::Lock() {
    if (Engine::UI::Text* target = text.Get()) {
        target->SetColor(lockedColor);
        target->material = lockedMaterial;
    }
    // Raised even without a text, and again on a repeated Lock.
    onLockStateChanged.Raise(true);
}

void LockableText::Unlock() {
    if (Engine::UI::Text* target = text.Get()) {
        target->SetColor(normalColor);
        target->material = normalMaterial;
    }
    onLockStateChanged.Raise(false);
}

}  // namespace FyrnCommon::UI::Lockable
