#pragma once
// MoveByNavMeshComponent: a unit component that walks its unit along the
// navigation mesh by the unit's target move direction (never by moving the
// transform). It chases the unit's current target, or walks to a point
// (Move(point, ...)), through the scene's NavMeshPathCalculator, and turns
// each point it receives into a direction offered to the unit.
//
// - Targets: while it searches for enemies, every OnNewTargetEnemy report of
//   the unit sets whether a target is near; without one the movement stops,
//   with one it chases the unit's TargetUnit. While it walks to a fixed
//   point the reports are ignored.
// - Chasing: every update the destination is the target's position (the
//   closest point of its collider when the target is approached at contact
//   points), handed on as Move(destination, true).
// - A point received while locked is ignored. A direction that the unit
//   refuses while walking to a fixed point turns the walk into the search:
//   the walk stops, and the component chases the unit's target when one was
//   reported.
// - Stopping (only while moving): the move direction becomes zero, the
//   component leaves the calculator and the update loop, no target.
// - A kill stops the movement; the component leaves the calculator and the
//   update loop when it is disabled or destroyed.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "behaviour/model/i_nav_mesh_path_user.hpp"
#include "core/update/update_interfaces.hpp"
#include "platform/object/object.hpp"
#include "units/base_object.hpp"
#include "units/unit_component.hpp"
#include "units/update_registration.hpp"

namespace Behaviour {

class MoveByNavMeshComponent : public Units::UnitComponent<Units::BaseObject>,
                               public INavMeshPathUser,
                               public Core::IUpdate {
public:
    using Units::UnitComponent<Units::BaseObject>::Initialize;
    void Initialize(Units::BaseObject* unit) override;
    void Kill(const std::string& killerName, const Units::DamageableInfo& killedAttackInfo) override;

    // Walk to a point; a registered component keeps its path data and the
    // new target counts from the next recalculation.
    void Move(const glm::vec3& targetPosition, bool shouldSearchForEnemyWhileMoving);
    // Chase a unit.
    void Move(Units::BaseObject* nearestUnit);
    void StopMoving();

    bool IsLocked() const { return isLocked; }
    void SetIsLocked(bool value) { isLocked = value; }
    bool IsMoveActive() const { return isMoveActive; }
    bool IsSearchForEnemy() const { return isSearchForEnemy; }
    Units::BaseObject* TargetToMove() const { return targetToMove.Get(); }
    void SetNavMeshTarget(const glm::vec3& value) { navMeshTargetPosition = value; }

    // INavMeshPathUser
    void SetNextSamplePosition(const glm::vec3& position) override;
    glm::vec3 Position() const override;
    glm::vec3 NavMeshTarget() const override { return navMeshTargetPosition; }
    bool IsRewriteUpdateTime() const override { return isRewriteUpgradeTime; }
    float UpdateTime() const override { return updateTime; }
    bool ShouldSampleSourcePositionOnNavMesh() const override { return shouldSampleSourcePositionOnNavMesh; }

    // IUpdate
    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return false; }

    ~MoveByNavMeshComponent() override;
    void OnDestroy() override;

protected:
    bool shouldSampleSourcePositionOnNavMesh = false;
    bool isRewriteUpgradeTime = false;
    float updateTime = 0.5f;

private:
    void OnNewTargetEnemy(bool isUnitNotNull, bool canAttack);
    void LeaveCalculator();

    bool isAnyUnitNear = false;
    bool isMoveActive = false;
    bool isSearchForEnemy = true;
    bool isLocked = false;
    glm::vec3 navMeshTargetPosition{0.0f};
    Engine::Ref<Units::BaseObject> targetToMove;
    Engine::Ref<Units::BaseObject> subscribedUnit;
    Units::UpdateRegistration updateRegistration;

    BOOST_DESCRIBE_CLASS(MoveByNavMeshComponent, (), (),
                         (shouldSampleSourcePositionOnNavMesh, isRewriteUpgradeTime, updateTime), ())
};

}  // namespace Behaviour
