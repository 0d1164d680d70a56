/*
 * Steers a unit round its patrol points from the fixed update. Prepare resets the circuit and
 * registers for updates, and from then on Patrol hands over the stored givenDirection and works
 * out the next. patrolPauseTime decides between waiting and walking, while isReturning selects the
 * walk back after an enemy is lost. The enemy event and Kill steer the loop through canPatrol
 * alone; they leave the registration in place, so a stopped patrol is still called but exits at
 * once.
 */
#include "behaviour/ai/patrol_movement_unit_component.hpp"

#include <glm/geometric.hpp>
#include <typeinfo>

#include "behaviour/ai/vector_divide.hpp"
#include "behaviour/model/patrol_overriding_data.hpp"
#include "core/update/update_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/util/mathf.hpp"
#include "units/base_object.hpp"

namespace Behaviour {

// Both calls do nothing when repeated, so running them again after OnDestroy has disposed the
// component is harmless.
PatrolMovementUnitComponent::~PatrolMovementUnitComponent() {
    Unregister();
    Unsubscribe();
}

void PatrolMovementUnitComponent::Initialize(Units::BaseObject* unit) {
    Units::UnitComponent<Units::BaseObject>::Initialize(unit);
    // The cached look-up is checked only against the destruction count, which a change of unit
    // need not alter. Without this reset a step could go on driving the former unit.
    unitLooked_ = false;
    // subscribedUnit still names the former unit here, so its handler is removed before the new
    // one is added, and initialising twice with one unit leaves a single subscription.
    Unsubscribe();
    if (unit != nullptr) {
        unit->OnAnyEnemyNear.Add(this, &PatrolMovementUnitComponent::OnAnyEnemyNear);
        subscribedUnit = unit;
    }
    Prepare();
}

void PatrolMovementUnitComponent::Dispose() {
    Unregister();
    Unsubscribe();
}

void PatrolMovementUnitComponent::Respawn() {
    Units::UnitComponent<Units::BaseObject>::Respawn();
    Prepare();
}

void PatrolMovementUnitComponent::Kill(const std::string& killerName, const Units::DamageableInfo& killedAttackInfo) {
    Units::UnitComponent<Units::BaseObject>::Kill(killerName, killedAttackInfo);
    canPatrol = false;
}

void PatrolMovementUnitComponent::OnEnable() {
    // Index, pause time and target survive a disable, so the patrol resumes where it stopped.
    if (canPatrol && IsInitialized()) Register();
}

void PatrolMovementUnitComponent::OnDisable() { Unregister(); }

void PatrolMovementUnitComponent::OnDestroy() { Dispose(); }

void PatrolMovementUnitComponent::Prepare() {
    isReturning = false;
    patrolPauseTime = 0.0f;
    // Starting at -1 makes the first advance land on point 0, and marks that no point has been
    // headed for yet.
    patrolPositionIndex = -1;
    targetMoveDirection = glm::vec3(0.0f);
    moveCoefficient = patrolSpeedCoefficient;
    UpdateGivenDirection();
    patrolPositions.clear();
    for (const Engine::Ref<Engine::Transform>& point : patrolPoints) {
        if (Engine::Transform* alive = point.Get()) {
            patrolPositions.push_back(alive->position());
        } else {
            Units::BaseObject* unit = AttachedObject();
            Engine::Log::Warning("PatrolMovementUnitComponent: a patrol point of " +
                                 Engine::Log::Printable(unit != nullptr ? unit->gameObject()->name() : "none") +
                                 " is gone; the patrol skips it");
        }
    }
    canPatrol = !patrolPositions.empty();
    Units::BaseObject* unit = AttachedObject();
    // With the spawn point as first target, the unit waits there before it sets off for point 0.
    targetPosition = unit != nullptr ? unit->SpawnPosition : glm::vec3(0.0f);
    if (canPatrol) Register();
}

Units::BaseObject* PatrolMovementUnitComponent::LookUpUnit() {
    Units::BaseObject* unit = AttachedObject();
    unitLooked_ = true;
    // A look-up that finds no unit is remembered too, so it is not repeated until some object is
    // destroyed or the unit is set again.
    unitLiveAt_ = Engine::Object::DestructionCount();
    liveUnit_ = unit;
    // A scene object has one transform, and neither object moves to another.
    unitTransform_ = unit != nullptr ? unit->Transform() : nullptr;
    onUnit_ = unit != nullptr && unitTransform_->gameObject() == gameObject();
    return unit;
}

inline void PatrolMovementUnitComponent::Patrol(float deltaTime) {
    Units::BaseObject* unit = LiveUnit();
    if (unit == nullptr || patrolPositions.empty()) return;
    unit->TrySetTargetMoveDirection(givenDirection);
    // The unit's TransformPosition, read through the transform found with
    // the unit (the record's address needs no read of the unit).
    const glm::vec3 unitPosition = unitTransform_->position();
    if (!isReturning) {
        // The unit's distance to the point when the wait measured it from
        // the unit's own position, else below 0.
        float unitDistance = -1.0f;
        // The comparison is strict and the pause starts at 0, so even a patrolDelay of 0 costs one
        // step of waiting at the point.
        if (patrolPauseTime > patrolDelay) {
            patrolPauseTime = 0.0f;
            // With three points the index runs -1, 0, 1, 2 and then 3 % 3 = 0. The early return on
            // an empty circuit keeps the divisor above 0.
            patrolPositionIndex = (patrolPositionIndex + 1) % static_cast<int>(patrolPositions.size());
            targetPosition = patrolPositions[static_cast<std::size_t>(patrolPositionIndex)];
        } else {
            // The component's own position (the unit's, when it sits on the
            // unit's object).
            const bool onUnit = onUnit_;
            const float distance = glm::length((onUnit ? unitPosition : transform()->position()) - targetPosition);
            if (onUnit) unitDistance = distance;
            // With spawnOffset 0.25, a distance of 0.2 adds to the wait and 0.3 sets it back to 0.
            if (distance < spawnOffset)
                patrolPauseTime += deltaTime;
            else
                patrolPauseTime = 0.0f;
        }
        // A running wait means standing still; the zero direction reaches the unit at the start of
        // the next step.
        if (!Engine::Mathf::Approximately(patrolPauseTime, 0.0f)) {
            targetMoveDirection = glm::vec3(0.0f);
            givenDirection = glm::vec3(0.0f);
            return;
        }
        targetMoveDirection = targetPosition - unitPosition;
        // The length of the way to the point is the distance measured above
        // (the same vector reversed) when there was one.
        GiveDirection(unitDistance >= 0.0f ? unitDistance : glm::length(targetMoveDirection));
        return;
    }
    targetMoveDirection = targetPosition - unitPosition;
    const float length = glm::length(targetMoveDirection);
    // Arrival leaves targetPosition on the point reached, so the following steps run the ordinary
    // wait there before moving on.
    if (length < spawnOffset) {
        isReturning = false;
        moveCoefficient = patrolSpeedCoefficient;
        patrolPauseTime = 0.0f;
        canPatrol = !patrolPositions.empty();
        targetMoveDirection = glm::vec3(0.0f);
        givenDirection = glm::vec3(0.0f);
        return;
    }
    GiveDirection(length);
}

void PatrolMovementUnitComponent::CheckPatrol(float deltaTime) { Patrol(deltaTime); }

void PatrolMovementUnitComponent::CustomFixedUpdate(float fixedDeltaTime) {
    if (!canPatrol) return;
    if (isOwnCheckPatrol_) [[likely]]
        Patrol(fixedDeltaTime);
    else
        CheckPatrol(fixedDeltaTime);
}

void PatrolMovementUnitComponent::GiveDirection(float length) {
    // The threshold avoids dividing by a length near 0. For (3, 0, 4), length 5 and coefficient
    // 0.3, the result is (0.18, 0, 0.24).
    givenDirection = length > 1e-5f ? DividedBy(targetMoveDirection, length) * moveCoefficient : glm::vec3(0.0f);
}

void PatrolMovementUnitComponent::UpdateGivenDirection() { GiveDirection(glm::length(targetMoveDirection)); }

void PatrolMovementUnitComponent::OnAnyEnemyNear(bool isNear) {
    // Keeps an event that arrives after death from setting canPatrol again.
    if (!IsAlive()) return;
    // Without points there is nothing to return to.
    if (isNear || !shouldReturnToPointsAfterUnitMissed || patrolPositions.empty()) {
        canPatrol = false;
        return;
    }
    isReturning = true;
    canPatrol = !patrolPositions.empty();
    moveCoefficient = 1.0f;
    // Rescales the old heading to full speed for the next hand-over; the heading to the new
    // targetPosition is computed later in that same step.
    UpdateGivenDirection();
    const bool validIndex = patrolPositionIndex >= 0 && patrolPositionIndex < static_cast<int>(patrolPositions.size());
    Units::BaseObject* unit = AttachedObject();
    // Before the first advance the index is -1, so the unit returns to its spawn point.
    targetPosition = validIndex && canPatrol ? patrolPositions[static_cast<std::size_t>(patrolPositionIndex)]
                                             : (unit != nullptr ? unit->SpawnPosition : glm::vec3(0.0f));
    if (canPatrol) Register();
}

std::type_index PatrolMovementUnitComponent::OverridingDataType() const { return typeid(PatrolOverridingData); }

void PatrolMovementUnitComponent::TryApplyOverridingData(const Units::IOverridingData* overridingData) {
    auto* record = dynamic_cast<const PatrolOverridingData*>(overridingData);
    if (record == nullptr) return;
    // New points take effect at the next Prepare, since the walk uses the copied positions,
    // whereas patrolDelay is read directly by each step.
    patrolPoints = record->patrolPoints;
    patrolDelay = record->patrolDelay;
    shouldReturnToPointsAfterUnitMissed = record->shouldReturnToPointsAfterUnitMissed;
    if (record->patrolSpeedCoefficient > 0.0f) patrolSpeedCoefficient = record->patrolSpeedCoefficient;
}

std::shared_ptr<Units::IOverridingData> PatrolMovementUnitComponent::GetCurrentOverridingData(
    Units::UnitType unitType) {
    (void)unitType;
    auto record = std::make_shared<PatrolOverridingData>();
    record->patrolPoints = patrolPoints;
    record->patrolDelay = patrolDelay;
    record->patrolSpeedCoefficient = patrolSpeedCoefficient;
    record->shouldReturnToPointsAfterUnitMissed = shouldReturnToPointsAfterUnitMissed;
    return record;
}

void PatrolMovementUnitComponent::Register() {
    if (isRegistered || !Core::UpdateManager::IsInstanceExist()) return;
    isOwnCheckPatrol_ = typeid(*this) == typeid(PatrolMovementUnitComponent);
    Core::UpdateManager::AddToFixedUpdate(this);
    Core::UpdateManager::SetFixedUpdateHint(this, static_cast<const detail::PatrolStepLine*>(this));
    isRegistered = true;
}

void PatrolMovementUnitComponent::Unregister() {
    if (!isRegistered) return;
    // Cleared even when the manager no longer exists, so that a later Register is not refused.
    isRegistered = false;
    if (Core::UpdateManager::IsInstanceExist())
        Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IFixedUpdate*>(this));
}

void PatrolMovementUnitComponent::Unsubscribe() {
    if (Units::BaseObject* unit = subscribedUnit.Get())
        unit->OnAnyEnemyNear.Remove(this, &PatrolMovementUnitComponent::OnAnyEnemyNear);
    subscribedUnit = nullptr;
}

}  // namespace Behaviour
