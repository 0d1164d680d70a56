/*
 * Restores an enemy from its saved record, steers and pushes it on each fixed step, and applies
 * its skin. Movement reads targetMoveDirection for both the strength of the push and the facing,
 * while a unit in target can take over the facing when the enemy stands still.
 */
#include "units/enemy.hpp"

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/object/game_object.hpp"
#include "units/break_body_parts_unit_component.hpp"
#include "units/health_unit_component.hpp"

namespace Units {

std::shared_ptr<Level::EnemyObjectSavedData> Enemy::GetDefaultData() const {
    return std::make_shared<Level::EnemyObjectSavedData>(saveKey, true, true, 1.0f);
}

void Enemy::SetupSavedData(const Level::EnemyObjectSavedData* savedObjectData, Level::LevelSaver* levelSaver) {
    (void)levelSaver;
    if (savedObjectData == nullptr) return;
    if (savedObjectData->isEnabled) {
        Level::EnemyObjectSavedData record = *savedObjectData;
        if (auto* health = GetUnitComponent<HealthUnitComponent>()) health->SetHealthFactor(record.HealthFactor());
        // The record's looted-bubble flag is kept in the record only: the
        // loot-body component shows no bubble text.
        return;
    }
    // A record that is not enabled switches the object off and marks it not alive directly,
    // without Kill, so no death is presented on load.
    gameObject()->SetActive(false);
    IsAlive = false;
}

std::string Enemy::KeyForAnalytic() const {
    return currentSkinInfo != nullptr ? currentSkinInfo->keyForAnalytic : unitKey;
}

void Enemy::Respawn() {
    Engine::Ref<BaseObject> self(this);
    BaseUnit::Respawn();
    if (self) SetLookDirection(glm::vec3(0.0f));
}

void Enemy::CustomFixedUpdate(float fixedDeltaTime) {
    BaseUnit::CustomFixedUpdate(fixedDeltaTime);
    if (!IsAlive || !CanMove) return;
    // Squared length of the move direction. At zero the step goes on only with a unit in target,
    // to turn towards it; the force is then zero.
    float s = glm::dot(targetMoveDirection, targetMoveDirection);
    if ((s <= 0.0f && !IsAnyUnitInTarget()) || IsStunned()) return;
    // The push follows the current facing, not the move direction, so a turning enemy moves in an
    // arc. The direction's length scales it: length 0.5 gives s = 0.25, its root 0.5, and half the
    // force.
    if (rigidbody)
        rigidbody->AddForce(Transform()->forward() * (std::sqrt(s) * speed * fixedDeltaTime * CurrentSpeedMultiplier),
                            Engine::ForceMode::Acceleration);
    BaseObject* target = TargetUnit();
    if (s <= 0.0f && IsAnyUnitInTarget() && IsNeedRotateOnNearUnit && !IsLockRotation() && target != nullptr) {
        glm::vec3 point = target->TransformPosition();
        // For such targets the enemy faces the nearest point of the collider, which can differ
        // clearly from the centre of a wide object.
        if (target->IsMoveToContactPoint() && target->MainCollider() != nullptr)
            point = target->MainCollider()->ClosestPoint(TransformPosition());
        SetLookDirection(point - TransformPosition());
        return;
    }
    SetLookDirection(targetMoveDirection);
}

void Enemy::SetSkin(const EnemySkinIndex& skinIndex) {
    currentSkinInfo = skinIndex.GetSkin();
    if (currentSkinInfo == nullptr) return;
    if (unitModel) {
        if (Engine::SkinnedMeshRenderer* renderer = unitModel->SkinnedMeshRenderer()) {
            renderer->sharedMesh = currentSkinInfo->mainMesh;
            renderer->sharedMaterials = currentSkinInfo->materials;
        }
    }
    if (auto* breaking = GetUnitComponent<BreakBodyPartsUnitComponent>())
        breaking->OverrideSkeletonBodyPartMeshes(currentSkinInfo->brokenSkeletonMeshes);
}

}  // namespace Units
