#include "core/update/timer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/application/application_events.hpp"
#include "core/custom_types/fyrn_date_time.hpp"
#include "core/update/update_manager.hpp"

namespace Core {

using FyrnCommon::CustomTypes::FyrnDateTime;

namespace {

// The greatest float not above the bound: a float value lies above it
// exactly when it lies above the bound.
float FloatBelow(double bound) {
    const float f = static_cast<float>(bound);
    return static_cast<double>(f) > bound ? std::nextafter(f, -std::numeric_limits<float>::infinity()) : f;
}

// The least float not below the bound: a float value lies below it exactly
// when it lies below the bound.
float FloatAbove(double bound) {
    const float f = static_cast<float>(bound);
    return static_cast<double>(f) < bound ? std::nextafter(f, std::numeric_limits<float>::infinity()) : f;
}

}  // namespace

Timer::Timer(Direction direction, bool shouldCheckTimeChanging, bool isIndependenceUpdate)
    : isIndependenceUpdate(isIndependenceUpdate),
      direction(direction),
      shouldCheckTimeChanging(shouldCheckTimeChanging) {
    if (shouldCheckTimeChanging) SubscribeToClock();
}

Timer::~Timer() {
    // A change under way learns of it after the callback that deletes it.
    for (StepWatch* watch = StepWatch::innermost; watch != nullptr; watch = watch->outer_)
        if (watch->changing_ == this) watch->changing_ = nullptr;
    Timer::Dispose();
}

Engine::TimeSpan Timer::CurrentTimeSpan() const {
    double seconds = static_cast<double>(currentTime);
    if (!Engine::TimeSpan::IsRepresentableSeconds(seconds))
        return seconds < 0 ? Engine::TimeSpan::MinValue() : Engine::TimeSpan::MaxValue();
    return Engine::TimeSpan::FromSeconds(seconds);
}

void Timer::Dispose() {
    finishCallback = nullptr;
    onTimeChanged.Clear();
    SetSoleTimeChanged(nullptr);
    DropPeriodCallbacks();
    UnsubscribeFromClock();
    LeaveUpdateLoop();
}

void Timer::Start(float time, Engine::Action<> endCallback, Engine::Action<float> timeChangedCallback) {
    if (shouldCheckTimeChanging && !isSubscribed) SubscribeToClock();
    targetTime = time;
    finishCallback = std::move(endCallback);
    onTimeChanged.Clear();
    SetSoleTimeChanged(nullptr);
    AddOnTimeChangedCallback(std::move(timeChangedCallback));
    if (step == Step::None) {
        JoinUpdateLoop();
        step = direction == Direction::Backward ? Step::Down : Step::Up;
    }
}

void Timer::Stop() {
    step = Step::None;
    LeaveUpdateLoop();
    UnsubscribeFromClock();
}

void Timer::AddOnTimeChangedCallback(Engine::Action<float> callback) {
    if (!callback) return;
    if (soleTimeChanged) {
        onTimeChanged.Add(std::move(soleTimeChanged));
        SetSoleTimeChanged(nullptr);
        onTimeChanged.Add(std::move(callback));
    } else if (onTimeChanged.IsNone()) {
        SetSoleTimeChanged(std::move(callback));
    } else {
        onTimeChanged.Add(std::move(callback));
    }
}

void Timer::RemoveOnTimeChangedCallback(const Engine::Action<float>& callback) {
    if (soleTimeChanged && soleTimeChanged == callback)
        SetSoleTimeChanged(nullptr);
    else
        onTimeChanged.Remove(callback);
}

void Timer::SetSoleTimeChanged(Engine::Action<float> callback) {
    soleTimeChanged = std::move(callback);
    soleCall = soleTimeChanged.DirectInvoker();
}

bool Timer::CallCheckedSoleTimeChanged(float value, StepWatch& watch) {
    // A callable that the callback could free while it runs (one held in a
    // shared block, when the callback drops or replaces itself or deletes
    // the timer) is called from a copy; a member of an engine object is
    // called in place (the call reads it out of the Action first).
    if (soleTimeChanged.CallableInline()) {
        soleTimeChanged(value);
    } else {
        const Engine::Action<float> callback = soleTimeChanged;
        callback(value);
    }
    return watch.changing_ == this;
}

void Timer::AddPeriodCallback(float period, Engine::Action<float> callback) {
    eventInfos.push_back(EventInfo{currentTime, period, std::move(callback)});
    ForgetQuietRange();
}

void Timer::RemovePeriodCallback(const Engine::Action<float>& callback) {
    for (auto it = eventInfos.begin(); it != eventInfos.end(); ++it) {
        if (it->removed || it->callback != callback) continue;
        ForgetQuietRange();
        if (periodWalks == 0) {
            eventInfos.erase(it);
        } else {
            it->removed = true;
            hasRemovedPeriods = true;
        }
        return;
    }
}

void Timer::DropPeriodCallbacks() {
    ForgetQuietRange();
    if (periodWalks == 0) {
        eventInfos.clear();
        return;
    }
    for (EventInfo& info : eventInfos) info.removed = true;
    hasRemovedPeriods = true;
}

bool Timer::CallDuePeriodCallbacks(float value, StepWatch& watch) {
    if (!quietKnown) {
        FindQuietRange();
        if (IsQuiet(value)) return true;
    }
    ForgetQuietRange();  // the previous values may move now
    // The due callbacks are marked first and then called by index, so that
    // a callback may add or remove period callbacks, dispose the timer or
    // delete it.
    const std::size_t count = eventInfos.size();
    bool anyDue = false;
    for (std::size_t i = 0; i < count; ++i) {
        EventInfo& info = eventInfos[i];
        if (!info.removed && std::fabs(value - info.previousValue) >= info.period) {
            info.previousValue = value;
            info.due = true;
            anyDue = true;
        }
    }
    if (!anyDue) return true;
    // Counts the walk while it runs, also when a callback throws; a removal
    // meanwhile only marks its entry, dropped here at the end.
    struct PeriodWalk {
        Timer& timer;
        const StepWatch& watch;
        explicit PeriodWalk(Timer& t, const StepWatch& w) : timer(t), watch(w) { ++timer.periodWalks; }
        ~PeriodWalk() {
            if (watch.changing_ != &timer || --timer.periodWalks != 0) return;
            // Nothing stays due past the outermost change (a callback threw).
            for (EventInfo& info : timer.eventInfos) info.due = false;
            if (!timer.hasRemovedPeriods) return;
            std::erase_if(timer.eventInfos, [](const EventInfo& info) { return info.removed; });
            timer.hasRemovedPeriods = false;
        }
    } walk(*this, watch);
    for (std::size_t i = 0; i < count && i < eventInfos.size(); ++i) {
        EventInfo& info = eventInfos[i];
        if (!info.due) continue;
        info.due = false;
        if (info.removed || !info.callback) continue;
        // A copy: the callback may delete the timer and its list with it.
        Engine::Action<float> callback = info.callback;
        callback(value);
        if (watch.changing_ != this) return false;
    }
    return true;
}

void Timer::FindQuietRange() {
    // No callback is due while |value - previousValue| < period for each.
    // The bounds are taken in double, where a float sum is exact, and drawn
    // in by a millionth of the period, far more than the float rounding of
    // the difference the exact test computes; a value outside them goes to
    // the exact test. A callback that is always or never due in odd ways
    // (a period not above zero, or not finite) leaves no quiet range.
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    for (const EventInfo& info : eventInfos) {
        if (info.removed) continue;
        const double previous = info.previousValue;
        const double period = info.period;
        if (!(period > 0) || !std::isfinite(period) || !std::isfinite(previous)) {
            low = high = 0;
            break;
        }
        const double margin = period * 1e-6;
        low = std::max(low, previous - period + margin);
        high = std::min(high, previous + period - margin);
    }
    quietLow = FloatBelow(low);
    quietHigh = FloatAbove(high);
    quietKnown = true;
}

void Timer::FinishBackward() {
    step = Step::None;
    CallFinish();
}

void Timer::FinishForward() {
    Stop();
    CallFinish();
}

void Timer::CallFinish() {
    Engine::Action<> callback = finishCallback;
    if (callback) callback();
}

void Timer::JoinUpdateLoop() {
    UpdateManager::AddToUpdate(this);
    isInUpdateLoop = true;
}

void Timer::LeaveUpdateLoop() {
    if (!isInUpdateLoop) return;
    isInUpdateLoop = false;
    // A loop that is gone (the platform was reset) holds nothing any more;
    // asking for it would create a new one.
    if (UpdateManager::IsInstanceExist()) UpdateManager::RemoveFromUpdate(static_cast<IUpdate*>(this));
}

void Timer::SubscribeToClock() {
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
    if (!lastPausedTime) return;
    double seconds = FyrnDateTime::ElapsedSeconds(*lastPausedTime, FyrnDateTime::UtcNow());
    lastPausedTime.reset();
    AddTime(static_cast<float>(seconds));
}

void Timer::OnDateTimeChanged(Engine::TimeSpan change) { AddTime(static_cast<float>(change.TotalSeconds())); }

}  // namespace Core
