#pragma once
// AnimationUnitComponent: the unit component that drives the animator of a
// unit's visual model (the player character, enemies, bots, survivors). It
// builds the animation layers over the animator (the total layer on layer
// 0, the legs layer on layer 1 when the animator has one), feeds them the
// unit's movement every frame with the speed parameters, plays attacks with
// their speed and delay, plays weapon changes and applies the weapon's
// override controller, switches the prepare-fight poses, plays the one-clip
// animations other components ask for, makes the effects bound to states,
// and stops or resets all of it at death and respawn.
//
// Float parameters (hashed once; written only when the controller has a
// float of that name):
//   "AttackAnimationSpeed"                attack speed x the attack's speed
//                                         factor when an attack starts; 0
//                                         after a change to a melee kind
//                                         (combat type up to 60)
//   "TakeWeaponAnimationSpeed"            the combat type's take-weapon speed
//   "MovementSpeedMultiplier"             ground speed x walk-to-run factor
//   "PrepareFightMovementSpeedMultiplier" the same with the prepare-fight clips
//   "WalkFactor"                          ground speed / maxRunSpeed
// The movement ones are written while the unit moves and keep their values
// when it stops. Ground speed is the frame's displacement over the frame's
// time; the run share is WalkFactor clamped to 0..1.
//
// Movement counts while the unit may move, is not stunned, moved more than
// SMALL_VALUE_NEAR_ZERO this frame, and, with
// shouldHandleJoystickWhileMovement, while the on-screen stick is pushed
// further than that.
//
// Attacks: an attack with an attackDelay above 0 (in the AnimationInfo of
// the current combat type) starts that many seconds later, in unscaled
// time, by a delayed call bound to the unit's object; "AttackAnimationSpeed"
// is written when it starts. An attack timing that locks the body's rotation
// turns the unit's IsBodyRotationEnabled off from the attack's start to its
// exit. OnAttackStarted and OnAttackStateExited report both.
//
// Prepare fight: without the aim trigger (shouldSpecialRangeForAimAnimation
// off) it follows the unit's aim target; with it, it is on while any unit
// of another unit type is inside the trigger, whose sphere radius lies
// factorFromFightToAimRange of the way from the weapon's attack radius to
// its aim radius; the last one leaving switches it off only while the unit
// is not attacking. Fight blockers (BlockFightState) shrink the trigger to
// nothing, so it loses its contacts, until the last blocker is removed.
//
// Lifecycle: Initialize (once) builds the layers and the states; every
// spawn resets the layers and plays the start animation (after a random
// delay drawn from randomizeDelayValue, unscaled time, when asked); death
// blocks the default states and stops the animator (or fades the legs
// out); respawn enables the animator, makes a new mixer (forgetting the
// constant clips) and applies the default override again.
//
// Cases handled on purpose (each would otherwise leave the unit stuck or
// write nonsense):
// - An attack replaced by another attack type before its end never reports
//   its exit; its body-rotation lock is released when the replacement is
//   reported, so the upper body can turn again.
// - Without a maximum run speed above 0 (no AnimatorInfo), "WalkFactor" is
//   written as 1, not as an unbounded value; the movement factors take the
//   run values, as before.
// - A move reported in a frame of no time (time scale 0) leaves the speed
//   parameters as they are instead of writing infinite speeds.
// - A unit without a model (or a model without an animator) logs one error
//   at its initialisation and is then not animated: requests that wait for
//   an answer are answered at once (one-clip requests as done, exits as not
//   completed), and nothing else happens.
//
// The hit reaction stays off: the component listens to the unit's hits,
// but the run-time switch that would let it play TakeDamage is off from the
// initialisation on and nothing turns it on.
#include <boost/describe/class.hpp>
#include <functional>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "combat/physics/trigger_events_tracker.hpp"
#include "core/custom_types/min_max_type.hpp"
#include "core/update/update_interfaces.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/animator_override_controller.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "ui/effects/effect_generation_info.hpp"
#include "ui/effects/effect_handler.hpp"
#include "units/animator_float_changer.hpp"
#include "units/attack_animation_state.hpp"
#include "units/model/animation_clip_override_info.hpp"
#include "units/model/animation_info.hpp"
#include "units/model/animation_overriding_data.hpp"
#include "units/model/animation_step_callback.hpp"
#include "units/model/animation_type.hpp"
#include "units/model/animators_info.hpp"
#include "units/model/exit_animation_info.hpp"
#include "units/model/i_base_overridable_component.hpp"
#include "units/model/vocabulary/animation_attack_type.hpp"
#include "units/model/vocabulary/combat_type.hpp"
#include "units/unit_component.hpp"

namespace Engine {
class Collider;
}

namespace Units {

class AnimationState;
class AnimatorMixer;
class BaseObject;
class BaseUnit;
class DamageableUnitComponent;
class IWeapon;
class LegsAnimationLayer;
class TotalAnimationLayer;

class AnimationUnitComponent : public UnitComponent<BaseObject>,
                               public IBaseOverridableComponent<Character::Components::AnimationOverridingData>,
                               public Core::IUpdate,
                               private AttackReports {
public:
    static constexpr float SMALL_VALUE_NEAR_ZERO = 0.005f;

    using AttackUpdated = AttackAnimationState::AttackUpdated;
    using AttackEnded = std::function<void()>;
    using AttackChanged = std::function<void()>;

    // Settings.
    Engine::Ref<Engine::AnimatorOverrideController> defaultOverrideController;
    float animatorMixerTransitionDuration = 0.2f;
    bool canPlayChangeWeaponAnimation = false;
    float durationToChangeLayers = 0;
    AnimationType startAnimationType = AnimationType::Default;
    bool shouldDisableAnimatorOnDeath = true;
    bool shouldSpecialRangeForAimAnimation = false;
    Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker> enableAimAnimationTrigger;
    float factorFromFightToAimRange = 0;
    bool shouldReactOnHit = true;
    std::map<CombatType, AnimationInfo> combatAnimatorOverrides;
    Engine::Ref<Engine::Transform> effectPlace;
    std::map<AnimationType, UI::EffectGenerationInfo> stateEffects;
    bool shouldHandleJoystickWhileMovement = false;
    bool shouldRandomizeDefaultStateDelay = false;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue randomizeDelayValue;

    // Events, raised only with subscribers.
    Engine::Event<AnimationType> OnAnimationStateChanged;  // each state the total layer enters
    Engine::Event<AnimationAttackType> OnAttackStarted;
    Engine::Event<AnimationAttackType> OnAttackStateExited;

    AnimationUnitComponent();
    ~AnimationUnitComponent() override;

    // Unit component.
    using UnitComponent<BaseObject>::Initialize;
    void Initialize(BaseObject* baseObject) override;
    void UnitSpawned() override;
    void Kill(const std::string& killerName, const DamageableInfo& killedAttackInfo) override;
    void Respawn() override;
    // Overridable component: AnimationOverridingData.
    using IBaseOverridableComponent<Character::Components::AnimationOverridingData>::TryApplyOverridingData;
    void TryApplyOverridingData(const Character::Components::AnimationOverridingData& overridingData) override;
    std::shared_ptr<IOverridingData> GetCurrentOverridingData(UnitType unitType) override;
    // The frame: the total layer, then the legs layer.
    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return false; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Operations other parts call.
    void PlayAttackAnimation(AnimationAttackType attackType, float attackSpeed, AttackUpdated onAnimationUpdated,
                             AttackEnded onAnimationExit, AttackChanged onAnimationChanged);
    // The hit window of an attack type; 0 and 1 without a timing.
    void GetNormalizedTypeForAttack(AnimationAttackType type, float& startAttackNormalizedTime,
                                    float& endAttackNormalizedTime) const;
    // The new weapon is required; none is logged and ignored.
    void ChangeWeapon(IWeapon* newWeapon);
    void StopAttack();
    // None answers at once; another type goes to the total layer's
    // one-clip request, whose completion answers.
    void PlayAnimation(AnimationType characterState, std::function<void()> animationEnded,
                       bool shouldIgnoreInterruption);
    void ExitAnimationStateWithExitClip(AnimationType characterState, std::function<void(bool)> callback,
                                        const ExitAnimationInfo* exitAnimationInfo = nullptr);
    void SetDefaultState(AnimationType characterState);
    AnimationType DefaultAnimationType() const;
    void AddAnimationStepCallbacks(AnimationType characterState, std::vector<AnimationStepCallback> callbacks);
    void RemoveAnimationStepCallbacks(AnimationType characterState);
    void BlockFightState(const void* id);
    void UnblockFightState(const void* id);
    void HandleMoveAnimation(const glm::vec3& moveDistance);
    // Each record becomes constant clips of the mixer: every clip of its
    // group (from the AnimatorInfo; a record whose group the info lacks is
    // skipped), or its original clip for ClipsType None.
    void SetConstantAnimationOverride(const std::vector<Core::AnimationClipOverrideInfo>& overrideInfos);
    Engine::Animator* Animator() const { return animator.Get(); }
    // shouldReactOnHit together with the run-time switch (off).
    bool ShouldReactOnHit() const { return shouldReactOnHit && isHitReactionEnabled_; }

    // Read access.
    bool IsFightStateBlocked() const { return !fightStateBlockers.empty(); }
    bool IsMoving() const { return isMoving; }
    bool IsPrepareFight() const;
    CombatType CurrentCombatType() const { return currentCombatType; }
    float MaxRunSpeed() const { return maxRunSpeed; }
    const MovementClipSpeeds& ClipSpeeds() const { return clipSpeeds_; }
    const AnimatorInfo* CurrentAnimatorInfo() const { return currentAnimatorInfo; }
    AnimationType CurrentStartAnimationType() const { return currentStartAnimationType; }
    int EnemiesInAimRangeCount() const { return static_cast<int>(enemiesInAimAnimationRange.size()); }
    int BodyRotationLocksCount() const { return static_cast<int>(attackTypesToDisableBodyRotation.size()); }
    const std::map<AnimationType, Engine::Ref<UI::EffectHandler>>& EffectHandlerInstances() const {
        return effectHandlerInstances;
    }
    TotalAnimationLayer* TotalLayer() const { return totalAnimationLayer.get(); }
    LegsAnimationLayer* LegsLayer() const { return legsAnimationLayer.get(); }
    AnimatorMixer* Mixer() const { return animatorMixer.get(); }

    BOOST_DESCRIBE_CLASS(AnimationUnitComponent, (),
                         (defaultOverrideController, animatorMixerTransitionDuration, canPlayChangeWeaponAnimation,
                          durationToChangeLayers, startAnimationType, shouldDisableAnimatorOnDeath,
                          shouldSpecialRangeForAimAnimation, enableAimAnimationTrigger, factorFromFightToAimRange,
                          shouldReactOnHit, combatAnimatorOverrides, effectPlace, stateEffects,
                          shouldHandleJoystickWhileMovement, shouldRandomizeDefaultStateDelay, randomizeDelayValue),
                         (), ())

private:
    void InitializeStates();
    void OverrideController(Engine::AnimatorOverrideController* controller);
    void UpdateMovementSpeedCoefficients();
    void PlayAttack(AnimationAttackType attackType, AttackUpdated onAnimationUpdated, AttackEnded onAnimationExit,
                    AttackChanged onAnimationChanged);
    const AttackAnimationInfo* AttackTiming(AnimationAttackType type) const;
    void ReportAttackStart(AnimationAttackType type);
    void ReportAttackExit(AnimationAttackType type);
    void ReleaseBodyRotationLock(AnimationAttackType type);
    // AttackReports.
    void AttackReplaced(AnimationAttackType replaced) override;
    void AttackExited(AnimationAttackType type) override;
    void SetPrepareFight(bool value);
    void FadeLegsLayer(bool isEnabled);
    void StopLoopingEffects();
    void PlayStartAnimation();
    void SubscribeStateEvents();
    void UnsubscribeStateEvents();
    void UnsubscribeUnitEvents();

    void OnNewTargetEnemy(bool hasTarget, bool isAttackTarget);
    void OnUnitMove(const glm::vec3& moveDistance);
    void OnUnitHit(const DamageableInfo& info);
    void OnAimTriggerEnter(Engine::Collider* mainCollider, Engine::Collider* other);
    void OnAimTriggerExit(Engine::Collider* mainCollider, Engine::Collider* other);
    void OnStateChanged(const std::shared_ptr<AnimationState>& state);

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::RuntimeAnimatorController> defaultController;
    std::unique_ptr<AnimatorMixer> animatorMixer;
    const AnimatorInfo* currentAnimatorInfo = nullptr;
    std::shared_ptr<TotalAnimationLayer> totalAnimationLayer;
    std::shared_ptr<LegsAnimationLayer> legsAnimationLayer;
    AnimatorFloatChanger attackAnimationSpeedChanger;
    AnimatorFloatChanger takeWeaponAnimationSpeedChanger;
    AnimatorFloatChanger movementSpeedMultiplierChanger;
    AnimatorFloatChanger prepareFightMovementSpeedMultiplierChanger;
    AnimatorFloatChanger walkFactorChanger;
    MovementClipSpeeds clipSpeeds_;
    float maxRunSpeed = 0;
    std::map<AnimationAttackType, AttackAnimationInfo> attackAnimationsInfos;
    CombatType currentCombatType = CombatType::None;
    Engine::Ref<DamageableUnitComponent> damageableUnitComponent;
    std::vector<Engine::Ref<BaseObject>> enemiesInAimAnimationRange;
    std::map<AnimationType, Engine::Ref<UI::EffectHandler>> effectHandlerInstances;
    bool isMoving = false;
    std::vector<AnimationAttackType> attackTypesToDisableBodyRotation;
    std::unordered_set<const void*> fightStateBlockers;
    Engine::Ref<BaseUnit> unit;
    AnimationType currentStartAnimationType = AnimationType::None;
    bool shouldPlayChangeWeaponAnimation = true;
    bool isHitReactionEnabled_ = false;
    bool isAnimated_ = false;  // the unit has a model with an animator
    bool reportedNotAnimated_ = false;
    bool subscribedToUnit_ = false;
    bool subscribedToStates_ = false;
    Engine::Subscription stateChanged_;
};

}  // namespace Units
