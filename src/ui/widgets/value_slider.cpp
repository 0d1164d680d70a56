/*
 * Maps a slider position from 0 to 1 onto whole numbers between two bounds. Initialize sets the
 * range and places the handle; later moves arrive in SliderMoved, which raises OnValueChanged only
 * when the rounded number differs.
 */
#include "ui/widgets/value_slider.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace UI {

void ValueSlider::Awake() {
    if (slider) {
        // Remembered so that OnDestroy unsubscribes from this slider even if the field has been
        // reassigned.
        followed = slider;
        followed->onValueChanged.Add(this, &ValueSlider::SliderMoved);
    }
}

void ValueSlider::OnDestroy() {
    if (Engine::UI::Slider* s = followed.Get()) s->onValueChanged.Remove(this, &ValueSlider::SliderMoved);
    followed.Reset();
}

void ValueSlider::Initialize(int min, int max, int current) {
    minValue = min;
    maxValue = max;
    // The bounds are ordered first because std::clamp needs low before high; a range from 10 down
    // to 0 works.
    currentValue = std::clamp(current, std::min(min, max), std::max(min, max));
    if (minValueText) minValueText->SetText(std::to_string(minValue));
    if (maxValueText) maxValueText->SetText(std::to_string(maxValue));
    PositionSlider();
    OnValueChanged.Raise(currentValue);
}

void ValueSlider::PositionSlider() {
    if (!slider) return;
    float position = 0.0f;
    if (maxValue != minValue) {
        position = std::clamp(static_cast<float>(currentValue - minValue) / static_cast<float>(maxValue - minValue),
                              0.0f, 1.0f);
    }
    // Set without notifying, so the placement does not come back through SliderMoved.
    slider->SetValueWithoutNotify(position);
}

void ValueSlider::SliderMoved(float value) {
    float exact =
        std::clamp(value, 0.0f, 1.0f) * static_cast<float>(maxValue - minValue) + static_cast<float>(minValue);
    // The default rounding mode takes halves to the even neighbour.
    int picked = static_cast<int>(std::nearbyint(exact));
    if (picked == currentValue) return;
    currentValue = picked;
    OnValueChanged.Raise(currentValue);
}

void ValueSlider::OnPointerUp(const Engine::UI::PointerEventData& /*eventData*/) {
    // In a range of 0 to 10, a handle released at 0.26 has picked 3 and moves to 0.3.
    if (shouldSnapOnPointerUp) PositionSlider();
}

}  // namespace UI
