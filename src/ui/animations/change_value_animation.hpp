#pragma once
// ChangeValueAnimation: drives a number that other components show (a fill
// amount, say): CurrentValue goes between beginValue (hidden) and endValue
// (shown) and every change is raised through onValueChange. onShow marks the
// start of a show (before its delay), onHide the end of a hide.
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/animations/base_loop_animation.hpp"

namespace UI {

class ChangeValueAnimation : public BaseAnimation {
public:
    float beginValue = 0;
    float endValue = 1;
    Engine::Event<float> onValueChange;
    Engine::Event<> onShow;
    Engine::Event<> onHide;
    // Authored with the animation; the kind itself does not read it.
    std::vector<Engine::Ref<BaseLoopAnimation>> loopAnimationsList;

    float CurrentValue() const { return currentValue; }
    void SetCurrentValue(float value);

    void RecalculateValues() override {}
    void SetInBegin() override { SetCurrentValue(beginValue); }

    BOOST_DESCRIBE_CLASS(ChangeValueAnimation, (BaseAnimation), (beginValue, endValue, loopAnimationsList), (),
                         (currentValue))

protected:
    void SetShowImmediately() override;
    Engine::TweenPtr CreateShowTween() override;
    void SetHideImmediately() override;
    Engine::TweenPtr CreateHideTween() override;

private:
    float currentValue = 0;
};

}  // namespace UI
