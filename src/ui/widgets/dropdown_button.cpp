/*
 * Stores one filter value with its label, turns the highlight on and off, and passes button clicks
 * on as OnClicked between OnEnable and OnDisable.
 */
#include "ui/widgets/dropdown_button.hpp"

#include <cmath>

namespace UI {

void DropdownButton::OnEnable() {
    if (selectButton) clickSubscription = selectButton->onClick.Subscribe([this] { OnClicked.Raise(); });
}

void DropdownButton::OnDisable() { clickSubscription.Reset(); }

void DropdownButton::Initialize(const std::string& name, std::any value, bool isActive) {
    itemType = std::move(value);
    if (text) text->SetText(name);
    SetActive(isActive);
}

void DropdownButton::SetActive(bool isOn) {
    if (backImage) {
        // A channel of 0.5 becomes 128 / 255, about 0.502.
        Engine::Color color = backImage->color();
        // The colour channels keep their 8-bit values.
        color.r = std::round(color.r * 255) / 255;
        color.g = std::round(color.g * 255) / 255;
        color.b = std::round(color.b * 255) / 255;
        // The highlight is hidden through alpha alone, so the image's enabled state is not
        // touched.
        color.a = isOn ? 1.0f : 0.0f;
        backImage->SetColor(color);
    }
    if (text) text->SetColor(isOn ? selectedTextColor : deselectedTextColor);
}

}  // namespace UI
