#pragma once
// LoopPressImageButtonAnimation: a button image that keeps pressing itself:
// each cycle shows the normal sprite at the resting position, waits
// Duration(), then shows the pressed sprite moved by yPressedOffset; the
// record's delay before the next cycle is the pressed time.
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <optional>

#include "platform/object/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/sprite.hpp"
#include "ui/animations/base_loop_animation.hpp"

namespace UI {

class LoopPressImageButtonAnimation : public BaseLoopAnimation {
public:
    Engine::Ref<Engine::UI::Image> buttonImage;
    Engine::Ref<Engine::Sprite> normalSprite;
    Engine::Ref<Engine::Sprite> pressedSprite;
    float yPressedOffset = 0;

    // The image's resting anchored position, read the first time it is asked.
    glm::vec2 AnchoredPosition();
    void StopAnimation(bool shouldComplete) override;
    void ResetAnimation() override;

    BOOST_DESCRIBE_CLASS(LoopPressImageButtonAnimation, (BaseLoopAnimation),
                         (buttonImage, normalSprite, pressedSprite, yPressedOffset), (), ())

protected:
    Engine::TweenPtr CreateOneCycleTween() override;

private:
    void ShowNormal();
    void ShowPressed();

    std::optional<glm::vec2> anchoredPosition;
};

}  // namespace UI
