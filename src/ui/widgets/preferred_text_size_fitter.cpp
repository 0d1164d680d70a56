/*
 * Measures the label, settles its width and then its height within limits, and writes both to the
 * label and, with borders added, to the frame. Nothing here watches the text, so FixSize has to be
 * called after a change.
 */
#include "ui/widgets/preferred_text_size_fitter.hpp"

#include <algorithm>

namespace UI {

void PreferredTextSizeFitter::FixSize() {
    if (!text) return;
    Engine::UI::RectTransform* rect = text->rectTransform();
    if (rect == nullptr) return;
    float width = rect->rect().width;
    if (shouldControlWidth) {
        // std::clamp needs its low bound not above the high one, so the maximum is raised to the
        // minimum: limits of 200 and 100 give 200.
        width = std::clamp(text->preferredWidth(), minMaxTextWidth.minValue,
                           std::max(minMaxTextWidth.minValue, minMaxTextWidth.maxValue));
        rect->SetSizeWithCurrentAnchors(Engine::UI::RectAxis::Horizontal, width);
    }
    float height = rect->rect().height;
    if (shouldControlHeight) {
        float preferred = text->preferredHeight();
        // With limits 20 to 100, a height of 102 stays 102, while 104 becomes 100.
        if (preferred < minMaxTextHeight.minValue)
            height = minMaxTextHeight.minValue;
        else if (preferred > minMaxTextHeight.maxValue + HEIGHT_ERROR)
            height = minMaxTextHeight.maxValue;
        else
            height = preferred;
    }
    rect->SetSizeWithCurrentAnchors(Engine::UI::RectAxis::Horizontal, width);
    rect->SetSizeWithCurrentAnchors(Engine::UI::RectAxis::Vertical, height);
    if (mainRectTransform) {
        mainRectTransform->SetSizeWithCurrentAnchors(Engine::UI::RectAxis::Horizontal,
                                                     width + 2.0f * textXBorderOffset);
        mainRectTransform->SetSizeWithCurrentAnchors(Engine::UI::RectAxis::Vertical, height + 2.0f * textYBorderOffset);
    }
}

}  // namespace UI
