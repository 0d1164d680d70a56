/*
 * Registers the text bubble and its manager as engine components, each under its own qualified
 * string name.
 */
#include "ui/bubbles/ui_bubbles_types.hpp"

#include "platform/resources/content_registration.hpp"
#include "ui/bubbles/text_bubble.hpp"
#include "ui/bubbles/text_bubbles_manager.hpp"

namespace UI {

void RegisterUiBubblesTypes() {
    Engine::RegisterComponent<UI::TextBubble>("UI.TextBubble");
    Engine::RegisterComponent<UI::TextBubblesManager>("UI.TextBubblesManager");
}

}  // namespace UI
