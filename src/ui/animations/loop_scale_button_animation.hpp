#pragma once
// LoopScaleButtonAnimation: a pulsing uniform scale: BeginScale times the
// cycle's eased progress.
#include <boost/describe/class.hpp>
#include <optional>

#include "ui/animations/base_loop_animation.hpp"

namespace UI {

class LoopScaleButtonAnimation : public BaseLoopAnimation {
public:
    float beginScale = 1;

    // The run-time override when set, else beginScale.
    float BeginScale() const { return currentBeginScale ? *currentBeginScale : beginScale; }
    void SetBeginScale(float value) { currentBeginScale = value; }
    void ResetAnimation() override;

    BOOST_DESCRIBE_CLASS(LoopScaleButtonAnimation, (BaseLoopAnimation), (beginScale), (), ())

protected:
    Engine::TweenPtr CreateOneCycleTween() override;

private:
    std::optional<float> currentBeginScale;
};

}  // namespace UI
