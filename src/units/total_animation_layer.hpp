#pragma once
// TotalAnimationLayer: the first layer of a unit's animator, the whole
// body. Besides the movement layer's work it owns the attack state and the
// weapon-change states.
//
// Attacks cut through every state, also states that cannot be
// interrupted: the attack state is entered ignoring interruption (or is
// current already) and starts the attack; its end calls onAttackEnded and,
// when the attack ran to its end, plays the default animation. A forced
// stop plays the default animation ignoring interruption (the attack then
// reports itself cut off).
//
// A weapon change ends the extended idle, then plays the default animation,
// or, with the change animation, a weapon-change state whose end plays it.
//
// ExitStateWithExitClip leaves the current one-clip state of the given type
// through its exit clip (at the exit's normalized time, default 0.9) and
// then plays the exit's state (default Default) ignoring interruption; the
// callback gets whether the exit clip ran to its end. When that type is not
// the current one-clip state, nothing changes and the callback gets false
// at once (so a caller waiting for the exit, such as the end of a stun whose
// flight another state replaced, always hears back).
//
// Dispose (at the unit's death) makes the attack state forget its update
// callback.
#include <functional>
#include <memory>

#include "units/attack_animation_state.hpp"
#include "units/model/exit_animation_info.hpp"
#include "units/movement_animation_layer.hpp"

namespace Units {

class TotalAnimationLayer final : public MovementAnimationLayer {
public:
    explicit TotalAnimationLayer(const AnimationStateData& stateData);

    // `reports` (may be none) lives as long as `reportsLife` reads alive
    // (AttackAnimationState::PlayAttackAnimation).
    void PlayAttackAnimation(AnimationAttackType animationAttackType,
                             AttackAnimationState::AttackUpdated onAttackStateUpdated,
                             std::function<void()> onAttackEnded, std::function<void()> onAttackChanged,
                             AttackReports* reports = nullptr, const Engine::Ref<Engine::Object>& reportsLife = {});
    void ForceStopAttackAnimation();
    void WeaponChanged(bool shouldPlayChangeAnimation);
    // exitAnimationInfo may be none.
    void ExitStateWithExitClip(AnimationType animationType, std::function<void(bool)> callback,
                               const ExitAnimationInfo* exitAnimationInfo);
    void Dispose();

    AttackAnimationState* AttackState() const { return attackAnimationState.get(); }
    bool IsAttackCurrent() const { return currentAnimationState == attackAnimationState; }

private:
    std::shared_ptr<AttackAnimationState> attackAnimationState;
};

}  // namespace Units
