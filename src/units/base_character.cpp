/*
 * Turns and moves a character on each physics step, working from the inherited move request and
 * targets. CustomFixedUpdate first faces the unit in target or the rotation target, then pushes
 * the body along the request. That facing decides the look direction only while the character
 * stands, since a moving one takes it from the request. TryJump works through the same request: it
 * overwrites targetMoveDirection and leaves the pushing to later steps.
 */
#include "units/base_character.hpp"

#include <glm/geometric.hpp>

#include "core/extensions/direction_extensions.hpp"
#include "core/extensions/vector_extensions.hpp"
#include "platform/physics/physics.hpp"
#include "platform/tween/tween.hpp"
#include "platform/util/mathf.hpp"
#include "platform/util/quaternion.hpp"

namespace Units {

void BaseCharacter::OnAllNearUnitsExit() {
    if (rotationTransform) rotationTransform->SetLocalRotation(rotationTransformStartLocalRotation);
    currentDirection = Direction::Forward;
}

void BaseCharacter::Respawn() {
    Transform()->SetLocalRotation(Engine::Quaternion::Identity());
    BaseUnit::Respawn();
}

void BaseCharacter::CustomFixedUpdate(float fixedDeltaTime) {
    BaseUnit::CustomFixedUpdate(fixedDeltaTime);
    // The inherited step above has already run, so a unit that is dead, stunned or barred from
    // moving skips just the turning and the push.
    if (!IsAlive || !CanMove || IsStunned()) return;
    float magnitude = glm::length(targetMoveDirection);
    BaseObject* target = TargetUnit();
    if (IsAnyUnitInTarget() && CanAttack && IsNeedRotateOnNearUnit && isNeedRotateOnNearUnitOnStaying &&
        target != nullptr) {
        glm::vec3 v = TryRotateCharacter(target->TransformPosition(), magnitude);
        // During a critical hit the body keeps its rotation, though the call above may still have
        // changed the look direction of a standing character.
        if (CurrentAttackType != AnimationAttackType::CriticalHit) SetBodyRotation(glm::vec3(v.x, 0.0f, v.z));
    } else if (rotationTargetObject) {
        glm::vec3 v = TryRotateCharacter(rotationTargetObject->position(), magnitude);
        SetBodyRotation(glm::vec3(v.x, 0.0f, v.z));
    }
    // A standing character stops here, which keeps the look direction chosen by
    // TryRotateCharacter; the code below would replace it.
    if (Engine::Mathf::Approximately(magnitude, 0.0f)) return;
    if (rigidbody)
        rigidbody->AddForce(
            targetMoveDirection * (magnitude * (speed + additiveSpeed) * fixedDeltaTime * CurrentSpeedMultiplier),
            Engine::ForceMode::Acceleration);
    float angle = Helper::Extensions::GetDirectionAngle(currentDirection);
    SetLookDirection(FyrnCommon::Extensions::Vector3Extensions::RotatePointByYAxis(targetMoveDirection,
                                                                                   angle * Engine::Mathf::Deg2Rad));
}

glm::vec3 BaseCharacter::TryRotateCharacter(const glm::vec3& aimPoint, float magnitude) {
    glm::vec3 d = aimPoint - TransformPosition();
    d.y = 0.0f;
    if (magnitude <= 0.0f) {
        isNeedToTurn = !Engine::Mathf::Approximately(glm::dot(d, Transform()->forward()), 1.0f);
        SetLookDirection(isNeedToTurn ? d : glm::vec3(0.0f));
    }
    return d;
}

void BaseCharacter::SetRotationTargetObject(Engine::Transform* target) {
    rotationTargetObject = target;
    if (target == nullptr) SetBodyRotation(Transform()->forward(), true);
}

bool BaseCharacter::TryJump(float jumpTime, float speedMultiplayer, Engine::Collider* collider,
                            std::function<void()> onJumpEnd) {
    if (isJumped) return false;
    // Held as references because either collider may be destroyed during the jump; the pair is
    // then left alone at its end.
    Engine::Ref<Engine::Collider> other(collider);
    Engine::Ref<Engine::Collider> own(MainCollider());
    if (own && other) Engine::Physics::IgnoreCollision(own.Get(), other.Get(), true);
    targetMoveDirection = Transform()->forward() * speedMultiplayer;
    isJumped = true;
    OnJumped.Raise(true);
    Engine::Tweens::DelayedCall(
        jumpTime,
        [this, own, other, onJumpEnd = std::move(onJumpEnd)] {
            // Cleared before the callback and the event, so both already read IsJumped() as false.
            isJumped = false;
            if (own && other) Engine::Physics::IgnoreCollision(own.Get(), other.Get(), false);
            if (onJumpEnd) onJumpEnd();
            OnJumped.Raise(false);
        },
        true)
        ->SetLink(gameObject());
    return true;
}

}  // namespace Units
