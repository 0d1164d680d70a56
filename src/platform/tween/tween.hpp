#pragma once
// Tween: a timed step of the tweening engine, and Tweens, the running set.
//
// A tween waits its delay, then plays its duration once per loop, easing
// its progress (ease.hpp, or an animation curve as the custom ease). Kinds:
// value tweens (value_tween.hpp, with the shortcuts of shortcuts.hpp),
// sequences (sequence.hpp) and delayed calls. Settings return the tween,
// so they chain: tween->SetDelay(0.5f).SetEase(Ease::OutBack).
//
// Loops: a count (-1 is endless). Restart plays every loop from the start
// value to the end value; Yoyo plays every second loop backwards; with
// Incremental every loop continues from where the last ended. The delay is
// waited once, before the first loop.
//
// Time: a tween runs on game time (scaled), or on real time with
// SetUpdate(true); SetTimeScale multiplies either.
//
// Speed-based (SetSpeedBased, value tweens only): the duration value is a
// speed, in units of the tweened value per second; each start (leaving the
// delay for the first time) and each Restart or Rewind after it sets one
// loop's length to |end - start| / speed (a vector's length, a colour's
// four channels as one vector). A speed of 0 or less is refused with one
// error and the tween then completes at once. A tween inside a sequence
// keeps its duration value as a duration.
//
// Callbacks, each run at most once per event, in this order within an
// update: OnStart (the first update after the delay, again after Restart),
// OnUpdate (after the new state is applied), OnStepComplete (each loop's
// end), OnComplete (the last loop's end), OnKill (when the tween dies, for
// whatever reason but one: see the link). OnComplete runs exactly once per
// play: never for a tween killed first, and only when the kill asks to
// complete (Kill(true)). Complete(false) jumps to the end without running
// OnUpdate, OnStepComplete or OnComplete (nor the callbacks of a sequence's
// children).
//
// Life: a tween is active from creation until killed. With auto-kill (the
// default) it is killed right after it completes; SetAutoKill(false) keeps
// it alive, complete and idle, so that Restart can play it again. Restart
// rewinds to the start values (delay included unless asked otherwise).
//
// Safety: a tween linked to a scene object (SetLink), and a shortcut tween
// whose target component is destroyed, dies silently when that object is
// gone: none of its callbacks run any more, because they belong to the
// destroyed object. The check runs before every update and every control
// call, and after each callback within a step (a callback that destroys the
// object ends the step there), so nothing is applied to a destroyed object.
//
// Ids and targets: SetId takes a text or any object identity; SetTarget an
// object identity (shortcuts set the tweened component). Tweens::Kill and
// Tweens::Complete act on every top-level tween with that id or target.
// Tweens inside a sequence are controlled through their sequence only.
#include <functional>
#include <memory>
#include <optional>

#include "platform/tween/animation_curve.hpp"
#include "platform/tween/ease.hpp"
#include "platform/tween/loop_type.hpp"
#include "platform/tween/tween_id.hpp"
// Private: the engine's side of a tween (its storage and frame step), which
// Tween derives from; nothing outside platform/tween uses it.
#include "platform/tween/detail/tween_core.hpp"

namespace Engine {

class GameObject;

class Tween : public TweenDetail::TweenCore {
public:
    using Callback = std::function<void()>;

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- settings
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease, float overshoot = kDefaultEaseOvershoot, float period = 0.0f);
    // Eases by the curve over 0..1 (the custom-curve ease).
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUpdate(bool ignoreTimeScale);
    Tween& SetTimeScale(float scale);
    Tween& SetId(TweenId id);
    Tween& SetTarget(const void* target);
    Tween& SetLink(GameObject* owner);
    Tween& SetAutoKill(bool autoKill);
    // See "Speed-based" above; off, the duration value is a duration again.
    Tween& SetSpeedBased(bool speedBased = true);
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);
    // Adds a callback after the current completion callback.
    Tween& AppendOnComplete(Callback callback);

    // ---- state
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const { return completed_; }
    bool IsNested() const { return parent_ != nullptr; }
    // True once the tween left its delay in the current play.
    bool IsStarted() const { return started_; }
    float Delay() const { return delay_; }
    // One loop's duration.
    float Duration() const { return duration_; }
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    int CompletedLoops() const { return completedLoops_; }
    // Seconds played since the delay ended (all loops).
    float Elapsed() const;
    Ease GetEase() const { return ease_; }
    // A copy of the custom ease's curve; none when none is set.
    std::optional<AnimationCurve> EaseCurve() const;
    float TimeScale() const;
    bool IgnoresTimeScale() const { return Hot().ignoreTimeScale; }
    bool AutoKill() const { return autoKill_; }
    bool IsSpeedBased() const;
    const TweenId& Id() const;
    const void* Target() const;

    // ---- control (no effect on a dead tween or on a tween inside a sequence)
    void Play();
    void Pause();
    // Rewinds to the start values and plays again, waiting the delay again
    // when includeDelay.
    void Restart(bool includeDelay = true);
    // Rewinds to the start values, as Restart does, and leaves the tween
    // waiting there without playing: Play or Restart plays it. A tween that
    // has not started yet has no start values to go back to and only waits.
    void Rewind(bool includeDelay = true);
    // Jumps to the end of the last loop; no effect on endless loops.
    void Complete(bool withCallbacks = true);
    // Kills the tween; with complete set it first completes (with callbacks).
    void Kill(bool complete = false);

protected:
    // A tween kind (value tween, sequence, delayed call) of one loop's
    // duration; it implements the engine's hooks.
    explicit Tween(float duration);

private:
    // Restart (play) or Rewind.
    void RewindToStart(bool includeDelay, bool play);
};

using TweenPtr = std::shared_ptr<Tween>;

// The running tweens. Tweens::Update runs once a frame in the frame
// driver's Update hooks (after every behaviour's Update), and advances the
// top-level tweens in the order they were made; a kept tween that is
// restarted keeps its place, and a tween made during the update starts with
// the next one. A sequence advances its children in the order of their
// start times (the order they were added, for equal times).
class Tweens {
public:
    // Calls `callback` after `delay` seconds (real time when
    // ignoreTimeScale). The call is the tween's step completion, so
    // OnComplete stays free for the caller.
    static TweenPtr DelayedCall(float delay, Tween::Callback callback, bool ignoreTimeScale = true);

    // Makes a new tween run (every factory does this).
    static void Add(TweenPtr tween);
    static void Update(float scaledDelta, float unscaledDelta);

    // By id or target; each returns how many tweens it acted on.
    static int Kill(const TweenId& id, bool complete = false);
    static int KillTarget(const void* target, bool complete = false);
    static int Complete(const TweenId& id, bool withCallbacks = true);
    static int CompleteTarget(const void* target, bool withCallbacks = true);
    static int Pause(const TweenId& id);
    static int Play(const TweenId& id);
    static bool IsTweening(const TweenId& id);
    static void KillAll(bool complete = false);
    // Active top-level tweens (a sequence counts as one).
    static int ActiveCount();

    // Hooks the update into the frame driver (done by Platform::Initialize).
    static void Install();
    // Drops every tween silently (no callbacks).
    static void Reset();
};

}  // namespace Engine
