/*
 * Tracks units that enter a trigger and gives the owner one of them to fight. Trigger and notifier
 * events maintain activeEnemies, ordered by priority on insertion; CustomUpdate then filters that
 * list by life, sector, priority and line of sight and passes the nearest match to SetNearestUnit.
 * For the length of a scan, scanPose holds the detector's position, sector apex and forward
 * direction, which the sector and obstacle tests read instead of the transforms. Blockers suspend
 * the scan but leave the list in place.
 */
#include "behaviour/ai/nearest_unit_activator.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

#include "behaviour/ai/attack_area_visual.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/helpers/disable_collider_notifier.hpp"
#include "core/helpers/helpers_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/physics.hpp"

namespace {

// The enemies the list is made for up front.
constexpr std::size_t kPreparedEnemies = 64;

}  // namespace

namespace Behaviour {

namespace {

glm::vec3 Flat(const glm::vec3& v) { return glm::vec3(v.x, 0.0f, v.z); }

// Degrees between two vectors; 0 when either is (nearly) zero.
float AngleBetween(const glm::vec3& a, const glm::vec3& b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1 or -1, where acos would return NaN.
    const float cosine = std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

Units::BaseObject* UnitOf(const Engine::Collider* other) {
    return other != nullptr ? other->gameObject()->GetComponent<Units::BaseObject>() : nullptr;
}

}  // namespace

NearestUnitActivator::~NearestUnitActivator() = default;

void NearestUnitActivator::Construct(Core::HelpersManager* helpersManager) {
    SetDisableColliderNotifier(helpersManager != nullptr ? helpersManager->GetDisableColliderNotifier() : nullptr);
}

// Kept as a life handle, so a notifier that has gone reads as null at the places that use it.
void NearestUnitActivator::SetDisableColliderNotifier(Core::DisableColliderNotifier* notifier) {
    disableColliderNotifier =
        notifier != nullptr ? notifier->Handle() : Engine::LifeHandle<Core::DisableColliderNotifier>();
}

void NearestUnitActivator::Inject(const Engine::DI::DiContainer& container) {
    Construct(container.TryResolve<Core::HelpersManager>());
}

void NearestUnitActivator::Awake() {
    Core::GameExtensions::InjectSelf(this);
    // A crowd around the unit fills the list in the middle of a fight.
    activeEnemies.reserve(kPreparedEnemies);
    if (shouldUseExtraTrackerForExit) {
        if (auto* tracker = extraExitTracker.Get()) {
            tracker->OnExit.Add(this, &NearestUnitActivator::OnExtraExit);
            // Remembers that the handler was really added, so OnDestroy does not depend on the
            // setting still being on.
            isSubscribedToExtraExit = true;
        }
    }
}

void NearestUnitActivator::OnDestroy() {
    if (isSubscribedToExtraExit) {
        if (auto* tracker = extraExitTracker.Get()) tracker->OnExit.Remove(this, &NearestUnitActivator::OnExtraExit);
        isSubscribedToExtraExit = false;
    }
}

void NearestUnitActivator::OnEnable() { updateRegistration.Add(this); }

// Tracking starts again from an empty list after the next enable; the notifier must not call back
// for colliders of the old one.
void NearestUnitActivator::OnDisable() {
    if (Core::DisableColliderNotifier* notifier = disableColliderNotifier.Get()) notifier->Remove(this);
    updateRegistration.Remove();
    activeEnemies.clear();
}

void NearestUnitActivator::Initialize(Units::BaseObject* owner) {
    character = Engine::Ref<Units::BaseObject>(owner);
    // The visual's starting place is stored once, so that repeated settings offset it from there
    // and do not add up.
    if (AttackAreaVisual* visual = attackAreaVisual.Get())
        attackAreaVisualStartLocalPosition = visual->transform()->localPosition();
    shouldCheckAttackAngle = true;
}

// The sector counts only for a positive angle; otherwise life and neutrality decide. attackAngle
// is measured to either side of forward, so 45 covers a sector 90 degrees wide.
bool NearestUnitActivator::IsNeedToFightWithUnit(Units::BaseObject* unit) const {
    if (unit == nullptr) return false;
    if (attackAngle > 0.0f) {
        const glm::vec3 toUnit = Flat(unit->Position() - SectorApex());
        // With an offset of -2 the apex lies 2 units behind the detector, and units less than 2
        // from the apex are refused. An offset of zero or more refuses nobody here.
        if (glm::length(toUnit) < -attackAreaOffset.z) return false;
        if (shouldCheckAttackAngle && AngleBetween(OwnerForward(), toUnit) > attackAngle) return false;
    }
    // A neutral unit must also have a unit in target, by its own report, to be fought.
    if (unit->IsNeutral()) return unit->IsAlive && unit->IsAnyUnitInTarget();
    return unit->IsAlive;
}

// The visual is measured from the sector's apex, not from the trigger's centre. Radius 5 with
// offset -2 draws radius 7 and passes 2 as the minimum radius, with the decal moved 2 units back;
// the trigger sphere itself keeps radius 5.
void NearestUnitActivator::SetActivatorSettings(float radius, float angle, float zOffsetFromCenterForAngle,
                                                float extraExitTriggerRadius) {
    attackAngle = angle;
    if (shouldUseExtraTrackerForExit) {
        if (auto* tracker = extraExitTracker.Get()) {
            if (Engine::SphereCollider* sphere = tracker->SphereCollider()) sphere->radius = extraExitTriggerRadius;
        }
    }
    if (Engine::SphereCollider* sphere = collider.Get()) sphere->radius = radius;
    if (AttackAreaVisual* visual = attackAreaVisual.Get()) {
        visual->ChangeRadius(radius - zOffsetFromCenterForAngle, -zOffsetFromCenterForAngle);
        visual->ChangeAngle(attackAngle);
        attackAreaOffset = glm::vec3(0.0f, 0.0f, 1.0f) * zOffsetFromCenterForAngle;
        visual->transform()->SetLocalPosition(attackAreaVisualStartLocalPosition + attackAreaOffset);
    }
}

// Blockers form a set: blocking twice with one id has no further effect and needs a single
// Unblock, while different ids must each be removed. The owner's target is cleared here because
// CustomUpdate does nothing while blocked.
void NearestUnitActivator::Block(const void* id) {
    if (!blockers.insert(id).second) return;
    if (Units::BaseObject* owner = character.Get()) owner->SetNearestUnit(nullptr, shouldFight);
}

// Units are still tracked while blocked, so once the last blocker goes the next update can pick a
// target without a new trigger entry.
void NearestUnitActivator::Unblock(const void* id) { blockers.erase(id); }

void NearestUnitActivator::EnableVisual(bool isEnabled) {
    if (AttackAreaVisual* visual = attackAreaVisual.Get()) visual->gameObject()->SetActive(isEnabled);
}

// Height is ignored. Equal angles keep the earlier entry, and the result is null when no entry is
// live.
Units::BaseObject* NearestUnitActivator::FindClosestUnitToDirection(const glm::vec3& direction) const {
    Units::BaseObject* closest = nullptr;
    float smallest = std::numeric_limits<float>::max();
    const glm::vec3 own = transform()->position();
    for (const auto& candidate : activeEnemies) {
        Units::BaseObject* unit = candidate.Get();
        if (unit == nullptr) continue;
        const float angle = AngleBetween(Flat(direction), Flat(own - unit->TransformPosition()));
        if (angle < smallest) {
            smallest = angle;
            closest = unit;
        }
    }
    return closest;
}

void NearestUnitActivator::TryRemoveEnemy(Units::BaseObject* unit) {
    for (std::size_t i = 0; i < activeEnemies.size(); ++i) {
        if (activeEnemies[i].Get() == unit) {
            TryRemoveEnemy(static_cast<int>(i));
            return;
        }
    }
}

void NearestUnitActivator::TryRemoveEnemy(int index) {
    if (index < 0 || index >= static_cast<int>(activeEnemies.size())) return;
    activeEnemies.erase(activeEnemies.begin() + index);
}

// Also forgets the previous pick, which a scan without shouldFight would otherwise keep through an
// obstacle.
void NearestUnitActivator::RespawnPlayer() {
    previousClosestEnemy = Engine::Ref<Units::BaseObject>();
    isAlive = true;
    activeEnemies.clear();
}

// Needs a non-null unit. It goes before the first live entry of lower priority, behind its equals:
// 4 added to 5, 3, 3 gives 5, 4, 3, 3, and another 3 goes to the end. A unit already listed is not
// added twice.
void NearestUnitActivator::AddEnemy(Units::BaseObject* unit) {
    for (const auto& candidate : activeEnemies) {
        if (candidate.Get() == unit) return;
    }
    for (std::size_t i = 0; i < activeEnemies.size(); ++i) {
        const Units::BaseObject* other = activeEnemies[i].Get();
        if (other != nullptr && other->PriorityForEnemies() < unit->PriorityForEnemies()) {
            activeEnemies.insert(activeEnemies.begin() + static_cast<std::ptrdiff_t>(i),
                                 Engine::Ref<Units::BaseObject>(unit));
            return;
        }
    }
    activeEnemies.emplace_back(unit);
}

void NearestUnitActivator::OnTriggerEnter(Engine::Collider* other) {
    Units::BaseObject* unit = UnitOf(other);
    if (unit == nullptr) return;
    // enemyType is a bit mask, so one shared bit is enough. Life and CanReceiveShot are tested at
    // entry; a unit refused here is not added later by the scan.
    if ((unit->GetUnitType() & enemyType) == Units::UnitType::None || !unit->IsAlive || !unit->CanReceiveShot) return;
    AddEnemy(unit);
    // A listed unit whose collider is disabled is dropped through this callback, without waiting
    // for a trigger exit.
    if (Core::DisableColliderNotifier* notifier = disableColliderNotifier.Get())
        notifier->Add(this, other,
                      Core::DisableColliderNotifier::Callback(this, &NearestUnitActivator::OnColliderDisabled));
}

void NearestUnitActivator::OnTriggerExit(Engine::Collider* other) {
    // With the extra tracker in use, its exits decide, so units can enter at one radius and leave
    // at another.
    if (shouldUseExtraTrackerForExit) return;
    OnExitCollider(other);
}

void NearestUnitActivator::OnExtraExit(Engine::Collider* own, Engine::Collider* other) {
    (void)own;
    if (!shouldUseExtraTrackerForExit) return;
    OnExitCollider(other);
}

void NearestUnitActivator::OnExitCollider(Engine::Collider* other) {
    if (!shouldRemoveEnemyOnExit) return;
    DropByCollider(other);
}

// Skips the shouldRemoveEnemyOnExit test: a disabled collider drops its unit even where leaving
// the trigger does not.
void NearestUnitActivator::OnColliderDisabled(Engine::Collider* other) { DropByCollider(other); }

void NearestUnitActivator::DropByCollider(Engine::Collider* other) {
    Units::BaseObject* unit = UnitOf(other);
    if (unit == nullptr) return;
    TryRemoveEnemy(unit);
    if (Core::DisableColliderNotifier* notifier = disableColliderNotifier.Get())
        notifier->Remove(other,
                         Core::DisableColliderNotifier::Callback(this, &NearestUnitActivator::OnColliderDisabled));
    // CustomUpdate returns early on an empty list, so the owner would keep its old target if it
    // were not cleared here.
    if (activeEnemies.empty()) {
        if (Units::BaseObject* owner = character.Get()) owner->SetNearestUnit(nullptr, shouldFight);
    }
}

glm::vec3 NearestUnitActivator::SectorApex() const {
    return scanPose.isValid ? scanPose.apex : transform()->TransformPoint(attackAreaOffset);
}

glm::vec3 NearestUnitActivator::OwnerForward() const {
    if (scanPose.isValid) return scanPose.forward;
    const Units::BaseObject* owner = character.Get();
    return owner != nullptr ? owner->Transform()->forward() : transform()->forward();
}

// distance is written whether or not the ray hits, because the scan ranks candidates by it. The
// ray starts RAYCAST_OFFSET above the detector.
bool NearestUnitActivator::HasObstacle(const glm::vec3& from, const glm::vec3& to, float& distance) const {
    distance = glm::length(to - from);
    const glm::vec3 own = scanPose.isValid ? scanPose.position : transform()->position();
    const glm::vec3 origin = own + glm::vec3(0.0f, RAYCAST_OFFSET, 0.0f);
    return Engine::Physics::Raycast(origin, to - own, distance, raycastLayerMask.value());
}

void NearestUnitActivator::CustomUpdate(float deltaTime) {
    (void)deltaTime;
    if (!isAlive || activeEnemies.empty() || !blockers.empty()) return;
    Units::BaseObject* owner = character.Get();
    if (owner == nullptr) return;
    const glm::vec3 ownerPosition = owner->Position();
    // Taken once per scan, so that the tests of the candidates need not read the transforms again.
    scanPose.position = transform()->position();
    scanPose.apex =
        attackAreaOffset == glm::vec3(0.0f) ? scanPose.position : transform()->TransformPoint(attackAreaOffset);
    scanPose.forward = owner->Transform()->forward();
    scanPose.isValid = true;

    // The reference priority: the highest candidate that is alive and may be
    // fought; filtering by it only while it is in sight.
    bool isPriorityFilterOn = false;
    int referencePriority = 0;
    // Insertion order puts high priorities first, so the loop stops at the first unit that may be
    // fought. With priorities 5, 5, 3 and the first in sight, the two 5s compete by distance and
    // the 3 is left out even if nearer. If the first is hidden, the filter stays off and the 3 can
    // win.
    for (const auto& candidate : activeEnemies) {
        Units::BaseObject* unit = candidate.Get();
        if (unit == nullptr || !unit->IsAlive || !IsNeedToFightWithUnit(unit)) continue;
        float distance = 0.0f;
        isPriorityFilterOn = !HasObstacle(ownerPosition, unit->Position(), distance);
        referencePriority = unit->PriorityForEnemies();
        break;
    }

    float bestDistance = std::numeric_limits<float>::max();
    Units::BaseObject* pick = nullptr;
    // Walks backwards so that removing entry i does not shift the entries still to be visited.
    for (int i = static_cast<int>(activeEnemies.size()) - 1; i >= 0; --i) {
        Units::BaseObject* unit = activeEnemies[static_cast<std::size_t>(i)].Get();
        if (unit == nullptr || !unit->IsAlive) {
            TryRemoveEnemy(i);
            continue;
        }
        if (isPriorityFilterOn && unit->PriorityForEnemies() != referencePriority) continue;
        if (!IsNeedToFightWithUnit(unit)) continue;
        float distance = 0.0f;
        // A hidden unit is normally skipped. Without shouldFight the previous pick may stay a
        // candidate behind an obstacle, so brief cover does not by itself drop it.
        if (HasObstacle(ownerPosition, unit->Position(), distance) &&
            (shouldFight || unit != previousClosestEnemy.Get()))
            continue;
        // The comparison is strict and the walk runs backwards, so of two equally distant units
        // the later in the list wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            pick = unit;
        }
    }
    // Cleared before the owner is called, so sector tests made outside a scan read the live
    // transforms again.
    scanPose.isValid = false;
    previousClosestEnemy = Engine::Ref<Units::BaseObject>(pick);
    // A null pick is passed on too, which clears the owner's target when no candidate qualifies.
    owner->SetNearestUnit(pick, shouldFight);
}

}  // namespace Behaviour
