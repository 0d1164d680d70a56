/*
 * Builds each animation from two stages, a delay and a curve-driven loop, with the effect on a
 * transform passed in as a function. The bounce routines differ only in that function. Run then
 * attaches the finished task to a component, which advances it.
 */
#include "core/visual/routine_utils.hpp"

#include <functional>
#include <glm/vec3.hpp>

#include "platform/time/time.hpp"

namespace Core {
namespace {

float CurveAt(const Engine::AnimationCurve& curve, float t, float duration) {
    // Turns elapsed time into a curve position, so t = 0.15 of 0.3 reads the curve at 0.5. A
    // duration of zero or less skips the division.
    return curve.Evaluate(duration > 0.0f ? t / duration : 1.0f);
}

// Waits while the time waited is at most `delay` (at least one frame).
Engine::Task<> WaitDelay(float delay) {
    float waited = 0.0f;
    // With a delay of 0.1 and frames of 0.04, the time goes 0.04, 0.08, 0.12, which makes three
    // frames of waiting.
    while (waited <= delay) {
        waited += Engine::Time::deltaTime();
        co_await Engine::NextFrame();
    }
}

// The shared timing of the bounce routines; `apply` sets one transform to
// the curve's value.
Engine::Task<> CurveRoutine(std::vector<Engine::Ref<Engine::Transform>> transforms, Engine::AnimationCurve curve,
                            float duration, float delay, std::function<void(Engine::Transform&, float)> apply) {
    // The parameters are held by value because the coroutine outlives the call that made it;
    // references could dangle after this first suspension.
    co_await WaitDelay(delay);
    float t = 0.0f;
    while (t <= duration) {
        // Time is added before the curve is read, so the last step lands past the end: a duration
        // of 0.3 with frames of 0.125 reads the curve at about 0.42, 0.83 and 1.25.
        t += Engine::Time::deltaTime();
        float s = CurveAt(curve, t, duration);
        for (const auto& transform : transforms)
            if (transform) apply(*transform, s);
        co_await Engine::NextFrame();
    }
}

}  // namespace

Engine::Task<> RoutineUtils::BounceRoutine(std::vector<Engine::Ref<Engine::Transform>> transforms,
                                           Engine::AnimationCurve curve, float duration, float delay) {
    return CurveRoutine(std::move(transforms), std::move(curve), duration, delay,
                        [](Engine::Transform& transform, float s) { transform.SetLocalScale(glm::vec3(s)); });
}

Engine::Task<> RoutineUtils::BounceRoutine(Engine::Ref<Engine::Transform> transform, Engine::AnimationCurve curve,
                                           float duration, float delay) {
    return BounceRoutine(std::vector<Engine::Ref<Engine::Transform>>{transform}, std::move(curve), duration, delay);
}

Engine::Task<> RoutineUtils::BounceRotateRoutine(std::vector<Engine::Ref<Engine::Transform>> transforms, float angle,
                                                 Engine::AnimationCurve curve, float duration, float delay) {
    return CurveRoutine(std::move(transforms), std::move(curve), duration, delay,
                        [angle](Engine::Transform& transform, float s) {
                            // Replaces all three local angles: s = 0.5 with an angle of 90 gives
                            // 45 about z, and x and y become 0.
                            transform.SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, s * angle));
                        });
}

Engine::Task<> RoutineUtils::Run(Engine::Behaviour& host, Engine::Task<> routine) {
    // An empty or already finished task is not added to the host, but is still returned.
    if (routine.IsValid() && !routine.IsDone()) host.AddRoutine(routine.State());
    return routine;
}

}  // namespace Core
