#pragma once
// ForwardTimer: counts up from 0 to the started time. A frame that finds the
// value below the target adds its step and does nothing more; the first
// frame that finds it at or past the target stops the timer and calls the
// finish callback. The finish therefore comes one frame after the value
// reaches the target, and Factor may pass 1 by one frame's step.
#include "core/update/timer.hpp"

namespace Core {

class ForwardTimer : public Timer {
public:
    explicit ForwardTimer(bool shouldCheckTimeChanging = false, bool isIndependenceUpdate = false)
        : Timer(Direction::Forward, shouldCheckTimeChanging, isIndependenceUpdate) {}

    float Factor() const override { return currentTime / targetTime; }
    float LeftTime() const override { return targetTime - currentTime; }
    void AddTime(float addedTime) override { SetCurrentTime(currentTime + addedTime); }
    // Starts and sets the value to 0.
    void Start(float time, Engine::Action<> endCallback = nullptr,
               Engine::Action<float> timeChangedCallback = nullptr) override;
};

}  // namespace Core
