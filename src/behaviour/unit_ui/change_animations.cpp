/*
 * Plays a change from a previous look to a new one as a single sequence: hide tween, callback,
 * show tween, callback. Play builds it from the tweens that CreateHideTween and CreateShowTween
 * return, and the CreatePart methods make such tweens for positions and scales on top of
 * ProgressTween. Unless a change is independent, it also pauses and resumes with the update
 * manager, to which it is subscribed only while it runs. ScaleLoopAnimation stands apart, with an
 * endless tween of its own.
 */
#include "behaviour/unit_ui/change_animations.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/update/update_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/tween/value_tween.hpp"

namespace Behaviour {
namespace {

// With no manager there is no lock; the existence check comes first so that Instance() is not
// called without one.
bool IsUpdateLocked() {
    return Core::UpdateManager::IsInstanceExist() && !Core::UpdateManager::Instance()->CanUpdate();
}

}  // namespace

// Repeats OnDestroy's clean-up for an object deleted without it; after OnDestroy both steps find
// nothing to do.
BaseChangeAnimation::~BaseChangeAnimation() {
    Subscribe(false);
    if (sequence) sequence->Kill(false);
}

void BaseChangeAnimation::OnDestroy() {
    Subscribe(false);
    if (sequence) sequence->Kill(false);
    sequence.reset();
}

void BaseChangeAnimation::Subscribe(bool subscribe) {
    // The flag makes repeated calls harmless and keeps the handler registered at most once.
    if (subscribe == isSubScribedOnUpdateManager) return;
    if (subscribe)
        Core::UpdateManager::OnCanUpdateChange().Add(this, &BaseChangeAnimation::OnCanUpdateChange);
    else
        Core::UpdateManager::OnCanUpdateChange().Remove(this, &BaseChangeAnimation::OnCanUpdateChange);
    isSubScribedOnUpdateManager = subscribe;
}

void BaseChangeAnimation::OnCanUpdateChange(bool canUpdate) {
    // A sequence that has ended must not be played or paused again.
    if (!sequence || !sequence->IsActive()) return;
    if (canUpdate)
        sequence->Play();
    else
        sequence->Pause();
}

bool BaseChangeAnimation::IsPlaying() const { return sequence && sequence->IsActive(); }

// Runs step with a progress from 0 to 1 over the info's duration. The optional begin is called
// when the tween starts, not when it is made, which matters for a tween waiting its turn in a
// sequence.
Engine::TweenPtr BaseChangeAnimation::ProgressTween(const UI::TweenAnimationInfo& info, std::function<void()> begin,
                                                    std::function<void(float)> step) {
    auto tween = std::make_shared<Engine::ValueTween<float>>(
        nullptr, [step = std::move(step)](const float& value) { step(value); }, 1.0f, info.Duration());
    tween->ChangeValues(0.0f, 1.0f);
    info.Setup(tween, gameObject());
    if (begin) tween->OnStart(std::move(begin));
    return tween;
}

void BaseChangeAnimation::Play(Callback onPreviousHiddenCallback, Callback onShowedCallback, bool isIndependent) {
    if (sequence) {
        // Moved out of the member first, so a callback run by Complete that calls Play again does
        // not find this sequence there. Finishing the old change also puts its objects in their
        // end state before new start values are read.
        Engine::SequencePtr running = std::move(sequence);
        running->Complete(true);
        running->Kill(false);
    }
    // Comes after the old sequence is completed, since that one's last callback unsubscribes.
    if (!isIndependent) Subscribe(true);
    const Engine::Ref<BaseChangeAnimation> self(this);
    startAnimationEffectGenerationInfo.CreateAndPlayEffect();
    // The start effect may destroy this object, in which case no member may be touched any more.
    if (!self) return;
    Engine::TweenPtr hide = CreateHideTween();
    // Both tweens are made before either plays, so whatever is read while making the show tween is
    // the state before hiding.
    Engine::TweenPtr show = CreateShowTween();
    Engine::SequencePtr made = Engine::NewSequence();
    made->Append(hide);
    made->AppendCallback([this, onPreviousHiddenCallback = std::move(onPreviousHiddenCallback)] {
        previousHiddenEffectGenerationInfo.CreateAndPlayEffect();
        if (onPreviousHiddenCallback) onPreviousHiddenCallback();
    });
    made->Append(show);
    made->AppendCallback([this, onShowedCallback = std::move(onShowedCallback)] {
        // Unsubscribes before the callback, so that a callback starting a new change keeps the new
        // subscription.
        Subscribe(false);
        showedEffectGenerationInfo.CreateAndPlayEffect();
        if (onShowedCallback) onShowedCallback();
    });
    made->SetLink(gameObject());
    sequence = made;
    // The manager's event reports only changes, so a lock already in force has to be applied here.
    if (!isIndependent && IsUpdateLocked()) made->Pause();
}

// With x at 10 and an offset of 5, isEndOffset moves it from 10 to 15; otherwise it jumps to 15
// and returns to 10. Null transforms are left out.
Engine::TweenPtr MoveTransformChangeAnimation::CreatePart(const std::vector<TransformInfo>& infos,
                                                          const UI::TweenAnimationInfo& info) {
    struct Entry {
        Engine::Ref<Engine::Transform> transform;
        glm::vec3 start;
        glm::vec3 step;
        bool jumps;
    };
    // Shared by the two lambdas below, which outlive this call.
    auto entries = std::make_shared<std::vector<Entry>>();
    for (const TransformInfo& entry : infos) {
        Engine::Transform* moved = entry.transform.Get();
        if (moved == nullptr) continue;
        const glm::vec3 at = moved->position();
        if (entry.isEndOffset)
            entries->push_back({entry.transform, at, entry.offset, false});
        else
            entries->push_back({entry.transform, at + entry.offset, -entry.offset, true});
    }
    return ProgressTween(
        info,
        [entries] {
            // The jump waits for the tween to start, so an object due to appear later is not
            // displaced early.
            for (const Entry& e : *entries)
                if (Engine::Transform* t = e.transform.Get(); t != nullptr && e.jumps) t->SetPosition(e.start);
        },
        [entries](float v) {
            for (const Entry& e : *entries)
                if (Engine::Transform* t = e.transform.Get()) t->SetPosition(e.start + e.step * v);
        });
}

// Unlike the offsets above, the scale given is absolute. With a current scale of 1 and a given 0,
// isEndScale shrinks from 1 to 0; otherwise it jumps to 0 and grows to 1.
Engine::TweenPtr ScaleChangeAnimation::CreatePart(const std::vector<ScaleInfo>& infos,
                                                  const UI::TweenAnimationInfo& info) {
    struct Entry {
        Engine::Ref<Engine::Transform> transform;
        glm::vec3 start;
        glm::vec3 step;
        bool jumps;
    };
    auto entries = std::make_shared<std::vector<Entry>>();
    for (const ScaleInfo& entry : infos) {
        Engine::Transform* scaled = entry.transform.Get();
        if (scaled == nullptr) continue;
        const glm::vec3 now = scaled->localScale();
        if (entry.isEndScale)
            entries->push_back({entry.transform, now, entry.scale - now, false});
        else
            entries->push_back({entry.transform, entry.scale, now - entry.scale, true});
    }
    return ProgressTween(
        info,
        [entries] {
            for (const Entry& e : *entries)
                if (Engine::Transform* t = e.transform.Get(); t != nullptr && e.jumps) t->SetLocalScale(e.start);
        },
        [entries](float v) {
            for (const Entry& e : *entries)
                if (Engine::Transform* t = e.transform.Get()) t->SetLocalScale(e.start + e.step * v);
        });
}

ScaleLoopAnimation::~ScaleLoopAnimation() {
    if (loop_) loop_->Kill(false);
}

void ScaleLoopAnimation::OnDestroy() {
    // The loop has no end of its own, so it has to be killed here.
    if (loop_) loop_->Kill(false);
    loop_.reset();
}

void ScaleLoopAnimation::Start() {
    // A second start replaces the loop, or two tweens would set the same scale.
    if (loop_) loop_->Kill(false);
    Engine::Transform* scaled = transform();
    const Engine::Ref<Engine::Transform> target(scaled);
    // The end scales are copied, so changing from or to takes effect only at the next Start.
    const glm::vec3 a = from;
    const glm::vec3 b = to;
    auto tween = std::make_shared<Engine::ValueTween<float>>(
        nullptr,
        [target, a, b](const float& value) {
            // The clamp keeps an overshooting ease within the two scales: from 1 to 1.2, progress
            // 0.5 gives 1.1 and progress 1.3 still gives 1.2.
            if (Engine::Transform* t = target.Get()) t->SetLocalScale(a + (b - a) * std::clamp(value, 0.0f, 1.0f));
        },
        1.0f, tweenAnimationInfo.Duration());
    tween->ChangeValues(0.0f, 1.0f);
    Engine::Tweens::Add(tween);
    tweenAnimationInfo.Setup(tween, gameObject());
    // Repeats without end, turning back at each end, so the scale does not jump from to back to
    // from.
    tween->SetLoops(-1, Engine::LoopType::Yoyo);
    loop_ = tween;
}

}  // namespace Behaviour
