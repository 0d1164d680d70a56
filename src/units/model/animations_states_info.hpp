#pragma once
// AnimationsStatesInfo: the transitions and counts every animation state
// reads, one record per game (held by the AnimatorsInfo settings asset).
// Each state copies the part it needs when it is created.
#include <boost/describe/class.hpp>
#include <map>

#include "units/model/animation_type.hpp"
#include "units/model/transition_info.hpp"

namespace Units {

struct IdleStateInfo {
    int idlesCountForExtended = 0;  // idle loops before the extended idle
    TransitionInfo playIdleTransitionInfo;
};
BOOST_DESCRIBE_STRUCT(IdleStateInfo, (), (idlesCountForExtended, playIdleTransitionInfo))

struct WalkingStateInfo {
    bool shouldUseNormalizedOffset = false;  // re-entering a walk keeps its step phase
    TransitionInfo playWalkingTransitionInfo;
};
BOOST_DESCRIBE_STRUCT(WalkingStateInfo, (), (shouldUseNormalizedOffset, playWalkingTransitionInfo))

struct DashStateInfo {
    TransitionInfo transitionToEnter;
    TransitionInfo transitionToIdle;
    TransitionInfo transitionToMove;
    TransitionInfo transitionToExit;
};
BOOST_DESCRIBE_STRUCT(DashStateInfo, (), (transitionToEnter, transitionToIdle, transitionToMove, transitionToExit))

struct StunMovementStateInfo {
    TransitionInfo transitionToEnter;
};
BOOST_DESCRIBE_STRUCT(StunMovementStateInfo, (), (transitionToEnter))

struct AttackStateInfo {
    TransitionInfo playAttackTransitionInfo;
};
BOOST_DESCRIBE_STRUCT(AttackStateInfo, (), (playAttackTransitionInfo))

struct StunFlyingStateInfo {
    TransitionInfo enterFlyingTransitionInfo;
    TransitionInfo standUpTransitionInfo;
};
BOOST_DESCRIBE_STRUCT(StunFlyingStateInfo, (), (enterFlyingTransitionInfo, standUpTransitionInfo))

struct SitLayingStateInfo {
    TransitionInfo sitToLayingTransitionInfo;
    TransitionInfo startLayingTransitionInfo;
    TransitionInfo standUpTransitionInfo;
};
BOOST_DESCRIBE_STRUCT(SitLayingStateInfo, (),
                      (sitToLayingTransitionInfo, startLayingTransitionInfo, standUpTransitionInfo))

struct ChangeWeaponStateInfo {
    TransitionInfo changeWeaponTransitionInfo;
};
BOOST_DESCRIBE_STRUCT(ChangeWeaponStateInfo, (), (changeWeaponTransitionInfo))

struct AnimationsStatesInfo {
    // The entry transition of one-clip states by type.
    std::map<AnimationType, TransitionInfo> defaultTransitions;
    IdleStateInfo idleStateInfo;
    WalkingStateInfo walkingStateInfo;
    DashStateInfo dashStateInfo;
    StunMovementStateInfo stunMovementStateInfo;
    AttackStateInfo attackStateInfo;
    StunFlyingStateInfo stunFlyingStateInfo;
    SitLayingStateInfo sitLayingStateInfo;
    ChangeWeaponStateInfo changeWeaponStateInfo;
};
BOOST_DESCRIBE_STRUCT(AnimationsStatesInfo, (),
                      (defaultTransitions, idleStateInfo, walkingStateInfo, dashStateInfo, stunMovementStateInfo,
                       attackStateInfo, stunFlyingStateInfo, sitLayingStateInfo, changeWeaponStateInfo))

}  // namespace Units
