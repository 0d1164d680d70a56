#pragma once
// ColorAnimation: the colour of the graphic on its object. Hidden: startColor;
// shown: endColor. With isEndColor false the authored colour is the hidden
// state and the graphic's own colour the shown one (the graphic takes the
// authored colour as soon as the component is created); with isEndColor
// true the graphic's colour is the hidden state and the authored one the
// shown state.
#include <boost/describe/class.hpp>

#include "platform/ui/graphic.hpp"
#include "platform/util/color.hpp"
#include "ui/animations/base_animation.hpp"

namespace UI {

class ColorAnimation : public BaseAnimation {
public:
    Engine::Color color = Engine::Color::white();
    bool isEndColor = false;

    void Awake() override;
    void RecalculateValues() override;
    void SetInBegin() override {}

    const Engine::Color& StartColor() const { return startColor; }
    const Engine::Color& EndColor() const { return endColor; }

    BOOST_DESCRIBE_CLASS(ColorAnimation, (BaseAnimation), (color, isEndColor), (), ())

protected:
    void SetShowImmediately() override;
    Engine::TweenPtr CreateShowTween() override;
    void SetHideImmediately() override;
    Engine::TweenPtr CreateHideTween() override;

private:
    Engine::Ref<Engine::UI::Graphic> graphic;
    Engine::Color startColor;
    Engine::Color endColor;
};

}  // namespace UI
