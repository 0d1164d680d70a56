#include "platform/tween/sequence.hpp"

#include <algorithm>

#include "platform/log/log.hpp"

namespace Engine {
namespace {

class CallbackTween final : public Tween {
public:
    explicit CallbackTween(Tween::Callback callback) : Tween(0) {
        SetEase(Ease::Linear);
        OnStepComplete(std::move(callback));
    }

protected:
    void Apply(float, int) override {}
};

}  // namespace

Sequence::Sequence() : Tween(0) { SetEase(Ease::Linear); }

SequencePtr NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    Tweens::Add(sequence);
    return sequence;
}

bool Sequence::Adopt(const TweenPtr& tween) {
    if (!tween || tween.get() == this || tween->IsNested() || !tween->IsActive()) {
        Log::Error("Sequence: a tween can join one sequence once, and not itself or a dead tween");
        return false;
    }
    tween->SetParent(this);
    return true;
}

void Sequence::Place(float start, const TweenPtr& tween) {
    children_.push_back({start, tween});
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
    if (!Adopt(tween)) return *this;
    float length = tween->TimelineLength();
    for (Child& c : children_) c.start += length;
    children_.insert(children_.begin(), Child{0, tween});
    lastStart_ = 0;
    SetDurationInternal(Duration() + length);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    lastStart_ = Duration();
    SetDurationInternal(Duration() + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    float s = std::max(0.0f, seconds);
    for (Child& c : children_) c.start += s;
    lastStart_ = 0;
    SetDurationInternal(Duration() + s);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    auto tween = std::make_shared<CallbackTween>(std::move(callback));
    tween->SetParent(this);
    Place(Duration(), tween);
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, Callback callback) {
    auto tween = std::make_shared<CallbackTween>(std::move(callback));
    tween->SetParent(this);
    Place(std::max(0.0f, atPosition), tween);
    return *this;
}

void Sequence::Startup() {
    std::stable_sort(children_.begin(), children_.end(),
                     [](const Child& a, const Child& b) { return a.start < b.start; });
}

void Sequence::Apply(float eased, int loop) {
    const std::uint32_t gen = Generation();
    auto stale = [&] { return !active_ || Generation() != gen; };
    float t = eased * Duration();
    if (loop != lastLoop_ && GetLoopType() != LoopType::Yoyo) {
        // A new loop of a restarting sequence plays its children again.
        RewindState();
    }
    lastLoop_ = loop;
    const bool callbacks = ApplyingCallbacks();
    if (t >= time_) {
        for (std::size_t i = 0; i < children_.size(); ++i) {
            Child& c = children_[i];
            Tween& child = *c.tween;
            if (!child.active_) continue;
            if (!child.LinkAlive()) {
                child.Die(false);
                continue;
            }
            double local = static_cast<double>(t) - c.start;
            if (local < 0) continue;
            child.GotoNested(local, callbacks);
            if (stale()) return;
        }
    } else {
        for (std::size_t i = children_.size(); i-- > 0;) {
            Child& c = children_[i];
            Tween& child = *c.tween;
            if (!child.active_ || !child.LinkAlive()) continue;
            double local = static_cast<double>(t) - c.start;
            if (local < 0) {
                if (child.Position() > 0 || child.IsStarted()) child.RewindNested();
            } else {
                child.GotoNested(local, false);
            }
        }
    }
    time_ = t;
}

void Sequence::RewindState() {
    for (std::size_t i = children_.size(); i-- > 0;) {
        Tween& child = *children_[i].tween;
        if (child.active_ && child.LinkAlive() && (child.Position() > 0 || child.IsStarted())) child.RewindNested();
    }
    time_ = 0;
    lastLoop_ = 0;
}

void Sequence::OnDeath(bool runOnKill) {
    // A child whose link or target is gone dies silently, as it would in a step.
    for (Child& c : children_) c.tween->Die(runOnKill && c.tween->LinkAlive());
}

}  // namespace Engine
