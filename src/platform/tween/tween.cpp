#include "platform/tween/tween.hpp"

#include <vector>

#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/time/time.hpp"

namespace Engine {
namespace {

struct TweenState {
    std::vector<TweenPtr> running;
    int hookId = 0;
};

TweenState& TS() {
    static TweenState s;
    return s;
}

class DelayedCallTween final : public Tween {
public:
    explicit DelayedCallTween(float delay) : Tween(delay) {}
};

}  // namespace

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds < 0 ? 0 : seconds;
    return *this;
}
Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    ignoreTimeScale_ = ignoreTimeScale;
    return *this;
}
Tween& Tween::SetTimeScale(float scale) {
    timeScale_ = scale;
    return *this;
}
Tween& Tween::SetId(std::string id) {
    id_ = std::move(id);
    return *this;
}
Tween& Tween::SetTarget(const void* target) {
    target_ = target;
    return *this;
}
Tween& Tween::SetLink(GameObject* owner) {
    link_ = Ref<GameObject>(owner);
    hasLink_ = owner != nullptr;
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}
Tween& Tween::OnStart(Callback c) {
    onStart_ = std::move(c);
    return *this;
}
Tween& Tween::OnUpdate(Callback c) {
    onUpdate_ = std::move(c);
    return *this;
}
Tween& Tween::OnStepComplete(Callback c) {
    onStepComplete_ = std::move(c);
    return *this;
}
Tween& Tween::OnComplete(Callback c) {
    onComplete_ = std::move(c);
    return *this;
}
Tween& Tween::OnKill(Callback c) {
    onKill_ = std::move(c);
    return *this;
}

void Tween::Play() {
    if (active_) playing_ = true;
}
void Tween::Pause() {
    if (active_) playing_ = false;
}

void Tween::Kill(bool complete) {
    if (!active_) return;
    auto self = shared_from_this();
    if (complete && !completed_) Finish();
    Die();
}

void Tween::Complete() {
    if (!active_ || completed_) return;
    auto self = shared_from_this();
    Finish();
    if (autoKill_) Die();
}

void Tween::Finish() {
    completed_ = true;
    elapsed_ = duration_;
    Apply(duration_);
    if (onStepComplete_) onStepComplete_();
    if (active_ && onComplete_) onComplete_();
}

void Tween::Die() {
    if (!active_) return;
    active_ = false;
    playing_ = false;
    Callback onKill = std::move(onKill_);
    onStart_ = onUpdate_ = onStepComplete_ = onComplete_ = nullptr;
    if (onKill) onKill();
}

bool Tween::Advance(float scaledDelta, float unscaledDelta) {
    if (!active_) return false;
    if (hasLink_ && !link_) {
        Die();
        return false;
    }
    if (!playing_ || completed_) return active_;
    float dt = (ignoreTimeScale_ ? unscaledDelta : scaledDelta) * timeScale_;
    if (delayElapsed_ < delay_) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay_) return true;
        dt = delayElapsed_ - delay_;
        delayElapsed_ = delay_;
    }
    if (!started_) {
        started_ = true;
        if (onStart_) onStart_();
        if (!active_) return false;
    }
    elapsed_ += dt;
    if (elapsed_ >= duration_) {
        Finish();
        if (active_ && autoKill_) Die();
        return active_;
    }
    Apply(elapsed_);
    if (onUpdate_) onUpdate_();
    return active_;
}

TweenPtr Tweens::DelayedCall(float delay, Tween::Callback callback, bool ignoreTimeScale) {
    auto tween = std::make_shared<DelayedCallTween>(delay);
    tween->SetUpdate(ignoreTimeScale);
    tween->OnStepComplete(std::move(callback));
    Add(tween);
    return tween;
}

void Tweens::Add(TweenPtr tween) {
    if (tween) TS().running.push_back(std::move(tween));
}

void Tweens::Update(float scaledDelta, float unscaledDelta) {
    auto& running = TS().running;
    // Tweens made during the update start with the next one.
    std::size_t count = running.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenPtr tween = running[i];
        tween->Advance(scaledDelta, unscaledDelta);
    }
    std::erase_if(running, [](const TweenPtr& t) { return !t->IsActive(); });
}

int Tweens::Kill(const std::string& id, bool complete) {
    int n = 0;
    auto running = TS().running;
    for (auto& t : running)
        if (t->IsActive() && t->Id() == id) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

int Tweens::KillTarget(const void* target, bool complete) {
    int n = 0;
    auto running = TS().running;
    for (auto& t : running)
        if (t->IsActive() && t->Target() == target) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

int Tweens::Complete(const std::string& id) {
    int n = 0;
    auto running = TS().running;
    for (auto& t : running)
        if (t->IsActive() && t->Id() == id && !t->IsComplete()) {
            t->Complete();
            ++n;
        }
    return n;
}

void Tweens::KillAll(bool complete) {
    auto running = TS().running;
    for (auto& t : running) t->Kill(complete);
    TS().running.clear();
}

int Tweens::ActiveCount() {
    int n = 0;
    for (auto& t : TS().running)
        if (t->IsActive()) ++n;
    return n;
}

void Tweens::Install() {
    if (TS().hookId != 0) return;
    TS().hookId = FrameDriver::AddHook(FrameHook::Update, 0,
                                       [] { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

void Tweens::Reset() {
    TweenState& s = TS();
    for (auto& t : s.running) t->Kill(false);
    s.running.clear();
    s.hookId = 0;  // the driver's hooks are dropped by its own reset
}

}  // namespace Engine
