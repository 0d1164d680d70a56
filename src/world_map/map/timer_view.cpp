/*
 * Formats a number of seconds for a label and passes button clicks on as the view's own event. The
 * time is pushed in through SetTime; nothing here counts down by itself.
 */
#include "world_map/map/timer_view.hpp"

#include "platform/ui/text.hpp"
#include "ui/buttons/custom_button.hpp"

namespace WorldMap {

using FyrnCommon::Extensions::HasFlag;
using FyrnCommon::Extensions::TimeConvert;

// Works on the bit flags: Hours is cleared, Seconds is set and Minutes is left as given. With
// Hours and Minutes, 3599 is formatted as minutes and seconds, 3600 as hours and minutes.
std::string TimerView::FormatTime(float seconds, TimeConvert units) {
    // Exactly an hour keeps its hour: minutes and seconds would read 00m 00s.
    if (seconds < static_cast<float>(SECONDS_IN_HOUR) && HasFlag(units, TimeConvert::Hours) &&
        !HasFlag(units, TimeConvert::Seconds))
        units = static_cast<TimeConvert>((static_cast<int>(units) & ~static_cast<int>(TimeConvert::Hours)) |
                                         static_cast<int>(TimeConvert::Seconds));
    return FyrnCommon::Extensions::TimeConvertExtensions::ToTimeFormat(seconds, units, true, ' ', TimeConvert::All);
}

void TimerView::SetTime(float seconds) {
    if (text) text->SetText(FormatTime(seconds, timeConvert));
}

void TimerView::Awake() {
    if (UI::CustomButton* button = clickButton.Get())
        clicked = button->OnClick.Subscribe([this](UI::CustomButton*) { OnClick.Raise(); });
}

void TimerView::OnDestroy() { clicked.Reset(); }

}  // namespace WorldMap
