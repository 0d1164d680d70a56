#pragma once
// TweenCore: the tween engine's side of a tween. Private to platform/tween:
// Tween (tween.hpp) derives from it and states the contract; the tween kinds
// implement its hooks, and the update's walk (tween.cpp) and a sequence's
// walk (detail/sequence_core.hpp) step tweens through it.
//
// The frame step. Most frames of a running tween stay inside one loop, so
// the tween keeps a steady range: the positions [steadyFrom_, steadyTo_)
// past the delay, inside loop steadyLoop_ and short of the end. A forward
// step there only applies the new progress, through steadyStep_, which
// ChooseSteadyStep picks for the tween's kind, ease and loop when the range
// is found: a value tween's calls its setter in place and evaluates the
// common eases inline, without the virtual Apply. The test for the range is
// inline in the update's walk and in a sequence's, so such a frame is that
// test and one call. Every other step is GotoFull's, which finds the range
// again when it lands inside a loop.
//
// The range is forgotten by every other full step, when the timing or the
// loops change, and when the tween rewinds, dies or pauses; a change of ease
// only chooses the step again. So while it holds, the tween is active,
// playing (unless nested: its sequence plays it), started, not complete, and
// has completed steadyLoop_ loops: the steady step needs to look at nothing
// else.
//
// Storage. The members of the full step come first, then those a steady
// frame reads, together and last, so that what a kind's steady step reads
// (a value tween's values, then its setter) follows at once. The update's
// walk asks for a tween's memory a few tweens ahead, and for what its steady
// step reads elsewhere (a sequence's window children and their list, a
// custom ease's keys), so that a frame does not wait for memory. What a
// plain frame never reads lies in Extras, made on first use. A link or
// guard is looked at only when an object was destroyed since it was last
// found alive (Object::DestructionCount), the frame's deltas are converted
// to double once for every tween, and a custom curve is sorted once, when it
// is set.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "platform/object/object.hpp"
#include "platform/tween/animation_curve.hpp"
#include "platform/tween/ease.hpp"
#include "platform/tween/loop_type.hpp"
#include "platform/tween/tween_id.hpp"

namespace Engine {

class GameObject;
class Tween;
class Tweens;

namespace TweenDetail {

class SequenceCore;
struct TweenAccess;
struct UpdateWalk;

// A frame's deltas as doubles, converted once for every tween of the frame:
// [0] the scaled delta, [1] the unscaled one (IgnoresTimeScale).
struct FrameDeltas {
    explicit FrameDeltas(float scaledDelta, float unscaledDelta)
        : byMode{static_cast<double>(scaledDelta), static_cast<double>(unscaledDelta)} {}
    double byMode[2];
};

class TweenCore : public std::enable_shared_from_this<Tween> {
public:
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

protected:
    using Callback = std::function<void()>;

    explicit TweenCore(float duration);

    // ---- the hooks of a kind of tween
    // Reads start values; runs once, when the tween first leaves its delay.
    virtual void Startup() {}
    // Applies the state of loop `loop` at eased progress `eased`; a
    // sequence runs its children's callbacks only when `callbacks`.
    virtual void Apply(float eased, int loop, bool callbacks) = 0;
    // Puts the tween back to its start state without callbacks.
    virtual void RewindState();
    // Called when the tween dies (a sequence kills its children).
    virtual void OnDeath(bool runOnKill) { (void)runOnKill; }

    // The steady step of a kind: moves the tween to `target` inside its
    // steady range and applies the progress there.
    using SteadyStepFn = void (*)(TweenCore& tween, double target);
    // Chooses the steady step for the range just found (loop `loop`); runs
    // once per range, so that each step of the range makes one call that
    // looks at nothing the range does not change. The choice may rest on
    // anything that stays as it is while the range holds: the loop type
    // (SetLoops forgets the range), the ease (SetEase chooses again), the
    // loop, and what the kind itself never changes. The default applies
    // through Apply, with the ease chosen here (SteadyStepThrough).
    virtual SteadyStepFn ChooseSteadyStep(int loop);
    // The steady step that applies the eased progress through
    // `Applier::Apply(TweenCore&, float eased, int loop)`, with the ease of
    // the current range. Without kFormula there is none for the eases of
    // EvaluateEaseFormula (they are slow anyway), which then take
    // `otherwise`: a kind that makes many appliers makes fewer steps. A
    // yoyo's direction is tested in the step rather than chosen with it, so
    // that a tween's step stays the same function from loop to loop and the
    // walk's call to it is predicted.
    template <class Applier, bool kFormula = true>
    SteadyStepFn SteadyStepThrough(SteadyStepFn otherwise = nullptr) const;

    void SetDurationInternal(float duration) {
        duration_ = duration < 0 ? 0 : duration;
        ForgetSteadyRange();
    }
    // The tweens the steady step steps in turn, and the records the first
    // step past the steady range reads first (see steadyChildren_).
    void SetSteadyChildren(TweenCore* const* children, std::uint32_t count, const void* records = nullptr) {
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
    void SetParent(SequenceCore* parent);
    bool LinkAlive() const;
    void Die(bool runOnKill);

private:
    // What a plain frame of most tweens does not read: the id and target,
    // the link and guard (read when an object was destroyed since they were
    // last found alive), the callbacks and the custom ease curve.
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
    // The frame step of the update's walk, by a step of at least 0 (or not
    // a number). Inline, with the steps it makes in most frames (below the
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
    static void SteadyStepWith(TweenCore& t, double target);
    // Applies through the virtual Apply (the default steady step's).
    struct ApplyVirtually {
        static void Apply(TweenCore& tween, float eased, int loop) { tween.Apply(eased, loop, true); }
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

    // ---- the members of the full step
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
    // nothing more. Kept here, where it takes no room in the steady frame's
    // lines.
    bool steadyElsewhere_ = false;
    int callbackDepth_ = 0;
    std::unique_ptr<Extras> extras_;

    // ---- the steady frame's members
    SequenceCore* parent_ = nullptr;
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
    TweenCore* const* steadyChildren_ = nullptr;
    const Keyframe* steadyKeys_ = nullptr;
    const void* steadyRecords_ = nullptr;
    std::uint32_t steadyChildCount_ = 0;
    std::uint32_t steadyKeyCount_ = 0;

    friend class Engine::Tween;
    friend class Engine::Tweens;
    friend class SequenceCore;
    friend struct TweenAccess;
    friend struct UpdateWalk;
};

// Engine use: what the shortcuts (shortcuts.cpp) tell a tween of its target.
struct TweenAccess {
    // Guards the tween with its target component: it dies silently with it.
    static void SetGuard(TweenCore& tween, Object* target);
    // The tween's Apply only sets state of engine objects (see
    // TweenCore::appliesOnlyState_): a sequence's steady frame then steps
    // it without looking again at what only other code could change.
    static void SetAppliesOnlyState(TweenCore& tween) { tween.appliesOnlyState_ = true; }
};

// ---- the frame step, inline: most frames of a running tween end in
// SteadyStep (or, in a sequence, in a complete child's forward step).

inline bool TweenCore::LinkAlive() const {
    // Neither link nor guard, or alive at the last look and no object
    // destroyed since: alive.
    return Object::DestructionCount() < aliveUntil_ || LinkAliveSlow();
}

inline void TweenCore::AdvanceBy(double dt) {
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

inline void TweenCore::Goto(double target, bool callbacks) {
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

template <TweenCore::SteadyEase kEase>
inline float TweenCore::SteadyEased(float t) const {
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

template <class Applier, TweenCore::SteadyEase kEase>
void TweenCore::SteadyStepWith(TweenCore& t, double target) {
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
TweenCore::SteadyStepFn TweenCore::SteadyStepThrough(SteadyStepFn otherwise) const {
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

inline void TweenCore::ApplyLoop(int loop, float fraction, bool callbacks) {
    // The fraction lies within 0..1 (each caller makes it so), so the ease
    // needs no clamp.
    ApplyEased(loop, Mirrored(loop) ? 1.0f - fraction : fraction, callbacks);
}

inline void TweenCore::ApplyEased(int loop, float t, bool callbacks) {
    // The curve was sorted when it was set (SetEase).
    float eased = ease_ == Ease::Custom && extras_ && extras_->curve
                      ? extras_->curve->EvaluateSorted(t)
                      : EvaluateEaseInRange(ease_, t, overshoot_, period_);
    Apply(eased, loop, callbacks);
}

// The update's walk over the running tweens (tween.cpp); kClampSteps when a
// delta is negative (a tween's step below 0 counts as none).
struct UpdateWalk {
    template <bool kClampSteps>
    static void Walk(const FrameDeltas& deltas);
};

}  // namespace TweenDetail
}  // namespace Engine
