#pragma once
// LoopRotationUIAnimation: swinging (isPinPongAnimation): the Z angle goes
// from beginEulerAngle.z towards maxAngle as the cycle's eased progress
// goes from 0 to 1 (a curve through negative values swings to the other
// side). Spinning: every cycle turns speed x durationForPinPongAnimation
// degrees about Z, continuing from where the last cycle ended (past 360
// degrees if need be).
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "ui/animations/base_loop_animation.hpp"

namespace UI {

class LoopRotationUIAnimation : public BaseLoopAnimation {
public:
    bool isPinPongAnimation = false;
    float speed = 1;
    float maxAngle = 0;
    bool shouldSetInitialAngle = false;
    float initialAngle = 0;
    glm::vec3 addedEulerAnglesForNonPinPong{0.0f};
    glm::vec3 eulerAngles{0.0f};
    float durationForPinPongAnimation = 1;

    void Start() override;
    void StartAnimation() override;
    void ResetAnimation() override;

    BOOST_DESCRIBE_CLASS(LoopRotationUIAnimation, (BaseLoopAnimation),
                         (isPinPongAnimation, speed, maxAngle, shouldSetInitialAngle, initialAngle,
                          addedEulerAnglesForNonPinPong, eulerAngles, durationForPinPongAnimation),
                         (), ())

protected:
    Engine::TweenPtr CreateOneCycleTween() override;
    void PrepareCachedTween(const Engine::TweenPtr& tween) override;

private:
    glm::vec3 beginEulerAngle{0.0f};
    float angleOffset = 0;
};

}  // namespace UI
