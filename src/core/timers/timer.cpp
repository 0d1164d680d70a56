/*
 * Runs the shared part of a timer: joining and leaving the update loop, following the clock and
 * announcing each new value. Start stores the target and callbacks and joins the loop;
 * SetCurrentTime then stores each value it is given and tells the callbacks. The clock handlers
 * capture this, so Dispose, which the destructor also runs, drops them before the object is gone.
 */
#include "core/timers/timer.hpp"

#include <cmath>

#include "core/application/application_events.hpp"
#include "core/custom_types/fyrn_date_time.hpp"
#include "core/update/update_manager.hpp"

namespace Core {

using FyrnCommon::CustomTypes::FyrnDateTime;

Timer::Timer(bool shouldCheckTimeChanging, bool isIndependenceUpdate)
    : shouldCheckTimeChanging(shouldCheckTimeChanging), isIndependenceUpdate(isIndependenceUpdate) {
    if (shouldCheckTimeChanging) SubscribeToClock();
}

// Derived parts are already destroyed here, so this class's own Dispose is named.
Timer::~Timer() { Timer::Dispose(); }

Engine::TimeSpan Timer::CurrentTimeSpan() const {
    double seconds = static_cast<double>(currentTime);
    // A value beyond what a span can hold is pinned to the end on its side of zero.
    if (!Engine::TimeSpan::IsRepresentableSeconds(seconds))
        return seconds < 0 ? Engine::TimeSpan::MinValue() : Engine::TimeSpan::MaxValue();
    return Engine::TimeSpan::FromSeconds(seconds);
}

void Timer::Dispose() {
    finishCallback = nullptr;
    onTimeChanged.Clear();
    eventInfos.clear();
    UnsubscribeFromClock();
    LeaveUpdateLoop();
}

void Timer::Start(float time, Engine::Action<> endCallback, Engine::Action<float> timeChangedCallback) {
    // Stop drops the clock subscriptions, so a later Start has to take them up again.
    if (shouldCheckTimeChanging && !isSubscribed) SubscribeToClock();
    targetTime = time;
    finishCallback = std::move(endCallback);
    onTimeChanged.Set(std::move(timeChangedCallback));
    // Starting an active timer only swaps the target and callbacks; it must not join the loop
    // twice.
    if (!isTimerActive) {
        JoinUpdateLoop();
        isTimerActive = true;
    }
}

void Timer::Stop() {
    isTimerActive = false;
    LeaveUpdateLoop();
    UnsubscribeFromClock();
}

void Timer::AddPeriodCallback(float period, Engine::Action<float> callback) {
    // The period counts from the value at this moment: added at 3 with period 2, it is first due
    // at 5 or above, or at 1 or below.
    eventInfos.push_back(EventInfo{currentTime, period, std::move(callback)});
}

void Timer::RemovePeriodCallback(const Engine::Action<float>& callback) {
    for (auto it = eventInfos.begin(); it != eventInfos.end(); ++it) {
        if (it->callback == callback) {
            // Erasing invalidates the iterator, hence the return right after it.
            eventInfos.erase(it);
            return;
        }
    }
}

void Timer::SetCurrentTime(float value) {
    // Stored before anything is called, so callbacks that read the timer see the new value.
    currentTime = value;
    onTimeChanged.Invoke(value);
    // The due callbacks are taken first and then called, so that a callback
    // may add or remove period callbacks, or dispose the timer: the ones due
    // in this change are all called, as an event calls its handlers.
    std::vector<Engine::Action<float>> due;
    for (EventInfo& info : eventInfos) {
        // The absolute difference serves both directions. Overshoot is not carried over: with
        // period 1, a step from 0 to 1.25 makes the next call due at 2.25.
        if (std::fabs(value - info.previousValue) >= info.period) {
            info.previousValue = value;
            due.push_back(info.callback);
        }
    }
    for (const Engine::Action<float>& callback : due)
        if (callback) callback(value);
}

void Timer::CallFinish() {
    // The copy keeps the callable alive if the callback restarts or disposes the timer, which
    // replaces finishCallback.
    Engine::Action<> callback = finishCallback;
    if (callback) callback();
}

void Timer::JoinUpdateLoop() {
    UpdateManager::AddToUpdate(static_cast<IUpdate*>(this));
    isInUpdateLoop = true;
}

void Timer::LeaveUpdateLoop() {
    // Makes a repeated call do nothing, as when Dispose follows Stop.
    if (!isInUpdateLoop) return;
    isInUpdateLoop = false;
    // A loop that is gone (the platform was reset) holds nothing any more;
    // asking for it would create a new one.
    if (UpdateManager::IsInstanceExist()) UpdateManager::RemoveFromUpdate(static_cast<IUpdate*>(this));
}

void Timer::SubscribeToClock() {
    // Both the constructor and Start come here; the flag keeps each event to one subscription.
    if (isSubscribed) return;
    pauseSubscription = Helper::ApplicationEvents::ApplicationEvents::OnApplicationPauseEvent().Subscribe(
        [this](bool pauseStatus) { OnApplicationPause(pauseStatus); });
    dateTimeSubscription =
        FyrnDateTime::OnDateTimeChanged().Subscribe([this](Engine::TimeSpan change) { OnDateTimeChanged(change); });
    isSubscribed = true;
}

void Timer::UnsubscribeFromClock() {
    pauseSubscription.Reset();
    dateTimeSubscription.Reset();
    isSubscribed = false;
}

void Timer::OnApplicationPause(bool pauseStatus) {
    if (pauseStatus) {
        lastPausedTime = FyrnDateTime::UtcNow();
        return;
    }
    // A resume with no recorded pause adds nothing, and the reset below stops a second resume from
    // adding the same time again.
    if (!lastPausedTime) return;
    double seconds = FyrnDateTime::ElapsedSeconds(*lastPausedTime, FyrnDateTime::UtcNow());
    lastPausedTime.reset();
    AddTime(static_cast<float>(seconds));
}

void Timer::OnDateTimeChanged(Engine::TimeSpan change) { AddTime(static_cast<float>(change.TotalSeconds())); }

}  // namespace Core
