#include "platform/tween/tween.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <limits>
#include <new>
#include <vector>

#include "platform/log/log.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/detail/block_pool.hpp"
#include "platform/tween/detail/huge_page_memory.hpp"
#include "platform/tween/detail/sequence_core.hpp"

namespace Engine {
namespace TweenDetail {
namespace {

// Float deltas summed over many frames land a hair short of round numbers
// (50 frames of 0.02f are 0.99999998 s); this much counts as arrived.
constexpr double kTimeEpsilon = 1e-6;

// How many slots ahead the update asks for the slots themselves (the
// hardware's own look ahead falls behind a walk this quick), then for what
// a steady step reads outside them: the lines of the tween its slot names,
// and, once the tween has come, what it reads elsewhere (a sequence's
// children, a custom ease's keys), found through it. What a setter sets is
// not asked for: a setter touches a line or two of its target, whose other
// lines the walk would fetch for nothing, and a large set's walk is bound
// by the lines it fetches.
constexpr std::size_t kPrefetchSlotsAhead = 64;
constexpr std::size_t kPrefetchAhead = 40;
constexpr std::size_t kPrefetchChildrenAhead = 20;
// How many slots ahead it asks for what the full step of a sequence's
// child that leaves its steady range reads, found through the child's slot
// (asked for before).
constexpr std::size_t kPrefetchChildFullStepsAhead = 10;
// What a steady step reads of a sequence's child: its slot (behind the
// sequence's in the array, or its own).
constexpr int kPrefetchChildLines = 2;
// What a full step reads of a tween outside its slot: the first lines, and
// from its steady block on (see UpdateWalk::Walk).
constexpr int kPrefetchFullStepLines = 2;
constexpr int kPrefetchFullStepKindLines = 3;
// Of the records the step past a steady window reads first (a sequence's
// children list: two lines hold five children).
constexpr int kPrefetchRecordLines = 2;

// The slot's copy of an ease: a value past the last ease, which every
// evaluation takes as linear, stays one past it.
std::uint8_t SlotEase(Ease ease) {
    const auto value = static_cast<unsigned>(ease);
    return static_cast<std::uint8_t>(value <= static_cast<unsigned>(Ease::Custom) ? value : 0xFFu);
}

void PrefetchLines(const void* at, int lines) {
    const char* p = static_cast<const char*>(at);
    for (int i = 0; i < lines; ++i) __builtin_prefetch(p + 64 * i);
}

// The next step of the tween on `slot` leaves its steady range (with the
// same deltas as this frame's, for a tween that is stepped by them; a guess
// for a sequence's child, whose sequence's timeline moves by them at a
// linear ease).
bool LeavesSteadyRange(const TweenSlot& slot, double step) {
    const double next = slot.position + step;
    return !(next >= slot.steadyFrom && next < slot.steadyTo);
}

}  // namespace

// The running tweens, in creation order (the update walks them in order):
// the top-level tweens' slots in one array beside the handles that keep
// them alive (same index), each sequence's slot followed by those of its
// children (in its order, each child sequence's followed by its own: the
// walk passes them by, and the sequence's step finds them right behind its
// own), and the tweens made since the array last took new ones in, on
// their own slots. The array takes them in when an update starts, and
// lays itself out again when it ends, only when a tween died or joined a
// sequence since the last time; a slot never moves while a tween may be
// stepping (see tween_slot.hpp).
struct RunningTweens {
    // On huge pages once it is large (a walk reads it through every frame).
    using SlotArray = std::vector<TweenSlot, HugePageAllocator<TweenSlot>>;
    SlotArray slots;  // each on its own two cache lines
    std::vector<TweenPtr> owners;
    std::vector<TweenPtr> pending;
    // Empty vectors that keep their memory between updates: the handles
    // that TakeInPending and Compact let go of pass through them, and the
    // array that Compact lays out anew is the last one's, so that a frame
    // that makes and ends tweens allocates no list (see Spare).
    SlotArray spareSlots;
    std::vector<TweenPtr> sparePending;
    std::vector<TweenPtr> spareDropped;
    int hookId = 0;

    // The two pending lists take turns: each is made for the tweens a busy
    // frame starts (a wave's delayed calls, a crowd's hits), so that a new
    // peak of them grows neither in the middle of a fight.
    static constexpr std::size_t kPendingPerFrame = 128;
    RunningTweens() {
        pending.reserve(kPendingPerFrame);
        sparePending.reserve(kPendingPerFrame);
    }
    // Updates and control calls under way (the ones that step tweens): the
    // slots stay where they are meanwhile.
    int busy = 0;
    bool updating = false;
    // A tween of the array died or went into a sequence since it was last
    // compacted.
    bool stale = false;
    // Moves with every change of the array or the pending list that a walk
    // must see (a reset), so that it stops there.
    std::uint64_t changes = 0;

    // Counts a call that steps tweens (BusyScope).
    struct BusyScope {
        explicit BusyScope(RunningTweens& r) : running(r) { ++r.busy; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;
        ~BusyScope() { --running.busy; }
        RunningTweens& running;
    };

    // Moves the pending tweens that still run at the top level into the
    // array, at its end, each with its children on their own slots.
    void TakeInPending();
    // Lays the array out again: the active top-level tweens in order, each
    // with its children; the others (dead, or in a sequence not in the
    // array) get their own slots back.
    void Compact();
    // Every running tween, in order: the array's, then the pending ones,
    // into `all` (cleared first).
    void Snapshot(std::vector<TweenPtr>& all) const;
    // Puts the slot of `tween` (wherever it is) at the end of `into`, its
    // handle at the end of `handles`, then, for a sequence, those of its
    // active children, each followed by its own; with onlyOwnSlots, only
    // of the children on their own slots (the others stay in the array).
    // The tweens still point at their old slots.
    static void Lay(const TweenPtr& tween, SlotArray& into, std::vector<TweenPtr>& handles, bool onlyOwnSlots);
    // The slots from `from` on moved into the array: their tweens point at
    // them again, and the sequences among them forget their steady windows
    // (whose children's slots may have moved with them).
    void Moved(std::size_t from);
    // Lets go of the handles in `handles` (a tween's end may run code, which
    // may make tweens or end them: the list is a local one then, never a
    // member in use), then keeps its memory in `spare` for the next time,
    // unless the code run meanwhile left one there.
    static void Release(std::vector<TweenPtr>& handles, std::vector<TweenPtr>& spare) {
        handles.clear();
        if (spare.capacity() == 0) spare = std::move(handles);
    }
    // The slot of the array that `owner` points at again, after the array moved.
    static void PointAt(TweenSlot& slot) { slot.owner->hot_ = &slot; }
    // The tween leaves the array: its slot goes back inside it.
    static void GoHome(TweenCore& tween) {
        tween.own_ = *tween.hot_;
        tween.hot_ = &tween.own_;
    }
    // A sequence whose slot or whose children's slots moved forgets its
    // steady window, which points at them.
    static void ForgetWindow(TweenCore& tween) {
        if (SequenceCore* sequence = tween.AsSequence()) sequence->ForgetWindow();
    }
};

namespace {

RunningTweens& TweenRegistry() {
    static RunningTweens s;
    return s;
}

// The lists that the snapshots of ForEachMatching are taken into, one per
// call in progress (a control call's callbacks may make another), kept for
// their capacity.
struct SnapshotLists {
    std::deque<std::vector<TweenPtr>> lists;  // a list stays where it is while deeper ones are added
    std::size_t depth = 0;
};

SnapshotLists& Snapshots() {
    static SnapshotLists s;
    return s;
}

// Top-level tweens, as a snapshot (control calls may change the list).
template <class Pred, class Act>
int ForEachMatching(Pred pred, Act act) {
    SnapshotLists& lists = Snapshots();
    if (lists.depth == lists.lists.size()) lists.lists.emplace_back();
    struct Taken {
        SnapshotLists& lists;
        std::vector<TweenPtr>& snapshot;
        ~Taken() {
            snapshot.clear();
            --lists.depth;
        }
    } taken{lists, lists.lists[lists.depth++]};
    TweenRegistry().Snapshot(taken.snapshot);
    int n = 0;
    for (std::size_t i = 0; i < taken.snapshot.size(); ++i) {
        Tween& t = *taken.snapshot[i];
        if (t.IsActive() && !t.IsNested() && pred(t)) {
            act(t);
            ++n;
        }
    }
    return n;
}

}  // namespace

void RunningTweens::Lay(const TweenPtr& tween, SlotArray& into, std::vector<TweenPtr>& handles, bool onlyOwnSlots) {
    into.push_back(*tween->hot_);
    handles.push_back(tween);
    SequenceCore* sequence = tween->AsSequence();
    if (sequence == nullptr) return;
    for (const SequenceCore::Child& child : sequence->children_) {
        // A child whose slot lies in the array stays there (the array may
        // have moved under its handle): Compact lays it out later.
        if (onlyOwnSlots && !child.tween->OnItsOwnSlot()) continue;
        if (child.tween->hot_->active) Lay(child.tween, into, handles, onlyOwnSlots);
    }
}

void RunningTweens::Moved(std::size_t from) {
    for (std::size_t i = from; i < slots.size(); ++i) PointAt(slots[i]);
    for (std::size_t i = from; i < slots.size(); ++i) ForgetWindow(*slots[i].owner);
}

void RunningTweens::TakeInPending() {
    if (pending.empty()) return;
    const TweenSlot* before = slots.data();
    const std::size_t had = slots.size();
    for (const TweenPtr& tween : pending) {
        // Dead ones and those in a sequence are dropped here, as the
        // compaction would drop them.
        if (!tween->hot_->active || tween->IsNested()) continue;
        Lay(tween, slots, owners, true);
    }
    std::vector<TweenPtr> dropped = std::move(pending);
    pending = std::move(sparePending);
    pending.clear();
    // When the array grew elsewhere, every slot moved.
    Moved(slots.data() != before ? 0 : had);
    ++changes;
    // The pending handles go last (a tween's end may run code).
    Release(dropped, sparePending);
}

void RunningTweens::Compact() {
    stale = false;
    SlotArray laid = std::move(spareSlots);
    laid.clear();
    // As large as the array: once it stops growing, neither allocates.
    laid.reserve(slots.capacity());
    std::vector<TweenPtr> laidOwners = std::move(spareDropped);
    laidOwners.clear();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const TweenPtr& tween = owners[i];
        if (tween->IsActive() && !tween->IsNested()) Lay(tween, laid, laidOwners, false);
    }
    // The tweens laid out point at their new slots; the others of the
    // array go home. Every sequence of either forgets its window.
    for (TweenSlot& slot : laid) PointAt(slot);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        TweenCore& tween = *owners[i];
        if (tween.hot_ == &slots[i]) GoHome(tween);
    }
    for (const TweenPtr& tween : owners) ForgetWindow(*tween);
    for (TweenSlot& slot : laid) ForgetWindow(*slot.owner);
    slots.swap(laid);
    owners.swap(laidOwners);
    laid.clear();
    spareSlots = std::move(laid);
    ++changes;
    // The old handles go last (a tween's end may run code).
    Release(laidOwners, spareDropped);
}

void RunningTweens::Snapshot(std::vector<TweenPtr>& all) const {
    all.clear();
    all.insert(all.end(), owners.begin(), owners.end());
    all.insert(all.end(), pending.begin(), pending.end());
}

}  // namespace TweenDetail

using TweenDetail::ForEachMatching;
using TweenDetail::FrameDeltas;
using TweenDetail::RunningTweens;
using TweenDetail::SlotEase;
using TweenDetail::TweenCore;
using TweenDetail::TweenRegistry;
using TweenDetail::TweenSlot;

// ---------------------------------------------------------------- settings

TweenCore::TweenCore(float duration) : duration_(duration < 0 ? 0 : duration), hot_(&own_) { own_.owner = this; }
Tween::Tween(float duration) : TweenCore(duration) {}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds < 0 ? 0 : seconds;
    ForgetSteadyRange();
    return *this;
}
Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    ease_ = ease;
    hot_->ease = SlotEase(ease);
    hot_->overshoot = overshoot;
    hot_->period = period;
    if (ease != Ease::Custom && extras_) {
        extras_->hasCurve = false;
        extras_->curveKeys.clear();
    }
    SteadyEaseChanged();
    return *this;
}
Tween& Tween::SetEase(const AnimationCurve& curve) {
    ease_ = Ease::Custom;
    hot_->ease = SlotEase(Ease::Custom);
    // The tween's own copy, in time order, so that a frame need not check.
    Extras& extras = TheExtras();
    extras.curveKeys.assign(curve.keys.begin(), curve.keys.end());
    extras.hasCurve = true;
    AnimationCurve::SortKeys(extras.curveKeys.data(), extras.curveKeys.size());
    SteadyEaseChanged();
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    ForgetSteadyRange();
    return *this;
}
Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    hot_->ignoreTimeScale = ignoreTimeScale;
    return *this;
}
Tween& Tween::SetTimeScale(float scale) {
    hot_->timeScale = scale < 0 ? 0 : scale;
    return *this;
}
Tween& Tween::SetId(TweenId id) {
    if (id.IsSet() || extras_) TheExtras().id = std::move(id);
    return *this;
}
Tween& Tween::SetTarget(const void* target) {
    if (target != nullptr || extras_) TheExtras().target = target;
    return *this;
}
Tween& Tween::SetLink(GameObject* owner) {
    if (owner != nullptr || extras_) TheExtras().link = Ref<GameObject>(owner);
    hasLink_ = owner != nullptr;
    ForgetLinksAlive();
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}
Tween& Tween::SetSpeedBased(bool speedBased) {
    if (speedBased == SpeedBased()) return *this;
    if (!speedBased) {
        extras_->speedBased = false;
        SetDurationInternal(extras_->speed);
        return *this;
    }
    if (ValueDistance() < 0) {
        Log::Error("Only a value tween can be speed-based: the tween keeps its duration");
        return *this;
    }
    Extras& extras = TheExtras();
    extras.speedBased = true;
    extras.speed = duration_;
    if (!(duration_ > 0)) Log::Error("A speed-based tween needs a speed above 0: it completes at once");
    if (startupDone_) ApplySpeedLength();
    return *this;
}
bool Tween::IsSpeedBased() const { return SpeedBased(); }

void TweenCore::ApplySpeedLength() {
    if (!SpeedBased() || parent_ != nullptr) return;
    const float speed = extras_->speed;
    const float length = speed > 0 ? ValueDistance() / speed : 0.0f;
    SetDurationInternal(std::isfinite(length) ? length : 0.0f);
}
Tween& Tween::OnStart(Callback c) {
    SetCallback(&Extras::onStart, std::move(c));
    return *this;
}
Tween& Tween::OnUpdate(Callback c) {
    SetCallback(&Extras::onUpdate, std::move(c));
    return *this;
}
Tween& Tween::OnStepComplete(Callback c) {
    SetCallback(&Extras::onStepComplete, std::move(c));
    return *this;
}
Tween& Tween::OnComplete(Callback c) {
    SetCallback(&Extras::onComplete, std::move(c));
    return *this;
}
Tween& Tween::OnKill(Callback c) {
    SetCallback(&Extras::onKill, std::move(c));
    return *this;
}
Tween& Tween::AppendOnComplete(Callback c) {
    if (!c) return *this;
    Callback& onComplete = TheExtras().onComplete;
    hasStepCallbacks_ = true;
    if (!onComplete) {
        onComplete = std::move(c);
    } else {
        onComplete = [first = std::move(onComplete), second = std::move(c)] {
            first();
            second();
        };
    }
    return *this;
}

void TweenCore::SetCallback(CallbackSlot slot, Callback callback) {
    if (!callback && !extras_) return;
    Extras& extras = TheExtras();
    extras.*slot = std::move(callback);
    hot_->hasOnUpdate = static_cast<bool>(extras.onUpdate);
    if (slot != &Extras::onKill && extras.*slot) hasStepCallbacks_ = true;
}

void* TweenCore::Extras::operator new(std::size_t size) {
    using Pool = BlockPool<sizeof(Extras), alignof(Extras)>;
    return size == sizeof(Extras) ? Pool::Take() : ::operator new(size);
}

void TweenCore::Extras::operator delete(void* memory) noexcept {
    BlockPool<sizeof(Extras), alignof(Extras)>::Give(memory);
}

TweenCore::Extras& TweenCore::TheExtras() {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
}

const TweenId& Tween::Id() const {
    static const TweenId none;
    return extras_ ? extras_->id : none;
}

const void* Tween::Target() const { return extras_ ? extras_->target : nullptr; }

std::optional<AnimationCurve> Tween::EaseCurve() const {
    if (!extras_ || !extras_->hasCurve) return std::nullopt;
    return AnimationCurve(std::vector<Keyframe>(extras_->curveKeys.begin(), extras_->curveKeys.end()));
}

float Tween::TimeScale() const { return hot_->timeScale; }

void TweenDetail::TweenAccess::SetGuard(TweenCore& tween, Object* target) {
    if (target != nullptr || tween.extras_) tween.TheExtras().guard = Ref<Object>(target);
    tween.hasGuard_ = target != nullptr;
    tween.ForgetLinksAlive();
}

// ---------------------------------------------------------------- state

bool TweenCore::LinkAliveSlow() const {
    if (!hasLink_ && !hasGuard_) {
        hot_->aliveUntil = TweenSlot::kAlwaysAlive;
        return true;
    }
    // A link or a guard is set only with the extras.
    if ((hasLink_ && extras_->link.Get() == nullptr) || (hasGuard_ && extras_->guard.Get() == nullptr)) return false;
    hot_->aliveUntil = Object::DestructionCount() + 1;
    return true;
}

bool Tween::IsActive() const { return hot_->active && LinkAlive(); }

bool Tween::IsPlaying() const { return IsActive() && playing_ && !completed_; }

float Tween::Elapsed() const {
    double e = hot_->position - delay_;
    return e > 0 ? static_cast<float>(e) : 0.0f;
}

float TweenCore::TimelineLength() const {
    int loops = loops_ < 0 ? 1 : loops_;
    return delay_ + duration_ * static_cast<float>(loops);
}

// ---------------------------------------------------------------- control

void Tween::Play() {
    if (IsActive() && !IsNested()) playing_ = true;
}
void Tween::Pause() {
    if (!IsActive() || IsNested()) return;
    playing_ = false;
    ForgetSteadyRange();
}

void Tween::Restart(bool includeDelay) { RewindToStart(includeDelay, true); }

void Tween::Rewind(bool includeDelay) { RewindToStart(includeDelay, false); }

void Tween::RewindToStart(bool includeDelay, bool play) {
    if (!hot_->active || IsNested()) return;
    if (!LinkAlive()) {
        Die(false);
        return;
    }
    auto self = shared_from_this();
    RunningTweens::BusyScope busy(TweenRegistry());
    RewindNested();
    if (startupDone_) ApplySpeedLength();
    hot_->position = includeDelay ? 0.0 : delay_;
    playing_ = play;
}

void Tween::Complete(bool withCallbacks) {
    if (!hot_->active || IsNested() || completed_ || Endless()) return;
    if (!LinkAlive()) {
        Die(false);
        return;
    }
    auto self = shared_from_this();
    RunningTweens::BusyScope busy(TweenRegistry());
    Goto(std::numeric_limits<double>::infinity(), withCallbacks);
}

void Tween::Kill(bool complete) {
    if (!hot_->active || IsNested()) return;
    if (!LinkAlive()) {
        Die(false);
        return;
    }
    auto self = shared_from_this();
    RunningTweens::BusyScope busy(TweenRegistry());
    if (complete) Complete(true);
    Die(true);
}

// ---------------------------------------------------------------- the timeline

void TweenCore::SetParent(SequenceCore* parent) {
    parent_ = parent;
    hot_->nested = parent != nullptr;
    if (parent != nullptr) TweenRegistry().stale = true;  // it leaves the running array
}

void TweenCore::RewindNested() {
    // A step of this tween under way (the rewind came from one of its own
    // callbacks) ends there: the rewind wins.
    ++hot_->generation;
    ForgetSteadyRange();
    hot_->position = 0;
    completedLoops_ = 0;
    completed_ = false;
    started_ = false;
    RewindState();
}

void TweenCore::RewindState() {
    if (startupDone_) ApplyLoop(0, 0.0f, false);
}

void TweenCore::Invoke(CallbackSlot slot) {
    if (!hasStepCallbacks_ || !extras_ || !(extras_.get()->*slot)) return;
    ++callbackDepth_;
    (extras_.get()->*slot)();
    --callbackDepth_;
    if (callbackDepth_ == 0 && clearPending_) ClearCallbacks();
}

void TweenCore::ClearCallbacks() {
    clearPending_ = false;
    hot_->hasOnUpdate = false;
    hasStepCallbacks_ = false;
    if (!extras_) return;
    extras_->onStart = nullptr;
    extras_->onUpdate = nullptr;
    extras_->onStepComplete = nullptr;
    extras_->onComplete = nullptr;
    extras_->onKill = nullptr;
}

void TweenCore::GotoFull(double target, bool callbacks) {
    // Found again below when the step lands inside a loop.
    ForgetSteadyRange();
    const std::uint32_t gen = ++hot_->generation;
    // After a callback: the step ends when the tween died, was moved, or
    // its link or guard went with an object the callback destroyed (it then
    // dies silently, and nothing more is applied to that object).
    auto stale = [&] {
        if (!hot_->active || hot_->generation != gen) return true;
        if (LinkAlive()) return false;
        Die(false);
        return true;
    };
    bool endless = Endless();
    const int loops = loops_ < 0 ? 1 : loops_;
    double end = EndPosition();
    // A speed-based tween's end is known only once it starts (below).
    const double requested = target;
    if (target > end) target = end;
    if (target < 0) target = 0;
    const bool forward = target >= hot_->position;
    hot_->position = target;
    if (forward && completed_) return;

    if (hot_->position + kTimeEpsilon < delay_) {
        if (!forward && startupDone_) ApplyLoop(0, 0.0f, callbacks);
        completed_ = false;
        return;
    }
    if (!started_) {
        started_ = true;
        if (!startupDone_) {
            startupDone_ = true;
            Startup();
            if (SpeedBased()) {
                // The length follows from the values just read.
                ApplySpeedLength();
                endless = Endless();
                end = EndPosition();
                hot_->position = target = std::min(std::max(requested, 0.0), end);
            }
        }
        if (callbacks) {
            Invoke(&Extras::onStart);
            if (stale()) return;
        }
    }

    const double local = std::max(0.0, hot_->position - delay_);
    const bool reachedEnd = !endless && hot_->position + kTimeEpsilon >= end;
    int newCompleted = 0;
    float fraction = 0;
    if (reachedEnd) {
        newCompleted = loops;
    } else if (duration_ > 0) {
        newCompleted = static_cast<int>(std::floor((local + kTimeEpsilon) / duration_));
        if (!endless && newCompleted > loops) newCompleted = loops;
        fraction = static_cast<float>((local - static_cast<double>(newCompleted) * duration_) / duration_);
        fraction = std::clamp(fraction, 0.0f, 1.0f);  // rounding, at the ends of a loop
    }

    if (forward) {
        while (completedLoops_ < newCompleted) {
            ApplyLoop(completedLoops_, 1.0f, callbacks);
            if (stale()) return;
            ++completedLoops_;
            if (callbacks) {
                if (reachedEnd && completedLoops_ == newCompleted) {
                    Invoke(&Extras::onUpdate);
                    if (stale()) return;
                }
                Invoke(&Extras::onStepComplete);
                if (stale()) return;
            }
        }
    } else {
        completedLoops_ = newCompleted;
    }

    if (!reachedEnd) {
        completed_ = false;
        // Not while paused (a callback of this step may have paused it).
        if (duration_ > 0 && playing_) FindSteadyRange(newCompleted, end);
        ApplyLoop(newCompleted, fraction, callbacks);
        if (stale()) return;
        if (callbacks) Invoke(&Extras::onUpdate);
        return;
    }
    if (!forward) {
        ApplyLoop(loops - 1, 1.0f, callbacks);
        completed_ = true;
        return;
    }
    completed_ = true;
    if (callbacks) {
        Invoke(&Extras::onComplete);
        if (stale()) return;
    }
    if (autoKill_ && parent_ == nullptr) Die(true);  // a nested tween is its sequence's to kill
}

void TweenCore::FindSteadyRange(int loop, double end) {
    // The positions at which Goto finds the tween past its delay, in loop
    // `loop` (floor((local + epsilon) / duration) == loop) and short of its
    // end, drawn in by far more than the rounding of those sums and of the
    // division, so that a step inside them takes the same turns.
    const double d = duration_;
    const double delay = delay_;
    const double from = std::max(delay, delay + loop * d) - kTimeEpsilon;
    const double to = std::min(delay + (loop + 1) * d, end) - kTimeEpsilon;
    const double margin = 1e-9 * (1.0 + std::fabs(to));
    hot_->steadyFrom = from + margin;
    hot_->steadyTo = to - margin;
    hot_->steadyLoop = loop;
    hot_->steadyMirrored = Mirrored(loop);
    hot_->steadyDelay = delay_;
    hot_->steadyLoopStart = static_cast<double>(loop) * d;
    hot_->steadyDuration = duration_;
    // The curve's keys stay as they were found with the ease.
    hot_->steadyStep = ChooseSteadyStep(loop);
}

void TweenCore::SteadyEaseChanged() {
    // The range stays (as a change of ease leaves the step's turns as they
    // are); its step is chosen again. Null until a range was first found
    // (and so while constructing, when no override may be called).
    if (hot_->steadyStep != nullptr) hot_->steadyStep = ChooseSteadyStep(hot_->steadyLoop);
    FindSteadyKeys();
}

void TweenCore::FindSteadyKeys() {
    const bool curve = SteadyEaseNow() == SteadyEase::Curve;
    steadyKeys_ = curve ? extras_->curveKeys.data() : nullptr;
    steadyKeyCount_ = curve ? static_cast<std::uint32_t>(extras_->curveKeys.size()) : 0;
    FindSteadyElsewhere();
}

void TweenCore::SetStepReads(const void* from, const void* to) {
    // A tween object lies on whole lines (its slot does), so its lines
    // count from its start.
    const char* const base = reinterpret_cast<const char*>(this);
    const std::ptrdiff_t first = (static_cast<const char*>(from) - base) / 64;
    const std::ptrdiff_t end = (static_cast<const char*>(to) - base + 63) / 64;
    const bool none = from == to;
    stepReadsFrom_ = none ? 0 : static_cast<std::uint8_t>(std::clamp<std::ptrdiff_t>(first, 0, 255));
    stepReadLines_ =
        none ? 0 : static_cast<std::uint8_t>(std::clamp<std::ptrdiff_t>(end - first, 1, 255 - stepReadsFrom_));
    FindSteadyElsewhere();
}

void TweenCore::FindSteadyElsewhere() {
    unsigned from = stepReadsFrom_;
    unsigned end = stepReadsFrom_ + stepReadLines_;
    // The walk reads the steady block of every tween it asks lines of, so
    // they always hold the block's line.
    if (steadyChildCount_ != 0 || steadyRecords_ != nullptr || steadyKeyCount_ != 0 || stepReadLines_ != 0) {
        const auto block = static_cast<unsigned>(
            (reinterpret_cast<const char*>(&steadyChildren_) - reinterpret_cast<const char*>(this)) / 64);
        if (stepReadLines_ == 0) from = block;
        from = std::min(from, block);
        end = std::max(end, block + 1);
    }
    hot_->steadyReadsFrom = static_cast<std::uint8_t>(end > from ? from : 0);
    hot_->steadyReadLines = static_cast<std::uint8_t>(end > from ? end - from : 0);
}

TweenCore::SteadyEase TweenCore::SteadyEaseNow() const {
    // As ApplyEased evaluates the ease.
    switch (ease_) {
        case Ease::Linear:
            return SteadyEase::Linear;
        case Ease::Custom:
            if (!extras_ || !extras_->hasCurve) return SteadyEase::Linear;
            // The common smooth step is evaluated inline, without its keys.
            return AnimationCurve::IsUnitEaseInOutKeys(extras_->curveKeys.data(), extras_->curveKeys.size())
                       ? SteadyEase::UnitEaseInOutCurve
                       : SteadyEase::Curve;
        case Ease::InQuad:
            return SteadyEase::InQuad;
        case Ease::Unset:
        case Ease::OutQuad:
            return SteadyEase::OutQuad;
        case Ease::InBack:
            return SteadyEase::InBack;
        case Ease::OutBack:
            return SteadyEase::OutBack;
        default:
            return SteadyEase::Formula;
    }
}

TweenCore::SteadyStepFn TweenCore::ChooseSteadyStep(int) {
    // The virtual Apply reads the tween.
    SetStepReadsTween();
    return SteadyStepThrough<ApplyVirtually>();
}

void TweenCore::Die(bool runOnKill) {
    if (!hot_->active) return;
    auto self = weak_from_this().lock();  // null only while constructing
    hot_->active = false;
    TweenRegistry().stale = true;
    playing_ = false;
    ForgetSteadyRange();
    ++hot_->generation;
    Callback onKill;
    if (extras_) {
        onKill = std::move(extras_->onKill);
        extras_->onKill = nullptr;
    }
    if (callbackDepth_ == 0)
        ClearCallbacks();
    else
        clearPending_ = true;
    OnDeath(runOnKill);
    if (runOnKill && onKill) onKill();
}

// ---------------------------------------------------------------- Tweens

void Tweens::Add(TweenPtr tween) {
    if (!tween) return;
    // On its own slot until the next update takes it in.
    TweenRegistry().pending.push_back(std::move(tween));
}

void Tweens::Update(float scaledDelta, float unscaledDelta) {
    RunningTweens& s = TweenRegistry();
    const bool outer = !s.updating;
    // Outside every other call that steps tweens, the array may take the
    // new tweens in before the walk and drop the dead ones after it.
    const bool settled = s.busy == 0;
    RunningTweens::BusyScope busy(s);
    if (outer && settled) s.TakeInPending();
    s.updating = true;
    // No time scale is below 0, so without a negative delta no tween's
    // step is below 0 either.
    const FrameDeltas deltas(scaledDelta, unscaledDelta);
    if (scaledDelta < 0 || unscaledDelta < 0)
        TweenDetail::UpdateWalk::Walk<true>(deltas);
    else
        TweenDetail::UpdateWalk::Walk<false>(deltas);
    if (outer) {
        s.updating = false;
        if (s.stale && settled) s.Compact();
    }
}

void TweenCore::AdvanceOutsideSteadyRange(double target) {
    TweenSlot& hot = *hot_;
    if (!hot.active) return;
    if (!LinkAlive()) {
        Die(false);
        return;
    }
    if (!playing_ || completed_) return;
    Goto(target, true);
}

void TweenCore::AfterSteadyStep(std::uint32_t generation) {
    // The step's call may have killed, moved or restarted the tween.
    if (hot_->active && hot_->generation == generation) Invoke(&Extras::onUpdate);
}

template <bool kClampSteps>
void TweenDetail::UpdateWalk::Walk(const FrameDeltas& deltas) {
    RunningTweens& s = TweenRegistry();
    // What a full step reads of a tween that lies outside its slot: the
    // first lines (the members of the full step, where its slot is), and
    // its steady block and the kind's members after it. A step leaving the
    // steady range reads them, which in a large set lie far from the cache.
    auto prefetchFullStep = [](const TweenCore& tween) {
        PrefetchLines(&tween, kPrefetchFullStepLines);
        PrefetchLines(&tween.steadyChildren_, kPrefetchFullStepKindLines);
    };
    // Tweens made during the update start with the next one: the walk ends
    // where the array and the pending list ended when it began, or sooner
    // when the set is reset meanwhile. The array does not move during the
    // walk (see RunningTweens).
    TweenSlot* const slots = s.slots.data();
    const std::size_t count = s.slots.size();
    const std::size_t pendingCount = s.pending.size();
    const std::uint64_t seen = s.changes;
    auto step = [&](TweenSlot& t) {
        if (t.nested) return;
        double dt = t.StepOf(deltas.byMode);
        if constexpr (kClampSteps) dt = 0 > dt ? 0.0 : dt;
        const double target = t.position + dt;
        // The steady range holds only while the tween is active and
        // playing, and a forward step inside it needs nothing else looked
        // at.
        if (target >= t.steadyFrom && target < t.steadyTo && TweenCore::LinkAlive(t)) [[likely]] {
            TweenCore::SteadyStep(t, target);
            return;
        }
        t.owner->AdvanceOutsideSteadyRange(target);
    };
    for (std::size_t i = 0; i < count; ++i) {
        // The slots come in order; what a step reads outside them (the
        // tween, a sequence's children) is asked for
        // ahead of time.
        if (i + kPrefetchSlotsAhead < count) PrefetchLines(&slots[i + kPrefetchSlotsAhead], 2);
        if (i + kPrefetchAhead < count) {
            const TweenSlot& ahead = slots[i + kPrefetchAhead];
            if (ahead.active && !ahead.nested && LeavesSteadyRange(ahead, ahead.StepOf(deltas.byMode)))
                prefetchFullStep(*ahead.owner);
            if (ahead.steadyReadLines != 0)
                PrefetchLines(reinterpret_cast<const char*>(ahead.owner) + 64 * ahead.steadyReadsFrom,
                              ahead.steadyReadLines);
        }
        if (i + kPrefetchChildrenAhead < count) {
            const TweenSlot& soon = slots[i + kPrefetchChildrenAhead];
            if (soon.steadyReadLines != 0) {
                const TweenCore& tween = *soon.owner;
                for (std::uint32_t k = 0; k < tween.steadyChildCount_; ++k)
                    PrefetchLines(tween.steadyChildren_[k], kPrefetchChildLines);
                if (tween.steadyKeyCount_ != 0) {
                    __builtin_prefetch(tween.steadyKeys_);
                    __builtin_prefetch(tween.steadyKeys_ + (tween.steadyKeyCount_ - 1));
                }
            }
        }
        if (i + kPrefetchChildFullStepsAhead < count) {
            const TweenSlot& next = slots[i + kPrefetchChildFullStepsAhead];
            if (next.steadyReadLines != 0) {
                const TweenCore& tween = *next.owner;
                const double step = next.StepOf(deltas.byMode);
                bool leaves = false;
                for (std::uint32_t k = 0; k < tween.steadyChildCount_; ++k) {
                    const TweenSlot& child = *tween.steadyChildren_[k];
                    if (LeavesSteadyRange(child, step)) {
                        prefetchFullStep(*child.owner);
                        leaves = true;
                    }
                }
                if (leaves && tween.steadyRecords_ != nullptr)
                    PrefetchLines(tween.steadyRecords_, kPrefetchRecordLines);
            }
        }
        step(slots[i]);
        if (s.changes != seen) [[unlikely]]
            return;  // reset
    }
    // The tweens the array could not take in yet (an update inside a
    // control call), on their own slots.
    for (std::size_t i = 0; i < pendingCount && i < s.pending.size(); ++i) {
        step(*s.pending[i]->hot_);
        if (s.changes != seen) return;
    }
}

int Tweens::Kill(const TweenId& id, bool complete) {
    return ForEachMatching([&](Tween& t) { return t.Id() == id; }, [&](Tween& t) { t.Kill(complete); });
}

int Tweens::KillTarget(const void* target, bool complete) {
    if (target == nullptr) return 0;
    return ForEachMatching([&](Tween& t) { return t.Target() == target; }, [&](Tween& t) { t.Kill(complete); });
}

int Tweens::Complete(const TweenId& id, bool withCallbacks) {
    return ForEachMatching([&](Tween& t) { return t.Id() == id && !t.IsComplete(); },
                           [&](Tween& t) { t.Complete(withCallbacks); });
}

int Tweens::CompleteTarget(const void* target, bool withCallbacks) {
    if (target == nullptr) return 0;
    return ForEachMatching([&](Tween& t) { return t.Target() == target && !t.IsComplete(); },
                           [&](Tween& t) { t.Complete(withCallbacks); });
}

int Tweens::Pause(const TweenId& id) {
    return ForEachMatching([&](Tween& t) { return t.Id() == id; }, [](Tween& t) { t.Pause(); });
}

int Tweens::Play(const TweenId& id) {
    return ForEachMatching([&](Tween& t) { return t.Id() == id; }, [](Tween& t) { t.Play(); });
}

bool Tweens::IsTweening(const TweenId& id) {
    const RunningTweens& s = TweenRegistry();
    for (const auto* list : {&s.owners, &s.pending})
        for (auto& t : *list)
            if (!t->IsNested() && t->IsPlaying() && t->Id() == id) return true;
    return false;
}

void Tweens::KillAll(bool complete) {
    ForEachMatching([](Tween&) { return true; }, [&](Tween& t) { t.Kill(complete); });
    RunningTweens& s = TweenRegistry();
    // While tweens may be stepping, the array stays as it is; the update
    // that ends next drops them.
    if (s.busy != 0) return;
    std::erase_if(s.pending, [](const TweenPtr& t) { return !t->IsActive(); });
    s.Compact();
}

int Tweens::ActiveCount() {
    const RunningTweens& s = TweenRegistry();
    int n = 0;
    for (const auto* list : {&s.owners, &s.pending})
        for (auto& t : *list)
            if (!t->IsNested() && t->IsActive()) ++n;
    return n;
}

void Tweens::Install() {
    if (TweenRegistry().hookId != 0) return;
    TweenRegistry().hookId = FrameDriver::AddHook(FrameHook::Update, 0,
                                                  [] { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

void Tweens::Reset() {
    RunningTweens& s = TweenRegistry();
    // Every slot back inside its tween; the array keeps its memory, so that
    // a step under way (a reset from a callback) still finds its slot.
    for (TweenSlot& slot : s.slots) RunningTweens::GoHome(*slot.owner);
    for (TweenPtr& tween : s.owners) RunningTweens::ForgetWindow(*tween);
    std::vector<TweenPtr> running;
    running.swap(s.owners);
    running.insert(running.end(), s.pending.begin(), s.pending.end());
    s.pending.clear();
    s.slots.clear();
    ++s.changes;
    for (auto& t : running) t->Die(false);
    running.clear();
    s.hookId = 0;  // the driver's hooks are dropped by its own reset
    s.updating = false;
    s.stale = false;
}

}  // namespace Engine
