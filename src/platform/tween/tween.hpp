#pragma once
// Tween: a timed step of the tweening engine. This is its core: timing
// (delay, duration, game or real time), play and pause, kill with or without
// completion, ids and targets, a link to a scene object that kills the tween
// with it, and the callbacks. Value tweens, eases, loops and sequences build
// on it.
//
// Callback rules: OnComplete runs once, when the tween completes (or when
// Complete() or Kill(true) completes it); it never runs for a tween killed
// first. OnKill runs once when the tween dies for any reason. A tween is
// active from its creation until it is killed; with auto-kill (the default)
// it is killed right after it completes.
#include <functional>
#include <memory>
#include <string>

#include "platform/object/object.hpp"

namespace Engine {

class GameObject;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;

    Tween& SetDelay(float seconds);
    Tween& SetUpdate(bool ignoreTimeScale);
    Tween& SetTimeScale(float scale);
    Tween& SetId(std::string id);
    Tween& SetTarget(const void* target);
    Tween& SetLink(GameObject* owner);
    Tween& SetAutoKill(bool autoKill);
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_ && !completed_; }
    bool IsComplete() const { return completed_; }
    float Delay() const { return delay_; }
    float Duration() const { return duration_; }
    float Elapsed() const { return elapsed_; }
    const std::string& Id() const { return id_; }
    const void* Target() const { return target_; }
    bool IgnoresTimeScale() const { return ignoreTimeScale_; }

    void Play();
    void Pause();
    // Kills the tween; with complete set it first jumps to the end and runs
    // its completion.
    void Kill(bool complete = false);
    // Jumps to the end and completes (killed afterwards with auto-kill).
    void Complete();

    // Engine use: advances by the frame's delta; false once the tween is dead.
    bool Advance(float scaledDelta, float unscaledDelta);

protected:
    explicit Tween(float duration) : duration_(duration < 0 ? 0 : duration) {}
    // Applies the state at `elapsed` seconds into the tween (0..duration).
    virtual void Apply(float elapsed) { (void)elapsed; }

private:
    void Finish();
    void Die();

    float duration_;
    float delay_ = 0;
    float timeScale_ = 1;
    float elapsed_ = 0;
    float delayElapsed_ = 0;
    bool ignoreTimeScale_ = false;
    bool autoKill_ = true;
    bool active_ = true;
    bool playing_ = true;
    bool started_ = false;
    bool completed_ = false;
    bool hasLink_ = false;
    std::string id_;
    const void* target_ = nullptr;
    Ref<GameObject> link_;
    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

using TweenPtr = std::shared_ptr<Tween>;

// The running tweens. They advance once a frame, in the frame driver's
// Update hooks, in the order they were made.
class Tweens {
public:
    // Calls `callback` after `delay` seconds (real time when ignoreTimeScale).
    static TweenPtr DelayedCall(float delay, Tween::Callback callback, bool ignoreTimeScale = true);

    static void Add(TweenPtr tween);
    static void Update(float scaledDelta, float unscaledDelta);
    // Kill by id or target; returns how many were killed.
    static int Kill(const std::string& id, bool complete = false);
    static int KillTarget(const void* target, bool complete = false);
    static int Complete(const std::string& id);
    static void KillAll(bool complete = false);
    static int ActiveCount();

    // Hooks the update into the frame driver (done by Platform::Initialize).
    static void Install();
    static void Reset();
};

}  // namespace Engine
