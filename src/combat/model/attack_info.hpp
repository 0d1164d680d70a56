#pragma once
// AttackInfo: one attack of an attack sequence: whether it is critical,
// whether it plays its own attack animation (animationAttackType), whether
// it locks the unit's rotation or movement, and the delays after which the
// weapon trail turns on and off.
#include <boost/describe/class.hpp>

#include "units/model/vocabulary/animation_attack_type.hpp"

namespace Core {

struct AttackInfo {
    bool isCritical = false;
    bool isRewriteAttackAnimation = false;
    bool shouldLockRotation = false;
    bool shouldFreezeMovement = false;
    Units::AnimationAttackType animationAttackType = Units::AnimationAttackType::None;
    float newTrailEnableDelay = 0;   // seconds
    float newTrailDisableDelay = 0;  // seconds

    float TrailEnableDelay() const { return newTrailEnableDelay; }
    float TrailDisableDelay() const { return newTrailDisableDelay; }
    AttackInfo ShallowCopy() const { return *this; }
};
BOOST_DESCRIBE_STRUCT(AttackInfo, (),
                      (isCritical, isRewriteAttackAnimation, shouldLockRotation, shouldFreezeMovement,
                       animationAttackType, newTrailEnableDelay, newTrailDisableDelay))

}  // namespace Core
