#pragma once
// CollidedMeleeAttackSystem: deals a melee weapon's damage with the
// weapon's own attack collider (a box, sphere or capsule) instead of a
// sphere in front of the unit. The melee attack makes it for a weapon with
// an attack collider and hands it each swing (DealDamage).
//
// The damage window: every frame of the attack animation
// (AttackAnimationUpdated) a queued swing becomes the current one once the
// animation no longer blends into another clip; the window is open while
// the clip's normalized time lies within the swing's
// [startNormalizedTimeForAttack, endNormalizedTimeForAttack] (from
// AnimationUnitComponent::GetNormalizedTypeForAttack, [0, 1] without an
// entry). Opening the window empties the attack's set of targets hit
// (clearDamagedCharacters), so each window hits a body once; closing it
// runs the swing's end callback once.
//
// Every frame (CustomUpdate, stopped while the update loop is locked) with
// the window open, the collider is overlapped where it stands (triggers
// included). When it moved at least interpolateMagnitude (0.5 when given a
// negative value) since the last frame, its shape is swept from the last
// position to the current one instead, so a fast swing does not pass
// through a target. Each collider found goes to IDamageCollider; the hits
// of a pass, refused colliders included (each with an empty record), go to
// the swing's hit callback when at least one was damaged. Buffers are
// preallocated: a pass allocates nothing.
//
// The system may be destroyed by any of its callbacks (a swing that
// destroys the weapon); it touches nothing of itself afterwards.
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <span>
#include <vector>

#include "combat/model/collider_attack_info.hpp"
#include "combat/model/i_damage_collider.hpp"
#include "combat/model/i_physics_overlaper.hpp"
#include "combat/model/i_physics_raycaster.hpp"
#include "core/update/update_interfaces.hpp"
#include "platform/object/object.hpp"
#include "platform/physics/physics_types.hpp"
#include "platform/util/destruction_watch.hpp"
#include "units/attack_animation_state.hpp"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Units {
class AnimationUnitComponent;
}  // namespace Units

namespace Combat {

class CollidedMeleeAttackSystem : public Core::IUpdate {
public:
    static constexpr float INTERPOLATION_ENABLE_DISTANCE = 0.5f;

    CollidedMeleeAttackSystem(Engine::Collider* collider, float interpolateMagnitude,
                              std::span<Engine::Collider*> hitColliders, IDamageCollider* damageCollider,
                              std::function<void()> clearDamagedCharacters);
    ~CollidedMeleeAttackSystem() override;
    CollidedMeleeAttackSystem(const CollidedMeleeAttackSystem&) = delete;
    CollidedMeleeAttackSystem& operator=(const CollidedMeleeAttackSystem&) = delete;

    // True when the collider gave both an overlap and a sweep shape (a box,
    // sphere or capsule collider).
    static bool IsSupportedCollider(const Engine::Collider* collider);
    bool HasShapes() const { return physicsOverlaper != nullptr && physicsRaycaster != nullptr; }

    void TryStartControl(Units::AnimationUnitComponent* animationUnitComponent);
    void TryStopControl();
    void ChangeAttackLayerMask(int layerMask) { attackLayerMask = layerMask; }
    void DealDamage(Units::AnimationAttackType animationAttackType, std::function<int()> hitDamage, bool isCritical,
                    std::function<void(Engine::Collider*)> hitAnyCallback,
                    std::function<void(Engine::Transform*, const Units::DamageableInfo&)> preHitCallback,
                    std::function<void(const std::vector<HitInfo>&)> hitCallback,
                    std::function<void()> attackEndedCallback);
    void AttackAnimationUpdated(const Units::AttackAnimationClipUpdateInfo& attackClipUpdateInfo,
                                const Units::AttackAnimationClipUpdateInfo& transitedAttackClipUpdateInfo);
    void AttackAnimationExited();
    void Interrupt();

    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return false; }

    bool CanDoDamageByAnimation() const { return canDoDamageByAnimation; }
    bool IsStarted() const { return isStarted; }
    const ColliderAttackInfo& CurrentColliderAttackInfo() const { return currentColliderAttackInfo; }
    const ColliderAttackInfo& NextColliderAttackInfo() const { return nextColliderAttackInfo; }
    float InterpolateMagnitude() const { return interpolateMagnitude; }

    int attackLayerMask = 0;

private:
    void SetCanDoDamageByAnimation(bool value);
    void DoDamage(int count, const glm::vec3& direction);

    ColliderAttackInfo currentColliderAttackInfo;
    ColliderAttackInfo nextColliderAttackInfo;
    Engine::Ref<Units::AnimationUnitComponent> animationUnitComponent;
    bool isStarted = false;
    std::unique_ptr<CustomOverlaps::IPhysicsOverlaper> physicsOverlaper;
    std::unique_ptr<CustomRaycasts::IPhysicsRaycaster> physicsRaycaster;
    std::span<Engine::Collider*> hitColliders;
    std::vector<Engine::RaycastHit> hits;
    std::vector<HitInfo> passHits;
    IDamageCollider* damageCollider = nullptr;
    std::function<void()> clearDamagedCharacters;
    float interpolateMagnitude = INTERPOLATION_ENABLE_DISTANCE;
    glm::vec3 lastPosition{0.0f};
    Engine::Ref<Engine::Collider> collider;
    bool canDoDamageByAnimation = false;
    Engine::DestructionWatch watch_;
};

}  // namespace Combat
