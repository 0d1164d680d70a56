/*
 * Takes a message through typing, a timed display, hiding and a final callback. ShowBubble leads
 * to TypingEnded, which schedules Hide, and Hide leads to Finish, at once when there is no hide
 * animation. hideBubbleTween holds the single pending hide, and each step that replaces or
 * overtakes it calls KillHide first.
 */
#include "ui/bubbles/text_bubble.hpp"

#include "platform/object/game_object.hpp"

namespace UI {

void TextBubble::Awake() { gameObject()->SetActive(false); }

void TextBubble::OnDestroy() { KillHide(); }

bool TextBubble::IsShowed() const { return gameObject()->activeSelf(); }

void TextBubble::KillHide() {
    if (hideBubbleTween && hideBubbleTween->IsActive()) hideBubbleTween->Kill();
    hideBubbleTween.reset();
}

void TextBubble::ShowBubble(const std::string& text, Callback callback) {
    if (typewriterTextEffect && typewriterTextEffect->IsTyping()) typewriterTextEffect->ForceEndTyping();
    // Comes after the forced end of typing, so that a hide scheduled by TypingEnded during that
    // call is cancelled too and cannot cut the new message short.
    KillHide();
    shownCallback = std::move(callback);
    message = text;
    if (bubbleText) bubbleText->SetText(message);
    gameObject()->SetActive(true);
    if (preferredTextSizeFitter) preferredTextSizeFitter->FixSize();
    if (showHideAnimation) {
        showHideAnimation->Stop(false);
        showHideAnimation->Show(false, nullptr, 0, true);
    }
    isTyping = true;
    // Without a typewriter the text counts as typed at once, and the display time starts here.
    if (!typewriterTextEffect) {
        TypingEnded();
        return;
    }
    Engine::Ref<TextBubble> self(this);
    typewriterTextEffect->StartTyping(message, [self] {
        if (self) self->TypingEnded();
    });
}

void TextBubble::TypingEnded() {
    isTyping = false;
    KillHide();
    Engine::Ref<TextBubble> self(this);
    hideBubbleTween = Engine::Tweens::DelayedCall(
        bubbleShowTime,
        [self] {
            if (self) self->Hide();
        },
        false);
    hideBubbleTween->SetLink(gameObject());
}

void TextBubble::Hide() {
    KillHide();
    if (!showHideAnimation) {
        Finish();
        return;
    }
    Engine::Ref<TextBubble> self(this);
    showHideAnimation->Hide(
        false,
        [self] {
            if (self) self->Finish();
        },
        0, true);
}

void TextBubble::Finish() {
    gameObject()->SetActive(false);
    // The callback is taken out of the member before it runs, so one that calls ShowBubble again
    // does not have its new callback cleared.
    Callback callback = std::move(shownCallback);
    shownCallback = nullptr;
    if (callback) callback();
}

void TextBubble::ForceHide() {
    if (typewriterTextEffect && typewriterTextEffect->IsTyping()) typewriterTextEffect->ForceEndTyping();
    isTyping = false;
    KillHide();
    Callback callback = std::move(shownCallback);
    shownCallback = nullptr;
    // Here the callback runs before the hide animation, and Finish later finds none to run. The
    // callback may destroy the bubble, hence the check before Hide.
    Engine::Ref<TextBubble> self(this);
    if (callback) callback();
    if (self) Hide();
}

void TextBubble::PauseWriting() {
    if (typewriterTextEffect) typewriterTextEffect->PauseTyping();
    // Pausing covers both stages, the typing and the countdown to the hide, so the display time
    // does not run out meanwhile.
    if (hideBubbleTween && hideBubbleTween->IsActive()) hideBubbleTween->Pause();
}

void TextBubble::ContinueWriting() {
    if (typewriterTextEffect) typewriterTextEffect->ContinueTyping();
    if (hideBubbleTween && hideBubbleTween->IsActive()) hideBubbleTween->Play();
}

}  // namespace UI
