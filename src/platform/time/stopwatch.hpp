#pragma once
// Stopwatch: measures real time as the frame driver counts it
// (Time::unscaledTimeAsDouble), so a headless run that steps frames of a
// chosen delta measures exactly the time it stepped. Start and Stop may be
// repeated: the elapsed time adds up over the running spans.
#include "platform/time/time.hpp"

namespace Engine {

class Stopwatch {
public:
    static Stopwatch StartNew() {
        Stopwatch watch;
        watch.Start();
        return watch;
    }

    void Start() {
        if (running_) return;
        running_ = true;
        startedAt_ = Time::unscaledTimeAsDouble();
    }
    void Stop() {
        if (!running_) return;
        elapsed_ += Time::unscaledTimeAsDouble() - startedAt_;
        running_ = false;
    }
    void Reset() {
        running_ = false;
        elapsed_ = 0;
    }
    bool IsRunning() const { return running_; }
    double ElapsedSeconds() const { return elapsed_ + (running_ ? Time::unscaledTimeAsDouble() - startedAt_ : 0.0); }
    // Whole milliseconds, rounded down; a thousandth of a millisecond of
    // floating-point error is not lost.
    long long ElapsedMilliseconds() const { return static_cast<long long>(ElapsedSeconds() * 1000.0 + 1e-6); }

private:
    bool running_ = false;
    double startedAt_ = 0;
    double elapsed_ = 0;
};

}  // namespace Engine
