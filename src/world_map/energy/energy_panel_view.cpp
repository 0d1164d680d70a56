/*
 * Draws the energy state it is handed and keeps none of it, apart from the highlight's canvas. One
 * call with value and cap updates the countdown's visibility, the bar and the text together, while
 * the countdown's own text is set separately. The references to the countdown, bar and texts are
 * optional, and an unset one is skipped.
 */
#include "world_map/energy/energy_panel_view.hpp"

#include <cmath>

#include "core/extensions/time_convert_extensions.hpp"
#include "platform/object/object_api.hpp"
#include "platform/tween/shortcuts.hpp"
#include "platform/tween/tween.hpp"
#include "platform/util/format.hpp"

namespace WorldMap {

using FyrnCommon::Extensions::TimeConvert;
using FyrnCommon::Extensions::TimeConvertExtensions;

void EnergyPanelView::SetProgressBarValue(float value, float maxValue) {
    if (timerPanel) timerPanel->SetActive(value < maxValue);
    if (Engine::UI::Image* image = progressBarFilledImage.Get()) {
        // A cap of 0 or less gives an empty bar instead of a division by zero, and the finite
        // check below catches a bad value: 3 of 5 fills to 0.6.
        const float share = maxValue > 0 ? value / maxValue : 0.0f;
        Engine::TweenFillAmount(*image, std::isfinite(share) ? share : 0.0f, fillDuration)->SetLink(gameObject());
    }
    SetProgressBarText(value, maxValue);
}

std::string EnergyPanelView::ProgressText(float value, float maxValue) {
    return Engine::Format("{0}/{1}", value, maxValue);
}

void EnergyPanelView::SetProgressBarText(float value, float maxValue) {
    if (progressBarText) progressBarText->SetText(ProgressText(value, maxValue));
}

std::string EnergyPanelView::TimeText(float seconds) {
    return TimeConvertExtensions::ToTimeFormat(seconds, TimeConvert::Minutes | TimeConvert::Seconds, false, ':');
}

void EnergyPanelView::SetProgressBarTime(float seconds) {
    if (timerText) timerText->SetText(TimeText(seconds));
}

void EnergyPanelView::HighlightPanel(bool isHighlighted) {
    if (isHighlighted) {
        // The stored canvas doubles as the highlighted flag, so asking twice adds no second
        // canvas.
        if (canvas) return;
        Engine::UI::Canvas* added = gameObject()->AddComponent<Engine::UI::Canvas>();
        added->overrideSorting = true;
        added->sortingOrder = HIGHLIGHT_SORTING_ON;
        canvas = Engine::Ref<Engine::UI::Canvas>(added);
        return;
    }
    if (!canvas) return;
    Engine::UI::Canvas* added = canvas.Get();
    // The reference is emptied before the canvas is destroyed, so IsHighlighted already answers
    // false during the destruction.
    canvas.Reset();
    Engine::DestroyImmediate(added);
}

}  // namespace WorldMap
