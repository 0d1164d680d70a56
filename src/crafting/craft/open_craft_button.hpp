#pragma once
// OpenCraftButton: the HUD button that opens the craft window; the overlay
// exposes its rect for tutorial highlights. A click raises OnClicked.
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

namespace Crafting {

class OpenCraftButton : public Engine::Behaviour {
public:
    Engine::Event<> OnClicked;
    Engine::Ref<UI::CustomButton> button;
    Engine::Ref<Engine::UI::RectTransform> rectTransform;

    UI::CustomButton* Button() const { return button.Get(); }
    Engine::UI::RectTransform* RectTransform() const { return rectTransform.Get(); }

    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(OpenCraftButton, (), (button, rectTransform), (), ())

private:
    void Button_OnClick(UI::CustomButton*) { OnClicked.Raise(); }
};

}  // namespace Crafting
