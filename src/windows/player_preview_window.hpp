#pragma once
// PlayerPreviewWindow: a window that shows the player character as a live
// model, turnable by dragging (the preview renderer's drag area), as the
// backpack window's character panel does.
//
// Show: the window base's show, then the preview starts rendering
// (mainCharacterRenderer.StartRendering with a craft weapon, copying the
// playable character, animation speed 1); every show starts it anew. A
// hide that destroys the window ends the preview with the window (the
// renderer's clean-up frees its studio, texture and preview character); a
// hide that keeps the window switches the preview's studio off, so nothing
// renders while it is hidden. The close buttons hide the window with
// destroy.
//
// A copy placed in a scene without the window manager (the developer
// build's "show-template" input command) shows itself at its start.
#include <boost/describe/class.hpp>
#include <vector>

#include "behaviour/ui_main_character_renderer.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/windows/plain_window.hpp"

namespace Windows {

class PlayerPreviewWindow : public UI::PlainWindow {
public:
    Engine::Ref<::Behaviour::UiMainCharacterRenderer> mainCharacterRenderer;
    std::vector<Engine::Ref<UI::CustomButton>> closeButtons;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Show() override;
    void WindowHided(bool shouldDestroy) override;

    BOOST_DESCRIBE_CLASS(PlayerPreviewWindow, (UI::PlainWindow), (mainCharacterRenderer, closeButtons), (), ())

private:
    std::vector<Engine::Subscription> clicks_;
    bool shown_ = false;
};

}  // namespace Windows
