#include "units/animation_layer.hpp"

#include "platform/object/game_object.hpp"
#include "platform/tween/value_tween.hpp"

namespace Units {

AnimationLayer::AnimationLayer(const AnimationStateData& stateData)
    : layerIndex(stateData.layerIndex), animator(stateData.animator), stateData(stateData) {}

AnimationLayer::~AnimationLayer() {
    if (weightTween_ && weightTween_->IsActive()) weightTween_->Kill();
}

void AnimationLayer::UpdateLayer(float deltaTime) {
    // The copy keeps the state alive whatever its callbacks change.
    if (std::shared_ptr<AnimationState> state = currentAnimationState) state->UpdateState(deltaTime);
}

bool AnimationLayer::TryChangeCurrentState(std::shared_ptr<AnimationState> newState, bool shouldIgnoreInterruption) {
    if (!newState || newState == currentAnimationState) return false;
    if (!shouldIgnoreInterruption && currentAnimationState && !currentAnimationState->CanBeInterrupted()) return false;
    std::shared_ptr<AnimationState> old = currentAnimationState;
    if (old && old->IsEntered) {
        old->ExitState();
        if (currentAnimationState != old) return false;  // a callback of the exit changed the state
    }
    currentAnimationState = newState;
    currentOneClipAnimationState = std::dynamic_pointer_cast<SimpleAnimationState>(newState);
    newState->EnterState();
    OnStateChanged.Raise(newState);
    return true;
}

void AnimationLayer::EnableLayer(bool value, float duration) {
    if (isEnabled == value) return;
    isEnabled = value;
    float target = value ? 1.0f : 0.0f;
    Engine::Animator* a = animator.Get();
    const bool reuse = a != nullptr && duration > 0.0f && weightTween_ && weightTween_->IsActive() &&
                       weightTween_->Duration() == duration;
    if (!reuse) {
        if (Engine::ValueTweenPtr<float> running = std::move(weightTween_); running && running->IsActive())
            running->Kill();
    }
    if (a == nullptr) return;
    if (duration <= 0.0f) {
        a->SetLayerWeight(layerIndex, target);
        return;
    }
    if (reuse) {
        // From the weight as it is now, as a new tween would start.
        weightTween_->ChangeValues(a->GetLayerWeight(layerIndex), target);
        weightTween_->Restart(false);
        return;
    }
    // From the weight as it is now, as the reused fade above starts. The
    // getter holds that value and the setter the layer, which kills its fade
    // when it goes: both small enough for the tween's own storage, so a
    // unit's first fade allocates nothing.
    const float from = a->GetLayerWeight(layerIndex);
    weightTween_ = Engine::TweenTo<float>([from] { return from; },
                                          [this](const float& weight) {
                                              if (Engine::Animator* shown = animator.Get())
                                                  shown->SetLayerWeight(layerIndex, weight);
                                          },
                                          target, duration);
    weightTween_->SetAutoKill(false);
    weightTween_->SetLink(a->gameObject());
}

}  // namespace Units
