#pragma once
// PlayerDifficultyInfo: the player's difficulty ("player_difficulty_info"):
// revive limits, health, aiming and movement behaviour, and overriding data
// for the player character and for its fist weapon.
//
// Ranges of the remote reader (AbTestController::PlayerDifficultyInfo),
// outside which the default is used with one error line:
// playerHealthMultiplier MIN_HEALTH_MULTIPLIER to MAX_MULTIPLIER (0.01 to
// 100); the joystick curve's keys finite, their speeds 0 to 1 (the unit's
// own speed is its most); the player's overriding data as its types state
// (UnitOverridingData: speeds and mass at most 10,000).
#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "combat/model/vocabulary/i_weapon_overriding_data.hpp"
#include "core/settings/bool_enum.hpp"
#include "platform/tween/animation_curve.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Level {

struct PlayerDifficultyInfo {
    static constexpr float MIN_HEALTH_MULTIPLIER = 0.01f;
    static constexpr float MAX_MULTIPLIER = 100.0f;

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
