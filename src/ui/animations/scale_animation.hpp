#pragma once
// ScaleAnimation: a uniform local scale between beginScale (hidden) and
// EndScale (shown; a run-time override of endScale when set).
#include <boost/describe/class.hpp>
#include <optional>

#include "ui/animations/base_animation.hpp"

namespace UI {

class ScaleAnimation : public BaseAnimation {
public:
    float beginScale = 0;
    float endScale = 1;

    float EndScale() const { return currentEndScale ? *currentEndScale : endScale; }
    void SetEndScale(float value) { currentEndScale = value; }
    void RecalculateValues() override {}
    void SetInBegin() override;

    BOOST_DESCRIBE_CLASS(ScaleAnimation, (BaseAnimation), (beginScale, endScale), (), ())

protected:
    void SetShowImmediately() override;
    Engine::TweenPtr CreateShowTween() override;
    void SetHideImmediately() override;
    Engine::TweenPtr CreateHideTween() override;

private:
    std::optional<float> currentEndScale;
};

}  // namespace UI
