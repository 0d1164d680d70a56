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
#include <algorithm>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "platform/object/object.hpp"
#include "platform/tween/animation_curve.hpp"
#include "platform/tween/ease.hpp"
#include "platform/tween/tween_id.hpp"

namespace Engine {

class GameObject;
class Sequence;

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };
BOOST_DESCRIBE_ENUM(LoopType, Restart, Yoyo, Incremental)

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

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
    const AnimationCurve* EaseCurve() const { return extras_ && extras_->curve ? &*extras_->curve : nullptr; }
    float TimeScale() const { return static_cast<float>(timeScale_); }
    bool IgnoresTimeScale() const { return ignoreTimeScale_; }
    bool AutoKill() const { return autoKill_; }
    const TweenId& Id() const;
    const void* Target() const { return extras_ ? extras_->target : nullptr; }

    // ---- control (no effect on a dead tween or on a tween inside a sequence)
    void Play();
    void Pause();
    // Rewinds to the start values and plays again, waiting the delay again
    // when includeDelay.
    void Restart(bool includeDelay = true);
    // Jumps to the end of the last loop; no effect on endless loops.
    void Complete(bool withCallbacks = true);
    // Kills the tween; with complete set it first completes (with callbacks).
    void Kill(bool complete = false);

    // Engine use: a frame's deltas as doubles, converted once for every
    // tween of the frame (Tweens::Update): [0] the scaled delta, [1] the
    // unscaled one (IgnoresTimeScale).
    struct FrameDeltas {
        explicit FrameDeltas(float scaledDelta, float unscaledDelta)
            : byMode{static_cast<double>(scaledDelta), static_cast<double>(unscaledDelta)} {}
        double byMode[2];
    };

protected:
    explicit Tween(float duration);

    // Reads start values; runs once, when the tween first leaves its delay.
    virtual void Startup() {}
    // Applies the state of loop `loop` at eased progress `eased`; a
    // sequence runs its children's callbacks only when `callbacks`.
    virtual void Apply(float eased, int loop, bool callbacks) = 0;
    // Puts the tween back to its start state without callbacks.
    virtual void RewindState();
    // Called when the tween dies (a sequence kills its children).
    virtual void OnDeath(bool runOnKill) { (void)runOnKill; }

    // The steady step of a kind of tween (see SteadyStep): moves the tween
    // to `target` inside its steady range and applies the progress there.
    using SteadyStepFn = void (*)(Tween& tween, double target);
    // Chooses the steady step for the range just found (loop `loop`); runs
    // once per range, so that each step of the range makes one call that
    // looks at nothing the range does not change. The choice may rest on
    // anything that stays as it is while the range holds: the loop type
    // (SetLoops forgets the range), the ease (SetEase chooses again), the
    // loop, and what the tween kind itself never changes. The default
    // applies through Apply, with the ease chosen here (SteadyStepThrough).
    virtual SteadyStepFn ChooseSteadyStep(int loop);
    // The steady step that applies the eased progress through
    // `Applier::Apply(Tween&, float eased, int loop)`, with the ease of the
    // current range. A kind that makes many appliers may make fewer steps:
    // without kFormula none for the eases of EvaluateEaseFormula, which
    // then take `otherwise`. The direction of a yoyo's loop is tested in
    // the step, not chosen with it: a tween's step stays the same function
    // from loop to loop, and the walk's call to it is predicted.
    template <class Applier, bool kFormula = true>
    SteadyStepFn SteadyStepThrough(SteadyStepFn otherwise = nullptr) const;

    void SetDurationInternal(float duration) {
        duration_ = duration < 0 ? 0 : duration;
        ForgetSteadyRange();
    }
    // The tweens the steady step steps in turn, and the records the first
    // step past the steady range reads first (see steadyChildren_).
    void SetSteadyChildren(Tween* const* children, std::uint32_t count, const void* records = nullptr) {
        steadyChildren_ = children;
        steadyChildCount_ = count;
        steadyRecords_ = records;
        FindSteadyElsewhere();
    }
    bool WasStartupDone() const { return startupDone_; }
    // The loop of the steady range last found (-1 before the first).
    int SteadyLoop() const { return steadyLoop_; }
    std::uint32_t Generation() const { return generation_; }
    // The length of the tween's own timeline: delay plus every loop (one
    // loop for endless ones, as inside a sequence).
    float TimelineLength() const;
    // A sequence's control of its children.
    void GotoNested(double position, bool callbacks) { Goto(position, callbacks); }
    void RewindNested();
    double Position() const { return position_; }
    void SetParent(Sequence* parent);
    bool LinkAlive() const;
    void Die(bool runOnKill);

private:
    // What a plain frame of most tweens does not read: the id and target,
    // the link and guard (read when an object was destroyed since they were
    // last found alive), the callbacks and the custom ease curve. Made on the
    // first setting of one of them.
    struct Extras {
        TweenId id;
        const void* target = nullptr;
        Ref<GameObject> link;
        Ref<Object> guard;
        Callback onStart, onUpdate, onStepComplete, onComplete, onKill;
        std::optional<AnimationCurve> curve;
    };
    using CallbackSlot = Callback Extras::*;

    // Moves to `position` on the timeline. Inline: a forward step inside
    // the steady range, and a complete tween's forward step, which only
    // moves the position; every other step is GotoFull's.
    void Goto(double position, bool callbacks);
    void GotoFull(double position, bool callbacks);
    // The frame's step of the tween's own time: static_cast<double>(the
    // delta) * timeScale_, as a float time scale converted to double
    // multiplies it. Below 0 only when the delta is (the scale is not).
    double FrameStep(const FrameDeltas& deltas) const { return deltas.byMode[ignoreTimeScale_] * timeScale_; }
    // The frame step of Tweens::Update, by a step of at least 0 (or not a
    // number). Inline, with the steps it makes in most frames (below the
    // class).
    void AdvanceBy(double dt);
    void FindSteadyRange(int loop, double end);
    // The forward step inside the steady range: the chosen steady step.
    void SteadyStep(double target) { steadyStep_(*this, target); }
    // The steady steps, by the kind of ease (see ChooseSteadyStep).
    enum class SteadyEase : std::uint8_t {
        Linear,
        InQuad,
        OutQuad,
        InBack,
        OutBack,
        UnitEaseInOutCurve,
        Curve,
        Formula
    };
    SteadyEase SteadyEaseNow() const;
    // The ease changed: the steady step is chosen again.
    void SteadyEaseChanged();
    // The custom ease's keys, for the steady step of the Curve ease (none
    // for the other eases). Found whenever the ease is set (the only time
    // the tween's curve changes), so that they are the curve's own whenever
    // its step is chosen.
    void FindSteadyKeys();
    // The steady step reads memory elsewhere (see steadyElsewhere_).
    void FindSteadyElsewhere() {
        steadyElsewhere_ = steadyChildCount_ != 0 || steadyRecords_ != nullptr || steadyKeyCount_ != 0;
    }
    template <SteadyEase kEase>
    float SteadyEased(float t) const;
    template <class Applier, SteadyEase kEase>
    static void SteadyStepWith(Tween& t, double target);
    // Applies through the virtual Apply (the default steady step's).
    struct ApplyVirtually {
        static void Apply(Tween& tween, float eased, int loop) { tween.Apply(eased, loop, true); }
    };
    void ForgetSteadyRange() { steadyTo_ = -std::numeric_limits<double>::infinity(); }
    // `position - offset` for a timeline position (at least +0): an offset
    // of 0, as that of a sequence's first children is, is not subtracted,
    // since x - 0 is x for every x but -0. That shortens the chain of
    // operations the rest of the step waits for.
    static double MinusOffset(double position, double offset) {
        if (offset != 0) position -= offset;
        return position;
    }
    void ApplyLoop(int loop, float fraction, bool callbacks);
    // Loop `loop` plays backwards (a yoyo's every second loop). Loops count
    // from 0, so the parity is the low bit.
    bool Mirrored(int loop) const { return loopType_ == LoopType::Yoyo && (static_cast<unsigned>(loop) & 1u) != 0; }
    // ApplyLoop after a yoyo's turn: `t` is the progress to ease.
    void ApplyEased(int loop, float t, bool callbacks);
    bool LinkAliveSlow() const;
    // The link or the guard changed: LinkAlive looks at them next time.
    void ForgetLinksAlive() { aliveUntil_ = hasLink_ || hasGuard_ ? 0 : kAlwaysAlive; }
    // The end of the timeline: delay plus every loop; endless: never.
    double EndPosition() const {
        return Endless() ? std::numeric_limits<double>::infinity()
                         : static_cast<double>(delay_) + static_cast<double>(duration_) * (loops_ < 0 ? 1 : loops_);
    }
    void Invoke(CallbackSlot slot);
    void SetCallback(CallbackSlot slot, Callback callback);
    void ClearCallbacks();
    Extras& TheExtras();
    bool Endless() const { return loops_ < 0 && duration_ > 0; }

    // Storage, chosen for the frame step: the members of the full step
    // come first, then those a running tween reads in a steady frame, last
    // and together, so that the members a value tween's steady step reads
    // (its values, then its setter) follow them at once; the update's walk
    // asks for the tween's memory ahead of time, and for that of the
    // tweens its steady step steps in turn. The rest lies in Extras.
    //
    // The steady range: positions in [steadyFrom_, steadyTo_) lie past the
    // delay, inside loop steadyLoop_ and short of the end, so a forward
    // step there only applies the new progress (SteadyStep, through
    // steadyStep_ as ChooseSteadyStep chose it with the range). Found by
    // each full step that lands inside a loop; forgotten by every other
    // full step, when the timing or the loops change or the tween
    // rewinds, and when it dies or pauses (a change of ease chooses the
    // step again). So while it holds, the tween is active, playing
    // (unless nested: its sequence plays it), started, not complete, and
    // has completed steadyLoop_ loops: the steady step needs to look at
    // nothing else.
    float duration_;
    float delay_ = 0;
    float period_ = 0;
    int loops_ = 1;
    int completedLoops_ = 0;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool autoKill_ = true;
    bool playing_ = true;
    bool started_ = false;
    bool startupDone_ = false;
    bool completed_ = false;
    bool hasLink_ = false;
    bool hasGuard_ = false;
    bool clearPending_ = false;
    // A callback other than OnKill was set since they were last cleared: a
    // full step of a tween without one (most inside sequences) looks at
    // none of the extras' callbacks.
    bool hasStepCallbacks_ = false;
    // Apply only sets state of the engine's own objects (a shortcut of a
    // transform's or a rect's property): it runs no code that could reach a
    // tween, destroy an object or change anything else a walk looks at.
    bool appliesOnlyState_ = false;
    // The steady step reads children, records or keys elsewhere (the last
    // of the steady frame's members), which the update's walk asks for
    // ahead of time; most tweens read none, and the walk then looks at
    // nothing more. Here, where it takes no room of the steady frame's.
    bool steadyElsewhere_ = false;
    int callbackDepth_ = 0;
    std::unique_ptr<Extras> extras_;

    // The steady frame's members.
    Sequence* parent_ = nullptr;
    double position_ = 0;  // seconds into the timeline, delay included
    double steadyFrom_ = 0;
    double steadyTo_ = -std::numeric_limits<double>::infinity();
    double timeScale_ = 1;  // a float, held as the double the frame step multiplies by
    // While Object::DestructionCount() is below it, LinkAlive needs no look
    // at the link and the guard: one more than the count when they were
    // last found alive, 0 when not looked at since they were set, and the
    // largest count for a tween with neither (always alive).
    static constexpr std::uint64_t kAlwaysAlive = ~std::uint64_t{0};
    mutable std::uint64_t aliveUntil_ = kAlwaysAlive;
    SteadyStepFn steadyStep_ = nullptr;
    bool ignoreTimeScale_ = false;
    bool active_ = true;
    bool hasOnUpdate_ = false;     // an OnUpdate callback is set
    bool steadyMirrored_ = false;  // steadyLoop_ is a yoyo's backward loop
    std::uint32_t generation_ = 0;
    // The delay, steadyLoop_ loops' length (from the end of the delay) and
    // the duration, as the doubles the steady step computes with.
    double steadyDelay_ = 0;
    double steadyLoopStart_ = 0;
    double steadyDuration_ = 0;
    float overshoot_ = kDefaultEaseOvershoot;
    int steadyLoop_ = -1;
    // What the steady step reads elsewhere, which the update's walk asks
    // for ahead of time as it does for the tween itself: the tweens it
    // steps in turn (a sequence's steady window; valid while the sequence
    // keeps its window, and cleared when it forgets it), and the keys of
    // the custom ease's curve, which the step evaluates from here (found
    // with the ease: see FindSteadyKeys). With them, what the step that
    // ends the window reads first, so that it does not wait for it either
    // (a sequence's list of its children, set and cleared with the window).
    Tween* const* steadyChildren_ = nullptr;
    const Keyframe* steadyKeys_ = nullptr;
    const void* steadyRecords_ = nullptr;
    std::uint32_t steadyChildCount_ = 0;
    std::uint32_t steadyKeyCount_ = 0;

    friend class Sequence;
    friend class Tweens;
    friend struct TweenAccess;
};

// ---- the frame step, inline: most frames of a running tween end in
// SteadyStep (or, in a sequence, in a complete child's forward step).

inline bool Tween::LinkAlive() const {
    // Neither link nor guard, or alive at the last look and no object
    // destroyed since: alive.
    return Object::DestructionCount() < aliveUntil_ || LinkAliveSlow();
}

inline void Tween::AdvanceBy(double dt) {
    const double target = position_ + dt;
    // The steady range holds only while the tween is active and playing,
    // and a forward step inside it needs nothing else looked at.
    if (target >= steadyFrom_ && target < steadyTo_ && LinkAlive()) {
        SteadyStep(target);
        return;
    }
    if (!active_) return;
    if (!LinkAlive()) {
        Die(false);
        return;
    }
    if (!playing_ || completed_) return;
    Goto(target, true);
}

inline void Tween::Goto(double target, bool callbacks) {
    if (target >= position_) {
        if (target >= steadyFrom_ && target < steadyTo_ && callbacks) {
            SteadyStep(target);
            return;
        }
        if (completed_) {
            // What GotoFull does with it: the position moves, up to the end.
            ++generation_;
            position_ = std::min(target, EndPosition());
            return;
        }
    }
    GotoFull(target, callbacks);
}

template <Tween::SteadyEase kEase>
inline float Tween::SteadyEased(float t) const {
    if constexpr (kEase == SteadyEase::Linear) {
        return EvaluateInlineEase<Ease::Linear>(t, overshoot_);
    } else if constexpr (kEase == SteadyEase::InQuad) {
        return EvaluateInlineEase<Ease::InQuad>(t, overshoot_);
    } else if constexpr (kEase == SteadyEase::OutQuad) {
        return EvaluateInlineEase<Ease::OutQuad>(t, overshoot_);
    } else if constexpr (kEase == SteadyEase::InBack) {
        return EvaluateInlineEase<Ease::InBack>(t, overshoot_);
    } else if constexpr (kEase == SteadyEase::OutBack) {
        return EvaluateInlineEase<Ease::OutBack>(t, overshoot_);
    } else if constexpr (kEase == SteadyEase::UnitEaseInOutCurve) {
        // The curve is the smooth step over 0..1 (see SteadyEaseNow).
        return AnimationCurve::EvaluateUnitEaseInOut(t);
    } else if constexpr (kEase == SteadyEase::Curve) {
        // Chosen only with the curve set; sorted when it was set (SetEase).
        return AnimationCurve::EvaluateSortedKeys(steadyKeys_, steadyKeyCount_, t);
    } else {
        return EvaluateEaseFormula(ease_, t, overshoot_, period_);
    }
}

template <class Applier, Tween::SteadyEase kEase>
void Tween::SteadyStepWith(Tween& t, double target) {
    // The branch of GotoFull that a forward step inside the current loop
    // takes (started, not complete, short of the end, with callbacks),
    // without finding again what the steady range already tells.
    const std::uint32_t gen = ++t.generation_;
    t.position_ = target;
    // Short of the delay (by less than the rounding FindSteadyRange allows
    // for) the fraction is below 0, and 0 as GotoFull makes it; the
    // comparison also turns -0 into 0. The offsets are subtracted even when
    // they are 0 (no delay, the first loop), which leaves the position as
    // it is (it is never -0): a test for 0 costs more than the subtraction.
    const double local = (target - t.steadyDelay_) - t.steadyLoopStart_;
    float fraction = static_cast<float>(local / t.steadyDuration_);
    fraction = fraction > 0 ? fraction : 0.0f;
    Applier::Apply(t, t.SteadyEased<kEase>(t.steadyMirrored_ ? 1.0f - fraction : fraction), t.steadyLoop_);
    if (t.hasOnUpdate_ && t.active_ && t.generation_ == gen) t.Invoke(&Extras::onUpdate);
}

template <class Applier, bool kFormula>
Tween::SteadyStepFn Tween::SteadyStepThrough(SteadyStepFn otherwise) const {
    switch (SteadyEaseNow()) {
        case SteadyEase::Linear:
            return &SteadyStepWith<Applier, SteadyEase::Linear>;
        case SteadyEase::InQuad:
            return &SteadyStepWith<Applier, SteadyEase::InQuad>;
        case SteadyEase::OutQuad:
            return &SteadyStepWith<Applier, SteadyEase::OutQuad>;
        case SteadyEase::InBack:
            return &SteadyStepWith<Applier, SteadyEase::InBack>;
        case SteadyEase::OutBack:
            return &SteadyStepWith<Applier, SteadyEase::OutBack>;
        case SteadyEase::UnitEaseInOutCurve:
            return &SteadyStepWith<Applier, SteadyEase::UnitEaseInOutCurve>;
        case SteadyEase::Curve:
            return &SteadyStepWith<Applier, SteadyEase::Curve>;
        case SteadyEase::Formula:
            break;
    }
    if constexpr (kFormula)
        return &SteadyStepWith<Applier, SteadyEase::Formula>;
    else
        return otherwise;
}

inline void Tween::ApplyLoop(int loop, float fraction, bool callbacks) {
    // The fraction lies within 0..1 (each caller makes it so), so the ease
    // needs no clamp.
    ApplyEased(loop, Mirrored(loop) ? 1.0f - fraction : fraction, callbacks);
}

inline void Tween::ApplyEased(int loop, float t, bool callbacks) {
    // The curve was sorted when it was set (SetEase).
    float eased = ease_ == Ease::Custom && extras_ && extras_->curve
                      ? extras_->curve->EvaluateSorted(t)
                      : EvaluateEaseInRange(ease_, t, overshoot_, period_);
    Apply(eased, loop, callbacks);
}

using TweenPtr = std::shared_ptr<Tween>;

// Engine use: lets the shortcuts guard a tween with its target component.
struct TweenAccess {
    static void SetGuard(Tween& tween, Object* target);
    // The tween's Apply only sets state of engine objects (see
    // Tween::appliesOnlyState_): a sequence's steady frame then steps it
    // without looking again at what only other code could change.
    static void SetAppliesOnlyState(Tween& tween) { tween.appliesOnlyState_ = true; }
};

// The running tweens. Tweens::Update runs once a frame in the frame
// driver's Update hooks (after every behaviour's Update), and advances the
// top-level tweens in the order they were made; a kept tween that is
// restarted keeps its place, and a tween made during the update starts with
// the next one. A sequence advances its children in the order of their
// start times (the order they were added, for equal times).
//
// Storage and frame cost: the running tweens are one vector in creation
// order, walked in order; dead tweens and tweens that joined a sequence are
// dropped from it after an update, and only when some tween died or joined
// one since the last time. A tween's link and guard are looked at only when
// an object was destroyed since they were last found alive
// (Object::DestructionCount), and a step that stays inside the current
// loop takes the steady path (see the steady range in Tween), so a plain
// frame of a running tween is its progress, its ease and its setter. The
// test for that path is inline in the update's walk (and in a sequence's
// walk over its children), which then makes one call: the tween's steady
// step, chosen when the range was found for its kind, its ease and its
// loop (a value tween's for its value type, with the common eases of
// ease.hpp inline, without the virtual Apply; a shortcut's, and that of a
// tween made with a lambda setter, calls the setter in place).
// The frame's deltas are converted to double once for all tweens; a
// custom curve is sorted once when it is set, not checked each frame, and
// the common smooth step over 0..1 is evaluated inline, as a formula. The
// walk asks for each tween's memory a few tweens ahead, and for that of
// the children a sequence's steady frame steps.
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

private:
    // The update's walk over the running tweens; kClampSteps when a delta
    // is negative (a tween's step below 0 counts as none).
    template <bool kClampSteps>
    static void Walk(const Tween::FrameDeltas& deltas);
};

}  // namespace Engine
