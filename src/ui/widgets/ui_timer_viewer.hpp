#pragma once
// UiTimerViewer: an animated element that writes the time of a bound Timer
// on each of its time changes: the timer's current span through
// ToTimeFormat (timeConvert, useLetters, separator, allowZero, depth,
// totalValues), put into textPattern ("{0}"; an empty pattern is "{0}").
// The text goes into timerText when set, else into timerTextWithUnderlay
// when set, then into every text of timerTexts.
//
// Initialize(textPattern, timer) disconnects a bound timer first, then
// binds the new one and follows its time changes; DisconnectTimer stops
// following and unbinds, as does the viewer's destruction. The timer's
// owner keeps it alive while it is bound (or disconnects the viewer before
// disposing of it).
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "core/extensions/time_convert_extensions.hpp"
#include "platform/events/action.hpp"
#include "ui/widgets/ui_animated_element.hpp"

namespace Core {
class Timer;
}

namespace UI {

class TextWithUnderlay;

class UiTimerViewer : public UiAnimatedElement {
public:
    using TimeConvert = FyrnCommon::Extensions::TimeConvert;

    Engine::Ref<Engine::UI::Text> timerText;
    Engine::Ref<TextWithUnderlay> timerTextWithUnderlay;
    std::vector<Engine::Ref<Engine::UI::Text>> timerTexts;
    TimeConvert timeConvert = TimeConvert::All;
    int depth = 2147483647;
    TimeConvert allowZero = TimeConvert::All;
    TimeConvert totalValues = TimeConvert::None;
    bool useLetters = false;
    char separator = ':';

    void Initialize(const std::string& textPattern, Core::Timer* timer);
    void DisconnectTimer();
    Core::Timer* BoundTimer() const { return timer; }
    // Writes the bound timer's time now.
    void Refresh();

    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(UiTimerViewer, (UiAnimatedElement),
                         (timerText, timerTextWithUnderlay, timerTexts, timeConvert, depth, allowZero, totalValues,
                          useLetters, separator),
                         (), ())

private:
    void Timer_OnTimeChanged(float time);

    Core::Timer* timer = nullptr;
    std::string textPattern = "{0}";
};

}  // namespace UI
