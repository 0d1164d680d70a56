#pragma once
// LowHealthVignetteWindow: the part of the HUD overlay window that the
// player's health drives, a full-screen vignette whose alpha is animated.
// The overlay (UniversalWindow, in the windows subsystem) derives from it;
// the health view finds the open overlay through this class, so that the
// units subsystem does not depend on the HUD.
//
// The creation hook sets the vignette's alpha to 0.
// ShowLowHealthVignette enables or disables the vignette image.
// SetVignetteAlpha(alpha, shouldPulsate, fadeInfo, callback): the pending
// callback runs first (when there is one) and the new one takes its place;
// the running fade is killed. Pulsing: a fade to fadeInfo.pulsationAlpha
// over fadeInfo.duration, then the pulse: fades to alpha over
// pulsationDuration, back and forth until killed; the stored callback is
// not run by it. Not pulsing: a fade to alpha over fadeInfo.duration, whose
// completion runs the stored callback. PulsateWithFade(range, fadeInfo):
// the running fade is killed, the alpha jumps to the range's maximum, fades
// to its minimum over duration, then pulses toward pulsationAlpha over
// pulsationDuration until killed; the pending callback is neither run nor
// replaced. ResetVignetteAlpha is SetVignetteAlpha(0, false, ...). Every
// fade is linked to the vignette's object (killed with it). The pulse
// follows the first fade as a tween of its own (the running vignette tween
// from then on) rather than as the second step of one sequence; it behaves
// the same.
#include <boost/describe/class.hpp>
#include <functional>

#include "core/custom_types/min_max_type.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"
#include "ui/windows/base_window.hpp"
#include "units/model/fade_info.hpp"

namespace Engine::UI {
class Image;
}

namespace UI {

class LowHealthVignetteWindow : public BaseWindow {
public:
    void Awake() override;

    void ShowLowHealthVignette(bool isEnabled);
    void SetVignetteAlpha(float alpha, bool shouldPulsate, const Units::FadeInfo& fadeInfo,
                          std::function<void()> callback);
    void PulsateWithFade(const FyrnCommon::CustomTypes::MinMaxType::MinMaxValue& fadeAlpha,
                         const Units::FadeInfo& fadeInfo);
    void ResetVignetteAlpha(const Units::FadeInfo& fadeInfo, std::function<void()> callback);

    Engine::UI::Image* LowHealthVignetteImage() const { return lowHealthVignetteImage.Get(); }
    bool IsVignetteShown() const;
    float VignetteAlpha() const;
    // The running vignette tween (the fade or the pulse), or none.
    const Engine::TweenPtr& FadeTween() const { return fadeTween; }
    bool HasPendingCallback() const { return static_cast<bool>(callback); }

    BOOST_DESCRIBE_CLASS(LowHealthVignetteWindow, (BaseWindow), (), (), (lowHealthVignetteImage))

protected:
    LowHealthVignetteWindow() = default;

    Engine::Ref<Engine::UI::Image> lowHealthVignetteImage;

private:
    void KillFadeTween();
    // A fade of the vignette to `to` over `duration`, linked to its object.
    Engine::TweenPtr Fade(float to, float duration);
    // After `first` completes, the endless pulse toward `to`.
    void PulseAfter(const Engine::TweenPtr& first, float to, float duration);

    Engine::TweenPtr fadeTween;
    std::function<void()> callback;
};

}  // namespace UI
