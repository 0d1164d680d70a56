/*
 * Keeps the clock as static state that the whole program shares. Code reads it through the getters
 * and adjusts the scale, step sizes and target rate through the setters, while FrameDriver, a
 * friend, may write the fields directly. Nothing in the class moves time forward by itself, so two
 * reads with no write between them agree.
 */
#pragma once
// Time: the frame clock the frame driver advances. Game time is scaled by
// timeScale (0 allowed, which stops fixed steps); unscaled time is real time
// as the driver steps it. Frame count is 0 before the first frame.
namespace Engine {

class Time {
public:
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static float fixedUnscaledDeltaTime() { return fixedDeltaTime_; }
    static float timeScale() { return timeScale_; }
    static float maximumDeltaTime() { return maximumDeltaTime_; }
    // The total is kept as a double and narrowed only here: near 100000 seconds neighbouring
    // floats lie 1/128 s apart, so long runs should measure short spans with timeAsDouble.
    static float time() { return static_cast<float>(time_); }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    static double timeAsDouble() { return time_; }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float realtimeSinceStartup() { return static_cast<float>(unscaledTime_); }
    static int frameCount() { return frameCount_; }
    static bool inFixedTimeStep() { return inFixedTimeStep_; }
    static int targetFrameRate() { return targetFrameRate_; }

    // A negative scale is stored as 0, so -0.5 pauses game time rather than reversing it.
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Zero or a negative step is ignored and the previous one stays, so a call with 0 on a fresh
    // clock leaves 0.02.
    static void SetFixedDeltaTime(float dt) { fixedDeltaTime_ = dt > 0 ? dt : fixedDeltaTime_; }
    static void SetMaximumDeltaTime(float dt) { maximumDeltaTime_ = dt > 0 ? dt : maximumDeltaTime_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    static void Reset();

private:
    friend class FrameDriver;
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline float timeScale_ = 1;
    static inline float maximumDeltaTime_ = 1.0f / 3.0f;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double fixedTime_ = 0;
    static inline int frameCount_ = 0;
    static inline bool inFixedTimeStep_ = false;
    static inline int targetFrameRate_ = -1;
};

// Restores settings as well as totals. The values repeat the field initialisers above, so a
// changed default has to be changed in both places.
inline void Time::Reset() {
    deltaTime_ = 0;
    unscaledDeltaTime_ = 0;
    fixedDeltaTime_ = 0.02f;
    timeScale_ = 1;
    maximumDeltaTime_ = 1.0f / 3.0f;
    time_ = 0;
    unscaledTime_ = 0;
    fixedTime_ = 0;
    frameCount_ = 0;
    inFixedTimeStep_ = false;
    targetFrameRate_ = -1;
}

}  // namespace Engine
