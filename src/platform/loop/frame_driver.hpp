#pragma once
// FrameDriver: runs one engine frame at a time. Each frame, in this order:
//
//   1. time advances (frame count, deltas), then the BeginFrame hooks run
//      (pointer input of the frame, the audio clock);
//   2. queued Starts run;
//   3. fixed steps, from an accumulator of scaled time (fixed delta 0.02 s by
//      default, at most maximumDeltaTime of game time per frame): each step
//      calls FixedUpdate on behaviours, then the FixedStep hooks (the physics
//      step and its trigger and collision callbacks);
//   4. queued Starts of objects made during the fixed steps run;
//   5. per-frame callbacks: Update on behaviours, then the Update hooks
//      (tweens, then animators: a Play or cross-fade asked in a frame's
//      callbacks is applied in that frame's animator step and shows in the
//      next frame; platform/animation/animator.hpp);
//   6. async continuations (Task waits that are due);
//   7. after-frame callbacks: LateUpdate on behaviours, then the LateUpdate
//      hooks (late tweens, camera rig, the canvas update last:
//      platform/ui/canvas.hpp);
//   8. end of frame: objects whose destruction was asked are destroyed, then
//      the EndOfFrame hooks run.
//
// A callback that throws is logged and the walk goes on with the next one.
// The driver is stepped: tests and the headless runner choose each frame's
// real-time delta; a window front end steps with the measured delta.
#include <functional>

namespace Engine {

enum class FrameHook { FixedStep = 0, Update = 1, LateUpdate = 2, EndOfFrame = 3, BeginFrame = 4 };

class FrameDriver {
public:
    // Runs one frame that took `unscaledDelta` seconds of real time.
    static void Step(float unscaledDelta);
    static void StepFrames(int frames, float unscaledDelta);
    // Steps frames of `unscaledDelta` until `seconds` of real time passed.
    static void StepSeconds(double seconds, float unscaledDelta);

    // Platform systems hook into the frame; lower order runs first. Returns
    // an id for RemoveHook. Hooks added or removed while the hooks of their
    // moment run follow OrderedHooks (util/ordered_hooks.hpp).
    static int AddHook(FrameHook hook, int order, std::function<void()> callback);
    static void RemoveHook(int id);

    // Drops every hook and the fixed-step accumulator.
    static void Reset();
};

}  // namespace Engine
