#include "platform/tween/tween.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/time/time.hpp"

namespace Engine {
namespace {

// Float deltas summed over many frames land a hair short of round numbers
// (50 frames of 0.02f are 0.99999998 s); this much counts as arrived.
constexpr double kTimeEpsilon = 1e-6;

// How many tweens ahead the update asks for a tween's memory, and, once
// that has come, for what its steady step reads elsewhere (a sequence's
// children, a custom ease's keys), found through it.
constexpr std::ptrdiff_t kPrefetchAhead = 8;
constexpr std::ptrdiff_t kPrefetchChildrenAhead = 4;
// What a steady step reads of a tween: the lines from its start (a
// sequence's steady window included); of a sequence's child, the lines
// from its steady frame's members (see TweenCore) to its values.
constexpr int kPrefetchLines = 5;
constexpr int kPrefetchChildLines = 3;
// Of the records the step past a steady window reads first (a sequence's
// children list: two lines hold five children).
constexpr int kPrefetchRecordLines = 2;

void PrefetchLines(const void* at, int lines) {
    const char* p = static_cast<const char*>(at);
    for (int i = 0; i < lines; ++i) __builtin_prefetch(p + 64 * i);
}

// The running tweens, in creation order (the update walks them in order);
// dead tweens and tweens that joined a sequence are dropped after an update,
// and only when one died or joined a sequence since the last time.
struct TweenState {
    std::vector<TweenPtr> running;
    int hookId = 0;
    bool updating = false;
    // A tween of `running` died or went into a sequence since the list was
    // last compacted.
    bool stale = false;
    // Moves with every change of `running` (an append, a compaction, a
    // reset), so that the update's walk reads the vector again only then.
    std::uint64_t changes = 0;
};

TweenState& TweenRegistry() {
    static TweenState s;
    return s;
}

// Top-level tweens, as a snapshot (control calls may change the list).
template <class Pred, class Act>
int ForEachMatching(Pred pred, Act act) {
    std::vector<TweenPtr> snapshot = TweenRegistry().running;
    int n = 0;
    for (auto& t : snapshot)
        if (t->IsActive() && !t->IsNested() && pred(*t)) {
            act(*t);
            ++n;
        }
    return n;
}

}  // namespace

using TweenDetail::FrameDeltas;
using TweenDetail::TweenCore;

// ---------------------------------------------------------------- settings

TweenCore::TweenCore(float duration) : duration_(duration < 0 ? 0 : duration) {}
Tween::Tween(float duration) : TweenCore(duration) {}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds < 0 ? 0 : seconds;
    ForgetSteadyRange();
    return *this;
}
Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    ease_ = ease;
    overshoot_ = overshoot;
    period_ = period;
    if (ease != Ease::Custom && extras_) extras_->curve.reset();
    SteadyEaseChanged();
    return *this;
}
Tween& Tween::SetEase(const AnimationCurve& curve) {
    ease_ = Ease::Custom;
    // The tween's own copy, in time order, so that a frame need not check.
    TheExtras().curve = curve;
    extras_->curve->SortKeys();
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
    ignoreTimeScale_ = ignoreTimeScale;
    return *this;
}
Tween& Tween::SetTimeScale(float scale) {
    timeScale_ = scale < 0 ? 0 : scale;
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
    hasOnUpdate_ = static_cast<bool>(extras.onUpdate);
    if (slot != &Extras::onKill && extras.*slot) hasStepCallbacks_ = true;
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

const AnimationCurve* Tween::EaseCurve() const { return extras_ && extras_->curve ? &*extras_->curve : nullptr; }

float Tween::TimeScale() const { return static_cast<float>(timeScale_); }

void TweenDetail::TweenAccess::SetGuard(TweenCore& tween, Object* target) {
    if (target != nullptr || tween.extras_) tween.TheExtras().guard = Ref<Object>(target);
    tween.hasGuard_ = target != nullptr;
    tween.ForgetLinksAlive();
}

// ---------------------------------------------------------------- state

bool TweenCore::LinkAliveSlow() const {
    if (!hasLink_ && !hasGuard_) {
        aliveUntil_ = kAlwaysAlive;
        return true;
    }
    // A link or a guard is set only with the extras.
    if ((hasLink_ && extras_->link.Get() == nullptr) || (hasGuard_ && extras_->guard.Get() == nullptr)) return false;
    aliveUntil_ = Object::DestructionCount() + 1;
    return true;
}

bool Tween::IsActive() const { return active_ && LinkAlive(); }

bool Tween::IsPlaying() const { return IsActive() && playing_ && !completed_; }

float Tween::Elapsed() const {
    double e = position_ - delay_;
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

void Tween::Restart(bool includeDelay) {
    if (!active_ || IsNested()) return;
    if (!LinkAlive()) {
        Die(false);
        return;
    }
    auto self = shared_from_this();
    RewindNested();
    position_ = includeDelay ? 0.0 : delay_;
    playing_ = true;
}

void Tween::Complete(bool withCallbacks) {
    if (!active_ || IsNested() || completed_ || Endless()) return;
    if (!LinkAlive()) {
        Die(false);
        return;
    }
    auto self = shared_from_this();
    Goto(std::numeric_limits<double>::infinity(), withCallbacks);
}

void Tween::Kill(bool complete) {
    if (!active_ || IsNested()) return;
    if (!LinkAlive()) {
        Die(false);
        return;
    }
    auto self = shared_from_this();
    if (complete) Complete(true);
    Die(true);
}

// ---------------------------------------------------------------- the timeline

void TweenCore::SetParent(SequenceCore* parent) {
    parent_ = parent;
    if (parent != nullptr) TweenRegistry().stale = true;  // it leaves the running list
}

void TweenCore::RewindNested() {
    // A step of this tween under way (the rewind came from one of its own
    // callbacks) ends there: the rewind wins.
    ++generation_;
    ForgetSteadyRange();
    position_ = 0;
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
    hasOnUpdate_ = false;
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
    const std::uint32_t gen = ++generation_;
    // After a callback: the step ends when the tween died, was moved, or
    // its link or guard went with an object the callback destroyed (it then
    // dies silently, and nothing more is applied to that object).
    auto stale = [&] {
        if (!active_ || generation_ != gen) return true;
        if (LinkAlive()) return false;
        Die(false);
        return true;
    };
    const bool endless = Endless();
    const int loops = loops_ < 0 ? 1 : loops_;
    const double end = EndPosition();
    if (target > end) target = end;
    if (target < 0) target = 0;
    const bool forward = target >= position_;
    position_ = target;
    if (forward && completed_) return;

    if (position_ + kTimeEpsilon < delay_) {
        if (!forward && startupDone_) ApplyLoop(0, 0.0f, callbacks);
        completed_ = false;
        return;
    }
    if (!started_) {
        started_ = true;
        if (!startupDone_) {
            startupDone_ = true;
            Startup();
        }
        if (callbacks) {
            Invoke(&Extras::onStart);
            if (stale()) return;
        }
    }

    const double local = std::max(0.0, position_ - delay_);
    const bool reachedEnd = !endless && position_ + kTimeEpsilon >= end;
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
    steadyFrom_ = from + margin;
    steadyTo_ = to - margin;
    steadyLoop_ = loop;
    steadyMirrored_ = Mirrored(loop);
    steadyDelay_ = delay;
    steadyLoopStart_ = static_cast<double>(loop) * d;
    steadyDuration_ = d;
    // The curve's keys stay as they were found with the ease.
    steadyStep_ = ChooseSteadyStep(loop);
}

void TweenCore::SteadyEaseChanged() {
    // The range stays (as a change of ease leaves the step's turns as they
    // are); its step is chosen again. Null until a range was first found
    // (and so while constructing, when no override may be called).
    if (steadyStep_ != nullptr) steadyStep_ = ChooseSteadyStep(steadyLoop_);
    FindSteadyKeys();
}

void TweenCore::FindSteadyKeys() {
    const bool curve = SteadyEaseNow() == SteadyEase::Curve;
    steadyKeys_ = curve ? extras_->curve->keys.data() : nullptr;
    steadyKeyCount_ = curve ? static_cast<std::uint32_t>(extras_->curve->keys.size()) : 0;
    FindSteadyElsewhere();
}

TweenCore::SteadyEase TweenCore::SteadyEaseNow() const {
    // As ApplyEased evaluates the ease.
    switch (ease_) {
        case Ease::Linear:
            return SteadyEase::Linear;
        case Ease::Custom:
            if (!extras_ || !extras_->curve) return SteadyEase::Linear;
            // The common smooth step is evaluated inline, without its keys.
            return extras_->curve->IsUnitEaseInOut() ? SteadyEase::UnitEaseInOutCurve : SteadyEase::Curve;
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

TweenCore::SteadyStepFn TweenCore::ChooseSteadyStep(int) { return SteadyStepThrough<ApplyVirtually>(); }

void TweenCore::Die(bool runOnKill) {
    if (!active_) return;
    auto self = weak_from_this().lock();  // null only while constructing
    active_ = false;
    TweenRegistry().stale = true;
    playing_ = false;
    ForgetSteadyRange();
    ++generation_;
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
    TweenState& s = TweenRegistry();
    s.running.push_back(std::move(tween));
    ++s.changes;
}

void Tweens::Update(float scaledDelta, float unscaledDelta) {
    TweenState& s = TweenRegistry();
    bool outer = !s.updating;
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
        if (s.stale) {
            s.stale = false;
            std::erase_if(s.running, [](const TweenPtr& t) { return !t->IsActive() || t->IsNested(); });
            ++s.changes;
        }
    }
}

template <bool kClampSteps>
void TweenDetail::UpdateWalk::Walk(const FrameDeltas& deltas) {
    TweenState& s = TweenRegistry();
    // Tweens made during the update start with the next one: the walk ends
    // where the vector ended when it began, or sooner when the set is reset
    // meanwhile. A callback that changes the vector may move it, so the
    // walk takes its place and size again after every change.
    const TweenPtr* base = s.running.data();
    const TweenPtr* at = base;
    const TweenPtr* end = base + s.running.size();
    std::uint64_t seen = s.changes;
    auto step = [&](Tween* tween) {
        if (tween->IsNested()) return;
        double dt = tween->FrameStep(deltas);
        if constexpr (kClampSteps) dt = 0 > dt ? 0.0 : dt;
        tween->AdvanceBy(dt);
    };
    for (;;) {
        // The tweens lie apart in memory: the walk asks for a later one
        // ahead of time as far as there is one, then steps the last ones
        // (two loops, so that a step tests nothing more). Either stops at a
        // change of the vector.
        const TweenPtr* prefetchUntil = end - std::min<std::ptrdiff_t>(end - at, kPrefetchAhead);
        for (; at < prefetchUntil && s.changes == seen; ++at) {
            PrefetchLines(at[kPrefetchAhead].get(), kPrefetchLines);
            const Tween& soon = *at[kPrefetchChildrenAhead];
            if (soon.steadyElsewhere_) {
                for (std::uint32_t i = 0; i < soon.steadyChildCount_; ++i)
                    PrefetchLines(&soon.steadyChildren_[i]->parent_, kPrefetchChildLines);
                if (soon.steadyRecords_ != nullptr) PrefetchLines(soon.steadyRecords_, kPrefetchRecordLines);
                if (soon.steadyKeyCount_ != 0) {
                    __builtin_prefetch(soon.steadyKeys_);
                    __builtin_prefetch(soon.steadyKeys_ + (soon.steadyKeyCount_ - 1));
                }
            }
            step(at->get());
        }
        if (at == prefetchUntil)
            for (; at < end && s.changes == seen; ++at) step(at->get());
        if (at >= end) return;
        // A step changed the vector: its place and size again.
        seen = s.changes;
        const auto index = static_cast<std::size_t>(at - base);
        const std::size_t count = std::min(static_cast<std::size_t>(end - base), s.running.size());
        if (index >= count) return;
        base = s.running.data();
        at = base + index;
        end = base + count;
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
    for (auto& t : TweenRegistry().running)
        if (!t->IsNested() && t->IsPlaying() && t->Id() == id) return true;
    return false;
}

void Tweens::KillAll(bool complete) {
    ForEachMatching([](Tween&) { return true; }, [&](Tween& t) { t.Kill(complete); });
    TweenState& s = TweenRegistry();
    if (s.updating) return;
    std::erase_if(s.running, [](const TweenPtr& t) { return !t->IsActive(); });
    ++s.changes;
}

int Tweens::ActiveCount() {
    int n = 0;
    for (auto& t : TweenRegistry().running)
        if (!t->IsNested() && t->IsActive()) ++n;
    return n;
}

void Tweens::Install() {
    if (TweenRegistry().hookId != 0) return;
    TweenRegistry().hookId = FrameDriver::AddHook(FrameHook::Update, 0,
                                                  [] { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

void Tweens::Reset() {
    TweenState& s = TweenRegistry();
    std::vector<TweenPtr> running;
    running.swap(s.running);
    ++s.changes;
    for (auto& t : running) t->Die(false);
    running.clear();
    s.hookId = 0;  // the driver's hooks are dropped by its own reset
    s.updating = false;
    s.stale = false;
}

}  // namespace Engine
