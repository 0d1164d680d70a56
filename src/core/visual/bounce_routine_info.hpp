#pragma once
// BounceRoutineInfo: the authored settings of a scale bounce
// (RoutineUtils::BounceRoutine) and the routine it runs.
// PlayBounceAnimation starts it on the host component (it stops with the
// host) and remembers it.
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/async/task.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/tween/animation_curve.hpp"

namespace Core {

struct BounceRoutineInfo {
    std::vector<Engine::Ref<Engine::Transform>> bounceTransforms;
    float bounceDuration = 0.3f;
    float bounceDelay = 0.0f;
    Engine::AnimationCurve bounceCurve = Engine::AnimationCurve::Constant(0, 1, 1);
    Engine::Task<> bounceRoutine;

    void PlayBounceAnimation(Engine::Behaviour& host);
};
BOOST_DESCRIBE_STRUCT(BounceRoutineInfo, (), (bounceTransforms, bounceDuration, bounceDelay, bounceCurve))

}  // namespace Core
