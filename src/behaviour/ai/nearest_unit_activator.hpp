#pragma once
// NearestUnitActivator: one of a unit's two detectors (aim and fire). A
// trigger sphere on a child of the unit collects the units that enter it,
// keeps them sorted by their priority for enemies, and every frame picks
// the nearest one it may fight and sees, handing the pick to the unit
// through SetNearestUnit(pick, shouldFight).
//
// - Entering: a collider whose own object holds a BaseObject of one of
//   `enemyType`'s kinds, alive and able to receive shots, becomes a
//   candidate (once; before the first candidate of lower priority, else at
//   the end), and its collider is registered with the disabled-collider
//   notifier under this detector.
// - Leaving, by index (an index outside the list drops nothing): an exit
//   from this sphere (or, with shouldUseExtraTrackerForExit, from the larger
//   exit sphere instead) while shouldRemoveEnemyOnExit, and the notifier's
//   report of a disabled collider whatever that flag (both take the
//   notifier registration out); and a candidate found dead by the scan.
//   After an exit or a notice that empties the list, the unit hears
//   SetNearestUnit(none, shouldFight), also while blocked or dead.
// - The scan (every frame the updates are not locked; nothing while dead,
//   empty or blocked) visits the candidates from the last to the first,
//   dropping the dead ones. The reference priority is that of the highest
//   candidate that is alive, passes the fight test and is in sight; with one
//   such, candidates of any other priority are skipped. Candidates that fail
//   the fight test are skipped; one behind an obstacle is skipped by the fire
//   detector always, by the aim detector unless it was its previous pick.
//   The strictly nearest remaining one is the pick (ties keep the one
//   further back). The pick is told to the unit every scanned frame.
// - The fight test: with attackAngle > 0, the flat vector from the sector's
//   apex to the unit must be at least as long as the inner radius (the
//   apex's negative z offset) and, while the angle is checked, within
//   attackAngle degrees of the owner's forward; a neutral unit only while it
//   has a target; otherwise any live unit.
// - The obstacle test: a ray from the detector raised by 0.3, towards the
//   candidate, as long as the owner-to-candidate distance, against
//   raycastLayerMask with the default trigger rule (detection spheres stay
//   on a layer outside that mask).
// - Blockers: while any is present nothing is picked; adding a new one tells
//   the unit it has no pick.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <unordered_set>
#include <vector>

#include "behaviour/ai/attack_area_visual.hpp"
#include "combat/physics/sphere_trigger_event_tracker.hpp"
#include "core/update/update_interfaces.hpp"
#include "platform/di/container.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/util/life_handle.hpp"
#include "units/base_object.hpp"
#include "units/model/vocabulary/unit_type.hpp"
#include "units/update_registration.hpp"

namespace Core {
class DisableColliderNotifier;
class HelpersManager;
}  // namespace Core

namespace Behaviour {

class NearestUnitActivator : public Engine::Behaviour, public Core::IUpdate, public Engine::DI::IInjectable {
public:
    static constexpr float RAYCAST_OFFSET = 0.3f;

    // Serialized.
    Engine::Ref<Engine::SphereCollider> collider;
    Engine::LayerMask raycastLayerMask;
    bool shouldFight = false;
    bool shouldRemoveEnemyOnExit = true;
    Units::UnitType enemyType = Units::UnitType::None;
    Engine::Ref<AttackAreaVisual> attackAreaVisual;
    bool shouldUseExtraTrackerForExit = false;
    Engine::Ref<Colliders::TriggerEventsTrackers::SphereTriggerEventTracker> extraExitTracker;

    ~NearestUnitActivator() override;

    void Construct(Core::HelpersManager* helpersManager);
    void SetDisableColliderNotifier(Core::DisableColliderNotifier* notifier);
    void Inject(const Engine::DI::DiContainer& container) override;

    void Initialize(Units::BaseObject* owner);
    virtual bool IsNeedToFightWithUnit(Units::BaseObject* unit) const;
    void SetActivatorSettings(float radius, float angle, float zOffsetFromCenterForAngle, float extraExitTriggerRadius);
    void Block(const void* id);
    void Unblock(const void* id);
    bool IsBlocked() const { return !blockers.empty(); }
    void EnableVisual(bool isEnabled);
    void ChangeLayerMask(Engine::LayerMask mask) { raycastLayerMask = mask; }
    void SetShouldCheckAttackAngle(bool value) { shouldCheckAttackAngle = value; }
    bool ShouldCheckAttackAngle() const { return shouldCheckAttackAngle; }
    Units::BaseObject* FindClosestUnitToDirection(const glm::vec3& direction) const;
    void TryRemoveEnemy(Units::BaseObject* unit);
    void TryRemoveEnemy(int index);
    void KillPlayer() { isAlive = false; }
    void RespawnPlayer();
    void Deactivate() { activeEnemies.clear(); }

    int InUnitsCount() const { return static_cast<int>(activeEnemies.size()); }
    const std::vector<Engine::Ref<Units::BaseObject>>& ActiveEnemies() const { return activeEnemies; }
    Units::BaseObject* PreviousClosestEnemy() const { return previousClosestEnemy.Get(); }
    bool ShouldFight() const { return shouldFight; }
    float AttackAngle() const { return attackAngle; }
    Engine::SphereCollider* DetectionCollider() const { return collider.Get(); }

    // IUpdate: the frame scan.
    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return false; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

protected:
    Units::BaseObject* Character() const { return character.Get(); }

private:
    void AddEnemy(Units::BaseObject* unit);
    void OnExitCollider(Engine::Collider* other);
    void OnExtraExit(Engine::Collider* own, Engine::Collider* other);
    void OnColliderDisabled(Engine::Collider* other);
    // Drops the candidate of the collider, takes its notifier registration
    // out, and tells the unit when the list is now empty.
    void DropByCollider(Engine::Collider* other);
    bool HasObstacle(const glm::vec3& from, const glm::vec3& to, float& distance) const;
    glm::vec3 SectorApex() const;
    glm::vec3 OwnerForward() const;

    bool isAlive = true;
    float attackAngle = 360.0f;
    Engine::Ref<Units::BaseObject> character;
    std::vector<Engine::Ref<Units::BaseObject>> activeEnemies;
    Engine::Ref<Units::BaseObject> previousClosestEnemy;
    bool shouldCheckAttackAngle = true;
    glm::vec3 attackAreaVisualStartLocalPosition{0.0f};
    glm::vec3 attackAreaOffset{0.0f};
    std::unordered_set<const void*> blockers;
    Engine::LifeHandle<Core::DisableColliderNotifier> disableColliderNotifier;
    bool isSubscribedToExtraExit = false;
    // During a scan: the detector's pose, read once for all its candidates.
    struct ScanPose {
        bool isValid = false;
        glm::vec3 position{0.0f};
        glm::vec3 apex{0.0f};
        glm::vec3 forward{0.0f, 0.0f, 1.0f};
    };
    ScanPose scanPose;
    Units::UpdateRegistration updateRegistration;

    BOOST_DESCRIBE_CLASS(NearestUnitActivator, (),
                         (collider, raycastLayerMask, shouldFight, shouldRemoveEnemyOnExit, enemyType, attackAreaVisual,
                          shouldUseExtraTrackerForExit, extraExitTracker),
                         (), ())
};

}  // namespace Behaviour
