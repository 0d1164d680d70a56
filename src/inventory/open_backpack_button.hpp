#pragma once
// OpenBackpackButton: the HUD button that opens the backpack window. It
// raises OnWindowShown when that window has finished showing and OnHided
// when it has hidden; its toolkit button and its rect are exposed for
// tutorial highlights. This is its first form: the backpack window comes
// with the inventory's window work, so a click raises OnClicked only, and
// the window's owner raises the two window events through WindowShown and
// WindowHided.
#include <boost/describe/class.hpp>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace Engine::UI {
class RectTransform;
}

namespace UI {
class CustomButton;
}

namespace Inventory {

class OpenBackpackButton : public Engine::Behaviour {
public:
    Engine::Event<> OnWindowShown;
    Engine::Event<> OnHided;
    Engine::Event<> OnClicked;

    Engine::Ref<UI::CustomButton> button;
    Engine::Ref<Engine::UI::RectTransform> rectTransform;

    UI::CustomButton* Button() const { return button.Get(); }
    Engine::UI::RectTransform* RectTransform() const { return rectTransform.Get(); }

    void WindowShown() { OnWindowShown.Raise(); }
    void WindowHided() { OnHided.Raise(); }

    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(OpenBackpackButton, (), (button, rectTransform), (), ())

private:
    void Button_OnClick(UI::CustomButton*) { OnClicked.Raise(); }
};

}  // namespace Inventory
