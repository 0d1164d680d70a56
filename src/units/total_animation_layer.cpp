/*
 * Switches the whole-body layer between attacks, weapon changes, exit clips and the default
 * animation. Changes go through the base layer, and currentAnimationState then shows which state
 * holds. The callbacks built here keep only a weak pointer to the layer, so a late one neither
 * keeps it alive nor touches it once it is gone. The layer must be owned by a shared_ptr, as
 * shared_from_this needs that.
 */
#include "units/total_animation_layer.hpp"

#include "units/change_weapon_state.hpp"

namespace Units {

TotalAnimationLayer::TotalAnimationLayer(const AnimationStateData& stateData)
    : MovementAnimationLayer(stateData), attackAnimationState(std::make_shared<AttackAnimationState>(stateData)) {}

void TotalAnimationLayer::PlayAttackAnimation(AnimationAttackType animationAttackType,
                                              AttackAnimationState::AttackUpdated onAttackStateUpdated,
                                              std::function<void()> onAttackEnded,
                                              std::function<void()> onAttackChanged, AttackReports* reports,
                                              const Engine::Ref<Engine::Object>& reportsLife) {
    TryChangeCurrentState(attackAnimationState, true);
    // The same state object serves every attack, so being current already is fine. If another
    // state is still current, the method returns and calls none of the callbacks.
    if (currentAnimationState != attackAnimationState) return;
    std::shared_ptr<AttackAnimationState> attack = attackAnimationState;
    attack->PlayAttackAnimation(animationAttackType, std::move(onAttackStateUpdated), std::move(onAttackEnded),
                                std::move(onAttackChanged), reports, reportsLife,
                                std::static_pointer_cast<MovementAnimationLayer>(shared_from_this()));
}

void TotalAnimationLayer::ForceStopAttackAnimation() {
    // Does nothing when no attack is current, so another state is not cut off by a late stop.
    if (currentAnimationState == attackAnimationState) PlayCurrentDefaultAnimation(true);
}

void TotalAnimationLayer::WeaponChanged(bool shouldPlayChangeAnimation) {
    idleState->ResetExtendedPlaying();
    if (!shouldPlayChangeAnimation) {
        PlayCurrentDefaultAnimation(false);
        return;
    }
    std::weak_ptr<AnimationLayer> weak = weak_from_this();
    // Each change gets a new state object, whose end returns to the default animation.
    auto change = std::make_shared<ChangeWeaponState>(stateData, [weak] {
        if (std::shared_ptr<TotalAnimationLayer> layer = Lock<TotalAnimationLayer>(weak))
            layer->PlayCurrentDefaultAnimation(false);
    });
    // Unlike the attack's true, false respects a state that cannot be interrupted, such as the
    // stun flight.
    TryChangeCurrentState(change, false);
}

void TotalAnimationLayer::ExitStateWithExitClip(AnimationType animationType, std::function<void(bool)> callback,
                                                const ExitAnimationInfo* exitAnimationInfo) {
    // This copy keeps the state alive through its own exit, even when the layer moves on to
    // another state meanwhile.
    std::shared_ptr<SimpleAnimationState> state = currentOneClipAnimationState;
    if (!state || state->AnimationType() != animationType) {
        if (callback) callback(false);
        return;
    }
    // Copied by value, so the caller's struct need not outlive this call although the exit ends
    // later.
    ExitAnimationInfo exit = exitAnimationInfo != nullptr ? *exitAnimationInfo : ExitAnimationInfo();
    std::weak_ptr<AnimationLayer> weak = weak_from_this();
    state->ExitStateWithExitClip(
        [weak, after = exit.stateAfterExit, callback = std::move(callback)](bool wasExitStateCompleted) {
            // The layer enters the next state before the caller's callback runs. After an exit
            // that was cut short the layer is left alone, and the callback still gets false.
            if (wasExitStateCompleted)
                if (std::shared_ptr<TotalAnimationLayer> layer = Lock<TotalAnimationLayer>(weak))
                    layer->SetSimpleAnimationState(after, nullptr, true);
            if (callback) callback(wasExitStateCompleted);
        },
        exit.exitNormalizedTime);
}

void TotalAnimationLayer::Dispose() { attackAnimationState->Dispose(); }

}  // namespace Units
