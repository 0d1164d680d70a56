#pragma once
// TimerArrowRotateAnimation: a timer arrow that ticks through a list of
// local rotations, each step waiting its record's delay and turning the
// shortest way, the passes repeating without end. It runs its own sequence
// (identified by rotateId) instead of the base's cycle.
#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/tween/sequence.hpp"
#include "ui/animations/base_loop_animation.hpp"
#include "ui/model/tween_animation_info.hpp"

namespace UI {

class TimerArrowRotateAnimation : public BaseLoopAnimation {
public:
    std::vector<glm::vec3> rotationAngles;
    TweenAnimationInfo rotationAnimationInfo;

    void Start() override;
    void StartAnimation() override;
    void StopAnimation(bool shouldComplete) override;
    void ResetAnimation() override;
    void OnDestroy() override;
    void StartLoopAnimation(bool isFirst);
    const Engine::SequencePtr& Sequence() const { return sequence; }

    BOOST_DESCRIBE_CLASS(TimerArrowRotateAnimation, (BaseLoopAnimation), (rotationAngles, rotationAnimationInfo), (),
                         ())

protected:
    Engine::TweenPtr CreateOneCycleTween() override { return nullptr; }

private:
    struct RotateId {
        char unused = 0;
    };
    RotateId rotateId;  // its address identifies the sequence
    glm::quat startRotation{1, 0, 0, 0};
    Engine::SequencePtr sequence;
};

}  // namespace UI
