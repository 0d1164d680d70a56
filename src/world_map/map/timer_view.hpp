#pragma once
// TimerView: a countdown label on the map and over the base (the next
// horde's time on the map HUD).
//
// SetTime(seconds) writes the time in the view's units (timeConvert) with
// letters, separator ' ', every unit shown even when zero: "01h 05m" above
// an hour and "04m 59s" below it for units of hours and minutes. Below an
// hour, units that hold hours but not seconds show minutes and seconds
// instead, so the last hour still counts down. A click of the optional
// button raises OnClick.
#include <boost/describe/class.hpp>

#include "core/extensions/time_convert_extensions.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "world_map/linked_ui/animated_base_world_position_linked_ui_element.hpp"

namespace Engine::UI {
class Text;
}

namespace UI {
class CustomButton;
}

namespace WorldMap {

class TimerView : public AnimatedBaseWorldPositionLinkedUiElement {
public:
    static constexpr int SECONDS_IN_HOUR = 3600;

    Engine::Ref<Engine::UI::Text> text;
    FyrnCommon::Extensions::TimeConvert timeConvert =
        FyrnCommon::Extensions::TimeConvert::Hours | FyrnCommon::Extensions::TimeConvert::Minutes;
    Engine::Ref<UI::CustomButton> clickButton;

    Engine::Event<> OnClick;

    void SetTime(float seconds);
    // The text SetTime writes.
    static std::string FormatTime(float seconds, FyrnCommon::Extensions::TimeConvert units);

    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(TimerView, (AnimatedBaseWorldPositionLinkedUiElement), (text, timeConvert, clickButton), (),
                         ())

private:
    Engine::Subscription clicked;
};

}  // namespace WorldMap
