#pragma once
// PatrolMovementUnitComponent: walks a unit round a circuit of patrol
// points while nothing is in its target. At patrol speed (a move direction
// of length patrolSpeedCoefficient) the unit waits patrolDelay at its spawn
// point, walks to point 0, waits, walks to the next, and wraps to the first
// after the last. The wait counts only while the unit is within spawnOffset
// of the point; being pushed out resets it.
//
// Everything runs in the physics step: first the direction computed in the
// previous step is handed to the unit, then the patrol (or the return)
// computes the next one.
//
// As soon as the unit has something in target the patrol stops driving it
// (the last direction stays with the unit until another component changes
// it). When the target is gone and shouldReturnToPointsAfterUnitMissed, the
// unit walks back at full speed (length 1) to the point it last headed
// for, or to its spawn point, and patrols again at the patrol coefficient
// from there. Without points the component never drives the unit. The
// circuit's positions are taken when the patrol is prepared (at
// initialisation and at each respawn); a point destroyed by then is left
// out with one warning. A kill stops the patrol.
//
// Overriding: a PatrolOverridingData replaces the points, the delay and the
// return flag, and the coefficient when the record's is greater than 0.
#include <boost/describe/class.hpp>
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <typeindex>
#include <vector>

#include "core/update/update_interfaces.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "units/model/i_overridable_component.hpp"
#include "units/unit_component.hpp"

namespace Units {
class BaseObject;
}

namespace Behaviour {

namespace detail {
// The first of the two cache lines a patrol's step reads of its component
// (see PatrolMovementUnitComponent): the circuit's positions, the unit's
// look-up and where the patrol heads.
struct alignas(64) PatrolStepLine {
    std::vector<glm::vec3> patrolPositions;
    // Engine::Object::DestructionCount() at the last look-up of the unit,
    // the unit it found alive (or none) and that unit's transform.
    std::uint64_t unitLiveAt_ = 0;
    Units::BaseObject* liveUnit_ = nullptr;
    Engine::Transform* unitTransform_ = nullptr;
    glm::vec3 targetPosition{0.0f};
    float patrolPauseTime = 0.0f;
};
}  // namespace detail

// What a step reads of the component lies on two whole cache lines, which
// the physics-step walk asks for ahead of the call (it is registered with
// its final step, AddToFixedUpdate): the first is the base above, the
// second starts with the physics-step interface, which follows it, and
// holds the members up to isReturning.
class alignas(64) PatrolMovementUnitComponent : public Units::UnitComponent<Units::BaseObject>,
                                                public Units::IOverridableComponent,
                                                private detail::PatrolStepLine,
                                                public Core::IFixedUpdate {
public:
    // The settings a step reads, first on the second line (the others
    // follow the step's state, below).
    float patrolDelay = 0.0f;
    float spawnOffset = 0.25f;

    ~PatrolMovementUnitComponent() override;

    using Units::UnitComponent<Units::BaseObject>::Initialize;
    void Initialize(Units::BaseObject* unit) override;
    void Dispose() override;
    void Respawn() override;
    void Kill(const std::string& killerName, const Units::DamageableInfo& killedAttackInfo) override;

    void CustomFixedUpdate(float fixedDeltaTime) final;

    std::type_index OverridingDataType() const override;
    void TryApplyOverridingData(const Units::IOverridingData* overridingData) override;
    std::shared_ptr<Units::IOverridingData> GetCurrentOverridingData(Units::UnitType unitType) override;

    virtual void CheckPatrol(float deltaTime);

    int PatrolPointsCount() const { return static_cast<int>(patrolPoints.size()); }
    const std::vector<glm::vec3>& PatrolPositions() const { return patrolPositions; }
    bool CanPatrol() const { return canPatrol; }
    float PatrolPauseTime() const { return patrolPauseTime; }
    int PatrolPositionIndex() const { return patrolPositionIndex; }
    const glm::vec3& TargetPosition() const { return targetPosition; }
    bool IsReturning() const { return isReturning; }
    float MoveCoefficient() const { return moveCoefficient; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(PatrolMovementUnitComponent, (),
                         (patrolPoints, patrolDelay, patrolSpeedCoefficient, spawnOffset,
                          shouldReturnToPointsAfterUnitMissed),
                         (), ())

private:
    // CheckPatrol's work, inline in the step's call of it.
    [[gnu::always_inline]] inline void Patrol(float deltaTime);
    void Prepare();
    void OnAnyEnemyNear(bool isNear);
    void Register();
    void Unregister();
    void Unsubscribe();
    // The direction the next step gives the unit: targetMoveDirection
    // normalised times moveCoefficient, kept whenever either changes.
    void UpdateGivenDirection();
    // The same for a targetMoveDirection of that length.
    void GiveDirection(float length);
    // The unit (AttachedObject()), reused from the last look-up while no
    // object has been destroyed since, so that a step reads no life record.
    Units::BaseObject* LiveUnit() {
        if (unitLooked_ && unitLiveAt_ == Engine::Object::DestructionCount()) [[likely]]
            return liveUnit_;
        return LookUpUnit();
    }
    Units::BaseObject* LookUpUnit();

    // The rest of the second line a step reads (see the class).
    bool canPatrol = true;
    // The object is of this class itself (not a subclass), so that a step
    // calls this class's CheckPatrol without the virtual call; found when
    // the patrol registers, once the object is fully made.
    bool isOwnCheckPatrol_ = false;
    // Whether this component sits on the unit's object, as found by the
    // last look-up of LiveUnit, and whether there was one since the unit
    // was last set.
    bool onUnit_ = false;
    bool unitLooked_ = false;
    glm::vec3 targetMoveDirection{0.0f};
    glm::vec3 givenDirection{0.0f};
    float moveCoefficient = 0.0f;
    int patrolPositionIndex = -1;
    bool isReturning = false;

    bool isRegistered = false;
    Engine::Ref<Units::BaseObject> subscribedUnit;

public:
    // The other settings.
    std::vector<Engine::Ref<Engine::Transform>> patrolPoints;
    float patrolSpeedCoefficient = 0.3f;
    bool shouldReturnToPointsAfterUnitMissed = true;
};

}  // namespace Behaviour
