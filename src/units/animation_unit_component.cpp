/*
 * Drives a unit's animator from what happens to the unit: movement, targets, hits, attacks, weapon
 * changes, death and respawn. Initialize builds a main layer on animator layer 0 and, when the
 * animator has a second layer, a legs layer; UnitSpawned starts them, CustomUpdate advances them,
 * and state changes of the main layer come back through OnStateChanged, which sets the legs fade
 * and the effects. A mixer swaps clips, and speeds and attack timings read from its controller
 * feed movement and attacks. Calls into a layer can run callbacks that destroy this component,
 * hence the local layer copies and repeated self checks.
 */
#include "units/animation_unit_component.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "core/logging/custom_debug.hpp"
#include "core/update/update_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/tween.hpp"
#include "platform/util/mathf.hpp"
#include "platform/util/static_reset.hpp"
#include "units/animator_mixer.hpp"
#include "units/base_object.hpp"
#include "units/base_unit.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/legs_animation_layer.hpp"
#include "units/model/animation_overriding_data.hpp"
#include "units/model/animator_state_names.hpp"
#include "units/model/i_weapon.hpp"
#include "units/total_animation_layer.hpp"
#include "units/unit_model.hpp"
#include "windows/floating_joystick.hpp"

namespace Units {
namespace {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

constexpr int kAttackAnimationSpeed = AnimatorStateNames::Hash("AttackAnimationSpeed");
constexpr int kTakeWeaponAnimationSpeed = AnimatorStateNames::Hash("TakeWeaponAnimationSpeed");
constexpr int kMovementSpeedMultiplier = AnimatorStateNames::Hash("MovementSpeedMultiplier");
constexpr int kPrepareFightMovementSpeedMultiplier = AnimatorStateNames::Hash("PrepareFightMovementSpeedMultiplier");
constexpr int kWalkFactor = AnimatorStateNames::Hash("WalkFactor");

// Combat types up to this one are the melee kinds.
constexpr int kLastMeleeCombatType = 60;

// Logs once per program run (a platform reset starts again) that the
// AnimatorsInfo asset is missing.
void ReportMissingAnimatorsInfo() {
    static bool reported = false;
    static const bool registered = Engine::StaticReset::Register([] { reported = false; });
    (void)registered;
    if (reported) return;
    reported = true;
    CustomDebug::LogError(
        "AnimationUnitComponent: no AnimatorsInfo settings asset; units animate with default transitions and no "
        "animator infos");
}

std::string UnitName(const BaseObject* unit) {
    return unit != nullptr && unit->gameObject() != nullptr ? Engine::Log::Printable(unit->gameObject()->name())
                                                            : std::string("(none)");
}

}  // namespace

AnimationUnitComponent::AnimationUnitComponent() = default;
AnimationUnitComponent::~AnimationUnitComponent() = default;

// ---------------------------------------------------------------- lifecycle

void AnimationUnitComponent::Initialize(BaseObject* baseObject) {
    UnitComponent<BaseObject>::Initialize(baseObject);
    // The running attacks that hold the body's rotation, a few at most: an
    // attack starts in the middle of a fight.
    constexpr std::size_t kRotationLocks = 4;
    attackTypesToDisableBodyRotation.reserve(kRotationLocks);
    if (baseObject == nullptr) return;
    UnitModel* model = baseObject->GetUnitModel();
    if (model == nullptr || !model->mainAnimator) {
        // The flag limits the error to one per component, as Initialize can run more than once.
        // This path does not set isAnimated_, and while that is false, attacks, spawning, death
        // and respawn skip their animator work.
        if (!reportedNotAnimated_) {
            reportedNotAnimated_ = true;
            if (model == nullptr)
                CustomDebug::LogError("UnitModel is null for " + UnitName(baseObject));
            else
                CustomDebug::LogError("AnimationUnitComponent: the unit model of " + UnitName(baseObject) +
                                      " has no animator; the unit is not animated");
        }
        return;
    }
    // A repeated Initialize must drop the old handlers first, or an event could reach this
    // component twice. It also has to happen before `unit` is reassigned below, because OnMove is
    // removed from the unit stored there.
    UnsubscribeUnitEvents();
    UnsubscribeStateEvents();
    isAnimated_ = true;
    animator = model->mainAnimator;
    // A start type already given by TryApplyOverridingData wins; the configured one only fills the
    // gap.
    if (currentStartAnimationType == AnimationType::None) currentStartAnimationType = startAnimationType;
    // Remembered before InitializeStates lets the mixer change controllers; InitializeStates and
    // OnDestroy both go back to this one.
    defaultController = animator->runtimeAnimatorController();

    // Two sources can switch the prepare-fight state: target events here, or the aim trigger
    // hooked up in SubscribeStateEvents. shouldSpecialRangeForAimAnimation decides which one is
    // listened to.
    if (!shouldSpecialRangeForAimAnimation)
        baseObject->OnNewTargetEnemy.Add(this, &AnimationUnitComponent::OnNewTargetEnemy);
    unit = dynamic_cast<BaseUnit*>(baseObject);
    if (unit) unit->OnMove.Add(this, &AnimationUnitComponent::OnUnitMove);
    subscribedToUnit_ = true;

    isHitReactionEnabled_ = false;

    AnimatorsInfo* infos = AnimatorsInfo::Instance();
    if (infos == nullptr) ReportMissingAnimatorsInfo();
    Units::AnimationsStatesInfo statesInfo =
        infos != nullptr ? infos->AnimationsStatesInfo() : Units::AnimationsStatesInfo();
    totalAnimationLayer = std::make_shared<TotalAnimationLayer>(AnimationStateData{animator, 0, statesInfo});
    legsAnimationLayer.reset();
    if (animator->layerCount() > 1)
        legsAnimationLayer = std::make_shared<LegsAnimationLayer>(AnimationStateData{animator, 1, statesInfo});
    // The handler holds a Ref instead of this, so a state change that arrives after the
    // component's destruction is ignored.
    Engine::Ref<AnimationUnitComponent> self(this);
    stateChanged_ = totalAnimationLayer->OnStateChanged.Subscribe([self](std::shared_ptr<AnimationState> state) {
        if (self) self->OnStateChanged(state);
    });

    Engine::Animator* a = animator.Get();
    attackAnimationSpeedChanger = AnimatorFloatChanger(a, kAttackAnimationSpeed);
    takeWeaponAnimationSpeedChanger = AnimatorFloatChanger(a, kTakeWeaponAnimationSpeed);
    movementSpeedMultiplierChanger = AnimatorFloatChanger(a, kMovementSpeedMultiplier);
    prepareFightMovementSpeedMultiplierChanger = AnimatorFloatChanger(a, kPrepareFightMovementSpeedMultiplier);
    walkFactorChanger = AnimatorFloatChanger(a, kWalkFactor);

    InitializeStates();
}

// Rebuilds the mixer and what is read from it, for both Initialize and Respawn. Order matters: the
// animator returns to its own controller before the old mixer is disposed, so the new mixer starts
// from that controller and not from an old override.
void AnimationUnitComponent::InitializeStates() {
    Engine::Animator* a = animator.Get();
    if (a == nullptr) return;
    a->SetRuntimeAnimatorController(defaultController.Get());
    if (animatorMixer) animatorMixer->Dispose();
    animatorMixer = std::make_unique<AnimatorMixer>(a, animatorMixerTransitionDuration);

    AnimatorsInfo* infos = AnimatorsInfo::Instance();
    currentAnimatorInfo =
        infos != nullptr ? infos->GetAnimatorInfo(animatorMixer->CurrentOverrideController()) : nullptr;
    if (currentAnimatorInfo != nullptr) {
        // The callback is given the run and walk clips, whose speeds HandleMoveAnimation uses. It
        // is installed before the default override is applied, so that this override can already
        // refresh them.
        const auto* clips = currentAnimatorInfo->GetClipsByType(ClipsType::RunsAndWalks);
        Engine::Ref<AnimationUnitComponent> self(this);
        animatorMixer->SetClipOverridenCallback(ClipOverridenCallback(
            clips != nullptr ? *clips : std::vector<Engine::Ref<Engine::AnimationClip>>{}, [self] {
                if (self) self->UpdateMovementSpeedCoefficients();
            }));
    } else {
        animatorMixer->SetClipOverridenCallback(ClipOverridenCallback());
    }
    if (defaultOverrideController) OverrideController(defaultOverrideController.Get());
    if (currentAnimatorInfo != nullptr) {
        // Read after the default override, so the attack timings belong to the controller with
        // that override in place.
        attackAnimationsInfos =
            currentAnimatorInfo->GetAttackAnimationClipsInfos(animatorMixer->CurrentOverrideController());
        maxRunSpeed = currentAnimatorInfo->maxRunSpeed;
    }
    FadeLegsLayer(false);
    SubscribeStateEvents();
}

// Begins by unsubscribing, so calling it again does not double a handler. The damageable component
// is looked up afresh, and stored because the removal needs the same object.
void AnimationUnitComponent::SubscribeStateEvents() {
    UnsubscribeStateEvents();
    if (BaseObject* owner = AttachedObject()) {
        damageableUnitComponent = owner->GetUnitComponent<DamageableUnitComponent>();
        if (damageableUnitComponent) damageableUnitComponent->OnHit.Add(this, &AnimationUnitComponent::OnUnitHit);
    }
    if (shouldSpecialRangeForAimAnimation && enableAimAnimationTrigger) {
        enableAimAnimationTrigger->OnEnter.Add(this, &AnimationUnitComponent::OnAimTriggerEnter);
        enableAimAnimationTrigger->OnExit.Add(this, &AnimationUnitComponent::OnAimTriggerExit);
    }
    subscribedToStates_ = true;
}

// Mirrors SubscribeStateEvents: the same conditions guard the removal, so
// shouldSpecialRangeForAimAnimation and the trigger must not change between the two calls.
void AnimationUnitComponent::UnsubscribeStateEvents() {
    if (!subscribedToStates_) return;
    subscribedToStates_ = false;
    if (damageableUnitComponent) damageableUnitComponent->OnHit.Remove(this, &AnimationUnitComponent::OnUnitHit);
    damageableUnitComponent.Reset();
    if (shouldSpecialRangeForAimAnimation && enableAimAnimationTrigger) {
        enableAimAnimationTrigger->OnEnter.Remove(this, &AnimationUnitComponent::OnAimTriggerEnter);
        enableAimAnimationTrigger->OnExit.Remove(this, &AnimationUnitComponent::OnAimTriggerExit);
    }
}

void AnimationUnitComponent::UnsubscribeUnitEvents() {
    if (!subscribedToUnit_) return;
    subscribedToUnit_ = false;
    if (BaseObject* owner = AttachedObject())
        owner->OnNewTargetEnemy.Remove(this, &AnimationUnitComponent::OnNewTargetEnemy);
    if (unit) unit->OnMove.Remove(this, &AnimationUnitComponent::OnUnitMove);
}

// Resets both layers and then plays the start animation, at once or after a random delay. Without
// an owner there is nothing to link the delayed call to, so the animation then starts at once.
void AnimationUnitComponent::UnitSpawned() {
    UnitComponent<BaseObject>::UnitSpawned();
    if (!isAnimated_) return;
    Engine::Ref<AnimationUnitComponent> self(this);
    if (std::shared_ptr<TotalAnimationLayer> total = totalAnimationLayer) total->ResetState();
    if (!self) return;
    if (std::shared_ptr<LegsAnimationLayer> legs = legsAnimationLayer) legs->ResetState();
    if (!self) return;
    BaseObject* owner = AttachedObject();
    if (shouldRandomizeDefaultStateDelay && owner != nullptr) {
        float delay = randomizeDelayValue.RandomValue(false);
        Engine::Tweens::DelayedCall(
            delay,
            [self] {
                if (self) self->PlayStartAnimation();
            },
            true)
            ->SetLink(owner->gameObject());
        return;
    }
    PlayStartAnimation();
}

void AnimationUnitComponent::PlayStartAnimation() { PlayAnimation(currentStartAnimationType, nullptr, true); }

void AnimationUnitComponent::Kill(const std::string& killerName, const DamageableInfo& killedAttackInfo) {
    UnitComponent<BaseObject>::Kill(killerName, killedAttackInfo);
    // These resets come before the isAnimated_ test, so they also apply to units without an
    // animator. An overriding start type therefore ends with the unit's death, while the delay
    // settings applied with it stay.
    shouldPlayChangeWeaponAnimation = true;
    currentStartAnimationType = startAnimationType;
    if (!isAnimated_) return;
    Engine::Ref<AnimationUnitComponent> self(this);
    // Death either switches the animator off or keeps it running and fades the legs out. The fade
    // has to come before the legs layer is blocked below, since FadeLegsLayer does nothing on a
    // blocked layer.
    if (shouldDisableAnimatorOnDeath) {
        if (animator) animator->SetEnabled(false);
    } else {
        FadeLegsLayer(false);
    }
    if (std::shared_ptr<TotalAnimationLayer> total = totalAnimationLayer) {
        total->SetDefaultStatesBlocked(true);
        total->Dispose();
    }
    if (!self) return;
    if (std::shared_ptr<LegsAnimationLayer> legs = legsAnimationLayer) legs->SetDefaultStatesBlocked(true);
}

void AnimationUnitComponent::Respawn() {
    UnitComponent<BaseObject>::Respawn();
    if (!isAnimated_) return;
    UnsubscribeStateEvents();
    if (BaseObject* owner = AttachedObject())
        if (IWeapon* weapon = owner->CurrentWeapon()) currentCombatType = weapon->CombatType();
    // Leftovers of the previous life would disturb the next one: a listed enemy would keep the
    // next arrival from counting as the first, and a leftover lock would hold the body rotation
    // after later attacks have ended.
    enemiesInAimAnimationRange.clear();
    attackTypesToDisableBodyRotation.clear();
    if (animator) animator->SetEnabled(true);
    InitializeStates();
}

void AnimationUnitComponent::OnEnable() { Core::UpdateManager::AddToUpdate(static_cast<Core::IUpdate*>(this)); }

void AnimationUnitComponent::OnDisable() { Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this)); }

void AnimationUnitComponent::OnDestroy() {
    UnsubscribeUnitEvents();
    UnsubscribeStateEvents();
    stateChanged_.Reset();
    // The animator goes back to its own controller before the mixer's dies
    // with this component.
    if (animator && animatorMixer &&
        animator->runtimeAnimatorController() == animatorMixer->CurrentOverrideController())
        animator->SetRuntimeAnimatorController(defaultController.Get());
    animatorMixer.reset();
    totalAnimationLayer.reset();
    legsAnimationLayer.reset();
}

void AnimationUnitComponent::CustomUpdate(float deltaTime) {
    Engine::Ref<AnimationUnitComponent> self(this);
    if (std::shared_ptr<TotalAnimationLayer> total = totalAnimationLayer) total->UpdateLayer(deltaTime);
    if (!self) return;
    if (std::shared_ptr<LegsAnimationLayer> legs = legsAnimationLayer) legs->UpdateLayer(deltaTime);
}

// ---------------------------------------------------------------- overriding data

void AnimationUnitComponent::TryApplyOverridingData(const Character::Components::AnimationOverridingData& data) {
    currentStartAnimationType = data.defaultCharacterState;
    shouldRandomizeDefaultStateDelay = data.shouldRandomizeDefaultStateDelay;
    randomizeDelayValue = data.randomizedDefaultStateDelay;
}

std::shared_ptr<IOverridingData> AnimationUnitComponent::GetCurrentOverridingData(UnitType unitType) {
    (void)unitType;
    return std::make_shared<Character::Components::AnimationOverridingData>(shouldRandomizeDefaultStateDelay,
                                                                            startAnimationType, randomizeDelayValue);
}

// ---------------------------------------------------------------- controllers and clips

void AnimationUnitComponent::OverrideController(Engine::AnimatorOverrideController* controller) {
    if (!animatorMixer) return;
    Engine::Ref<AnimationUnitComponent> self(this);
    // The callback gets the applied pairs and learns from them whether weapon changes are
    // animated: a pair for the change-weapon clip turns the flag on when it has an override clip
    // and off when that is empty. When no pair names the clip, the flag keeps its value.
    animatorMixer->SetOverride(controller, true, [self](const std::vector<Engine::AnimationClipPair>& applied) {
        if (!self || self->currentAnimatorInfo == nullptr) return;
        const Engine::AnimationClip* changeWeaponClip = self->currentAnimatorInfo->changeWeaponClip.Get();
        if (changeWeaponClip == nullptr) return;
        for (const Engine::AnimationClipPair& pair : applied)
            if (pair.originalClip.Get() == changeWeaponClip)
                self->shouldPlayChangeWeaponAnimation = static_cast<bool>(pair.overrideClip);
    });
}

// Caches the clip speeds when the mixer's callback fires, so that HandleMoveAnimation need not ask
// the controller at every move.
void AnimationUnitComponent::UpdateMovementSpeedCoefficients() {
    if (currentAnimatorInfo == nullptr || !animatorMixer) return;
    clipSpeeds_ = currentAnimatorInfo->GetClipMovementsClipSpeed(animatorMixer->CurrentOverrideController());
}

void AnimationUnitComponent::SetConstantAnimationOverride(
    const std::vector<Core::AnimationClipOverrideInfo>& overrideInfos) {
    if (!animatorMixer) return;
    for (const Core::AnimationClipOverrideInfo& record : overrideInfos) {
        std::vector<Engine::AnimationClipPair> pairs;
        // A record names either a clip type or one clip. A type expands to its clips with the same
        // replacement, so a type of three clips gives three pairs; with None only originalClip is
        // paired. A type for which the animator info has no clips is skipped.
        if (record.clipsType != ClipsType::None) {
            if (currentAnimatorInfo != nullptr) {
                const auto* clips = currentAnimatorInfo->GetClipsByType(record.clipsType);
                if (clips == nullptr) continue;
                for (const auto& clip : *clips) pairs.push_back({clip, record.overrideClipInfo.animationClip});
            }
        } else {
            pairs.push_back({record.originalClip, record.overrideClipInfo.animationClip});
        }
        if (!animatorMixer) return;
        animatorMixer->SetConstantClips(pairs);
    }
}

// ---------------------------------------------------------------- attacks

const AttackAnimationInfo* AnimationUnitComponent::AttackTiming(AnimationAttackType type) const {
    // The pointer leads into attackAnimationsInfos, which InitializeStates and ChangeWeapon
    // replace, so use it at once and do not keep it across a call that may change weapons.
    auto it = attackAnimationsInfos.find(type);
    return it != attackAnimationsInfos.end() ? &it->second : nullptr;
}

void AnimationUnitComponent::GetNormalizedTypeForAttack(AnimationAttackType type, float& startAttackNormalizedTime,
                                                        float& endAttackNormalizedTime) const {
    const AttackAnimationInfo* timing = AttackTiming(type);
    // An attack without timing counts as active over the whole clip, from 0 to 1.
    startAttackNormalizedTime = timing != nullptr ? timing->startAttackNormalizedTime : 0.0f;
    endAttackNormalizedTime = timing != nullptr ? timing->endAttackNormalizedTime : 1.0f;
}

void AnimationUnitComponent::PlayAttackAnimation(AnimationAttackType attackType, float attackSpeed,
                                                 AttackUpdated onAnimationUpdated, AttackEnded onAnimationExit,
                                                 AttackChanged onAnimationChanged) {
    // Answers the caller at once, so code that waits for the attack's exit does not hang on a unit
    // without animation.
    if (!isAnimated_) {
        if (onAnimationExit) onAnimationExit();
        return;
    }
    // Settings are found in two steps, by the current combat type and then by the attack type.
    // When either is missing, the multiplier is 1 and there is no delay; with a multiplier of 0.8,
    // an attackSpeed of 1.5 becomes 1.2.
    const AnimationAttackInfo* info = nullptr;
    auto kind = combatAnimatorOverrides.find(currentCombatType);
    if (kind != combatAnimatorOverrides.end()) {
        auto attack = kind->second.attackInfos.find(attackType);
        if (attack != kind->second.attackInfos.end()) info = &attack->second;
    }
    float speed = attackSpeed * (info != nullptr ? info->speedMultiplier : 1.0f);
    BaseObject* owner = AttachedObject();
    if (info != nullptr && info->attackDelay > 0.0f && owner != nullptr) {
        // The speed is worked out now but written to the animator only when the delay ends, so
        // whatever plays meanwhile keeps its own. The lambda captures values and not info, since
        // that points into a map. If the component is destroyed during the delay, none of the
        // callbacks is called.
        Engine::Ref<AnimationUnitComponent> self(this);
        Engine::Tweens::DelayedCall(
            info->attackDelay,
            [self, attackType, speed, onAnimationUpdated = std::move(onAnimationUpdated),
             onAnimationExit = std::move(onAnimationExit), onAnimationChanged = std::move(onAnimationChanged)] {
                if (!self) return;
                self->attackAnimationSpeedChanger.SetFloat(speed);
                self->PlayAttack(attackType, onAnimationUpdated, onAnimationExit, onAnimationChanged);
            },
            true)
            ->SetLink(owner->gameObject());
        return;
    }
    attackAnimationSpeedChanger.SetFloat(speed);
    PlayAttack(attackType, std::move(onAnimationUpdated), std::move(onAnimationExit), std::move(onAnimationChanged));
}

void AnimationUnitComponent::PlayAttack(AnimationAttackType attackType, AttackUpdated onAnimationUpdated,
                                        AttackEnded onAnimationExit, AttackChanged onAnimationChanged) {
    std::shared_ptr<TotalAnimationLayer> total = totalAnimationLayer;
    if (!total) return;
    // An attack that a different type replaces never reports its exit: its
    // body rotation lock goes then (AttackReplaced).
    Engine::Ref<AnimationUnitComponent> self(this);
    total->PlayAttackAnimation(attackType, std::move(onAnimationUpdated), std::move(onAnimationExit),
                               std::move(onAnimationChanged), this, self);
    if (!self) return;
    // When no attack is current after the call, no start is reported, and no rotation lock is
    // taken that would lack a later release.
    if (total->IsAttackCurrent()) ReportAttackStart(attackType);
}

void AnimationUnitComponent::AttackReplaced(AnimationAttackType replaced) { ReleaseBodyRotationLock(replaced); }

void AnimationUnitComponent::AttackExited(AnimationAttackType type) { ReportAttackExit(type); }

// A start of such an attack adds an entry even if its type is already listed, so two starts need
// two releases. The lock is in place before OnAttackStarted is raised, so listeners already see
// the rotation switched off.
void AnimationUnitComponent::ReportAttackStart(AnimationAttackType type) {
    const AttackAnimationInfo* timing = AttackTiming(type);
    if (timing != nullptr && timing->isNeedDisableBodyRotation) {
        attackTypesToDisableBodyRotation.push_back(type);
        if (unit) unit->IsBodyRotationEnabled = false;
    }
    OnAttackStarted.Raise(type);
}

void AnimationUnitComponent::ReportAttackExit(AnimationAttackType type) {
    const AttackAnimationInfo* timing = AttackTiming(type);
    if (timing != nullptr && timing->isNeedDisableBodyRotation) ReleaseBodyRotationLock(type);
    OnAttackStateExited.Raise(type);
}

// Removes one entry at most and turns the rotation back on only when none is left. With locks for
// A and B, releasing A keeps it off and releasing B turns it on. For a type without a lock nothing
// is removed, and the flag is just written again from the list.
void AnimationUnitComponent::ReleaseBodyRotationLock(AnimationAttackType type) {
    auto it = std::find(attackTypesToDisableBodyRotation.begin(), attackTypesToDisableBodyRotation.end(), type);
    if (it != attackTypesToDisableBodyRotation.end()) attackTypesToDisableBodyRotation.erase(it);
    if (unit) unit->IsBodyRotationEnabled = attackTypesToDisableBodyRotation.empty();
}

void AnimationUnitComponent::StopAttack() {
    if (std::shared_ptr<TotalAnimationLayer> total = totalAnimationLayer) total->ForceStopAttackAnimation();
}

// ---------------------------------------------------------------- weapons

void AnimationUnitComponent::ChangeWeapon(IWeapon* newWeapon) {
    if (newWeapon == nullptr) {
        CustomDebug::LogError("AnimationUnitComponent: ChangeWeapon of " + UnitName(AttachedObject()) +
                              " without a weapon is ignored");
        return;
    }
    currentCombatType = newWeapon->CombatType();
    if (!isAnimated_) return;
    if (shouldSpecialRangeForAimAnimation && enableAimAnimationTrigger) {
        // The trigger radius lies between the attack and the aim radius: with 4 and 10 and a
        // factor of 0.5 it is 4 + 6 * 0.5 = 7. The clamp keeps a factor outside 0 to 1 from
        // leaving that range. A collider that is not a sphere keeps its size.
        if (auto* sphere = dynamic_cast<Engine::SphereCollider*>(enableAimAnimationTrigger->Collider())) {
            float attackRadius = newWeapon->AttackRadius();
            sphere->radius = attackRadius + (newWeapon->AimRadius() - attackRadius) *
                                                Engine::Mathf::Clamp01(factorFromFightToAimRange);
        }
    }
    Engine::Ref<AnimationUnitComponent> self(this);
    auto kind = combatAnimatorOverrides.find(currentCombatType);
    if (kind != combatAnimatorOverrides.end()) {
        const AnimationInfo& info = kind->second;
        if (Engine::AnimatorOverrideController* controller = info.additionalOverrideController.Get()) {
            // A running attack is stopped while its own controller is still in place, since its
            // timings are replaced below. Stopping can run callbacks, hence the check of self
            // before members are used again.
            if (unit && unit->IsAttacking) StopAttack();
            if (!self) return;
            OverrideController(controller);
            if (currentAnimatorInfo != nullptr)
                attackAnimationsInfos = currentAnimatorInfo->GetAttackAnimationClipsInfos(controller);
        }
        takeWeaponAnimationSpeedChanger.SetFloat(info.takeWeaponSpeedMultiplier);
    }
    // Comes after OverrideController, because the callback given to the mixer there settles
    // shouldPlayChangeWeaponAnimation.
    if (std::shared_ptr<TotalAnimationLayer> total = totalAnimationLayer)
        total->WeaponChanged(canPlayChangeWeaponAnimation && shouldPlayChangeWeaponAnimation);
    if (!self) return;
    // Melee types, 60 included, start with an attack speed of 0, which stays until
    // PlayAttackAnimation writes the next one; other types keep the last speed.
    if (static_cast<int>(currentCombatType) <= kLastMeleeCombatType) attackAnimationSpeedChanger.SetFloat(0.0f);
}

// ---------------------------------------------------------------- one-clip requests

void AnimationUnitComponent::PlayAnimation(AnimationType characterState, std::function<void()> animationEnded,
                                           bool shouldIgnoreInterruption) {
    std::shared_ptr<TotalAnimationLayer> total = totalAnimationLayer;
    // With nothing to play the caller is still answered, so code chained to animationEnded goes
    // on.
    if (characterState == AnimationType::None || !total) {
        if (animationEnded) animationEnded();
        return;
    }
    total->SetSimpleAnimationState(characterState, std::move(animationEnded), shouldIgnoreInterruption);
}

void AnimationUnitComponent::ExitAnimationStateWithExitClip(AnimationType characterState,
                                                            std::function<void(bool)> callback,
                                                            const ExitAnimationInfo* exitAnimationInfo) {
    std::shared_ptr<TotalAnimationLayer> total = totalAnimationLayer;
    if (!total) {
        if (callback) callback(false);
        return;
    }
    total->ExitStateWithExitClip(characterState, std::move(callback), exitAnimationInfo);
}

void AnimationUnitComponent::SetDefaultState(AnimationType characterState) {
    // The default lives in the layer, so a type given before Initialize has built the layer is
    // dropped.
    if (totalAnimationLayer) totalAnimationLayer->SetDefaultAnimationType(characterState);
}

AnimationType AnimationUnitComponent::DefaultAnimationType() const {
    return totalAnimationLayer ? totalAnimationLayer->DefaultAnimationType() : AnimationType::Default;
}

void AnimationUnitComponent::AddAnimationStepCallbacks(AnimationType characterState,
                                                       std::vector<AnimationStepCallback> callbacks) {
    if (totalAnimationLayer) totalAnimationLayer->AddAnimationStepCallbacks(characterState, std::move(callbacks));
}

void AnimationUnitComponent::RemoveAnimationStepCallbacks(AnimationType characterState) {
    if (totalAnimationLayer) totalAnimationLayer->RemoveAnimationStepCallbacks(characterState);
}

// ---------------------------------------------------------------- movement

void AnimationUnitComponent::OnUnitMove(const glm::vec3& moveDistance) { HandleMoveAnimation(moveDistance); }

void AnimationUnitComponent::HandleMoveAnimation(const glm::vec3& moveDistance) {
    std::shared_ptr<TotalAnimationLayer> total = totalAnimationLayer;
    BaseObject* owner = AttachedObject();
    if (!total || owner == nullptr || owner->IsStunned()) return;
    const Windows::FloatingJoystick* joystick =
        shouldHandleJoystickWhileMovement ? Windows::FloatingJoystick::Instance() : nullptr;
    // When the joystick matters, the unit counts as moving only while the stick is pushed, and a
    // missing joystick means not moving. Otherwise CanMove and the distance decide alone.
    bool stick = !shouldHandleJoystickWhileMovement ||
                 (joystick != nullptr && glm::length(joystick->Direction()) > SMALL_VALUE_NEAR_ZERO);
    float distance = glm::length(moveDistance);
    isMoving = owner->CanMove && stick && distance > SMALL_VALUE_NEAR_ZERO;
    AnimationState* current = total->CurrentAnimationState();
    // A state that blocks the legs layer has had it faded out in OnStateChanged, and movement must
    // not bring it back.
    if (current == nullptr || !current->ShouldBlockLegsLayer()) FadeLegsLayer(isMoving);

    Engine::Ref<AnimationUnitComponent> self(this);
    total->HandleMove(isMoving, distance);
    if (!self) return;
    if (std::shared_ptr<LegsAnimationLayer> legs = legsAnimationLayer) legs->HandleMove(isMoving, distance);
    if (!self || !isMoving) return;

    float frameTime = Engine::Time::deltaTime();
    // Guards the division below; the negated comparison rejects a NaN as well as zero.
    if (!(frameTime > 0.0f)) return;
    float speed = distance / frameTime;
    // Moving 0.1 in 0.02 seconds gives a speed of 5; with a maxRunSpeed of 10 the share is 0.5.
    // Without a positive maximum the unit counts as running fully.
    float runShare = maxRunSpeed > 0.0f ? speed / maxRunSpeed : 1.0f;
    float clamped = Engine::Mathf::Clamp01(runShare);
    const MovementClipSpeeds& s = clipSpeeds_;
    // Both multipliers blend a walk and a run value by the clamped share and scale the result by
    // the speed. For speed 5, share 0.5, walk 0.4 and run 0.2 the result is 5 * (0.4 - 0.5 * 0.2)
    // = 1.5.
    prepareFightMovementSpeedMultiplierChanger.SetFloat(
        speed *
        (s.prepareFightWalkClipSpeed + clamped * (s.prepareFightMovementClipSpeed - s.prepareFightWalkClipSpeed)));
    movementSpeedMultiplierChanger.SetFloat(speed *
                                            (s.walkClipSpeed + clamped * (s.movementClipSpeed - s.walkClipSpeed)));
    // Takes the unclamped share, so a unit faster than maxRunSpeed gives a factor above 1: speed
    // 15 against 10 is 1.5.
    walkFactorChanger.SetFloat(runShare);
}

void AnimationUnitComponent::FadeLegsLayer(bool isEnabled) {
    if (legsAnimationLayer && !legsAnimationLayer->IsDefaultStatesBlocked())
        legsAnimationLayer->EnableLayer(isEnabled, durationToChangeLayers);
}

// ---------------------------------------------------------------- prepare fight and blockers

bool AnimationUnitComponent::IsPrepareFight() const {
    return totalAnimationLayer && totalAnimationLayer->IsPrepareFightIdleAnimationState();
}

void AnimationUnitComponent::SetPrepareFight(bool value) {
    if (totalAnimationLayer) totalAnimationLayer->SetPrepareFightIdleAnimationState(value);
    if (legsAnimationLayer) legsAnimationLayer->SetPrepareFightIdleAnimationState(value);
    if (value) StopLoopingEffects();
}

void AnimationUnitComponent::OnNewTargetEnemy(bool hasTarget, bool isAttackTarget) {
    if (!isAttackTarget) SetPrepareFight(hasTarget);
}

void AnimationUnitComponent::OnAimTriggerEnter(Engine::Collider* mainCollider, Engine::Collider* other) {
    (void)mainCollider;
    BaseObject* owner = AttachedObject();
    if (other == nullptr || owner == nullptr) return;
    auto* entered = other->gameObject()->GetComponent<BaseObject>();
    if (entered == nullptr || entered->GetUnitType() == owner->GetUnitType()) return;
    // A unit with several colliders may enter more than once but is listed once, so the count
    // below stands for distinct enemies.
    for (const auto& listed : enemiesInAimAnimationRange)
        if (listed.Get() == entered) return;
    enemiesInAimAnimationRange.emplace_back(entered);
    // Only the step from none to one switches the state on; further enemies change nothing.
    if (enemiesInAimAnimationRange.size() == 1) SetPrepareFight(true);
}

void AnimationUnitComponent::OnAimTriggerExit(Engine::Collider* mainCollider, Engine::Collider* other) {
    (void)mainCollider;
    if (other == nullptr) return;
    auto* left = other->gameObject()->GetComponent<BaseObject>();
    auto it =
        std::find_if(enemiesInAimAnimationRange.begin(), enemiesInAimAnimationRange.end(),
                     [left](const Engine::Ref<BaseObject>& listed) { return left != nullptr && listed.Get() == left; });
    if (it == enemiesInAimAnimationRange.end()) return;
    enemiesInAimAnimationRange.erase(it);
    // Units destroyed inside the trigger never leave it.
    std::erase_if(enemiesInAimAnimationRange, [](const Engine::Ref<BaseObject>& listed) { return !listed; });
    // An attack in progress keeps the prepare-fight state although the range is empty.
    bool isAttacking = unit && unit->IsAttacking;
    if (enemiesInAimAnimationRange.empty() && !isAttacking) SetPrepareFight(false);
}

// The id is only stored and compared, not dereferenced, so an address unique to the blocker will
// do. Scaling the trigger to zero leaves it no volume to enter while the block lasts.
void AnimationUnitComponent::BlockFightState(const void* id) {
    fightStateBlockers.insert(id);
    if (enableAimAnimationTrigger) enableAimAnimationTrigger->transform()->SetLocalScale(glm::vec3(0.0f));
}

void AnimationUnitComponent::UnblockFightState(const void* id) {
    fightStateBlockers.erase(id);
    // The last blocker to go restores the trigger: with two ids held, removing one leaves the
    // scale at zero.
    if (fightStateBlockers.empty() && shouldSpecialRangeForAimAnimation && enableAimAnimationTrigger)
        enableAimAnimationTrigger->transform()->SetLocalScale(glm::vec3(1.0f));
}

// ---------------------------------------------------------------- hits and state effects

void AnimationUnitComponent::OnUnitHit(const DamageableInfo& info) {
    BaseObject* owner = AttachedObject();
    if (!ShouldReactOnHit() || !info.owner || owner == nullptr || owner->IsStunned()) return;
    // Passing false lets a state that cannot be interrupted go on playing through the hit.
    PlayAnimation(AnimationType::TakeDamage, nullptr, false);
}

void AnimationUnitComponent::StopLoopingEffects() {
    // Erasing returns the next iterator, so the loop advances by itself only when it keeps an
    // entry. Destroyed effects are forgotten, looping ones stopped, and the others stay listed
    // until their state type comes up again.
    for (auto it = effectHandlerInstances.begin(); it != effectHandlerInstances.end();) {
        UI::EffectHandler* effect = it->second.Get();
        if (effect == nullptr) {
            it = effectHandlerInstances.erase(it);
        } else if (effect->IsLooping()) {
            effect->StopEffect();
            it = effectHandlerInstances.erase(it);
        } else {
            ++it;
        }
    }
}

// Reacts to a new state of the main layer: tells listeners, adjusts the legs, then swaps effects.
// Listeners run first and may destroy this component, so members are touched again only after self
// is checked.
void AnimationUnitComponent::OnStateChanged(const std::shared_ptr<AnimationState>& state) {
    if (!state) return;
    AnimationType type = state->AnimationType();
    Engine::Ref<AnimationUnitComponent> self(this);
    OnAnimationStateChanged.Raise(type);
    if (!self) return;
    // When the main layer returns to Default with the legs active, the legs state is entered again
    // in the same call, so both begin together.
    if (legsAnimationLayer && legsAnimationLayer->IsEnabled() && type == AnimationType::Default)
        legsAnimationLayer->ReEnterState();
    FadeLegsLayer(state->ShouldBlockLegsLayer() ? false : isMoving);

    StopLoopingEffects();
    // The map holds one effect per state type. An effect left from the last time in this state is
    // stopped and removed, so the entry written below does not replace one still playing.
    auto remembered = effectHandlerInstances.find(type);
    if (remembered != effectHandlerInstances.end()) {
        if (UI::EffectHandler* effect = remembered->second.Get()) effect->StopEffect();
        effectHandlerInstances.erase(remembered);
    }
    auto settings = stateEffects.find(type);
    if (settings == stateEffects.end()) return;
    BaseObject* owner = AttachedObject();
    // Effects appear at effectPlace when it is set, else at the owner, else at the origin. The
    // rotation passed below is the identity, as glm takes w first.
    glm::vec3 position =
        effectPlace ? effectPlace->position() : (owner != nullptr ? owner->TransformPosition() : glm::vec3(0.0f));
    if (UI::EffectHandler* effect =
            settings->second.CreateAndPlayEffect(position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr))
        effectHandlerInstances[type] = effect;
}

}  // namespace Units
