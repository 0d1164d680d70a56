/*
 * Sets the value to 0 after the base Start, so the new time-changed callback hears the reset.
 */
#include "core/timers/forward_timer.hpp"

namespace Core {

void ForwardTimer::Start(float time, Engine::Action<> endCallback, Engine::Action<float> timeChangedCallback) {
    Timer::Start(time, std::move(endCallback), std::move(timeChangedCallback));
    SetCurrentTime(0);
}

}  // namespace Core
