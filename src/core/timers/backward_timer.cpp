/*
 * Sets the value after the base Start, so the new time-changed callback hears the full time.
 */
#include "core/timers/backward_timer.hpp"

namespace Core {

void BackwardTimer::Start(float time, Engine::Action<> endCallback, Engine::Action<float> timeChangedCallback) {
    Timer::Start(time, std::move(endCallback), std::move(timeChangedCallback));
    SetCurrentTime(time);
}

}  // namespace Core
