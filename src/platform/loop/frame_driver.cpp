/*
 * Advances the engine one frame per Step call, writing the static clock in Time and then running
 * behaviours and hooks phase by phase. One DriverState, made at first use, holds the hooks, the id
 * counter and the game time that no fixed step has used yet. Behaviour calls and hooks run through
 * Log::Guarded, so a throw ends only that call.
 */
#include "platform/loop/frame_driver.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/async/task.hpp"
#include "platform/log/log.hpp"
#include "platform/object/lifecycle.hpp"
#include "platform/object/world.hpp"
#include "platform/time/time.hpp"
#include "platform/util/ordered_hooks.hpp"

namespace Engine {
namespace {

struct DriverState {
    OrderedHooks hooks[5];
    int nextId = 1;
    // Game time in seconds left over from the fixed steps, carried into the next frame.
    double accumulator = 0;
};

DriverState& Driver() {
    static DriverState d;
    return d;
}

// Calls one frame callback on every registered behaviour. Behaviours added
// during the walk wait for the next one; removed ones leave a hole.
template <class Call>
void Walk(FrameCallbackList which, const char* where, Call call) {
    CallbackList& list = World::Get().Callbacks(which);
    ++list.walking;
    // The count is taken once and items are reached by index, because a callback may add
    // behaviours and make the vector reallocate.
    std::size_t count = list.items.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = list.items[i];
        // Null entries are the holes of removed behaviours; one whose Start has not run yet is
        // passed over.
        if (b == nullptr || !b->WasStarted()) continue;
        // Guarded swallows the throw, so the decrement of walking below is still reached.
        Log::Guarded(where, [&] { call(*b); });
    }
    --list.walking;
    Lifecycle::Compact(which);
}

void RunHooks(FrameHook hook) {
    Driver().hooks[static_cast<int>(hook)].Run(
        [](const std::function<void()>& callback) { Log::Guarded("frame hook", callback); });
}

}  // namespace

void FrameDriver::Step(float unscaledDelta) {
    if (unscaledDelta < 0) unscaledDelta = 0;
    DriverState& d = Driver();

    ++Time::frameCount_;
    Time::unscaledDeltaTime_ = unscaledDelta;
    Time::unscaledTime_ += unscaledDelta;
    // Only game time is clamped and scaled. With a maximum of 0.1 s and a time scale of 0.5, a
    // frame of 0.4 s adds 0.4 to unscaledTime_ but gives a deltaTime_ of 0.05.
    float clamped = std::min(unscaledDelta, Time::maximumDeltaTime_);
    Time::deltaTime_ = clamped * Time::timeScale_;
    RunHooks(FrameHook::BeginFrame);

    Lifecycle::RunPendingStarts();

    // Fixed steps: time advances step by step to the frame's game time.
    double frameStart = Time::time_;
    d.accumulator += Time::deltaTime_;
    // Both deltas are copied before the loop, which overwrites deltaTime_; a fixed delta changed
    // by a callback counts from the next frame.
    float fixedDelta = Time::fixedDeltaTime_;
    float frameDelta = Time::deltaTime_;
    // With a fixed delta of 0.02, a frame of 0.05 s runs two steps and leaves 0.01; the next such
    // frame has 0.06 and runs three. The 1e-7 lets a step run when rounding leaves the sum just
    // short. A fixed delta of 0 would never drain the accumulator, so it skips the loop.
    while (fixedDelta > 0 && d.accumulator + 1e-7 >= fixedDelta) {
        d.accumulator -= fixedDelta;
        Time::fixedTime_ += fixedDelta;
        Time::time_ = Time::fixedTime_;
        Time::deltaTime_ = fixedDelta;
        Time::inFixedTimeStep_ = true;
        Walk(FrameCallbackList::FixedUpdate, "FixedUpdate", [](Behaviour& b) { b.FixedUpdate(); });
        RunHooks(FrameHook::FixedStep);
        Time::inFixedTimeStep_ = false;
    }
    // During the steps time_ held the fixed clock; the frame's own time is put back from the saved
    // start.
    Time::time_ = frameStart + frameDelta;
    Time::deltaTime_ = frameDelta;

    Lifecycle::RunPendingStarts();
    Walk(FrameCallbackList::Update, "Update", [](Behaviour& b) { b.Update(); });
    RunHooks(FrameHook::Update);

    Log::Guarded("async continuation", [] { Scheduler::Process(); });

    Walk(FrameCallbackList::LateUpdate, "LateUpdate", [](Behaviour& b) { b.LateUpdate(); });
    RunHooks(FrameHook::LateUpdate);

    Lifecycle::ProcessPendingDestroy(Time::time_);
    RunHooks(FrameHook::EndOfFrame);
}

void FrameDriver::StepFrames(int frames, float unscaledDelta) {
    for (int i = 0; i < frames; ++i) Step(unscaledDelta);
}

void FrameDriver::StepSeconds(double seconds, float unscaledDelta) {
    // Without a positive delta the clock would not advance and the loop below would not end.
    if (unscaledDelta <= 0) return;
    double end = Time::unscaledTime_ + seconds - 1e-9;
    while (Time::unscaledTime_ < end) Step(unscaledDelta);
}

int FrameDriver::AddHook(FrameHook hook, int order, std::function<void()> callback) {
    DriverState& d = Driver();
    // Ids are shared by all five moments, so RemoveHook can offer an id to every list.
    int id = d.nextId++;
    d.hooks[static_cast<int>(hook)].Add(id, order, std::move(callback));
    return id;
}

void FrameDriver::RemoveHook(int id) {
    for (auto& hooks : Driver().hooks) hooks.Remove(id);
}

void FrameDriver::Reset() {
    DriverState& d = Driver();
    for (auto& hooks : d.hooks) hooks.Clear();
    // nextId is left as it is, so an id from before the reset does not name a later hook.
    d.accumulator = 0;
}

}  // namespace Engine
