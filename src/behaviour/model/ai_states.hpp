#pragma once
// The records of a scripted AI routine: a state (BaseState), the info
// records the states are authored with, a repeated list of states
// (StatesList) and the unit overriding record that replaces a unit's
// routine (AiBehaviourOverridingData).
//
// A state is entered, ends itself through Exit (which raises OnExit) and
// may be cancelled from outside through Stop, which raises nothing unless
// the state says otherwise. Initialize gives the state its unit and the
// delayed calls that pause with the update loop. The same state object may
// stand several times in a routine (a repeated list), so a state keeps no
// state across entries beyond what Enter resets.
//
// States are read from templates and from a level's unit records (JSON),
// where they are written too. Their lists are lenient in both: a state
// kind the build does not allow is left out with one error line and the
// rest of the list runs.
#include <boost/describe/class.hpp>
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "core/custom_types/min_max_type.hpp"
#include "core/geometry/sphere_cast_info.hpp"
#include "level/model/i_position_getter.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/serialization/lenient_record_kinds.hpp"
#include "platform/tween/tween.hpp"
#include "units/model/vocabulary/animation_attack_type.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Core {
class PausedDelayedCallsManager;
}
namespace Engine {
class Behaviour;
}
namespace Units {
class BaseObject;
}

namespace Behaviour {

class BaseState {
public:
    Engine::Event<> OnExit;

    virtual ~BaseState() = default;

    virtual void Enter() = 0;
    // Ends the state: raises OnExit.
    virtual void Exit() { OnExit.Raise(); }
    virtual void Initialize(const Engine::Ref<Units::BaseObject>& unit,
                            Core::PausedDelayedCallsManager* pausedDelayedCallsManager);
    virtual void Stop() = 0;
    virtual std::shared_ptr<BaseState> Clone() const = 0;

    Units::BaseObject* Unit() const { return unit.Get(); }

protected:
    BaseState() = default;
    // A copy has no handlers of its own.
    BaseState(const BaseState& other) : unit(other.unit), pausedDelayedCallsManager(other.pausedDelayedCallsManager) {}
    BaseState& operator=(const BaseState&) = delete;

    // A delayed call that pauses with the update loop (a plain delayed call
    // of game time when no manager was given).
    Engine::TweenPtr DelayedCall(float delay, std::function<void()> callback) const;

    // The unit, alive or none (as Unit()), reused from the last look-up
    // while no object has been destroyed since and `unit` holds the same
    // pointer (Engine::Object::DestructionCount), so that a state polled
    // every frame reads no life record.
    Units::BaseObject* LiveUnit() const {
        if (unitLiveAt_ == Engine::Object::DestructionCount() && seenUnit_ == unit.RawPointer() && unitLooked_)
            [[likely]]
            return unitAlive_ ? seenUnit_ : nullptr;
        return LookUpUnit();
    }

    Engine::Ref<Units::BaseObject> unit;
    Core::PausedDelayedCallsManager* pausedDelayedCallsManager = nullptr;

    BOOST_DESCRIBE_CLASS(BaseState, (), (), (), ())

private:
    Units::BaseObject* LookUpUnit() const;

    // The last look-up of LiveUnit.
    mutable Units::BaseObject* seenUnit_ = nullptr;
    mutable std::uint64_t unitLiveAt_ = 0;
    mutable bool unitAlive_ = false;
    mutable bool unitLooked_ = false;
};

// The empty base of the info records.
struct StateInfo {
    BOOST_DESCRIBE_CLASS(StateInfo, (), (), (), ())
};

struct AttackStateInfo : StateInfo {
    int attackCount = 0;
    AttackStateInfo Clone() const { return *this; }
    BOOST_DESCRIBE_CLASS(AttackStateInfo, (StateInfo), (attackCount), (), ())
};

struct RunTowardsStateInfo : StateInfo {
    int damage = 0;
    float delayToTakeDamage = 0.0f;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue minMaxDistanceToRun;
    float speedMultiplier = 1.0f;
    Core::SphereCastInfo sphereCastInfo;
    RunTowardsStateInfo Clone() const { return *this; }
    BOOST_DESCRIBE_CLASS(RunTowardsStateInfo, (StateInfo),
                         (damage, delayToTakeDamage, minMaxDistanceToRun, speedMultiplier, sphereCastInfo), (), ())
};

struct GoToRandomPositionInfo : StateInfo {
    std::shared_ptr<LevelCore::Controllers::ObjectsSpawner::PositionGetters::IPositionGetter> randomPositionGetter;
    // The getter is cloned; none stays none.
    GoToRandomPositionInfo Clone() const;
    BOOST_DESCRIBE_CLASS(GoToRandomPositionInfo, (StateInfo), (randomPositionGetter), (), ())
};

struct DelayStateInfo : StateInfo {
    float delay = 0.0f;
    DelayStateInfo Clone() const { return *this; }
    BOOST_DESCRIBE_CLASS(DelayStateInfo, (StateInfo), (delay), (), ())
};

enum class WaitType { None = 0, StartAttack = 1, EndAttack = 2 };
BOOST_DESCRIBE_ENUM(WaitType, None, StartAttack, EndAttack)

struct WaitUntilAttackStateInfo : StateInfo {
    WaitType waitType = WaitType::EndAttack;
    bool shouldWaitOnlyIfAttackStarted = false;
    std::vector<Units::AnimationAttackType> attackTypes;
    bool IsListed(Units::AnimationAttackType type) const;
    WaitUntilAttackStateInfo Clone() const { return *this; }
    BOOST_DESCRIBE_CLASS(WaitUntilAttackStateInfo, (StateInfo), (waitType, shouldWaitOnlyIfAttackStarted, attackTypes),
                         (), ())
};

struct ChangeUnitSettingsStateInfo : StateInfo {
    bool isEnableAttack = false;
    bool isLockRotation = false;
    bool shouldLockNavMeshMovement = false;
    ChangeUnitSettingsStateInfo Clone() const { return *this; }
    BOOST_DESCRIBE_CLASS(ChangeUnitSettingsStateInfo, (StateInfo),
                         (isEnableAttack, isLockRotation, shouldLockNavMeshMovement), (), ())
};

struct ShowDirectionToHitStateInfo : StateInfo {
    float delayToHide = 0.0f;
    Core::SphereCastInfo sphereCastInfo;
    ShowDirectionToHitStateInfo Clone() const { return *this; }
    BOOST_DESCRIBE_CLASS(ShowDirectionToHitStateInfo, (StateInfo), (delayToHide, sphereCastInfo), (), ())
};

struct CallSceneEventStateInfo : StateInfo {
    // A scene component that implements IAiSceneEvent; the clone shares it.
    Engine::Ref<Engine::Behaviour> sceneEvent;
    CallSceneEventStateInfo Clone() const { return *this; }
    BOOST_DESCRIBE_CLASS(CallSceneEventStateInfo, (StateInfo), (sceneEvent), (), ())
};

struct StatesList {
    int repeatCount = 1;
    std::vector<std::shared_ptr<BaseState>> states;
    // A new list of clones of the states, in order (none stays none).
    StatesList Clone() const;
    BOOST_DESCRIBE_CLASS(StatesList, (), (repeatCount, states), (), ())
};

class AiBehaviourOverridingData : public Units::IOverridingData {
public:
    std::vector<StatesList> states;

    void IgnoreLevelData() override {}
    std::shared_ptr<Units::IOverridingData> Clone() const override;

    BOOST_DESCRIBE_CLASS(AiBehaviourOverridingData, (), (states), (), ())
};

}  // namespace Behaviour

template <>
struct Engine::LenientRecordKinds<Behaviour::BaseState> : std::true_type {};
template <>
struct Engine::LenientContentRecordKinds<Behaviour::BaseState> : std::true_type {};
