/*
 * Writes the current name into the label at creation, then rewrites it from a subscription that
 * captures this and is therefore reset on destruction.
 */
#include "ui/widgets/player_name_text.hpp"

#include "level/model/player_name_handler.hpp"

namespace UI {

void PlayerNameText::Awake() {
    Show(Level::PlayerNameHandler::CurrentName());
    nameChanged = Level::PlayerNameHandler::OnNewName().Subscribe([this](const std::string& name) { Show(name); });
}

void PlayerNameText::OnDestroy() { nameChanged.Reset(); }

void PlayerNameText::Show(const std::string& name) {
    if (text) text->SetText(name);
}

}  // namespace UI
