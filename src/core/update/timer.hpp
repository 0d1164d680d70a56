#pragma once
// Timer: a plain countdown or count-up driven by the update loop, with the
// two forms BackwardTimer (down to zero) and ForwardTimer (up to a target).
// Every change of the value goes through one setter, which tells the
// time-changed callbacks and then each period callback whose value has moved
// by at least its period since its last call (a jump over several periods
// calls it once). The period callbacks due in one change are found first and
// then called in order; like an event's handlers, one removed meanwhile (or
// dropped by Dispose) is not called any more, and one added meanwhile waits
// for the next change. A callback may delete the timer: nothing of it is
// touched after that.
//
// A timer made with clock-change checking keeps pace with real time:
// - time spent in the background (the application paused) is added when the
//   application comes back, in one step. It is measured between two
//   universal-time instants, so a daylight-saving or time-zone change while
//   away moves nothing, and a device clock set back while away counts as
//   zero, never as negative time;
// - a developer shift of the game clock (FyrnDateTime::OnDateTimeChanged)
//   is added as announced, forwards or backwards.
// Both go through AddTime, which never finishes a timer itself: the next
// frame does.
//
// Start registers the timer in the update loop; Stop and Dispose take it
// out and stop following the clock. A timer that is destroyed without
// Dispose disposes itself. Main thread only.
//
// The loop steps a timer through FrameStep, which it calls directly (a timer
// registers as one, UpdateManager::AddToUpdate(Timer*)), not through the
// virtual CustomUpdate; both make the same step, chosen by its direction.
//
// A change learns that a callback deleted its timer through a StepWatch that
// its caller opened: the change names its timer in the watch, and a timer's
// destructor clears its name in every open watch, so the change compares one
// pointer after each callback. One watch serves any number of changes made
// one after another (the loop opens one for its whole walk); the watches
// open at one time form a chain through the stack frames. Stopping or
// disposing the timer in a callback is no destruction: the rest of the change
// runs.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/update/update_interfaces.hpp"
#include "platform/events/action.hpp"
#include "platform/events/event.hpp"
#include "platform/events/multicast_action.hpp"
#include "platform/time/date_time.hpp"
#include "platform/time/time_span.hpp"

namespace Core {

// Storage, chosen for the frame step: a running timer's step reads only
// the timer's first cache line (the class is aligned to one; it is the line
// the update loop's walk asks for ahead of the step), which holds the value
// and the target, the flags with the one byte that says which step to make,
// the range in which no period callback is due and, when the timer has
// exactly one time-changed callback, the function its call enters (null
// when the call needs the Action's checks) followed by that callback, whose
// own bytes (all a small callable's call reads) start in that line; the
// rest of that callback, the time-changed callbacks beyond the first, the
// period callbacks, the finish callback and the clock bookkeeping lie behind
// them and are read only when they are needed. No watch of its own: a change
// learns of the timer's deletion through the StepWatch its caller opened
// (see above).
class alignas(64) Timer : public IUpdate {
public:
    // One period callback: called when the value has moved by `period`
    // since `previousValue`, the value at its last call (or when added).
    struct EventInfo {
        float previousValue = 0;
        float period = 0;
        Engine::Action<float> callback;
        // Change bookkeeping: due in the change being announced; taken out
        // during it (dropped when it ends).
        bool due = false;
        bool removed = false;
    };

    // Which way the frame step moves the value.
    enum class Direction : std::uint8_t { Backward, Forward };

    // Tells the changes made under it whether a callback deleted their timer
    // (see the header comment). Opened on the stack around the changes; it
    // must not be held across a coroutine suspension.
    class StepWatch {
    public:
        StepWatch() noexcept : outer_(innermost) { innermost = this; }
        ~StepWatch() { innermost = outer_; }
        StepWatch(const StepWatch&) = delete;
        StepWatch& operator=(const StepWatch&) = delete;

    private:
        friend class Timer;
        const Timer* changing_ = nullptr;  // the timer of the change under way; null once it is deleted
        StepWatch* const outer_;
        // The innermost open watch. Null whenever none is open, since each
        // watch unlinks itself (also when a call throws), so there is
        // nothing for a reset of the statics to clear.
        static inline StepWatch* innermost = nullptr;
    };

    Timer(Direction direction, bool shouldCheckTimeChanging, bool isIndependenceUpdate);
    ~Timer() override;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    float Current() const { return currentTime; }
    float Target() const { return targetTime; }
    Engine::TimeSpan CurrentTimeSpan() const;
    bool IsTimerActive() const { return step != Step::None; }
    bool ShouldCheckTimeChanging() const { return shouldCheckTimeChanging; }

    // Keep counting while the update loop is locked.
    bool IsIndependenceUpdate() const override { return isIndependenceUpdate; }
    // Drops every callback, stops following the clock and leaves the loop.
    virtual void Dispose();
    // Progress from 0 at the start to 1 at the finish (not clamped).
    virtual float Factor() const = 0;
    // Seconds until the finish (not clamped).
    virtual float LeftTime() const = 0;
    // Moves the value by the seconds toward the finish (negative amounts
    // move it back). It does not finish the timer.
    virtual void AddTime(float addedTime) = 0;
    // Starts (or restarts) the timer: the target, the finish callback and
    // the time-changed callback (replacing those added before) are taken;
    // the timer joins the update loop once, however often it is started.
    virtual void Start(float time, Engine::Action<> endCallback, Engine::Action<float> timeChangedCallback);
    // Stops counting, leaves the update loop and stops following the clock.
    virtual void Stop();
    // The frame step; CustomUpdate makes the same. Inline: the loop calls it
    // for every running timer in every frame.
    //  - backward: the value moves down by the step; the frame that takes it
    //    to 0 or below stops counting and calls the finish callback;
    //  - forward: a value below the target moves up by the step; the first
    //    frame that finds it at or past the target stops the timer and calls
    //    the finish callback.
    // The watch may serve the steps of many timers, one after another.
    [[gnu::always_inline]] void FrameStep(float deltaTime, StepWatch& watch) {
        if (step == Step::Down) [[likely]] {
            if (!SetCurrentTime(currentTime - deltaTime, watch)) return;  // deleted by one of its callbacks
            if (currentTime <= 0) [[unlikely]]
                FinishBackward();
        } else if (step == Step::Up) {
            if (currentTime < targetTime)
                SetCurrentTime(currentTime + deltaTime, watch);
            else
                FinishForward();
        }
    }
    void CustomUpdate(float deltaTime) final {
        StepWatch watch;
        FrameStep(deltaTime, watch);
    }
    bool IsIndependenceUpdateInline() const { return isIndependenceUpdate; }

    void AddOnTimeChangedCallback(Engine::Action<float> callback);
    void RemoveOnTimeChangedCallback(const Engine::Action<float>& callback);
    void AddPeriodCallback(float period, Engine::Action<float> callback);
    // Removes the first period callback equal to the one given.
    void RemovePeriodCallback(const Engine::Action<float>& callback);

protected:
    // The value setter through which every change goes. False when one of
    // the callbacks deleted the timer: touch nothing of it then. Inline: it
    // runs for every running timer in every frame.
    [[gnu::always_inline]] bool SetCurrentTime(float value, StepWatch& watch) {
        currentTime = value;
        watch.changing_ = this;
        // The callback may replace or drop itself, or delete the timer; one
        // it adds is called from the next change on. The function of a sole
        // callback that needs no checks (soleCall) is entered directly: it
        // reads the callable out of the Action before it runs.
        if (soleCall != nullptr) [[likely]] {
            soleCall(soleTimeChanged, value);
            if (watch.changing_ != this) return false;
        } else if (soleTimeChanged) {
            if (!CallCheckedSoleTimeChanged(value, watch)) return false;
        } else if (!onTimeChanged.IsNone() && !onTimeChanged.Invoke(value)) {
            return false;  // the list is a member: gone only with the timer
        }
        // Without period callbacks the quiet range is everything; while it
        // is not known it is empty.
        if (IsQuiet(value)) [[likely]]
            return true;
        return CallDuePeriodCallbacks(value, watch);
    }
    bool SetCurrentTime(float value) {
        StepWatch watch;
        return SetCurrentTime(value, watch);
    }
    void CallFinish();
    void JoinUpdateLoop();
    void LeaveUpdateLoop();

    // The members the frame step reads come first, within the first cache
    // line (see the storage note above the class).
    float currentTime = 0;
    float targetTime = 0;
    bool isIndependenceUpdate = false;

private:
    // What the frame step does: nothing while the timer is not counting
    // (IsTimerActive false), else its direction's step; one byte, so that
    // the step tests one value.
    enum class Step : std::uint8_t { None, Down, Up };
    Step step = Step::None;
    const Direction direction;
    bool quietKnown = false;
    bool hasRemovedPeriods = false;
    // The time-changed callbacks are held in one of two forms: while there
    // is exactly one, usually here (and onTimeChanged is empty); otherwise
    // all of them in onTimeChanged, in the order added, and this is none.
    // A second callback moves the first into the list; the list keeps its
    // form until Start or Dispose replaces or drops its callbacks. Set only
    // through SetSoleTimeChanged, which keeps soleCall with it: the sole
    // callback's DirectInvoker, or null.
    Engine::Action<float>::Invoker soleCall = nullptr;
    // The values strictly between which no period callback is due: a change
    // to such a value skips the period callbacks without reading them. Known
    // again after every change that reads them and after each edit of the
    // list; while not known (quietKnown false) the range is empty. Floats,
    // as the values are: each bound is the float that admits exactly the
    // float values its exact bound admits (FindQuietRange).
    float quietLow = kNoQuietLow;
    float quietHigh = kNoQuietHigh;
    Engine::Action<float> soleTimeChanged;

protected:
    std::vector<EventInfo> eventInfos;
    Engine::MulticastAction<float> onTimeChanged;

private:
    int periodWalks = 0;  // changes announcing their period callbacks

protected:
    Engine::Action<> finishCallback;
    // The universal time at which the application went to the background.
    std::optional<Engine::DateTime> lastPausedTime;
    bool shouldCheckTimeChanging = false;
    bool isSubscribed = false;

private:
    void SubscribeToClock();
    void UnsubscribeFromClock();
    void OnApplicationPause(bool pauseStatus);
    void OnDateTimeChanged(Engine::TimeSpan change);
    void DropPeriodCallbacks();
    void SetSoleTimeChanged(Engine::Action<float> callback);
    // The sole callback's call when it needs the Action's checks: false when
    // it deleted the timer.
    bool CallCheckedSoleTimeChanged(float value, StepWatch& watch);
    // No value lies strictly between these.
    static constexpr float kNoQuietLow = 1.0f;
    static constexpr float kNoQuietHigh = -1.0f;
    bool IsQuiet(float value) const {
        // Both compares, then one branch.
        return (value > quietLow) & (value < quietHigh);
    }
    void FindQuietRange();
    void ForgetQuietRange() {
        quietKnown = false;
        quietLow = kNoQuietLow;
        quietHigh = kNoQuietHigh;
    }
    // The period callbacks' part of SetCurrentTime.
    bool CallDuePeriodCallbacks(float value, StepWatch& watch);
    // The finishing frames of FrameStep.
    void FinishBackward();
    void FinishForward();

    Engine::Subscription pauseSubscription;
    Engine::Subscription dateTimeSubscription;
    bool isInUpdateLoop = false;
};

}  // namespace Core
