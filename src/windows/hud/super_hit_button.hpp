#pragma once
// SuperHitButton: the HUD's super-hit button. SetProgress shows the charge
// (clamped to 0..1) and unlocks the button when it is full, locks it
// otherwise; SetActive unlocks or locks it. A click (a pointer click or
// Click) raises OnClick only while the button is unlocked.
#include <boost/describe/class.hpp>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/ui/pointer_events.hpp"

namespace Windows {

class SuperHitButton : public Engine::Behaviour, public Engine::UI::IPointerClickHandler {
public:
    Engine::Event<> OnClick;

    void SetProgress(float value);
    void SetActive(bool isOn) { isUnlocked = isOn; }
    void Click();
    void OnPointerClick(const Engine::UI::PointerEventData& eventData) override;

    float Progress() const { return progress; }
    bool IsUnlocked() const { return isUnlocked; }

    BOOST_DESCRIBE_CLASS(SuperHitButton, (), (), (), ())

private:
    float progress = 0;
    bool isUnlocked = false;
};

}  // namespace Windows
