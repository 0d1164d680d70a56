/*
 * Fills the icon and the amount text from an info record, using hex colour strings worked out from
 * the element's colour settings. Awake works out those strings first and then applies a record
 * that is already stored once more, so that its text picks them up.
 */
#include "ui/elements/image_with_compare_values_ui_element.hpp"

#include "platform/util/format.hpp"

namespace UI {

void ImageWithCompareValuesUiElement::Awake() { Created(); }

void ImageWithCompareValuesUiElement::Created() {
    TakeColors();
    if (info) SetInfo(*info);
}

void ImageWithCompareValuesUiElement::TakeColors() {
    rightTextColorHex = shouldOverrideDefaultTextColor ? rightTextColor.ToHexRGBA() : RIGHT_TEXT_COLOR;
    wrongTextColorHex = shouldOverrideDefaultTextColor ? wrongTextColor.ToHexRGBA() : WRONG_TEXT_COLOR;
}

std::string ImageWithCompareValuesUiElement::CompareText(int currentValue, int targetValue) const {
    // The hex strings are empty until TakeColors has run, so a SetInfo before Awake still gets the
    // default colours.
    const std::string right = rightTextColorHex.empty() ? RIGHT_TEXT_COLOR : rightTextColorHex;
    const std::string wrong = wrongTextColorHex.empty() ? WRONG_TEXT_COLOR : wrongTextColorHex;
    // With 3 of 5 the colour tag closes after the 3; 5 of 5 already counts as enough.
    if (currentValue < targetValue)
        return Engine::Format("<color=#{0}>{1}</color>{2}{3}", wrong, currentValue, COMPARE_SEPARATOR, targetValue);
    return Engine::Format("<color=#{0}>{1}{2}{3}</color>", right, currentValue, COMPARE_SEPARATOR, targetValue);
}

void ImageWithCompareValuesUiElement::SetInfo(const ImageWithCompareValuesUiElementInfo& value) {
    BaseAnimatedUiElement::SetInfo(value);
    if (icon) icon->sprite = value.sprite;
    if (valueText) valueText->SetText(CompareText(value.currentValue, value.targetValue));
}

}  // namespace UI
