#pragma once
// TweenCore: the tween engine's side of a tween. Private to platform/tween:
// Tween (tween.hpp) derives from it and states the contract; the tween kinds
// implement its hooks, and the update's walk (tween.cpp) and a sequence's
// walk (detail/sequence_core.hpp) step tweens through it.
//
// Storage. What a frame reads and writes lies in the tween's slot
// (detail/tween_slot.hpp): in the running set's array while the tween runs
// there (at the top level, or in a sequence that does), else in the slot
// inside the tween (own_); hot_ points at it wherever it is. The rest of a
// tween's state, which only full steps, settings and control calls read,
// stays in the tween, and what a plain frame never reads lies in Extras,
// made on first use. The code reaches the slot through hot_ after every
// call that may run other code (a callback, a setter, a kind's Apply),
// since the running set may move it between steps. A tween lies on whole
// cache lines, as its slot does; what a steady step reads of it besides its
// slot lies in its steady block, at its end and right before the kind's own
// members, and its slot names those lines (steadyReadLines), so that the
// update's walk asks for exactly them ahead of time. A steady step of most
// value tweens reads none.
//
// The frame step. Most frames of a running tween stay inside one loop, so
// the tween keeps a steady range: the positions [steadyFrom, steadyTo)
// past the delay, inside loop steadyLoop and short of the end. A forward
// step there only applies the new progress, through the slot's steadyStep,
// which ChooseSteadyStep picks for the tween's kind, ease and loop when the
// range is found: a value tween's calls its setter in place and evaluates
// the common eases inline, without the virtual Apply. The test for the
// range is inline in the update's walk and in a sequence's, so such a frame
// is that test and one call. Every other step is GotoFull's, which finds
// the range again when it lands inside a loop.
//
// The range is forgotten by every other full step, when the timing or the
// loops change, and when the tween rewinds, dies or pauses; a change of ease
// only chooses the step again. So while it holds, the tween is active,
// playing (unless nested: its sequence plays it), started, not complete, and
// has completed steadyLoop loops: the steady step needs to look at nothing
// else.
//
// A link or guard is looked at only when an object was destroyed since it
// was last found alive (Object::DestructionCount), the frame's deltas are
// converted to double once for every tween, and a custom curve is sorted
// once, when it is set.
#include <algorithm>
#include <boost/container/small_vector.hpp>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "platform/object/object.hpp"
#include "platform/tween/animation_curve.hpp"
#include "platform/tween/detail/tween_slot.hpp"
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
struct RunningTweens;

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
    using SteadyStepFn = TweenDetail::SteadyStepFn;
    // What the walk asks for of a kind whose steady step may read anything
    // of the tween: its first lines.
    static constexpr std::size_t kStepReadsTweenBytes = 7 * 64;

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
    // The tween as a sequence (null for every other kind): the running set
    // lays a sequence's children's slots right behind its own.
    virtual SequenceCore* AsSequence() { return nullptr; }
    // The distance between the start and end values that a speed-based
    // tween covers in one loop; negative for a kind without values.
    virtual float ValueDistance() const { return -1.0f; }

    // Chooses the steady step for the range just found (loop `loop`); runs
    // once per range, so that each step of the range makes one call that
    // looks at nothing the range does not change. The choice may rest on
    // anything that stays as it is while the range holds: the loop type
    // (SetLoops forgets the range), the ease (SetEase chooses again), the
    // loop, and what the kind itself never changes. The default applies
    // through Apply, with the ease chosen here (SteadyStepThrough).
    virtual SteadyStepFn ChooseSteadyStep(int loop);
    // The steady step that applies the eased progress through
    // `Applier::Apply(TweenSlot&, float eased, int loop)`, with the ease of
    // the current range; the eases of EvaluateEaseFormula share one step,
    // which reads the ease and its settings from the slot. A yoyo's
    // direction is tested in the step rather than chosen with it, so that a
    // tween's step stays the same function from loop to loop and the walk's
    // call to it is predicted.
    template <class Applier>
    SteadyStepFn SteadyStepThrough() const;

    void SetDurationInternal(float duration) {
        duration_ = duration < 0 ? 0 : duration;
        ForgetSteadyRange();
    }
    // The slots of the tweens the steady step steps in turn, and the
    // records the first step past the steady range reads first (see
    // steadyChildren_).
    void SetSteadyChildren(TweenSlot* const* children, std::uint32_t count, const void* records = nullptr) {
        steadyChildren_ = children;
        steadyChildCount_ = count;
        steadyRecords_ = records;
        FindSteadyElsewhere();
    }
    // The kind's steady step reads the tween's own memory in [from, to)
    // (none when they are equal), besides what FindSteadyElsewhere finds:
    // the walk asks for those lines ahead of time.
    void SetStepReads(const void* from, const void* to);
    // The kind's steady step may read any of the tween's first lines.
    void SetStepReadsTween() { SetStepReads(this, reinterpret_cast<const char*>(this) + kStepReadsTweenBytes); }
    bool WasStartupDone() const { return startupDone_; }
    // The loop of the steady range last found (-1 before the first).
    int SteadyLoop() const { return hot_->steadyLoop; }
    std::uint32_t Generation() const { return hot_->generation; }
    // The tween's slot, wherever it is (see the header); reach it again
    // after any call that may run other code.
    TweenSlot& Hot() { return *hot_; }
    const TweenSlot& Hot() const { return *hot_; }
    // The tween's slot is the one inside it (not in the running set's
    // array), which never moves.
    bool OnItsOwnSlot() const { return hot_ == &own_; }
    // The length of the tween's own timeline: delay plus every loop (one
    // loop for endless ones, as inside a sequence).
    float TimelineLength() const;
    // A sequence's control of its children.
    void GotoNested(double position, bool callbacks) { Goto(position, callbacks); }
    void RewindNested();
    double Position() const { return hot_->position; }
    void SetParent(SequenceCore* parent);
    bool LinkAlive() const { return LinkAlive(*hot_); }
    void Die(bool runOnKill);

    // Neither link nor guard, or alive at the last look and no object
    // destroyed since: alive.
    static bool LinkAlive(const TweenSlot& slot) {
        return Object::DestructionCount() < slot.aliveUntil || slot.owner->LinkAliveSlow();
    }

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
        // The custom ease's curve (hasCurve), its keys in time order: held
        // in place up to four keys, so that setting a short curve, as a
        // unit's first hit does, allocates nothing.
        bool hasCurve = false;
        boost::container::small_vector<Keyframe, 4> curveKeys;
        // Speed-based: the speed the duration value gave (see tween.hpp).
        bool speedBased = false;
        float speed = 0;

        // From the tweens' block pool (detail/block_pool.hpp): nearly every
        // delayed call makes one.
        static void* operator new(std::size_t size);
        static void operator delete(void* memory) noexcept;
    };
    using CallbackSlot = Callback Extras::*;

    // Moves to `position` on the timeline. Inline: a forward step inside
    // the steady range, and a complete tween's forward step, which only
    // moves the position; every other step is GotoFull's.
    void Goto(double position, bool callbacks);
    void GotoFull(double position, bool callbacks);
    // The frame's step of the tween's own time: static_cast<double>(the
    // delta) * the time scale, as a float time scale converted to double
    // multiplies it. Below 0 only when the delta is (the scale is not).
    double FrameStep(const FrameDeltas& deltas) const { return hot_->StepOf(deltas.byMode); }
    // The frame step of the update's walk to `target` (a step of at least
    // 0, or not a number), outside the steady range or with a link to look
    // at.
    [[gnu::noinline]] void AdvanceOutsideSteadyRange(double target);
    void FindSteadyRange(int loop, double end);
    // The forward step inside the steady range: the chosen steady step.
    static void SteadyStep(TweenSlot& slot, double target) { slot.steadyStep(slot, target); }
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
    // The lines of the tween the steady step reads (see
    // TweenSlot::steadyReadLines): those the kind named, and the steady
    // block when the walk finds children, records or keys there.
    void FindSteadyElsewhere();
    template <SteadyEase kEase>
    static float SteadyEased(const TweenSlot& slot, float t);
    template <class Applier, SteadyEase kEase>
    static void SteadyStepWith(TweenSlot& slot, double target);
    // After a steady step that applied (slot.hasOnUpdate was set): the
    // OnUpdate callback, unless the step's call changed the tween.
    [[gnu::noinline]] void AfterSteadyStep(std::uint32_t generation);
    // Applies through the virtual Apply (the default steady step's).
    struct ApplyVirtually {
        static void Apply(TweenSlot& slot, float eased, int loop) { slot.owner->Apply(eased, loop, true); }
    };
    void ForgetSteadyRange() { hot_->steadyTo = -std::numeric_limits<double>::infinity(); }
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
    void ForgetLinksAlive() { hot_->aliveUntil = hasLink_ || hasGuard_ ? 0 : TweenSlot::kAlwaysAlive; }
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
    bool SpeedBased() const { return extras_ && extras_->speedBased; }
    // A speed-based tween's loop length from its values, once they are
    // known (at its start, and at a restart or rewind after it).
    void ApplySpeedLength();

    // ---- the members of the full step
    float duration_;
    float delay_ = 0;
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
    // The lines of the tween the kind's steady step reads (SetStepReads):
    // stepReadLines_ from line stepReadsFrom_ of the object.
    std::uint8_t stepReadsFrom_ = 0;
    std::uint8_t stepReadLines_ = 0;
    int callbackDepth_ = 0;
    std::unique_ptr<Extras> extras_;
    SequenceCore* parent_ = nullptr;

    // ---- the slot: where it is, and the tween's own
    TweenSlot* hot_;
    TweenSlot own_;

    // ---- the steady block, last, on a line of its own, right before the
    // kind's members (which a kind's steady step may read with it).
    // What the steady step reads elsewhere, which the update's walk asks
    // for ahead of time as it does for the slots: the slots of the tweens
    // it steps in turn (a sequence's steady window; valid while the
    // sequence keeps its window, and cleared when it forgets it), and the
    // keys of the custom ease's curve, which the step evaluates from here
    // (found with the ease: see FindSteadyKeys). With them, what the step
    // that ends the window reads first, asked for when a child is about to
    // leave its steady range, so that that step does not wait for it either
    // (a sequence's list of its children, set and cleared with the window).
    alignas(64) TweenSlot* const* steadyChildren_ = nullptr;
    const Keyframe* steadyKeys_ = nullptr;
    const void* steadyRecords_ = nullptr;
    std::uint32_t steadyChildCount_ = 0;
    std::uint32_t steadyKeyCount_ = 0;

    friend class Engine::Tween;
    friend class Engine::Tweens;
    friend class SequenceCore;
    friend struct TweenAccess;
    friend struct UpdateWalk;
    friend struct RunningTweens;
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

inline void TweenCore::Goto(double target, bool callbacks) {
    TweenSlot& hot = *hot_;
    if (target >= hot.position) {
        if (target >= hot.steadyFrom && target < hot.steadyTo && callbacks) {
            SteadyStep(hot, target);
            return;
        }
        if (completed_) {
            // What GotoFull does with it: the position moves, up to the end.
            ++hot.generation;
            hot.position = std::min(target, EndPosition());
            return;
        }
    }
    GotoFull(target, callbacks);
}

template <TweenCore::SteadyEase kEase>
inline float TweenCore::SteadyEased(const TweenSlot& slot, float t) {
    if constexpr (kEase == SteadyEase::Linear) {
        return EvaluateInlineEase<Ease::Linear>(t, slot.overshoot);
    } else if constexpr (kEase == SteadyEase::InQuad) {
        return EvaluateInlineEase<Ease::InQuad>(t, slot.overshoot);
    } else if constexpr (kEase == SteadyEase::OutQuad) {
        return EvaluateInlineEase<Ease::OutQuad>(t, slot.overshoot);
    } else if constexpr (kEase == SteadyEase::InBack) {
        return EvaluateInlineEase<Ease::InBack>(t, slot.overshoot);
    } else if constexpr (kEase == SteadyEase::OutBack) {
        return EvaluateInlineEase<Ease::OutBack>(t, slot.overshoot);
    } else if constexpr (kEase == SteadyEase::UnitEaseInOutCurve) {
        // The curve is the smooth step over 0..1 (see SteadyEaseNow).
        return AnimationCurve::EvaluateUnitEaseInOut(t);
    } else if constexpr (kEase == SteadyEase::Curve) {
        // Chosen only with the curve set; sorted when it was set (SetEase).
        const TweenCore& tween = *slot.owner;
        return AnimationCurve::EvaluateSortedKeys(tween.steadyKeys_, tween.steadyKeyCount_, t);
    } else {
        return EvaluateEaseFormula(static_cast<Ease>(slot.ease), t, slot.overshoot, slot.period);
    }
}

template <class Applier, TweenCore::SteadyEase kEase>
void TweenCore::SteadyStepWith(TweenSlot& t, double target) {
    // The branch of GotoFull that a forward step inside the current loop
    // takes (started, not complete, short of the end, with callbacks),
    // without finding again what the steady range already tells.
    const std::uint32_t gen = ++t.generation;
    t.position = target;
    // Short of the delay (by less than the rounding FindSteadyRange allows
    // for) the fraction is below 0, and 0 as GotoFull makes it; the
    // comparison also turns -0 into 0. The offsets are subtracted even when
    // they are 0 (no delay, the first loop), which leaves the position as
    // it is (it is never -0): a test for 0 costs more than the subtraction.
    const double local = (target - static_cast<double>(t.steadyDelay)) - t.steadyLoopStart;
    float fraction = static_cast<float>(local / static_cast<double>(t.steadyDuration));
    fraction = fraction > 0 ? fraction : 0.0f;
    // The slot may move during the call only if it runs code that makes
    // tweens or kills them all; it never does while steps may be under way
    // (see tween_slot.hpp), so the slot is still the tween's after it.
    TweenCore* owner = t.owner;
    Applier::Apply(t, SteadyEased<kEase>(t, t.steadyMirrored ? 1.0f - fraction : fraction), t.steadyLoop);
    if (t.hasOnUpdate) [[unlikely]]
        owner->AfterSteadyStep(gen);
}

template <class Applier>
SteadyStepFn TweenCore::SteadyStepThrough() const {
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
    return &SteadyStepWith<Applier, SteadyEase::Formula>;
}

inline void TweenCore::ApplyLoop(int loop, float fraction, bool callbacks) {
    // The fraction lies within 0..1 (each caller makes it so), so the ease
    // needs no clamp.
    ApplyEased(loop, Mirrored(loop) ? 1.0f - fraction : fraction, callbacks);
}

inline void TweenCore::ApplyEased(int loop, float t, bool callbacks) {
    // The curve was sorted when it was set (SetEase).
    float eased = ease_ == Ease::Custom && extras_ && extras_->hasCurve
                      ? AnimationCurve::EvaluateSortedKeys(extras_->curveKeys.data(), extras_->curveKeys.size(), t)
                      : EvaluateEaseInRange(ease_, t, hot_->overshoot, hot_->period);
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
