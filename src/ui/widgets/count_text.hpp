#pragma once
// CountText: a counter label "current/max". When full (current = max) and
// shouldChangeColorOnFull, the current number, or with shouldUseFullForBoth
// the whole text, is wrapped in fullColor; when not full and
// shouldChangeColorOnNotFull, the current number is wrapped in
// notFullColor. Colours are written as eight hex digits RRGGBBAA. Derived
// counters may change the format (CounterFormat, with {0} the current and
// {1} the maximum).
#include <boost/describe/class.hpp>
#include <string>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/text.hpp"
#include "platform/util/color.hpp"

namespace UI {

class CountText : public Engine::Behaviour {
public:
    static constexpr const char* COUNTER_FORMAT = "{0}/{1}";
    static constexpr const char* COLOR_FORMAT = "<color=#{0}>{1}</color>";

    Engine::Ref<Engine::UI::Text> textLabel;
    bool shouldChangeColorOnFull = true;
    Engine::Color fullColor{1, 1, 1, 1};
    bool shouldUseFullForBoth = false;
    bool shouldChangeColorOnNotFull = false;
    Engine::Color notFullColor{1, 1, 1, 1};

    virtual std::string CounterFormat() const { return COUNTER_FORMAT; }
    void SetCount(int current, int max);

    BOOST_DESCRIBE_CLASS(CountText, (),
                         (textLabel, shouldChangeColorOnFull, fullColor, shouldUseFullForBoth,
                          shouldChangeColorOnNotFull, notFullColor),
                         (), ())
};

}  // namespace UI
