/*
 * Connects three callers: the unit's target reports start or stop a chase, the update loop
 * refreshes the chase's destination, and the path calculator calls back with the next point, which
 * becomes a direction for the unit. isMoveActive guards the stop, and isSearchForEnemy decides
 * whether target reports and refused directions matter.
 */
#include "behaviour/ai/move_by_nav_mesh_component.hpp"

#include <glm/geometric.hpp>

#include "behaviour/ai/nav_mesh_path_calculator.hpp"

namespace Behaviour {

void MoveByNavMeshComponent::Initialize(Units::BaseObject* unit) {
    Units::UnitComponent<Units::BaseObject>::Initialize(unit);
    // A second Initialize first leaves the earlier unit, so its reports no longer reach this
    // component.
    if (Units::BaseObject* previous = subscribedUnit.Get())
        previous->OnNewTargetEnemy.Remove(this, &MoveByNavMeshComponent::OnNewTargetEnemy);
    subscribedUnit = Engine::Ref<Units::BaseObject>(unit);
    if (unit != nullptr) unit->OnNewTargetEnemy.Add(this, &MoveByNavMeshComponent::OnNewTargetEnemy);
}

void MoveByNavMeshComponent::Kill(const std::string& killerName, const Units::DamageableInfo& killedAttackInfo) {
    Units::UnitComponent<Units::BaseObject>::Kill(killerName, killedAttackInfo);
    StopMoving();
}

void MoveByNavMeshComponent::Move(const glm::vec3& targetPosition, bool shouldSearchForEnemyWhileMoving) {
    isSearchForEnemy = shouldSearchForEnemyWhileMoving;
    navMeshTargetPosition = targetPosition;
    isMoveActive = true;
    // A first registration calls back at once for the position and target and may deliver a point,
    // so the fields above must be set before it. For a registered user the call does nothing, and
    // the stored target is read on the next pass.
    NavMeshPathCalculator::Instance()->StartCalculatingPath(this);
}

void MoveByNavMeshComponent::Move(Units::BaseObject* nearestUnit) {
    isMoveActive = true;
    targetToMove = Engine::Ref<Units::BaseObject>(nearestUnit);
    updateRegistration.Add(this);
}

void MoveByNavMeshComponent::StopMoving() {
    if (!isMoveActive) return;
    if (Units::BaseObject* unit = attachedObject.Get()) unit->TrySetTargetMoveDirection(glm::vec3(0.0f));
    LeaveCalculator();
    updateRegistration.Remove();
    targetToMove = Engine::Ref<Units::BaseObject>();
    isMoveActive = false;
}

void MoveByNavMeshComponent::SetNextSamplePosition(const glm::vec3& position) {
    if (isLocked) return;
    Units::BaseObject* unit = attachedObject.Get();
    if (unit == nullptr) return;
    const glm::vec3 offset = position - Position();
    const float distance = glm::length(offset);
    // A point at the unit's own position gives a zero direction instead of a division by zero.
    const glm::vec3 direction = distance > 1e-5f ? offset / distance : glm::vec3(0.0f);
    if (unit->TrySetTargetMoveDirection(direction) || isSearchForEnemy) return;
    isSearchForEnemy = true;
    // Stopping clears the target and the registrations that Move then sets again, so it has to
    // come first. The new path starts with the next CustomUpdate.
    StopMoving();
    if (isAnyUnitNear) Move(unit->TargetUnit());
}

glm::vec3 MoveByNavMeshComponent::Position() const {
    const Units::BaseObject* unit = attachedObject.Get();
    return unit != nullptr ? unit->TransformPosition() : transform()->position();
}

void MoveByNavMeshComponent::CustomUpdate(float deltaTime) {
    (void)deltaTime;
    Units::BaseObject* target = targetToMove.Get();
    // Without a live target the last destination stays in force.
    if (target == nullptr) return;
    glm::vec3 destination = target->Position();
    if (target->IsMoveToContactPoint()) {
        if (const Engine::Collider* collider = target->MainCollider()) destination = collider->ClosestPoint(Position());
    }
    Move(destination, true);
}

void MoveByNavMeshComponent::OnNewTargetEnemy(bool isUnitNotNull, bool canAttack) {
    (void)canAttack;
    if (!isSearchForEnemy) return;
    isAnyUnitNear = isUnitNotNull;
    if (!isUnitNotNull) {
        StopMoving();
        return;
    }
    if (Units::BaseObject* unit = attachedObject.Get()) Move(unit->TargetUnit());
}

void MoveByNavMeshComponent::LeaveCalculator() {
    if (NavMeshPathCalculator::IsInstanceExist()) NavMeshPathCalculator::Instance()->StopCalculatingPath(this);
}

// The calculator holds a raw pointer to this user, so it must be told before the object goes.
MoveByNavMeshComponent::~MoveByNavMeshComponent() { LeaveCalculator(); }

void MoveByNavMeshComponent::OnDestroy() {
    LeaveCalculator();
    updateRegistration.Remove();
    if (Units::BaseObject* unit = subscribedUnit.Get())
        unit->OnNewTargetEnemy.Remove(this, &MoveByNavMeshComponent::OnNewTargetEnemy);
}

}  // namespace Behaviour
