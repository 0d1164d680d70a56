/*
 * Ties the character preview's rendering to the window's showing and hiding. Start covers a window
 * that nobody has shown yet, while Show and WindowHided start the renderer and switch off its
 * studio.
 */
#include "windows/player_preview_window.hpp"

#include "behaviour/unit_ui/render_camera_studio.hpp"
#include "ui/buttons/custom_button.hpp"

namespace Windows {

void PlayerPreviewWindow::Awake() {
    UI::PlainWindow::Awake();
    for (const Engine::Ref<UI::CustomButton>& close : closeButtons)
        if (UI::CustomButton* button = close.Get())
            clicks_.push_back(button->OnClick.Subscribe([this](UI::CustomButton*) {
                // A click on a window that is already hidden is dropped.
                if (IsShowed()) Hide();
            }));
}

void PlayerPreviewWindow::Start() {
    if (!shown_) Show();
}

void PlayerPreviewWindow::OnDestroy() {
    clicks_.clear();
    UI::PlainWindow::OnDestroy();
}

void PlayerPreviewWindow::Show() {
    // Set before the base show and not cleared by a hide, so Start cannot show the window a second
    // time.
    shown_ = true;
    const Engine::Ref<PlayerPreviewWindow> self(this);
    UI::PlainWindow::Show();
    // The base show may end with this window destroyed; self then tests false, and touching
    // mainCharacterRenderer would read a dead object.
    if (!self) return;
    if (::Behaviour::UiMainCharacterRenderer* renderer = mainCharacterRenderer.Get())
        renderer->StartRendering(true, true, 1.0f);
}

void PlayerPreviewWindow::WindowHided(bool shouldDestroy) {
    if (!shouldDestroy)
        if (::Behaviour::UiMainCharacterRenderer* renderer = mainCharacterRenderer.Get())
            if (::Behaviour::RenderCameraStudio* studio = renderer->Studio()) studio->SetEnabled(false);
    UI::PlainWindow::WindowHided(shouldDestroy);
}

}  // namespace Windows
