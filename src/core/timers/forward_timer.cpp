#include "core/timers/forward_timer.hpp"

namespace Core {

void ForwardTimer::Start(float time, Engine::Action<> endCallback, Engine::Action<float> timeChangedCallback) {
    Timer::Start(time, std::move(endCallback), std::move(timeChangedCallback));
    SetCurrentTime(0);
}

void ForwardTimer::CustomUpdate(float deltaTime) {
    if (!isTimerActive) return;
    if (currentTime < targetTime) {
        SetCurrentTime(currentTime + deltaTime);
        return;
    }
    Stop();
    CallFinish();
}

}  // namespace Core
