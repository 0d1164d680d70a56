#pragma once
// ProgressBarView: a bar with a number in a unit's UI stack (the health and
// the armour bar). The front fill (filledImage) follows the value at
// changeFilledAmountSpeed fill units a second; the back fill
// (backFilledImage) waits delayForBackFill seconds after a change and then
// catches up at changeBackFilledAmountSpeed, in both directions; countText,
// when set, shows the whole amount. The fills move in the update loop's
// frame, also while it is locked (an independent update, registered while
// the bar's object is enabled).
//
// Initialize activates the bar, sets the number and both fills to the value
// at once, then hides the bar at once by force (or, with canHide false,
// shows it: it then always counts as shown and its own TryHide leaves it
// in view). TryShow plays the show animation unless it is shown and raises
// OnShow at once; TryHide plays the hide animation when shown or forced and
// raises OnHidden when it completes; Hide (the stack's removal) always
// hides, then raises OnHidden and calls back. Without a show/hide animation
// the bar is shown and hidden at once by its local scale (1 and 0).
#include <boost/describe/class.hpp>
#include <functional>

#include "core/update/update_interfaces.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/util/life_handle.hpp"
#include "ui/animations/base_animation.hpp"
#include "units/unit_ui.hpp"

namespace Behaviour {

class ProgressBarView : public Units::UnitProgressBar, public Core::IUpdate {
public:
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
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

    void Initialize(int amountCount, float amountFactor) override;
    void ChangeAmount(int amountCount, float amountFactor) override;
    void TryShow(bool isImmediate) override;
    void TryHide(bool isImmediate, bool isForce) override;

    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return true; }

    Engine::UI::RectTransform* RectTransform() const override;
    float TopYOffset() const override { return topYOffsetOnUnitUi; }
    float BottomYOffset() const override { return 0; }
    int Priority() const override { return priorityOnUnitUi; }
    bool IsShown() const override;
    void Hide(bool isImmediate, std::function<void()> callback) override;
    void Dispose() override {}

    // The number and the value last asked for.
    int Amount() const { return amount; }
    float Factor() const { return factor; }
    // The values the fills show now, and the one they move to.
    float FrontFill() const { return currentViewHealthFactor; }
    float BackFill() const { return currentBackViewFilledHealthFactor; }
    float Target() const { return neededViewHealthFactor; }

    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(ProgressBarView, (),
                         (rectTransform, canHide, showHideAnimation, priorityOnUnitUi, topYOffsetOnUnitUi, filledImage,
                          backFilledImage, countText, changeFilledAmountSpeed, changeBackFilledAmountSpeed,
                          delayForBackFill),
                         (), ())

private:
    int amount = 0;
    float factor = 0;
    float currentBackViewFilledHealthFactor = -1;
    float currentViewHealthFactor = -1;
    float neededViewHealthFactor = -1;
    float backFillDelay = 0;
    bool isShownByScale = false;
    // The bar's own show and hide call back through it without a heap block.
    Engine::LifeSlot<ProgressBarView> life;

    // Plays the show or the hide (forced); `completed` runs when it ends.
    void Play(bool show, bool isImmediate, std::function<void()> completed);
    void ApplyFills();
};

}  // namespace Behaviour
