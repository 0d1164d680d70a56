#pragma once
// OpenBackpackButton: the HUD button that opens the player's backpack
// window and shows how full the player's containers are. Its counter
// (freeSlotsCount) shows the occupied slots of the player's containers,
// "/", and their capacity (7/20), and follows every change of their items
// and of their number; the base and VIP storages do not count.
//
// A click raises OnClicked, then opens the player's backpack window
// (BackpackWindowsManager::ShowBackpackWindow with the player's containers);
// the window's shown and hidden steps raise OnWindowShown and OnHided
// through WindowShown and WindowHided. The toolkit button and the rect are
// exposed for tutorial highlights.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace Engine::UI {
class RectTransform;
class Text;
}  // namespace Engine::UI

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
    Engine::Ref<Engine::UI::Text> freeSlotsCount;

    UI::CustomButton* Button() const { return button.Get(); }
    Engine::UI::RectTransform* RectTransform() const { return rectTransform.Get(); }

    void WindowShown() { OnWindowShown.Raise(); }
    void WindowHided() { OnHided.Raise(); }

    // The counter's text: occupied "/" capacity.
    static std::string CounterText(int notEmptySlotsCount, int maxSlotsCount);
    void UpdateCounter();
    void Click();

    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(OpenBackpackButton, (), (button, rectTransform, freeSlotsCount), (), ())

private:
    void Button_OnClick(UI::CustomButton*) { Click(); }

    std::vector<Engine::Subscription> storageSubscriptions_;
};

}  // namespace Inventory
