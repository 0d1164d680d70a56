/*
 * Copies the sprite and the text of an info record into the views that are set and skips empty
 * references.
 */
#include "ui/elements/image_with_text_ui_elements.hpp"

#include "core/extensions/color_extensions.hpp"

namespace UI {

void ImageWithTextUiElement::SetInfo(const ImageWithTextUiElementInfo& value) {
    BaseAnimatedUiElement::SetInfo(value);
    if (icon) icon->sprite = value.sprite;
    if (textLabel) textLabel->SetText(value.text);
}

void ImageWithTextUiElement::SetIconAlpha(float alpha) {
    if (icon) FyrnCommon::Extensions::GraphicExtensions::SetAlpha(*icon, alpha);
}

void ImagesWithTextsUiElement::SetInfo(const ImageWithTextUiElementInfo& value) {
    BaseAnimatedUiElement::SetInfo(value);
    // Each list is walked by itself, so icons and texts may differ in number, and either list may
    // be empty.
    for (const auto& image : icons)
        if (image) image->sprite = value.sprite;
    for (const auto& text : texts)
        if (text) text->SetText(value.text);
}

}  // namespace UI
