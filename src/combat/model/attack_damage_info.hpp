#pragma once
// AttackDamageInfo: the attack under way: whether it is critical, its damage
// (a function evaluated when the hit lands), whether it locks the unit's
// rotation or freezes its movement, and its animation. A critical attack
// that uses the default critical animation plays CriticalHit.
#include <utility>

#include "combat/model/damage_function.hpp"
#include "units/model/vocabulary/animation_attack_type.hpp"

namespace Combat {

class AttackDamageInfo {
public:
    AttackDamageInfo() = default;
    AttackDamageInfo(bool isCritical, DamageFunction damage, Units::AnimationAttackType animationAttackType,
                     bool shouldLockRotation, bool shouldFreezeMovement, bool shouldUseDefaultCriticalAnimation)
        : isCritical_(isCritical),
          damage_(std::move(damage)),
          shouldLockRotation_(shouldLockRotation),
          shouldFreezeMovement_(shouldFreezeMovement),
          AnimationAttackType(isCritical && shouldUseDefaultCriticalAnimation ? Units::AnimationAttackType::CriticalHit
                                                                              : animationAttackType) {}

    bool IsCritical() const { return isCritical_; }
    // 0 for an attack made without a damage function.
    int Damage() const { return damage_ ? damage_() : 0; }
    bool ShouldLockRotation() const { return shouldLockRotation_; }
    bool ShouldFreezeMovement() const { return shouldFreezeMovement_; }

private:
    bool isCritical_ = false;
    DamageFunction damage_;
    bool shouldLockRotation_ = false;
    bool shouldFreezeMovement_ = false;

public:
    Units::AnimationAttackType AnimationAttackType = Units::AnimationAttackType::None;
};

}  // namespace Combat
