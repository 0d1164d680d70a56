#include "platform/tween/sequence.hpp"

#include <algorithm>
#include <limits>

#include "platform/log/log.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/detail/huge_page_memory.hpp"

namespace Engine {
namespace {

class CallbackTween final : public Tween {
public:
    explicit CallbackTween(Tween::Callback callback) : Tween(0) {
        SetEase(Ease::Linear);
        OnStepComplete(std::move(callback));
    }

protected:
    void Apply(float, int, bool) override {}
};

}  // namespace

using TweenDetail::SequenceCore;
using TweenDetail::TweenCore;
using TweenDetail::TweenSlot;

SequenceCore::SequenceCore() : Tween(0) {
    SetEase(Ease::Linear);
    // The steady step reads the sequence's window.
    SetStepReads(&windowSlots_, &windowAppliesOnlyState_ + 1);
}
Sequence::Sequence() = default;

SequencePtr NewSequence() {
    // Beside the other sequences, whose steady steps every frame reads.
    auto sequence = std::allocate_shared<Sequence>(TweenDetail::HugePagePoolAllocator<Sequence>{});
    Tweens::Add(sequence);
    return sequence;
}

bool SequenceCore::Adopt(const TweenPtr& tween) {
    if (!tween || tween.get() == this || tween->IsNested() || !tween->IsActive()) {
        Log::Error("Sequence: a tween can join one sequence once, and not itself or a dead tween");
        return false;
    }
    tween->SetParent(this);
    return true;
}

void SequenceCore::Place(float start, const TweenPtr& tween) {
    if (WasStartupDone() && !children_.empty() && start < children_.back().start) sorted_ = false;
    children_.push_back({start, false, tween});
    ForgetWindow();
    lastStart_ = start;
    SetDurationInternal(std::max(Duration(), start + tween->TimelineLength()));
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    if (Adopt(tween)) Place(Duration(), tween);
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    if (Adopt(tween)) Place(lastStart_, tween);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const TweenPtr& tween) {
    if (Adopt(tween)) Place(std::max(0.0f, atPosition), tween);
    return *this;
}

Sequence& Sequence::Prepend(const TweenPtr& tween) {
    if (Adopt(tween)) PlaceFirst(tween);
    return *this;
}

void SequenceCore::PlaceFirst(const TweenPtr& tween) {
    float length = tween->TimelineLength();
    for (Child& c : children_) c.start += length;
    children_.insert(children_.begin(), Child{0, false, tween});
    ForgetDone();
    lastStart_ = 0;
    SetDurationInternal(Duration() + length);
}

Sequence& Sequence::AppendInterval(float seconds) {
    lastStart_ = Duration();
    SetDurationInternal(Duration() + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    float s = std::max(0.0f, seconds);
    for (Child& c : children_) c.start += s;
    ForgetDone();
    lastStart_ = 0;
    SetDurationInternal(Duration() + s);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    PlaceCallback(Duration(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, Callback callback) {
    PlaceCallback(std::max(0.0f, atPosition), std::move(callback));
    return *this;
}

void SequenceCore::PlaceCallback(float start, Callback callback) {
    auto tween = std::make_shared<CallbackTween>(std::move(callback));
    tween->SetParent(this);
    Place(start, tween);
}

void SequenceCore::Startup() {
    std::stable_sort(children_.begin(), children_.end(),
                     [](const Child& a, const Child& b) { return a.start < b.start; });
    sorted_ = true;
    ForgetWindow();
}

void SequenceCore::Apply(float eased, int loop, bool callbacks) { ApplyAt(eased * Duration(), loop, callbacks); }

void SequenceCore::ApplyAt(float t, int loop, bool callbacks) {
    // Inside the steady window (see the header) the frame steps the
    // children inside it and looks at nothing else; any other frame takes
    // the full walk.
    if (!(t >= time_ && t < windowTo_ && loop == lastLoop_ && callbacks && walks_ == 0 &&
          Object::DestructionCount() == linksAliveAt_)) [[unlikely]] {
        ApplyFull(t, loop, callbacks);
        return;
    }
    if (!windowAppliesOnlyState_) {
        StepWindow(t, firstLive_, 0);
        return;
    }
    // Children whose steps only set engine state: none of them can start a
    // walk of this sequence, move it or its children, or destroy an object,
    // so there is nothing to look at after each (and the window stays as it
    // is). The time is kept as the double it converts to exactly.
    const double at = t;
    const std::uint32_t count = windowEnd_ - firstLive_;
    std::uint32_t k = 0;
    for (; k < count; ++k) {
        const double local = MinusOffset(at, windowStarts_[k]);
        TweenSlot& child = *windowSlots_[k];
        if (!(local >= child.position && local >= child.steadyFrom && local < child.steadyTo && !child.hasOnUpdate))
            [[unlikely]] {
            // The careful step goes on from this child.
            StepWindow(static_cast<float>(at), firstLive_ + k, k);
            return;
        }
        SteadyStep(child, local);
    }
    time_ = static_cast<float>(at);
}

void SequenceCore::StepWindow(float t, std::uint32_t i, std::uint32_t k) {
    const std::uint32_t gen = Generation();
    const double at = t;
    WalkScope walk(*this);
    // While the window holds, the children stay where they are and
    // linksAliveAt_ is the destruction count the step began with.
    for (const std::uint32_t end = windowEnd_; i < end; ++i, ++k) {
        const double local = MinusOffset(at, windowStarts_[k]);
        TweenCore& child = *windowTweens_[k];
        TweenSlot& hot = child.Hot();
        if (!(local >= hot.position && local >= hot.steadyFrom && local < hot.steadyTo)) [[unlikely]] {
            // It leaves its steady range: the full walk from it on.
            if (WalkReached(t, true, gen, linksAliveAt_, i)) FindWindow(t);
            return;
        }
        SteadyStep(hot, local);
        // The sequence was killed (its death moves its generation), rewound or moved.
        if (Generation() != gen) return;
        if (!(t < windowTo_) || Object::DestructionCount() != linksAliveAt_) [[unlikely]] {
            // The children or their marks changed, or an object was
            // destroyed: the full walk goes on after it.
            if (WalkOnAfter(t, true, gen, linksAliveAt_, i, child)) FindWindow(t);
            return;
        }
    }
    time_ = t;
}

TweenCore::SteadyStepFn SequenceCore::ChooseSteadyStep(int) { return SteadyStepThrough<ApplyDirectly>(); }

void SequenceCore::ApplyFull(float t, int loop, bool callbacks) {
    const std::uint32_t gen = Generation();
    ForgetWindow();
    if (loop != lastLoop_ && GetLoopType() != LoopType::Yoyo) {
        // A new loop of a restarting sequence plays its children again.
        RewindState();
    }
    lastLoop_ = loop;
    // A walk that a child's callback or setter starts inside another one
    // finds children past this position (the outer walk moved them, and
    // time_ is not yet set): it looks at every child.
    WalkScope walk(*this);
    if (!(t >= time_)) {  // backwards (or not a number)
        StepBackward(t);
        time_ = t;
        return;
    }
    // Every child in order, as far as the timeline reaches; the done
    // children and those not reached are skipped while no object was
    // destroyed since all links were last found alive (see the header).
    const std::uint64_t destroyed = Object::DestructionCount();
    const bool ended = !walk.nested && destroyed == linksAliveAt_
                           ? WalkReached(t, callbacks, gen, destroyed, firstLive_)
                           : WalkAll(t, callbacks, gen, destroyed, 0);
    if (ended && !walk.nested) FindWindow(t);
}

bool SequenceCore::WalkReached(float t, bool callbacks, std::uint32_t gen, std::uint64_t destroyed, std::size_t i) {
    for (; i < children_.size(); ++i) {
        const Child& c = children_[i];
        const double local = static_cast<double>(t) - c.start;
        if (local < 0) {
            if (sorted_) break;  // neither this child nor any later one is reached
            continue;
        }
        if (c.done) continue;
        // No object was destroyed since every link was found alive.
        Tween& child = *c.tween;
        if (!child.Hot().active) {
            SetDone(i, child, true);
            continue;
        }
        child.GotoNested(local, callbacks);
        if (!Hot().active || Generation() != gen) return false;  // the sequence was killed, rewound or moved
        if (child.completed_ && child.Position() >= child.EndPosition()) SetDone(i, child, true);
        // A callback or setter that destroyed an object: every child after is looked at.
        if (Object::DestructionCount() != destroyed) return WalkAll(t, callbacks, gen, destroyed, i + 1);
    }
    linksAliveAt_ = destroyed;
    time_ = t;
    return true;
}

bool SequenceCore::WalkOnAfter(float t, bool callbacks, std::uint32_t gen, std::uint64_t destroyed, std::size_t i,
                               TweenCore& child) {
    if (child.completed_ && child.Position() >= child.EndPosition()) SetDone(i, child, true);
    // A callback or setter that destroyed an object: every child after is looked at.
    if (Object::DestructionCount() != destroyed) return WalkAll(t, callbacks, gen, destroyed, i + 1);
    return WalkReached(t, callbacks, gen, destroyed, i + 1);
}

bool SequenceCore::WalkAll(float t, bool callbacks, std::uint32_t gen, std::uint64_t destroyed, std::size_t i) {
    for (; i < children_.size(); ++i) {
        const double local = static_cast<double>(t) - children_[i].start;
        Tween& child = *children_[i].tween;
        if (!child.Hot().active) {
            SetDone(i, child, true);
            continue;
        }
        if (!child.LinkAlive()) {
            child.Die(false);
            SetDone(i, child, true);
            continue;
        }
        if (local < 0) continue;
        child.GotoNested(local, callbacks);
        if (!Hot().active || Generation() != gen) return false;  // the sequence was killed, rewound or moved
        const bool done = child.completed_ && child.Position() >= child.EndPosition();
        if (done != children_[i].done) SetDone(i, child, done);
    }
    linksAliveAt_ = Object::DestructionCount() == destroyed ? destroyed : kLinksNotLookedAt;
    time_ = t;
    return true;
}

void SequenceCore::FindWindow(float t) {
    // After a walk to the end at t with no object destroyed: the children
    // from firstLive_ on that t reaches and that are not done, then the done
    // ones it reaches; the first child not reached (if any) ends the window.
    if (!sorted_ || linksAliveAt_ != Object::DestructionCount()) return;
    auto reached = [t](const Child& c) { return !(static_cast<double>(t) - c.start < 0); };
    const std::size_t n = children_.size();
    std::size_t i = firstLive_;
    while (i < n && !children_[i].done && reached(children_[i])) ++i;
    const std::size_t end = i;
    while (i < n && children_[i].done && reached(children_[i])) ++i;
    if (i < n && reached(children_[i])) return;   // a live child after a done one
    if (end - firstLive_ > kWindowSlots) return;  // too wide to keep
    // Off the running set's array, the sequence keeps no window of children
    // whose slots the array may move (see the header).
    if (OnItsOwnSlot())
        for (std::size_t k = firstLive_; k < end; ++k)
            if (!children_[k].tween->OnItsOwnSlot()) return;
    const auto count = static_cast<std::uint32_t>(end - firstLive_);
    windowAppliesOnlyState_ = true;
    for (std::uint32_t k = 0; k < count; ++k) {
        windowTweens_[k] = children_[firstLive_ + k].tween.get();
        windowSlots_[k] = &windowTweens_[k]->Hot();
        windowStarts_[k] = children_[firstLive_ + k].start;
        windowAppliesOnlyState_ = windowAppliesOnlyState_ && windowTweens_[k]->appliesOnlyState_;
    }
    // The step that ends the window reads the children's list first.
    SetSteadyChildren(windowSlots_, count, children_.data());
    windowEnd_ = static_cast<std::uint32_t>(end);
    windowTo_ = i < n ? children_[i].start : std::numeric_limits<float>::infinity();
}

void SequenceCore::StepBackward(float t) {
    for (std::size_t i = children_.size(); i-- > 0;) {
        Child& c = children_[i];
        Tween& child = *c.tween;
        if (!child.Hot().active || !child.LinkAlive()) continue;
        double local = static_cast<double>(t) - c.start;
        if (local < 0) {
            if (child.Position() > 0 || child.IsStarted()) child.RewindNested();
        } else {
            child.GotoNested(local, false);
        }
    }
    ForgetDone();
}

void SequenceCore::RewindState() {
    WalkScope walk(*this);
    for (std::size_t i = children_.size(); i-- > 0;) {
        Tween& child = *children_[i].tween;
        if (child.Hot().active && child.LinkAlive() && (child.Position() > 0 || child.IsStarted()))
            child.RewindNested();
    }
    ForgetDone();
    time_ = 0;
    lastLoop_ = 0;
}

void SequenceCore::SetDone(std::size_t index, const TweenCore& child, bool done) {
    ForgetWindow();
    // A callback may have placed children before it (Prepend) meanwhile.
    if (children_[index].tween.get() != &child) return;
    children_[index].done = done;
    if (!done) {
        firstLive_ = std::min(firstLive_, static_cast<std::uint32_t>(index));
        return;
    }
    while (firstLive_ < children_.size() && children_[firstLive_].done) ++firstLive_;
}

void SequenceCore::ForgetDone() {
    ForgetWindow();
    for (Child& c : children_) c.done = false;
    firstLive_ = 0;
}

void SequenceCore::OnDeath(bool runOnKill) {
    ForgetWindow();
    // A child whose link or target is gone dies silently, as it would in a
    // step. By index: a child's OnKill may place more children (they die
    // too), which may move the vector.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Tween& child = *children_[i].tween;
        child.Die(runOnKill && child.LinkAlive());
    }
}

}  // namespace Engine
