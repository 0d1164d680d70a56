#pragma once
// UniversalWindow: the HUD overlay window (an overlay window that stays
// open through play and does not pause the game; the window manager opens
// it). This is its first form, with the low-health vignette that health
// drives; its buttons, bars and the bar rule come with the overlay's own
// work. Every call is recorded.
//
// ShowLowHealthVignette switches the vignette image on or off.
// SetVignetteAlpha runs a pending callback, then fades to the alpha (in
// this form at once), or, pulsing, to the pulse alpha with looping pulses;
// the callback of a plain fade runs when it completes, here at once.
// ResetVignetteAlpha is SetVignetteAlpha(0, false, fade, callback).
// PulsateWithFade sets the alpha to the range's top and pulses down to its
// bottom.
#include <boost/describe/class.hpp>
#include <functional>
#include <string>
#include <vector>

#include "core/custom_types/min_max_type.hpp"
#include "ui/windows/base_window.hpp"
#include "ui/windows/fade_info.hpp"

namespace UI {

class UniversalWindow : public BaseWindow {
public:
    bool ShouldDisableUpdate() const override { return false; }

    void ShowLowHealthVignette(bool isShown);
    void SetVignetteAlpha(float alpha, bool shouldPulsate, const Units::FadeInfo& fadeInfo,
                          std::function<void()> callback);
    void ResetVignetteAlpha(const Units::FadeInfo& fadeInfo, std::function<void()> callback);
    void PulsateWithFade(const FyrnCommon::CustomTypes::MinMaxType::MinMaxValue& alphaRange,
                         const Units::FadeInfo& fadeInfo);

    bool IsVignetteShown() const { return isVignetteShown; }
    float VignetteAlpha() const { return vignetteAlpha; }
    bool IsVignettePulsating() const { return isPulsating; }
    const std::vector<std::string>& Calls() const { return calls; }

    BOOST_DESCRIBE_CLASS(UniversalWindow, (BaseWindow), (), (), ())

private:
    bool isVignetteShown = false;
    float vignetteAlpha = 0;
    bool isPulsating = false;
    std::vector<std::string> calls;
};

}  // namespace UI
