/*
 * Keeps the state of the low-health vignette as plain values and appends a text record of each
 * change to calls. No fade runs here: an alpha is stored at once, and the getters return the
 * latest values.
 */
#include "ui/windows/universal_window.hpp"

#include "platform/util/format.hpp"

namespace UI {

void UniversalWindow::ShowLowHealthVignette(bool isShown) {
    isVignetteShown = isShown;
    calls.push_back(isShown ? "show vignette" : "hide vignette");
}

void UniversalWindow::SetVignetteAlpha(float alpha, bool shouldPulsate, const Units::FadeInfo& fadeInfo,
                                       std::function<void()> callback) {
    (void)fadeInfo;
    // While pulsing, the stored alpha comes from fadeInfo but the record below shows the argument:
    // alpha 0.5 with a pulsationAlpha of 0.8 stores 0.8 and records "alpha 0.5 pulsing".
    vignetteAlpha = shouldPulsate ? fadeInfo.pulsationAlpha : alpha;
    isPulsating = shouldPulsate;
    calls.push_back(Engine::Format("alpha {0:0.###}{1}", alpha, shouldPulsate ? " pulsing" : ""));
    // A pulse has no end, so its callback is dropped without being called.
    if (!shouldPulsate && callback) callback();
}

void UniversalWindow::ResetVignetteAlpha(const Units::FadeInfo& fadeInfo, std::function<void()> callback) {
    SetVignetteAlpha(0, false, fadeInfo, std::move(callback));
}

void UniversalWindow::PulsateWithFade(const FyrnCommon::CustomTypes::MinMaxType::MinMaxValue& alphaRange,
                                      const Units::FadeInfo& fadeInfo) {
    (void)fadeInfo;
    // Only the top of the range is kept as state; the bottom appears in the record alone.
    vignetteAlpha = alphaRange.maxValue;
    isPulsating = true;
    calls.push_back(Engine::Format("pulse {0:0.###}..{1:0.###}", alphaRange.minValue, alphaRange.maxValue));
}

}  // namespace UI
