#pragma once
// LoopFadeAnimation: the graphic's alpha follows beginFade times the cycle's
// progress (its colour kept).
#include <boost/describe/class.hpp>

#include "platform/ui/graphic.hpp"
#include "ui/animations/base_loop_animation.hpp"

namespace UI {

class LoopFadeAnimation : public BaseLoopAnimation {
public:
    float beginFade = 1;

    void ResetAnimation() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(LoopFadeAnimation, (BaseLoopAnimation), (beginFade), (), ())

protected:
    Engine::TweenPtr CreateOneCycleTween() override;

private:
    Engine::UI::Graphic* Graphic();
    Engine::Ref<Engine::UI::Graphic> graphic;
};

}  // namespace UI
