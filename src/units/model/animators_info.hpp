#pragma once
// AnimatorsInfo: the settings asset (settings/AnimatorsInfo.json) that
// describes each animator controller units play (AnimatorInfo) and holds
// the states' transitions (AnimationsStatesInfo) for the whole game.
//
// An AnimatorInfo tells, for its controller: which clip plays in each
// attack state (defaultAttackClips) and the hit window of each attack clip
// (attackAnimationClipsInfos, by clip; a clip without an entry hits from 0
// to 1 without locking the body's rotation), the clip groups an override
// may replace as a whole (clipsByTypes), the controller's own movement and
// weapon-change clips, how fast each movement clip plays per unit of ground
// speed (movementClipsInfos) and the ground speed at which the run takes
// over fully (maxRunSpeed).
//
// Lookups take an override controller and read the clips it plays in place
// of the controller's own ones, so an override controller brings its own
// hit windows and clip speeds. A controller without an AnimatorInfo has no
// attack timings, no clip groups and movement factors of 1.
#include <boost/describe/class.hpp>
#include <map>
#include <vector>

#include "core/singleton/settings_asset_singleton.hpp"
#include "platform/animation/animation_clip.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/object/object.hpp"
#include "units/model/animations_states_info.hpp"
#include "units/model/clips_type.hpp"
#include "units/model/vocabulary/animation_attack_type.hpp"

namespace Engine {
class RuntimeAnimatorController;
}

namespace Units {

struct AnimationClipsByType {
    ClipsType type = ClipsType::None;
    std::vector<Engine::Ref<Engine::AnimationClip>> clips;
};
BOOST_DESCRIBE_STRUCT(AnimationClipsByType, (), (type, clips))

struct MovementClipsInfo {
    std::vector<Engine::Ref<Engine::AnimationClip>> clips;
    float clipSpeedByUnitOfMove = 1;
};
BOOST_DESCRIBE_STRUCT(MovementClipsInfo, (), (clips, clipSpeedByUnitOfMove))

// The hit window of an attack clip, in its normalized time.
struct AttackAnimationInfo {
    float startAttackNormalizedTime = 0;
    float endAttackNormalizedTime = 1;
    bool isNeedDisableBodyRotation = false;
};
BOOST_DESCRIBE_STRUCT(AttackAnimationInfo, (),
                      (startAttackNormalizedTime, endAttackNormalizedTime, isNeedDisableBodyRotation))

// One entry of the hit windows by clip.
struct AttackAnimationClipInfo {
    Engine::Ref<Engine::AnimationClip> clip;
    AttackAnimationInfo info;
};
BOOST_DESCRIBE_STRUCT(AttackAnimationClipInfo, (), (clip, info))

struct MovementClipSpeeds {
    float movementClipSpeed = 1;
    float prepareFightMovementClipSpeed = 1;
    float walkClipSpeed = 1;
    float prepareFightWalkClipSpeed = 1;
};

class AnimatorInfo {
public:
    Engine::Ref<Engine::AnimatorController> animator;
    std::map<AnimationAttackType, Engine::Ref<Engine::AnimationClip>> defaultAttackClips;
    std::vector<AnimationClipsByType> clipsByTypes;
    Engine::Ref<Engine::AnimationClip> runClip;
    Engine::Ref<Engine::AnimationClip> runPrepareFightClip;
    Engine::Ref<Engine::AnimationClip> walkClip;
    Engine::Ref<Engine::AnimationClip> prepareFightWalkClip;
    Engine::Ref<Engine::AnimationClip> changeWeaponClip;
    std::vector<MovementClipsInfo> movementClipsInfos;
    // By clip: the first entry of a clip counts.
    std::vector<AttackAnimationClipInfo> attackAnimationClipsInfos;
    float maxRunSpeed = 0;

    // Per attack type of defaultAttackClips whose clip the controller plays:
    // the hit window of the clip the controller plays in its place.
    std::map<AnimationAttackType, AttackAnimationInfo> GetAttackAnimationClipsInfos(
        const Engine::RuntimeAnimatorController* overrideController) const;
    // The clips of the first group of that type, or none.
    const std::vector<Engine::Ref<Engine::AnimationClip>>* GetClipsByType(ClipsType clipsType) const;
    // The clip factors of the clips the controller plays in place of the
    // run, prepare-fight run, walk and prepare-fight walk clips: each starts
    // at 1 and takes the clipSpeedByUnitOfMove of every movement info that
    // lists it (the last such info wins).
    MovementClipSpeeds GetClipMovementsClipSpeed(const Engine::RuntimeAnimatorController* overrideController) const;

    BOOST_DESCRIBE_CLASS(AnimatorInfo, (),
                         (animator, defaultAttackClips, clipsByTypes, runClip, runPrepareFightClip, walkClip,
                          prepareFightWalkClip, changeWeaponClip, movementClipsInfos, attackAnimationClipsInfos,
                          maxRunSpeed),
                         (), ())
};

class AnimatorsInfo : public FyrnCommon::Singleton::SettingsAssetSingleton<AnimatorsInfo> {
public:
    std::vector<AnimatorInfo> animatorsInfos;
    Units::AnimationsStatesInfo animationsStatesInfo;

    const Units::AnimationsStatesInfo& AnimationsStatesInfo() const { return animationsStatesInfo; }
    // The first info whose controller is the authored controller under the
    // given one, or none.
    const AnimatorInfo* GetAnimatorInfo(const Engine::RuntimeAnimatorController* overrideController) const;

    BOOST_DESCRIBE_CLASS(AnimatorsInfo, (), (animatorsInfos, animationsStatesInfo), (), ())
};

}  // namespace Units
