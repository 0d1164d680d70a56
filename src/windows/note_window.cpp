/*
 * Fills the window from the note settings before it appears: ShowWithInfo resolves the record's
 * note and that note's look, writes both into the widgets and only then runs the base show. Awake
 * ties the exit buttons to the hide, and the subscriptions it keeps last until OnDestroy.
 */
#include "windows/note_window.hpp"

#include <string>

#include "level_objects/model/note_settings.hpp"
#include "platform/log/log.hpp"
#include "platform/ui/rect_transform.hpp"

namespace Windows {

void NoteWindow::Awake() {
    UI::BaseWindow::Awake();
    for (const Engine::Ref<UI::CustomButton>& exit : exitButtons)
        if (UI::CustomButton* button = exit.Get())
            clicks.push_back(button->OnClick.Subscribe([this](UI::CustomButton*) { ExitButton_OnClick(); }));
}

void NoteWindow::OnDestroy() {
    // The handlers capture this, so they are dropped before the base tears the window down.
    clicks.clear();
    UI::BaseWindow::OnDestroy();
}

void NoteWindow::ShowWithInfo(std::shared_ptr<NoteWindowInfo> info) {
    // A null record counts as index 0.
    const int index = info ? info->noteIndex : 0;
    const LevelObjects::NoteSettings* settings = LevelObjects::NoteSettings::Instance();
    const LevelObjects::NoteInfo* note = settings != nullptr ? settings->GetNoteInfo(index) : nullptr;
    // The look is searched for only when a note was found, which also guarantees that settings is
    // not null here.
    const LevelObjects::NoteTypeInfo* look = note != nullptr ? settings->GetNoteTypeInfo(note->noteType) : nullptr;
    if (note == nullptr || look == nullptr)
        Engine::Log::Error("NoteWindow: the note settings have no note " + std::to_string(index) +
                           (note != nullptr ? " look of its kind" : ""));
    if (look != nullptr) {
        ChangeShowSound(look->openNoteWindowSoundKey);
        if (Engine::UI::Image* image = backImage.Get()) {
            image->sprite = look->backSprite;
            // Must follow the sprite's assignment, because the natural size is taken from the
            // current sprite.
            image->SetNativeSize();
            if (Engine::UI::RectTransform* rect = image->rectTransform())
                rect->SetAnchoredPosition(look->backRectPosition);
        }
    }
    if (Engine::UI::Text* text = descriptionText.Get()) text->SetText(note != nullptr ? note->description : "");
    if (Engine::UI::Text* text = authorText.Get()) text->SetText(note != nullptr ? note->author : "");
    // Comes last because it moves info away and shows the already filled window.
    UI::BaseWindowWithInfo<NoteWindowInfo>::ShowWithInfo(std::move(info));
}

void NoteWindow::ExitButton_OnClick() {
    for (const Engine::Ref<UI::CustomButton>& exit : exitButtons)
        if (UI::CustomButton* button = exit.Get()) button->Lock(true);
    Hide(nullptr, true);
}

}  // namespace Windows
