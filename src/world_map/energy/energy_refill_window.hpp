#pragma once
// EnergyRefillWindow: the offer of energy for a rewarded ad, opened by the
// refill controller when energy is short. It shows "GET +amount" and
// "Limit current/max"; while shown, its get button raises
// OnRepairButtonClicked and every close button hides and destroys it. The
// game goes on while it is open.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/text.hpp"
#include "platform/util/destruction_watch.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/windows/base_window.hpp"

namespace WorldMap {

class EnergyRefillWindow : public UI::BaseWindow {
public:
    Engine::Ref<Engine::UI::Text> limitText;
    Engine::Ref<Engine::UI::Text> refillEnergyText;
    Engine::Ref<UI::CustomButton> getButton;
    std::vector<Engine::Ref<UI::CustomButton>> closeButtons;

    Engine::Event<> OnRepairButtonClicked;

    bool ShouldDisableUpdate() const override { return false; }
    void Show() override;
    void Hide(Callback onComplete = nullptr, bool shouldDestroy = true) override;

    // "GET +{0}".
    void SetEnergyRefillText(float amount);
    // "Limit {0}/{1}".
    void SetLimitText(int current, int max);

    BOOST_DESCRIBE_CLASS(EnergyRefillWindow, (UI::BaseWindow), (limitText, refillEnergyText, getButton, closeButtons),
                         (), ())

protected:
    void OnDestroy() override;

private:
    std::vector<Engine::Subscription> clicks;
    Engine::DestructionWatch watch;
};

}  // namespace WorldMap
