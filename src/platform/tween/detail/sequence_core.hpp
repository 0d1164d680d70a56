#pragma once
// SequenceCore: the engine's side of a sequence (sequence.hpp), its children
// and their walks. Private to platform/tween.
//
// Frame cost: a forward step visits only the children that can still
// change. A child that is dead, or complete at the end of its own
// timeline, is marked done (a forward step leaves it as it is), and the
// walk stops at the first child the timeline has not reached (the children
// are in start order). Those skipped children would only have had their
// links looked at, so they are skipped only while no object was destroyed
// since every child's link was last found alive; otherwise the step visits
// every child, as does a step that a child's callback or setter starts
// inside another step of the same sequence (the outer step has moved
// children past the position the inner one starts from). A backward step,
// a rewind and a change of the children forget the marks.
//
// The steady window: after a forward walk to its end, the children that
// walk would step next (from firstLive_ on, reached and not done, with only
// done children between them and the first child not reached) are known,
// and so is the time that child starts. A forward step in the same loop
// that stays short of that time, with callbacks, outside any other walk of
// the sequence and with no object destroyed since the walk, steps exactly
// those children, each by its steady step, looking at nothing else; a
// child outside its steady range, a destroyed object or anything that
// forgets the window (a change of the children, of their done marks, a
// rewind, a backward step, any full walk) sends the step on to the full
// walk from that child on. So a frame in which no child starts or ends is
// the children's steady steps and a few comparisons. When every child of
// the window tweens a transform or a rect (whose setters run no other
// code) and none has an OnUpdate callback, the step looks at nothing after
// each child either: nothing else can run while they step. The window's
// children and their start times are kept in the sequence itself (up to
// kWindowSlots of them; a wider window is not kept, and its frames take
// the full walk), so that such a step reads them there, and the update's
// walk asks for their memory ahead of time (SetSteadyChildren), and for the
// children's list when a child is about to leave its steady range.
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/tween/tween.hpp"

namespace Engine {

class Sequence;

namespace TweenDetail {

class SequenceCore : public Tween {
protected:
    SequenceCore();

    void Startup() final;
    void Apply(float eased, int loop, bool callbacks) final;
    // The steady step of the sequence's own timeline calls Apply directly.
    SteadyStepFn ChooseSteadyStep(int loop) final;
    void RewindState() final;
    void OnDeath(bool runOnKill) final;
    SequenceCore* AsSequence() final { return this; }

private:
    struct Child {
        float start;
        bool done = false;  // dead, or complete at its end: a forward step leaves it
        TweenPtr tween;
    };
    static constexpr std::uint64_t kLinksNotLookedAt = ~std::uint64_t{0};

    // The steady step's: the duration is the slot's copy (the same while
    // the steady range holds), so the step reads no more of the sequence
    // than its window.
    struct ApplyDirectly {
        static void Apply(TweenSlot& slot, float eased, int loop) {
            static_cast<SequenceCore&>(*slot.owner).ApplyAt(eased * slot.steadyDuration, loop, true);
        }
    };
    // Apply at timeline position t (eased progress times the duration).
    void ApplyAt(float t, int loop, bool callbacks);
    bool Adopt(const TweenPtr& tween);
    void Place(float start, const TweenPtr& tween);
    // Places `tween` at 0, moving every other child on by its length.
    void PlaceFirst(const TweenPtr& tween);
    // Places a call (AppendCallback, InsertCallback) at `start`.
    void PlaceCallback(float start, Callback callback);
    // Counts the walks over the children under way (a callback or setter
    // of a child may start another one).
    struct WalkScope {
        explicit WalkScope(SequenceCore& s) : sequence(s), nested(s.walks_ > 0) { ++s.walks_; }
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;
        ~WalkScope() { --sequence.walks_; }
        SequenceCore& sequence;
        const bool nested;
    };

    // A step outside the steady window (Apply makes those inside it): a
    // restart, a backward step or a forward walk.
    [[gnu::noinline]] void ApplyFull(float t, int loop, bool callbacks);
    // The forward walks from child i on: over the children the timeline
    // reaches that are not done (while no object was destroyed since all
    // links were last found alive), or over every child. Each returns false
    // when it stopped because the sequence was killed, rewound or moved.
    bool WalkReached(float t, bool callbacks, std::uint32_t gen, std::uint64_t destroyed, std::size_t i);
    bool WalkAll(float t, bool callbacks, std::uint32_t gen, std::uint64_t destroyed, std::size_t i);
    // The walk's checks after it stepped children_[i] (`child`), then on.
    bool WalkOnAfter(float t, bool callbacks, std::uint32_t gen, std::uint64_t destroyed, std::size_t i,
                     TweenCore& child);
    // The steady frame's step of the window's children from children_[i]
    // (the window's k-th) on, looking after each at what its step may have
    // changed.
    void StepWindow(float t, std::uint32_t i, std::uint32_t k);
    // After a forward walk to its end at t: finds the steady window.
    void FindWindow(float t);
    void ForgetWindow() {
        windowTo_ = -std::numeric_limits<float>::infinity();
        SetSteadyChildren(nullptr, 0);
    }
    // The walk of a backward step.
    void StepBackward(float t);
    // Marks children_[index] done or not, if it still is `child`.
    void SetDone(std::size_t index, const TweenCore& child, bool done);
    // Drops the done marks (the children may go back on their timelines).
    void ForgetDone();

    // What a forward step reads lies together, first the steady window
    // (right after the tween's steady block, so that the walk asks for
    // both at once: see the constructor). It holds for positions in
    // [time_, windowTo_) (none when forgotten: minus infinity); it steps
    // children_[firstLive_] up to children_[windowEnd_] (excluded), whose
    // slots and start times are windowSlots_ and windowStarts_ while it
    // holds, and whose tweens are windowTweens_, for the careful step. The
    // window's slots stay where they are while it holds: a child's slot is
    // the one inside it, which never moves, or the sequence's own slot lies
    // in the running set's array, whose every move of slots makes the
    // sequences there forget their windows (a sequence's children's slots
    // lie right behind its own there: see RunningTweens).
    static constexpr std::uint32_t kWindowSlots = 4;
    TweenSlot* windowSlots_[kWindowSlots] = {};
    float windowStarts_[kWindowSlots] = {};
    float time_ = 0;  // the timeline position last applied
    float windowTo_ = -std::numeric_limits<float>::infinity();
    std::uint32_t windowEnd_ = 0;
    int lastLoop_ = 0;
    // Object::DestructionCount when every child was last found alive or
    // dead: while it stays the same, the children a forward step skips
    // need no look at their links.
    std::uint64_t linksAliveAt_ = kLinksNotLookedAt;
    // The children before it are all done.
    std::uint32_t firstLive_ = 0;
    int walks_ = 0;  // walks over the children under way (WalkScope)
    // Every child of the window only sets engine state when it applies
    // (TweenCore::appliesOnlyState_): while none of them has an OnUpdate
    // callback, their steady steps run no other code, so nothing a walk
    // looks at can change during them (see StepWindow).
    bool windowAppliesOnlyState_ = false;
    TweenCore* windowTweens_[kWindowSlots] = {};
    // The children are in start order (a child placed earlier than the
    // last one after the start breaks it, and the walk then goes on past
    // the children not reached).
    bool sorted_ = true;
    float lastStart_ = 0;
    std::vector<Child> children_;

    friend class Engine::Sequence;
    friend struct RunningTweens;
};

}  // namespace TweenDetail
}  // namespace Engine
