/*
 * Turns each animation request into a short text appended to one list, which keeps the order of
 * the calls and is not cleared here.
 */
#include "units/core/animation_unit_component.hpp"

#include "platform/serialization/reflection.hpp"

namespace Units {

// Only the attack type leaves a trace: the speed is ignored and the three callbacks are neither
// stored nor called.
void AnimationUnitComponent::PlayAttackAnimation(AnimationAttackType attackType, float attackSpeed,
                                                 AttackUpdated onAnimationUpdated, AttackEnded onAnimationExit,
                                                 AttackChanged onAnimationChanged) {
    (void)attackSpeed;
    (void)onAnimationUpdated;
    (void)onAnimationExit;
    (void)onAnimationChanged;
    calls.push_back("attack " + std::string(Engine::EnumName(attackType)));
}

void AnimationUnitComponent::ChangeWeapon(IWeapon* newWeapon) {
    (void)newWeapon;
    calls.push_back("weapon");
}

void AnimationUnitComponent::StopAttack() { calls.push_back("stop attack"); }

}  // namespace Units
