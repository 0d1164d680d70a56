/*
 * Turns a unit's body and tracks its attack state, speed bonuses and overrides on top of the base
 * object's targets and lifecycle. While enabled, the unit gets a fixed update and a late update,
 * and exactly one of them turns it, chosen by shouldRotateRigidbody. A new look direction raises a
 * flag that lets the turning step run, and target changes decide whether the movement direction is
 * measured against the target. Initialisation subscribes to the death component, whose end-of-hide
 * event reverts applied overrides; that subscription holds a plain pointer to the unit and is
 * dropped before the unit goes.
 */
#include "units/base_unit.hpp"

#include <cmath>
#include <glm/geometric.hpp>

#include "core/extensions/direction_extensions.hpp"
#include "core/extensions/vector_extensions.hpp"
#include "core/update/update_manager.hpp"
#include "level/unit_overrides_controller.hpp"
#include "platform/time/time.hpp"
#include "platform/util/mathf.hpp"
#include "platform/util/quaternion.hpp"
#include "units/death_unit_component.hpp"
#include "units/model/unit_overriding_data.hpp"

namespace Units {
namespace {

constexpr glm::vec3 kUp(0.0f, 1.0f, 0.0f);

// The engine's vector equality: a squared distance below 1e-10.
bool SameVector(const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

}  // namespace

BaseUnit::BaseUnit() = default;
BaseUnit::~BaseUnit() { ForgetDeathComponent(); }

void BaseUnit::OnDestroy() {
    // The handler is removed while the unit is still whole, before the base tears it down. The
    // destructor repeats the call, which then finds an empty reference and does nothing.
    ForgetDeathComponent();
    BaseObject::OnDestroy();
}

void BaseUnit::ForgetDeathComponent() {
    if (DeathUnitComponent* death = deathUnitComponent.Get()) death->OnEndHide.Remove(this, &BaseUnit::OnDeathEndHide);
    deathUnitComponent.Reset();
}

void BaseUnit::OnDeathEndHide(DeathUnitComponent* /*death*/) { OnBodyHidden(); }

void BaseUnit::OnEnable() {
    // The casts choose the interface under which the unit is registered, so OnDisable has to
    // remove it through the same two.
    Core::UpdateManager::AddToUpdate(static_cast<Core::IFixedUpdate*>(this));
    Core::UpdateManager::AddToUpdate(static_cast<Core::ILateUpdate*>(this));
}

void BaseUnit::OnDisable() {
    Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IFixedUpdate*>(this));
    Core::UpdateManager::RemoveFromUpdate(static_cast<Core::ILateUpdate*>(this));
}

void BaseUnit::Initialize(Preset* enemyPreset) {
    // Initialising components can destroy this unit, so the reference is checked before any member
    // is touched again. Respawn does the same.
    Engine::Ref<BaseObject> self(this);
    BaseObject::Initialize(enemyPreset);
    if (!self) return;
    if (rotationTransform) rotationTransformStartLocalRotation = rotationTransform->localRotation();
    // Dropping the earlier subscription first keeps a repeated initialisation from running the
    // handler twice for one hide.
    ForgetDeathComponent();
    if (DeathUnitComponent* death = GetUnitComponent<DeathUnitComponent>()) {
        deathUnitComponent = death;
        death->OnEndHide.Add(this, &BaseUnit::OnDeathEndHide);
    }
    // The lagging forward starts equal to the real one, so the turning measure begins at 1,
    // meaning no turn in progress.
    forwardToCheckRotation = Transform()->forward();
    RotationDotProduct = 1;
}

void BaseUnit::Respawn() {
    // Returns the body to the local rotation captured at initialisation, and the bones to their
    // pose, before the components respawn.
    if (rotationTransform) rotationTransform->SetLocalRotation(rotationTransformStartLocalRotation);
    if (unitModel && unitModel->ragdoll) {
        unitModel->ragdoll->ResetBones();
        unitModel->ragdoll->DisableRagdoll();
    }
    Engine::Ref<BaseObject> self(this);
    BaseObject::Respawn();
    if (!self) return;
    forwardToCheckRotation = Transform()->forward();
    RotationDotProduct = 1;
    SetBodyRotation(Transform()->forward());
}

void BaseUnit::OnBodyHidden() {
    // Overrides outlast the kill itself and are reverted once the body has finished hiding. A unit
    // that never had overrides has no controller.
    if (overridesController) overridesController->RevertOverrides();
}

void BaseUnit::SetLookDirection(const glm::vec3& value) {
    // Must run before the assignment, as it compares with the old direction. The flag is sticky:
    // repeating the same direction does not cancel a turn still under way. A zero direction clears
    // it, so RotateToLookDirection never builds a rotation from a zero vector.
    isLookDirectionChanged =
        (isLookDirectionChanged || !SameVector(value, lookDirection)) && !SameVector(value, glm::vec3(0.0f));
    lookDirection = value;
}

// Updates.

void BaseUnit::CustomFixedUpdate(float fixedDeltaTime) {
    if (!IsAlive) return;
    if (shouldRotateRigidbody) RotateToLookDirection(fixedDeltaTime);
    UpdateDirectionToTarget();
    UpdateRotationDotProduct(fixedDeltaTime);
}

void BaseUnit::CustomLateUpdate(float deltaTime) {
    if (!IsAlive) return;
    if (!shouldRotateRigidbody) RotateToLookDirection(deltaTime);
    glm::vec3 position = TransformPosition();
    // The step since the previous late update, raised even when it is zero. A dead unit returns
    // earlier and reports no movement.
    glm::vec3 moved = position - previousPosition;
    previousPosition = position;
    OnMove.Raise(moved);
}

void BaseUnit::UpdateDirectionToTarget() {
    if (!IsNeedRotateOnNearUnit || !isNeedRotateOnNearUnitOnMovement) return;
    // Without a movement request there is no angle to measure, and currentDirection keeps its last
    // value.
    if (SameVector(targetMoveDirection, glm::vec3(0.0f))) return;
    BaseObject* target = TargetUnit();
    if (target == nullptr) return;
    glm::vec3 toTarget = target->TransformPosition() - TransformPosition();
    float lengths = glm::length(targetMoveDirection) * glm::length(toTarget);
    float angle = 0;
    // Guards the division when the target stands on the unit's own position; the angle then stays
    // 0. The clamp below keeps rounding from pushing the cosine past 1, where acos gives NaN.
    if (lengths >= 1e-15f) {
        float cosine = Engine::Mathf::Clamp(glm::dot(targetMoveDirection, toTarget) / lengths, -1.0f, 1.0f);
        angle = std::acos(cosine) * Engine::Mathf::Rad2Deg;
        // acos gives 0 to 180 degrees without a side, so the cross product's height supplies the
        // sign. Moving along +z, a target towards +x gives 90 and one towards -x gives -90.
        if (glm::cross(targetMoveDirection, toTarget).y < 0.0f) angle = -angle;
    }
    currentDirection = Helper::Extensions::GetDirection(angle);
}

void BaseUnit::UpdateRotationDotProduct(float step) {
    glm::vec3 forward = Transform()->forward();
    // Compares the real forward with a copy that trails it, so the value drops during a turn and
    // climbs back afterwards. With rotationSpeed 10 and a step of 0.02, t is 0.2: after a sudden
    // 90 degree turn the successive values are 0, 0.2 and 0.36. The measure is taken before the
    // copy catches up.
    RotationDotProduct = glm::dot(forward, forwardToCheckRotation);
    float t = Engine::Mathf::Clamp01(rotationSpeed * step);
    forwardToCheckRotation = forwardToCheckRotation + (forward - forwardToCheckRotation) * t;
}

// Reads from the same place SetCurrentRotation writes to, so each Slerp continues from the body it
// turns.
glm::quat BaseUnit::CurrentRotation() const { return rigidbody ? rigidbody->rotation() : Transform()->rotation(); }

void BaseUnit::SetCurrentRotation(const glm::quat& rotation) {
    if (rigidbody)
        rigidbody->SetRotation(rotation);
    else
        Transform()->SetRotation(rotation);
}

void BaseUnit::RotateToLookDirection(float step) {
    if (IsLockRotation() || !isLookDirectionChanged) return;
    if (shouldRotateRigidbody) {
        glm::quat target = Engine::Quaternion::LookRotation(lookDirection, kUp);
        glm::quat rotated = Engine::Quaternion::Slerp(CurrentRotation(), target, rotationSpeed * step);
        SetCurrentRotation(rotated);
        // The absolute value is needed because a quaternion and its negative are the same
        // rotation. The limit ends the turn at about 0.16 degrees from the target; until the look
        // direction changes again, later steps return at once.
        if (std::abs(Engine::Quaternion::Dot(target, rotated)) > 0.999999f) isLookDirectionChanged = false;
        return;
    }
    if (!rotationTransform) return;
    glm::quat target;
    // With no unit in target the body part follows the pelvis, or the unit's own forward without
    // one. This path leaves isLookDirectionChanged set, so it keeps following on every step until
    // a zero look direction clears the flag.
    if (!IsAnyUnitInTarget()) {
        Engine::Transform* pelvis = PelvisTransform();
        target = Engine::Quaternion::LookRotation(pelvis != nullptr ? pelvis->forward() : Transform()->forward(), kUp);
    } else {
        // The animation's own yaw is cancelled so that it does not add to the aim. For a level
        // look direction at yaw 90, a bodyRotationAngle of 10 and an animated yaw of 30, the
        // target yaw is 70.
        float bodyYaw = animatedBodyTransform ? animatedBodyTransform->localEulerAngles().y : 0.0f;
        target = Engine::Quaternion::LookRotation(lookDirection, kUp) *
                 Engine::Quaternion::AngleAxis(bodyRotationAngle, kUp) *
                 glm::inverse(Engine::Quaternion::AngleAxis(bodyYaw, kUp));
    }
    rotationTransform->SetRotation(
        Engine::Quaternion::Slerp(rotationTransform->rotation(), target, bodyRotationSpeed * step));
}

void BaseUnit::SetBodyRotation(const glm::vec3& direction, bool isInstance) {
    if (!IsBodyRotationEnabled || !shouldRotateBody || !rotationTransform) return;
    glm::vec3 turned = FyrnCommon::Extensions::Vector3Extensions::RotatePointByYAxis(
        direction, bodyRotationAngle * Engine::Mathf::Deg2Rad);
    // A zero direction cannot be normalised, so it maps to the identity rotation.
    glm::quat target = SameVector(turned, glm::vec3(0.0f)) ? Engine::Quaternion::Identity()
                                                           : Engine::Quaternion::LookRotation(glm::normalize(turned));
    if (isInstance)
        rotationTransform->SetRotation(target);
    else
        rotationTransform->SetRotation(Engine::Quaternion::Slerp(rotationTransform->rotation(), target,
                                                                 bodyRotationSpeed * Engine::Time::deltaTime()));
}

// Targets.

void BaseUnit::OnUnitToAimChanged(BaseObject* unit) {
    if (IsNeedRotateOnNearUnit) {
        // Losing the aim target does not end the turning while there is still a unit to attack and
        // the attack setting allows it. A non-null unit leaves a raised flag alone.
        // OnUnitToAttackChanged mirrors this with the two roles swapped.
        if (unit == nullptr) IsNeedRotateOnNearUnit = isNeedRotateOnNearUnitOnAttack && UnitToAttack() != nullptr;
    } else {
        IsNeedRotateOnNearUnit = isNeedRotateOnNearUnitOnAim && NearestUnitToAim() != nullptr;
    }
}

void BaseUnit::OnUnitToAttackChanged(BaseObject* unit) {
    if (IsNeedRotateOnNearUnit) {
        if (unit == nullptr) IsNeedRotateOnNearUnit = isNeedRotateOnNearUnitOnAim && NearestUnitToAim() != nullptr;
    } else {
        IsNeedRotateOnNearUnit = isNeedRotateOnNearUnitOnAttack && UnitToAttack() != nullptr;
    }
}

// Speed, attacks and weapons.

void BaseUnit::AddSpeedWith(float addedSpeed, const void* sender) {
    // One bonus per sender: a second add is ignored until the first is removed. From 0, A adding 2
    // and B adding 0.5 gives 2.5; A adding 3 changes nothing, and removing A leaves 0.5.
    if (additiveSpeedByUnits.count(sender) != 0) return;
    additiveSpeedByUnits.emplace(sender, addedSpeed);
    additiveSpeed += addedSpeed;
}

void BaseUnit::RemoveSpeedWith(const void* sender) {
    auto it = additiveSpeedByUnits.find(sender);
    if (it == additiveSpeedByUnits.end()) return;
    // Subtracts the amount recorded at the add, so the caller need not remember it. An unknown
    // sender is ignored.
    additiveSpeed -= it->second;
    additiveSpeedByUnits.erase(it);
}

void BaseUnit::PlayAttackAnimation(AnimationAttackType attackType, float attackSpeed,
                                   AnimationUnitComponent::AttackUpdated onAnimationUpdated,
                                   AnimationUnitComponent::AttackEnded onAnimationEnded,
                                   AnimationUnitComponent::AttackChanged onAnimationChanged) {
    // Set before the animation starts, so an end reported during that call is not dropped by
    // SendAttackEndEvent. Without an animation component the attack still counts as started and
    // the event is raised.
    IsAttacking = true;
    CurrentAttackType = attackType;
    if (animationUnitComponent)
        animationUnitComponent->PlayAttackAnimation(attackType, attackSpeed, std::move(onAnimationUpdated),
                                                    std::move(onAnimationEnded), std::move(onAnimationChanged));
    OnAttackStarted.Raise(attackType);
}

void BaseUnit::SendAttackEndEvent(AnimationAttackType attackType) {
    if (!IsAttacking) return;
    // Cleared before raising, so a subscriber that reports the end again is ignored and one that
    // starts a new attack keeps its flag.
    IsAttacking = false;
    OnAttackEnded.Raise(attackType);
}

void BaseUnit::ChangeWeapon(IWeapon* oldWeapon, IWeapon* newWeapon, AnimationType changeState, bool isWithState) {
    if (animationUnitComponent) animationUnitComponent->ChangeWeapon(newWeapon);
    OnWeaponChanged.Raise(oldWeapon, newWeapon, changeState, isWithState);
}

void BaseUnit::SetIsNeedRotateOnNearUnitOnMovement(Core::BoolEnum value) {
    Core::BoolEnumExtensions::TrySetBool(value, isNeedRotateOnNearUnitOnMovement);
}

// Overrides.

void BaseUnit::ApplyOverrides(const std::vector<std::shared_ptr<IOverridingData>>& overridingDataList) {
    // The controller is made on first use and kept; later calls hand it the new data before
    // applying.
    if (overridesController)
        overridesController->TakeOverrides(overridingDataList);
    else
        overridesController = std::make_unique<Level::UnitOverridesController>(this, overridingDataList);
    overridesController->ApplyOverrides();
}

const std::vector<InterfaceRef<IOverridableComponent>>& BaseUnit::OverridableComponents() {
    const auto& components = UnitComponents();
    // The list is reused while the component vector keeps its buffer and size; version 0 means it
    // was never built. Destroyed components give a null pointer, which the cast passes on as null,
    // so they are left out.
    if (overridableComponentsVersion != 0 && overridableSource == components.data() &&
        overridableSourceSize == components.size())
        return overridableComponents;
    overridableComponents.clear();
    for (const auto& component : components)
        if (auto* overridable = dynamic_cast<IOverridableComponent*>(component.Get()))
            overridableComponents.emplace_back(overridable);
    overridableSource = components.data();
    overridableSourceSize = components.size();
    ++overridableComponentsVersion;
    return overridableComponents;
}

void BaseUnit::TryApplyOverridingData(const Character::Components::UnitOverridingData& data) {
    // A negative number means "leave as is", while 0 is a real value and is applied.
    if (data.speed >= 0) speed = data.speed;
    if (data.mass >= 0 && rigidbody) rigidbody->mass = data.mass;
    if (data.rotationSpeed >= 0) rotationSpeed = data.rotationSpeed;
    if (data.bodyRotationSpeed >= 0) bodyRotationSpeed = data.bodyRotationSpeed;
    Core::BoolEnumExtensions::TrySetBool(data.shouldInterruptAttackOnHit, shouldInterruptAttackOnHit);
}

std::shared_ptr<IOverridingData> BaseUnit::GetCurrentOverridingData(UnitType unitType) {
    (void)unitType;
    return std::make_shared<Character::Components::UnitOverridingData>(
        speed, rotationSpeed, bodyRotationSpeed, Core::BoolEnumExtensions::ToBoolEnum(shouldInterruptAttackOnHit),
        rigidbody ? rigidbody->mass : -1.0f);
}

bool BaseUnit::RefreshCurrentOverridingData(UnitType unitType, Character::Components::UnitOverridingData& record) {
    (void)unitType;
    // Overwrites the caller's record instead of allocating one. It must capture the same values as
    // GetCurrentOverridingData, so a new overridable setting belongs in both.
    record = Character::Components::UnitOverridingData(speed, rotationSpeed, bodyRotationSpeed,
                                                       Core::BoolEnumExtensions::ToBoolEnum(shouldInterruptAttackOnHit),
                                                       rigidbody ? rigidbody->mass : -1.0f);
    return true;
}

}  // namespace Units
