#pragma once
// ValueSlider: picks a whole number between two bounds with a slider.
//
// Initialize(min, max, current) stores the bounds, clamps the current value
// into them, shows the bounds in their texts, positions the slider and
// raises OnValueChanged(current). The slider's position is 0 for equal
// bounds, else (current - min) / (max - min) clamped to 0..1. Moving the
// slider to v makes the value clamp(v, 0, 1) x (max - min) + min rounded to
// the nearest whole number, halves to the even one; a new value raises
// OnValueChanged. Releasing the pointer on the slider puts it on the
// current value when shouldSnapOnPointerUp. The component follows the
// slider from its creation to its destruction.
#include <boost/describe/class.hpp>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"

namespace UI {

class ValueSlider : public Engine::Behaviour, public Engine::UI::IPointerUpHandler {
public:
    Engine::Event<int> OnValueChanged;

    Engine::Ref<Engine::UI::Slider> slider;
    Engine::Ref<Engine::UI::Text> minValueText;
    Engine::Ref<Engine::UI::Text> maxValueText;
    bool shouldSnapOnPointerUp = true;

    void Initialize(int minValue, int maxValue, int currentValue);
    int CurrentValue() const { return currentValue; }
    int MinValue() const { return minValue; }
    int MaxValue() const { return maxValue; }

    void Awake() override;
    void OnDestroy() override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;

    BOOST_DESCRIBE_CLASS(ValueSlider, (), (slider, minValueText, maxValueText, shouldSnapOnPointerUp), (),
                         (minValue, maxValue, currentValue))

private:
    void SliderMoved(float value);
    void PositionSlider();

    int minValue = 0;
    int maxValue = 0;
    int currentValue = 0;
    Engine::Ref<Engine::UI::Slider> followed;
};

}  // namespace UI
