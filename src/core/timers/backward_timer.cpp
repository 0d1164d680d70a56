#include "core/timers/backward_timer.hpp"

namespace Core {

void BackwardTimer::Start(float time, Engine::Action<> endCallback, Engine::Action<float> timeChangedCallback) {
    Timer::Start(time, std::move(endCallback), std::move(timeChangedCallback));
    SetCurrentTime(time);
}

void BackwardTimer::CustomUpdate(float deltaTime) {
    if (!isTimerActive) return;
    if (!SetCurrentTime(currentTime - deltaTime)) return;  // deleted by one of its callbacks
    if (currentTime <= 0) {
        isTimerActive = false;
        CallFinish();
    }
}

}  // namespace Core
