#pragma once
// ChangeFpsComponent: the frame-rate selector of the settings window.
//
// When created its entry is the saved frame rate's place in fpsList (a
// saved rate that is not in the list, or an empty list, logs one error and
// takes the list's 60, else its last entry). Increase and decrease move the
// entry by one within the list, set and save the rate
// (QualityController::SetFps) and show it: both labels read the rate, the
// decrease button is locked at the first entry and the increase button at
// the last (Lock(false): the toolkit button is switched off, its
// interactable flag untouched).
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace Engine::UI {
class Text;
}

namespace UI {

class CustomButton;

class ChangeFpsComponent : public Engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    int CurrentFpsIndex() const { return currentFpsIndex; }

    BOOST_DESCRIBE_CLASS(ChangeFpsComponent, (), (), (),
                         (frameCountText, frameCountShadowText, increaseButton, decreaseButton, fpsList))

protected:
    Engine::Ref<Engine::UI::Text> frameCountText;
    Engine::Ref<Engine::UI::Text> frameCountShadowText;
    Engine::Ref<CustomButton> increaseButton;
    Engine::Ref<CustomButton> decreaseButton;
    std::vector<int> fpsList{30, 45, 60};

private:
    void IncreaseButton_OnClick(CustomButton* button);
    void DecreaseButton_OnClick(CustomButton* button);
    void Move(int step);
    void UpdateView();

    int currentFpsIndex = 0;
};

}  // namespace UI
