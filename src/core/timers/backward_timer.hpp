#pragma once
// BackwardTimer: counts down from the started time to zero. It finishes in
// the frame whose step takes the value to 0 or below: it stops counting and
// calls the finish callback, but stays in the update loop and keeps
// following the clock until Stop or Dispose, so time added later (a pause,
// a clock shift) still moves its value below 0 and is announced.
#include "core/update/timer.hpp"

namespace Core {

class BackwardTimer : public Timer {
public:
    explicit BackwardTimer(bool shouldCheckTimeChanging = false, bool isIndependenceUpdate = false)
        : Timer(Direction::Backward, shouldCheckTimeChanging, isIndependenceUpdate) {}

    float Factor() const override { return 1.0f - currentTime / targetTime; }
    float LeftTime() const override { return currentTime; }
    void AddTime(float addedTime) override { SetCurrentTime(currentTime - addedTime); }
    // Starts and sets the value to `time`.
    void Start(float time, Engine::Action<> endCallback = nullptr,
               Engine::Action<float> timeChangedCallback = nullptr) override;
};

}  // namespace Core
