#pragma once
// LoopLocalMoveUiAnimation: the anchored position follows beginPosition plus
// offset times the cycle's progress; every cycle starts from where the
// element is, so a curve that ends at 0 bobs in place and one that ends at 1
// drifts by offset per cycle.
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include "platform/ui/rect_transform.hpp"
#include "ui/animations/base_loop_animation.hpp"

namespace UI {

class LoopLocalMoveUiAnimation : public BaseLoopAnimation {
public:
    glm::vec2 offset{0.0f};

    void Start() override;
    void StartAnimation() override;
    void ResetAnimation() override;

    BOOST_DESCRIBE_CLASS(LoopLocalMoveUiAnimation, (BaseLoopAnimation), (offset), (), ())

protected:
    Engine::TweenPtr CreateOneCycleTween() override;

private:
    glm::vec2 beginPosition{0.0f};
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
};

}  // namespace UI
