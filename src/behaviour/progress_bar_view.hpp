#pragma once
// ProgressBarView: a bar with a number in a unit's UI (the health and the
// armour bar). The front fill (filledImage) follows the value at
// changeFilledAmountSpeed fill units a second; the back fill
// (backFilledImage) waits delayForBackFill seconds after a change and then
// catches up at changeBackFilledAmountSpeed, in both directions; countText,
// when set, shows the whole amount. The fills move every frame, also while
// the update loop is locked.
//
// Initialize activates the bar, sets the number and both fills to the value
// at once, then hides the bar at once (or, with canHide false, shows it: it
// is then always shown). TryShow plays the show animation unless the bar is
// shown; TryHide plays the hide animation when the bar is shown or when
// forced. Without a show/hide animation the bar's object is shown and
// hidden by its local scale (1 and 0). Amount and Factor are the number and
// the value last asked for; Calls records each call, in order.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "platform/object/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/animations/base_animation.hpp"
#include "units/unit_ui.hpp"

namespace Behaviour {

class ProgressBarView : public Units::UnitProgressBar {
public:
    bool canHide = true;
    Engine::Ref<UI::BaseAnimation> showHideAnimation;
    int priorityOnUnitUi = 0;
    float topYOffsetOnUnitUi = 0;
    Engine::Ref<Engine::UI::Image> filledImage;
    Engine::Ref<Engine::UI::Image> backFilledImage;
    Engine::Ref<Engine::UI::Text> countText;
    float changeFilledAmountSpeed = 1.0f;
    float changeBackFilledAmountSpeed = 0.5f;
    float delayForBackFill = 0.5f;

    void Initialize(int amount, float factor) override;
    void ChangeAmount(int amount, float factor) override;
    void TryShow(bool isImmediate) override;
    void TryHide(bool isImmediate, bool isForce) override;
    void Update() override;

    int Amount() const { return amount; }
    float Factor() const { return factor; }
    bool IsShown() const override { return !canHide || isShown; }
    int Priority() const override { return priorityOnUnitUi; }
    float TopYOffset() const override { return topYOffsetOnUnitUi; }
    // The values the fills show now.
    float FrontFill() const { return currentViewFactor; }
    float BackFill() const { return currentBackViewFactor; }
    const std::vector<std::string>& Calls() const { return calls; }

    BOOST_DESCRIBE_CLASS(ProgressBarView, (),
                         (canHide, showHideAnimation, priorityOnUnitUi, topYOffsetOnUnitUi, filledImage,
                          backFilledImage, countText, changeFilledAmountSpeed, changeBackFilledAmountSpeed,
                          delayForBackFill),
                         (), ())

private:
    int amount = 0;
    float factor = 0;
    bool isShown = false;
    float currentViewFactor = -1;
    float currentBackViewFactor = -1;
    float backFillDelay = 0;
    std::vector<std::string> calls;

    void Play(bool show, bool isImmediate);
    void ApplyFills();
};

}  // namespace Behaviour
