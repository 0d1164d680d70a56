#pragma once
// The five components of a zone (zone.hpp), each called only by its zone.
//
// TriggerZoneComponent: reports the units of its tracker's trigger to the
// zone. At initialisation it switches the tracker's object off, subscribes
// and switches it on again, so units already inside are reported as
// entering. A contact counts when the collider (or its rigidbody's object)
// carries a unit whose type has no flag outside unitTypeMask.
//
// DamageZoneComponent: turns the damage collider's hits into the zone's
// Attack action (shouldSetAttackActionOnDamage) and, with
// shouldActivateDamageZoneInPeriod, runs a cycle in game time from the
// zone's first frame: damage off, [wait for a unit,] the first delay
// (drawn once), then repeatedly: [Attack,] delayToActivateZone, damage on,
// delayToDeactivateZone, damage off, [wait for a unit,]
// delayToSetAttackState. "Wait for a unit" (shouldActivateZoneNearPlayer)
// waits frame by frame until the zone has a unit near.
//
// AnimationZoneComponent: sets each animator's integer "State" to the
// zone's state and, for an action, its integer "Action" and trigger
// "ActionTrigger" (infos with shouldChangeActionRuntime). At Execute each
// animator's state becomes its defaultZoneState, at once or after
// defaultStateDelay seconds of real time on a delayed call linked to the
// zone's object.
//
// EffectsZoneComponent: plays looping effects per state and one-shot
// effects per action. A state's effects are made at their first play and
// replayed as looping effects when the state returns; entering a state
// stops the effects kept under every other state.
//
// LookAtZoneComponent: the look point follows the newest unit near, by the
// fraction clamp(targetFollowSpeed x dt, 0, 1) of the remaining distance
// each frame; each aim constraint's weight moves towards aimTargetWeight
// (with a target) or 0 (without) by clamp(aimWeightAcceleration x dt, 0, 1)
// of the remaining difference.
#include <boost/describe/class.hpp>
#include <map>
#include <vector>

#include "combat/attacks/damage_over_time_zone_collider.hpp"
#include "combat/physics/trigger_events_tracker.hpp"
#include "core/custom_types/min_max_type.hpp"
#include "level_objects/model/zone_types.hpp"
#include "level_objects/zones/zone.hpp"
#include "platform/animation/aim_constraint.hpp"
#include "platform/async/task.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"
#include "ui/effects/effect_generation_info.hpp"
#include "ui/effects/effect_handler.hpp"
#include "units/model/vocabulary/unit_type.hpp"

namespace LevelObjects {

class TriggerZoneComponent : public ZoneComponent {
public:
    Units::UnitType unitTypeMask = Units::UnitType::All;
    Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker> triggerEventsTracker;

    void Initialize(Zone* zone) override;
    void Dispose() override;

    BOOST_DESCRIBE_CLASS(TriggerZoneComponent, (), (unitTypeMask, triggerEventsTracker), (), ())

private:
    Units::BaseObject* UnitOf(Engine::Collider* other) const;
    void OnEnter(Engine::Collider* trigger, Engine::Collider* other);
    void OnExit(Engine::Collider* trigger, Engine::Collider* other);

    bool subscribed = false;
};

class DamageZoneComponent : public ZoneComponent {
public:
    bool shouldSetAttackActionOnDamage = true;
    bool shouldActivateDamageZoneInPeriod = false;
    bool shouldActivateZoneNearPlayer = false;
    bool shouldSetAttackActionOnDamageZoneActive = false;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue firstDelayToSetAttackState;
    float delayToSetAttackState = 0.0f;
    float delayToActivateZone = 0.0f;
    float delayToDeactivateZone = 0.0f;
    Engine::Ref<Combat::DamageOverTimeZoneCollider> damageOverTimeZone;

    void Initialize(Zone* zone) override;
    void Dispose() override;

    // The first wait as drawn at initialisation.
    float FirstDelay() const { return firstDelay; }
    bool IsCycleRunning() const { return !activationRoutine.IsDone(); }

    BOOST_DESCRIBE_CLASS(DamageZoneComponent, (),
                         (shouldSetAttackActionOnDamage, shouldActivateDamageZoneInPeriod, shouldActivateZoneNearPlayer,
                          shouldSetAttackActionOnDamageZoneActive, firstDelayToSetAttackState, delayToSetAttackState,
                          delayToActivateZone, delayToDeactivateZone, damageOverTimeZone),
                         (), ())

private:
    void OnDamaged();
    void SetDamage(bool isOn);
    void StopCycle();
    Engine::Task<> Cycle();
    bool MustWaitForUnit() const;

    Engine::Task<> activationRoutine;
    float firstDelay = 0.0f;
    float activationDelay = 0.0f;
    float deactivationDelay = 0.0f;
    float attackDelay = 0.0f;
    bool subscribed = false;
};

class AnimationZoneComponent : public ZoneComponent {
public:
    static constexpr const char* STATE_KEY = "State";
    static constexpr const char* ACTION_KEY = "Action";
    static constexpr const char* ACTION_TRIGGER_KEY = "ActionTrigger";
    static const int StateHashKey;
    static const int ActionHashKey;
    static const int ActionTriggerHashKey;

    std::vector<ZoneAnimationInfo> animationInfos;

    void Initialize(Zone* zone) override;
    void Execute() override;
    void Dispose() override;

    BOOST_DESCRIBE_CLASS(AnimationZoneComponent, (), (animationInfos), (), ())

private:
    void OnStateChanged(ZoneState state);
    void OnActionChanged(ZoneAction action);

    std::vector<Engine::TweenPtr> defaultStateCalls;
    bool subscribed = false;
};

// The effects a zone plays for one state or action.
struct StateEffectsList {
    std::vector<UI::EffectGenerationInfo> infos;
};
BOOST_DESCRIBE_STRUCT(StateEffectsList, (), (infos))

class EffectsZoneComponent : public ZoneComponent {
public:
    bool shouldPlayEffectsOnStart = false;
    ZoneState defaultEffectsState = ZoneState::None;
    std::map<ZoneState, StateEffectsList> stateEffects;
    std::map<ZoneAction, StateEffectsList> actionEffects;

    void Initialize(Zone* zone) override;
    void Execute() override;
    void Dispose() override;

    // The effects made for a state so far (none before its first play).
    const std::vector<Engine::Ref<UI::EffectHandler>>& HandlersOf(ZoneState state);

    BOOST_DESCRIBE_CLASS(EffectsZoneComponent, (),
                         (shouldPlayEffectsOnStart, defaultEffectsState, stateEffects, actionEffects), (), ())

private:
    void OnStateChanged(ZoneState state);
    void OnActionChanged(ZoneAction action);
    void PlayStateEffects(ZoneState state);

    std::map<ZoneState, std::vector<Engine::Ref<UI::EffectHandler>>> stateEffectHandlers;
    bool subscribed = false;
};

class LookAtZoneComponent : public ZoneComponent {
public:
    static constexpr float MIN_CONSTRAINT_WEIGTH = 0.0f;

    float aimTargetWeight = 1.0f;
    float aimWeightAcceleration = 1.0f;
    float targetFollowSpeed = 1.0f;
    std::vector<Engine::Ref<Engine::AimConstraint>> aimConstraints;
    Engine::Ref<Engine::Transform> lookTransform;

    void Initialize(Zone* zone) override;
    void CustomUpdate(float deltaTime) override;
    void Dispose() override;

    Units::BaseObject* Target() const { return targetBaseObject.Get(); }

    BOOST_DESCRIBE_CLASS(LookAtZoneComponent, (),
                         (aimTargetWeight, aimWeightAcceleration, targetFollowSpeed, aimConstraints, lookTransform), (),
                         ())

private:
    void OnNewNearestObject(Units::BaseObject* unit);

    Engine::Ref<Units::BaseObject> targetBaseObject;
    bool subscribed = false;
};

}  // namespace LevelObjects
