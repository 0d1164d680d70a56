/*
 * Animates the vignette image's alpha with one tween at a time, held in fadeTween so that a new
 * request can kill whatever is running. A pulse is made of two tweens: a first fade, then an
 * endless back-and-forth fade started by its completion. One stored callback waits for a plain
 * fade to end or for the next SetVignetteAlpha, whichever comes first.
 */
#include "ui/windows/low_health_vignette_window.hpp"

#include <climits>

#include "platform/object/game_object.hpp"
#include "platform/tween/shortcuts.hpp"
#include "platform/ui/image.hpp"

namespace UI {

void LowHealthVignetteWindow::Awake() {
    BaseWindow::Awake();
    if (Engine::UI::Image* image = lowHealthVignetteImage.Get()) image->SetAlpha(0);
}

bool LowHealthVignetteWindow::IsVignetteShown() const {
    const Engine::UI::Image* image = lowHealthVignetteImage.Get();
    return image != nullptr && image->enabled();
}

float LowHealthVignetteWindow::VignetteAlpha() const {
    const Engine::UI::Image* image = lowHealthVignetteImage.Get();
    return image != nullptr ? image->alpha() : 0.0f;
}

void LowHealthVignetteWindow::ShowLowHealthVignette(bool isEnabled) {
    if (Engine::UI::Image* image = lowHealthVignetteImage.Get()) image->SetEnabled(isEnabled);
}

void LowHealthVignetteWindow::KillFadeTween() {
    if (fadeTween) fadeTween->Kill();
    fadeTween.reset();
}

Engine::TweenPtr LowHealthVignetteWindow::Fade(float to, float duration) {
    Engine::UI::Image* image = lowHealthVignetteImage.Get();
    if (image == nullptr) return nullptr;
    Engine::TweenPtr tween = Engine::TweenFade(*image, to, duration);
    tween->SetLink(image->gameObject());
    return tween;
}

void LowHealthVignetteWindow::PulseAfter(const Engine::TweenPtr& first, float to, float duration) {
    if (!first) return;
    const Engine::Ref<LowHealthVignetteWindow> self(this);
    first->OnComplete([self, to, duration] {
        LowHealthVignetteWindow* window = self.Get();
        if (window == nullptr) return;
        // Storing the pulse in fadeTween replaces the finished first fade, so KillFadeTween can
        // stop the pulse later.
        window->fadeTween = window->Fade(to, duration);
        // Yoyo reverses every other loop, so the alpha swings between where the first fade ended
        // and the new target.
        if (window->fadeTween) window->fadeTween->SetLoops(INT_MAX, Engine::LoopType::Yoyo);
    });
}

void LowHealthVignetteWindow::SetVignetteAlpha(float alpha, bool shouldPulsate, const Units::FadeInfo& fadeInfo,
                                               std::function<void()> newCallback) {
    const Engine::Ref<LowHealthVignetteWindow> self(this);
    if (callback) {
        std::function<void()> pending = std::move(callback);
        // The member is cleared before the call, so a pending callback that calls SetVignetteAlpha
        // itself is not run a second time.
        callback = nullptr;
        pending();
        if (!self) return;
    }
    callback = std::move(newCallback);
    KillFadeTween();
    if (shouldPulsate) {
        // With pulsationAlpha 0.8 and alpha 0.2, the image fades to 0.8 and then swings between
        // 0.8 and 0.2. The new callback stays stored until the next SetVignetteAlpha runs it.
        fadeTween = Fade(fadeInfo.pulsationAlpha, fadeInfo.duration);
        PulseAfter(fadeTween, alpha, fadeInfo.pulsationDuration);
        return;
    }
    fadeTween = Fade(alpha, fadeInfo.duration);
    if (!fadeTween) return;
    fadeTween->OnComplete([self] {
        LowHealthVignetteWindow* window = self.Get();
        if (window == nullptr || !window->callback) return;
        std::function<void()> stored = std::move(window->callback);
        // Clearing the member before the call keeps a new callback that the stored one may set
        // through SetVignetteAlpha.
        window->callback = nullptr;
        stored();
    });
}

void LowHealthVignetteWindow::PulsateWithFade(const FyrnCommon::CustomTypes::MinMaxType::MinMaxValue& fadeAlpha,
                                              const Units::FadeInfo& fadeInfo) {
    KillFadeTween();
    // For a range of 0.2 to 0.6 and pulsationAlpha 0.4, the alpha jumps to 0.6, fades to 0.2 and
    // then swings between 0.2 and 0.4.
    if (Engine::UI::Image* image = lowHealthVignetteImage.Get()) image->SetAlpha(fadeAlpha.maxValue);
    fadeTween = Fade(fadeAlpha.minValue, fadeInfo.duration);
    PulseAfter(fadeTween, fadeInfo.pulsationAlpha, fadeInfo.pulsationDuration);
}

void LowHealthVignetteWindow::ResetVignetteAlpha(const Units::FadeInfo& fadeInfo, std::function<void()> newCallback) {
    SetVignetteAlpha(0, false, fadeInfo, std::move(newCallback));
}

}  // namespace UI
