#pragma once
// WhiteningUiAnimation: a flash of a white overlay image: its alpha follows
// the cycle's progress, from beginAlpha at each start.
#include <boost/describe/class.hpp>

#include "platform/ui/image.hpp"
#include "platform/util/color.hpp"
#include "ui/animations/base_loop_animation.hpp"

namespace UI {

class WhiteningUiAnimation : public BaseLoopAnimation {
public:
    Engine::Ref<Engine::UI::Image> whiteningImage;
    float beginAlpha = 0;

    void StartAnimation() override;
    void ResetAnimation() override;

    BOOST_DESCRIBE_CLASS(WhiteningUiAnimation, (BaseLoopAnimation), (whiteningImage, beginAlpha), (), ())

protected:
    Engine::TweenPtr CreateOneCycleTween() override;

private:
    Engine::Color newColor;
};

}  // namespace UI
