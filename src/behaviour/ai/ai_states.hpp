#pragma once
// The states of a scripted AI routine (AiBehaviourStatesUnitComponent runs
// them). Each state steers its unit only through the unit's move direction,
// its weapon, its detectors, its animation and its navigation lock; every
// timed step is a delayed call that pauses with the update loop, linked to
// the scene object it acts on, and every state kills its own calls when it
// is stopped or destroyed.
//
// - AttackState asks the held weapon to fire attackCount + 1 times at most:
//   once at entry, then after each reported fire, following a wait of the
//   attack's randomized fire delay (read once at entry). Stop unsubscribes
//   and kills a pending wait, so no fire is asked after it.
// - RunTowardsNearUnitState charges past the target: minValue of the range
//   when the target is nearer than that, else maxValue. Its first update
//   raises the unit's speed multiplier (removed again by Stop) and puts a
//   pooled damage zone under the unit; every update ends the charge when
//   the charge point is no longer ahead or an obstacle is within the
//   sphere cast (triggers ignored). It needs a BaseUnit: on any other unit
//   it logs one error naming the unit and exits at once.
// - GoToRandomPosition walks to a position from its getter while nothing
//   is aimed at; a getter that gives no position ends it at once.
// - DelayState waits `delay` seconds.
// - WaitUntilAttackState waits for the start or the end of a listed attack
//   type; its Stop always ends it (raises OnExit).
// - ChangeUnitSettingsState blocks or unblocks the fire detector and the
//   fight state, sets CanAttack, the navigation lock and the rotation lock.
// - ChangeUnitState plays or leaves an animation state.
// - ShowDirectionToHit shows a pooled ground arrow under the unit for
//   delayToHide seconds, its length following the sphere cast at every
//   step; the state ends at once and the arrow lives on by itself.
// - CallSceneEventState invokes its scene event (an IAiSceneEvent).
// - ForceCompleteWeaponRecharge completes the attack's fire delay.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "behaviour/ai/run_direction.hpp"
#include "behaviour/model/ai_states.hpp"
#include "core/update/update_interfaces.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"
#include "units/model/change_animation_state_info.hpp"
#include "units/model/vocabulary/animation_attack_type.hpp"

namespace Combat {
class DamageOverTimeZoneCollider;
class Weapon;
}  // namespace Combat
namespace Units {
class BaseUnit;
}

namespace Behaviour {

template <class T>
class BaseStateWithInfo : public BaseState {
public:
    T info;

protected:
    // A new state of class Self with this state's unit and a clone of the
    // info; run-time fields start afresh.
    template <class Self>
    std::shared_ptr<BaseState> CloneAs() const {
        auto copy = std::make_shared<Self>();
        copy->unit = unit;
        copy->pausedDelayedCallsManager = pausedDelayedCallsManager;
        copy->info = info.Clone();
        return copy;
    }

    BOOST_DESCRIBE_CLASS(BaseStateWithInfo, (BaseState), (info), (), ())
};

class AttackState : public BaseStateWithInfo<AttackStateInfo> {
public:
    ~AttackState() override;
    void Enter() override;
    void Exit() override;
    void Stop() override;
    std::shared_ptr<BaseState> Clone() const override { return CloneAs<AttackState>(); }

    int CurrentFireCount() const { return currentFireCount; }

    BOOST_DESCRIBE_CLASS(AttackState, (BaseStateWithInfo<AttackStateInfo>), (), (), ())

private:
    void OnWeaponFired(Combat::Weapon* weapon);
    void Release();

    int currentFireCount = 0;
    float fireDelayLength = 0.0f;
    Engine::TweenPtr fireDelay;
    Engine::Ref<Combat::Weapon> weapon;
    bool isRunning = false;
};

class RunTowardsNearUnitState : public BaseStateWithInfo<RunTowardsStateInfo>, public Core::IUpdate {
public:
    static constexpr float STOP_DIRECTIONALITY = 0.1f;
    static constexpr float STOP_MAGNITUDE = 0.3f;

    ~RunTowardsNearUnitState() override;
    void Initialize(const Engine::Ref<Units::BaseObject>& unit, Core::PausedDelayedCallsManager* delayedCalls) override;
    void Enter() override;
    void Exit() override;
    void Stop() override;
    std::shared_ptr<BaseState> Clone() const override { return CloneAs<RunTowardsNearUnitState>(); }
    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return false; }

    const glm::vec3& TargetPoint() const { return targetPoint; }
    float AddSpeed() const { return addSpeed; }
    Combat::DamageOverTimeZoneCollider* DamageZone() const { return damageOverTimeZone.Get(); }
    bool IsRunning() const { return isRunning; }

    BOOST_DESCRIBE_CLASS(RunTowardsNearUnitState, (BaseStateWithInfo<RunTowardsStateInfo>), (), (), ())

private:
    void Start();

    Engine::Ref<Units::BaseUnit> baseUnit;
    glm::vec3 targetPoint{0.0f};
    float addSpeed = 0.0f;
    Engine::Ref<Combat::DamageOverTimeZoneCollider> damageOverTimeZone;
    bool isInitialized = false;
    bool isRunning = false;
    bool reportedNotUnit = false;
};

// The frame's interface is the first base, so that the update's call needs
// no adjusting thunk; line-aligned, since a step reads most of the object,
// which then lies on two cache lines.
class alignas(64) GoToRandomPosition : public Core::IUpdate, public BaseStateWithInfo<GoToRandomPositionInfo> {
public:
    static constexpr float STOP_DISTANCE = 0.2f;

    ~GoToRandomPosition() override;
    void Enter() override;
    void Exit() override;
    void Stop() override;
    std::shared_ptr<BaseState> Clone() const override { return CloneAs<GoToRandomPosition>(); }
    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return false; }

    const glm::vec3& TargetPosition() const { return targetPosition; }

    BOOST_DESCRIBE_CLASS(GoToRandomPosition, (BaseStateWithInfo<GoToRandomPositionInfo>), (), (), ())

private:
    void Leave();

    glm::vec3 targetPosition{0.0f};
    bool isRegistered = false;
};

class DelayState : public BaseStateWithInfo<DelayStateInfo> {
public:
    ~DelayState() override;
    void Enter() override;
    void Stop() override;
    std::shared_ptr<BaseState> Clone() const override { return CloneAs<DelayState>(); }

    BOOST_DESCRIBE_CLASS(DelayState, (BaseStateWithInfo<DelayStateInfo>), (), (), ())

private:
    Engine::TweenPtr tween;
};

class WaitUntilAttackState : public BaseStateWithInfo<WaitUntilAttackStateInfo> {
public:
    ~WaitUntilAttackState() override;
    void Enter() override;
    // Unsubscribes and ends the state (raises OnExit).
    void Stop() override;
    std::shared_ptr<BaseState> Clone() const override { return CloneAs<WaitUntilAttackState>(); }

    BOOST_DESCRIBE_CLASS(WaitUntilAttackState, (BaseStateWithInfo<WaitUntilAttackStateInfo>), (), (), ())

private:
    void OnAttack(Units::AnimationAttackType type);
    void Unsubscribe();

    Engine::Ref<Units::BaseUnit> baseUnit;
};

class ChangeUnitSettingsState : public BaseStateWithInfo<ChangeUnitSettingsStateInfo> {
public:
    void Enter() override;
    void Stop() override {}
    std::shared_ptr<BaseState> Clone() const override { return CloneAs<ChangeUnitSettingsState>(); }

    BOOST_DESCRIBE_CLASS(ChangeUnitSettingsState, (BaseStateWithInfo<ChangeUnitSettingsStateInfo>), (), (), ())
};

// The info of ChangeUnitState: the animation request it makes.
struct ChangeUnitStateInfo : StateInfo {
    Units::ChangeAnimationStateInfo changeAnimationStateInfo;
    ChangeUnitStateInfo Clone() const {
        ChangeUnitStateInfo copy;
        copy.changeAnimationStateInfo = changeAnimationStateInfo.Clone();
        return copy;
    }
    BOOST_DESCRIBE_CLASS(ChangeUnitStateInfo, (StateInfo), (changeAnimationStateInfo), (), ())
};

class ChangeUnitState : public BaseStateWithInfo<ChangeUnitStateInfo> {
public:
    void Enter() override;
    void Stop() override {}
    std::shared_ptr<BaseState> Clone() const override { return CloneAs<ChangeUnitState>(); }

    BOOST_DESCRIBE_CLASS(ChangeUnitState, (BaseStateWithInfo<ChangeUnitStateInfo>), (), (), ())
};

class ShowDirectionToHit : public BaseStateWithInfo<ShowDirectionToHitStateInfo> {
public:
    void Enter() override;
    void Stop() override {}
    std::shared_ptr<BaseState> Clone() const override { return CloneAs<ShowDirectionToHit>(); }

    // The arrow shown last (it may be back in its pool).
    RunDirection* LastRunDirection() const { return runDirection.Get(); }

    BOOST_DESCRIBE_CLASS(ShowDirectionToHit, (BaseStateWithInfo<ShowDirectionToHitStateInfo>), (), (), ())

private:
    Engine::Ref<RunDirection> runDirection;
};

class CallSceneEventState : public BaseStateWithInfo<CallSceneEventStateInfo> {
public:
    void Enter() override;
    void Stop() override {}
    std::shared_ptr<BaseState> Clone() const override { return CloneAs<CallSceneEventState>(); }

    BOOST_DESCRIBE_CLASS(CallSceneEventState, (BaseStateWithInfo<CallSceneEventStateInfo>), (), (), ())
};

class ForceCompleteWeaponRecharge : public BaseState {
public:
    void Enter() override;
    void Stop() override {}
    std::shared_ptr<BaseState> Clone() const override;

    BOOST_DESCRIBE_CLASS(ForceCompleteWeaponRecharge, (BaseState), (), (), ())
};

}  // namespace Behaviour
