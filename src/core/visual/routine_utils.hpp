#pragma once
// RoutineUtils: short bounce animations of scale or rotation, as routines
// that a scene component runs (Behaviour::AddRoutine; they stop when it is
// disabled or destroyed) and that advance once per frame by the frame's
// game time.
//
// Timing, for both: while the time waited is at most `delay`, the frame's
// time is added and the routine waits for the next frame (so even a delay
// of 0 waits one frame); then, from t = 0, while t <= duration: t grows by
// the frame's time, s = curve(t / duration) (the curve's end for a
// duration of 0), the step is applied, and the routine waits for the next
// frame. BounceRoutine sets each transform's local scale to (s, s, s);
// BounceRotateRoutine its local angles to (0, 0, s x angle). Transforms
// destroyed meanwhile are skipped.
#include <vector>

#include "platform/async/task.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/tween/animation_curve.hpp"

namespace Core {

class RoutineUtils {
public:
    static Engine::Task<> BounceRoutine(std::vector<Engine::Ref<Engine::Transform>> transforms,
                                        Engine::AnimationCurve curve, float duration, float delay);
    static Engine::Task<> BounceRoutine(Engine::Ref<Engine::Transform> transform, Engine::AnimationCurve curve,
                                        float duration, float delay);
    static Engine::Task<> BounceRotateRoutine(std::vector<Engine::Ref<Engine::Transform>> transforms, float angle,
                                              Engine::AnimationCurve curve, float duration, float delay);
    // Runs the routine on the host (it stops with the host) and returns it.
    static Engine::Task<> Run(Engine::Behaviour& host, Engine::Task<> routine);
};

}  // namespace Core
