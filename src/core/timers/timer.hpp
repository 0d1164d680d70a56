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
#include <cstdint>
#include <optional>
#include <vector>

#include "core/update/update_interfaces.hpp"
#include "platform/events/action.hpp"
#include "platform/events/event.hpp"
#include "platform/events/multicast_action.hpp"
#include "platform/time/date_time.hpp"
#include "platform/time/time_span.hpp"
#include "platform/util/destruction_watch.hpp"

namespace Core {

// Storage, chosen for the frame step: a running timer's step reads only
// the timer's first two cache lines (the class is aligned to them), which
// hold the value and the target, the flags, the range in which no period
// callback is due and, when the timer has exactly one time-changed
// callback, that callback itself; the time-changed callbacks beyond the
// first, the period callbacks, the finish callback and the clock
// bookkeeping lie behind them and are read only when they are needed.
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

    Timer(Direction direction, bool shouldCheckTimeChanging, bool isIndependenceUpdate);
    ~Timer() override;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    float Current() const { return currentTime; }
    float Target() const { return targetTime; }
    Engine::TimeSpan CurrentTimeSpan() const;
    bool IsTimerActive() const { return isTimerActive; }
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
    [[gnu::always_inline]] void FrameStep(float deltaTime) {
        if (!isTimerActive) return;
        if (direction == Direction::Backward) {
            if (!SetCurrentTime(currentTime - deltaTime)) return;  // deleted by one of its callbacks
            if (currentTime <= 0) [[unlikely]]
                FinishBackward();
        } else if (currentTime < targetTime) {
            SetCurrentTime(currentTime + deltaTime);
        } else {
            FinishForward();
        }
    }
    void CustomUpdate(float deltaTime) final { FrameStep(deltaTime); }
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
    [[gnu::always_inline]] bool SetCurrentTime(float value) {
        currentTime = value;
        if (soleTimeChanged) {
            // The callback may replace or drop itself, or delete the timer;
            // one it adds is called from the next change on. A callable that
            // such a change could free while it runs (one held in a shared
            // block) is called from a copy; any other is read out of the
            // Action before the call, so it is called in place.
            Engine::DestructionWatch::Scope scope(watch);
            if (soleTimeChanged.CallableInline()) [[likely]] {
                soleTimeChanged(value);
            } else {
                const Engine::Action<float> callback = soleTimeChanged;
                callback(value);
            }
            if (scope.Destroyed()) return false;
        } else if (!onTimeChanged.IsNone() && !onTimeChanged.Invoke(value)) {
            return false;  // the list is a member: gone only with the timer
        }
        // Without period callbacks the quiet range is everything.
        if (IsQuiet(value)) [[likely]]
            return true;
        return CallDuePeriodCallbacks(value);
    }
    void CallFinish();
    void JoinUpdateLoop();
    void LeaveUpdateLoop();

    // The members the frame step reads come first, within the first two
    // cache lines (see the storage note above the class).
    float currentTime = 0;
    float targetTime = 0;
    bool isTimerActive = false;
    bool isIndependenceUpdate = false;

private:
    const Direction direction;
    bool quietKnown = false;
    bool hasRemovedPeriods = false;
    // Lets a change learn that one of its callbacks deleted the timer.
    Engine::DestructionWatch watch;
    // The time-changed callbacks are held in one of two forms: while there
    // is exactly one, usually here (and onTimeChanged is empty); otherwise
    // all of them in onTimeChanged, in the order added, and this is none.
    // A second callback moves the first into the list; the list keeps its
    // form until Start or Dispose replaces or drops its callbacks.
    Engine::Action<float> soleTimeChanged;
    // The values strictly between which no period callback is due: a change
    // to such a value skips the period callbacks without reading them. Known
    // again after every change that reads them and after each edit of the
    // list.
    double quietLow = 0;
    double quietHigh = 0;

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
    bool IsQuiet(float value) const {
        const double at = value;
        return quietKnown && at > quietLow && at < quietHigh;
    }
    void FindQuietRange();
    // The period callbacks' part of SetCurrentTime.
    bool CallDuePeriodCallbacks(float value);
    // The finishing frames of FrameStep.
    void FinishBackward();
    void FinishForward();

    Engine::Subscription pauseSubscription;
    Engine::Subscription dateTimeSubscription;
    bool isInUpdateLoop = false;
};

}  // namespace Core
