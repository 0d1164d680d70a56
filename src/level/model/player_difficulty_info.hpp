#pragma once
// PlayerDifficultyInfo: the player's difficulty ("player_difficulty_info"):
// revive limits, health, aiming and movement behaviour, and overriding data
// for the player character and for its fist weapon.
#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "combat/model/vocabulary/i_weapon_overriding_data.hpp"
#include "core/settings/bool_enum.hpp"
#include "platform/tween/animation_curve.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Level {

struct PlayerDifficultyInfo {
    bool shouldAttackPlayerAfterZombieHit = false;
    bool shouldLimitReviveCount = false;
    int maxReviveCount = 0;
    int resetReviveSeconds = 0;
    bool isReviveWithoutTimer = false;
    bool isNewDeathWindowHints = false;
    float playerHealthMultiplier = 1;
    bool isFirstDeathFreeRespawnAvailable = false;
    Core::BoolEnum isNeedRotateOnNearestUnitOnMovement = Core::BoolEnum::None;
    Core::BoolEnum shouldCheckAimAttackAngle = Core::BoolEnum::None;
    bool shouldStopInteractOnNearEnemyAndMoving = false;
    // Movement magnitude as a function of the joystick's magnitude (0 to 1).
    Engine::AnimationCurve moveDirectionMagnitudeByJoystickMagnitude = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    std::vector<std::shared_ptr<Units::IOverridingData>> overrideInfos;
    std::vector<std::shared_ptr<Combat::IWeaponOverridingData>> weaponOverridingData;
};
BOOST_DESCRIBE_STRUCT(PlayerDifficultyInfo, (),
                      (shouldAttackPlayerAfterZombieHit, shouldLimitReviveCount, maxReviveCount, resetReviveSeconds,
                       isReviveWithoutTimer, isNewDeathWindowHints, playerHealthMultiplier,
                       isFirstDeathFreeRespawnAvailable, isNeedRotateOnNearestUnitOnMovement, shouldCheckAimAttackAngle,
                       shouldStopInteractOnNearEnemyAndMoving, moveDirectionMagnitudeByJoystickMagnitude, overrideInfos,
                       weaponOverridingData))

}  // namespace Level
