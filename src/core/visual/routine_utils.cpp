#include "core/visual/routine_utils.hpp"

#include <glm/vec3.hpp>

#include "platform/time/time.hpp"

namespace Core {
namespace {

float CurveAt(const Engine::AnimationCurve& curve, float t, float duration) {
    return curve.Evaluate(duration > 0.0f ? t / duration : 1.0f);
}

// Waits while the time waited is at most `delay` (at least one frame).
Engine::Task<> WaitDelay(float delay) {
    float waited = 0.0f;
    while (waited <= delay) {
        waited += Engine::Time::deltaTime();
        co_await Engine::NextFrame();
    }
}

}  // namespace

Engine::Task<> RoutineUtils::BounceRoutine(std::vector<Engine::Ref<Engine::Transform>> transforms,
                                           Engine::AnimationCurve curve, float duration, float delay) {
    co_await WaitDelay(delay);
    float t = 0.0f;
    while (t <= duration) {
        t += Engine::Time::deltaTime();
        float s = CurveAt(curve, t, duration);
        for (const auto& transform : transforms)
            if (transform) transform->SetLocalScale(glm::vec3(s));
        co_await Engine::NextFrame();
    }
}

Engine::Task<> RoutineUtils::BounceRoutine(Engine::Ref<Engine::Transform> transform, Engine::AnimationCurve curve,
                                           float duration, float delay) {
    return BounceRoutine(std::vector<Engine::Ref<Engine::Transform>>{transform}, std::move(curve), duration, delay);
}

Engine::Task<> RoutineUtils::BounceRotateRoutine(std::vector<Engine::Ref<Engine::Transform>> transforms, float angle,
                                                 Engine::AnimationCurve curve, float duration, float delay) {
    co_await WaitDelay(delay);
    float t = 0.0f;
    while (t <= duration) {
        t += Engine::Time::deltaTime();
        float s = CurveAt(curve, t, duration);
        for (const auto& transform : transforms)
            if (transform) transform->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, s * angle));
        co_await Engine::NextFrame();
    }
}

Engine::Task<> RoutineUtils::Run(Engine::Behaviour& host, Engine::Task<> routine) {
    if (routine.IsValid() && !routine.IsDone()) host.AddRoutine(routine.State());
    return routine;
}

}  // namespace Core
