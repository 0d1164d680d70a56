/*
 * Applies each text and size change to the label and its copy together, so the two stay alike;
 * whichever reference is unset is skipped.
 */
#include "ui/widgets/text_with_underlay.hpp"

#include "platform/ui/text.hpp"

namespace UI {

void TextWithUnderlay::SetText(const std::string& text) {
    if (Engine::UI::Text* label = normalText.Get()) label->SetText(text);
    if (Engine::UI::Text* label = underlayText.Get()) label->SetText(text);
}

void TextWithUnderlay::SetSize(float size) {
    if (Engine::UI::Text* label = normalText.Get()) label->SetFontSize(size);
    if (Engine::UI::Text* label = underlayText.Get()) label->SetFontSize(size);
}

}  // namespace UI
