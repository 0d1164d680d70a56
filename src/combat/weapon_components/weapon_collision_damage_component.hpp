#pragma once
// WeaponCollisionDamageComponent: the base of the weapon parts that deal
// their damage by touching (a thrown weapon, a thrown pack item, a
// boomerang). Armed by SetDamage with a deferred damage, the critical flag,
// the unit that threw (owner), whether to destroy the weapon after a hit
// and two callbacks: onHitAny for each collider that took damage, onHit
// once with the hit list.
//
// A hit (AttackCollider) resolves the touched collider to its body (the
// attached rigidbody's object, else the collider's own object) and deals
// the record {damage invoked now, the critical flag, the owner, the weapon
// as the killing object, default hit effect, contact point = the
// component's position at the end of the last frame, direction = the
// throw direction when one is fixed (SetOverridenDirection) else the last
// frame's movement normalised, the multi-target factor of the weapon's
// attack (1 without one), no armour infos}. A zero damage deals nothing
// and pushes nothing; otherwise the weapon raises OnBeforeDamageDealToObject,
// the body's damageable takes the record (its answer tells whether damage
// was dealt: a dead unit takes none) and its pushable is pushed by the
// weapon's push force, horizontally along the fixed throw direction when
// one is set, else away from the component.
//
// Splash (isSplashDamage): a sphere overlap of splashRadius on
// splashLayerMask at the component's position, into the reused buffer of
// HIT_COLLIDERS_COUNT colliders. Each collider found is resolved to its
// body; the main target's body and bodies already hit are skipped, so each
// body is hit once. At t = clamp(distance from the component to the body
// / splashRadius, 0, 1) a body takes ceil(damageCurve(t) x the damage
// invoked again), pushed by the push force x pushCurve(t).
//
// Every hit enters the list (main target first), with its damageable only
// when it took the damage; onHitAny runs only then. After onHit, with
// shouldDestroyAfterHit the weapon is destroyed without a drop. The
// callbacks may destroy the weapon: nothing is touched afterwards.
//
// The last frame's movement is taken in the component's LateUpdate.
#include <array>
#include <boost/describe/class.hpp>
#include <functional>
#include <glm/vec3.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "combat/model/damage_function.hpp"
#include "combat/model/hit_info.hpp"
#include "combat/weapon_base_component.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/animation_curve.hpp"

namespace Engine {
class Collider;
class GameObject;
class Transform;
}  // namespace Engine

namespace Units {
class BaseObject;
class IDamageable;
}  // namespace Units

namespace Combat {

class WeaponCollisionDamageComponent : public WeaponBaseComponent {
public:
    static constexpr int HIT_COLLIDERS_COUNT = 20;
    using HitAnyCallback = std::function<void(Engine::Collider*)>;
    using HitCallback = std::function<void(const std::vector<HitInfo>&)>;

    bool isSplashDamage = false;
    float splashRadius = 2;
    Engine::AnimationCurve damageCurve = Engine::AnimationCurve::Linear(0, 1, 1, 0);
    Engine::AnimationCurve pushCurve = Engine::AnimationCurve::Linear(0, 1, 1, 0);
    Engine::LayerMask splashLayerMask;

    // Virtual operations, in slot order (after those of the base).
    virtual void SetDamage(DamageFunction damage, bool isCritical, Units::BaseObject* owner, bool shouldDestroyAfterHit,
                           HitAnyCallback onHitAny, HitCallback hitCallback);

    void SetOverridenDirection(const glm::vec3& direction) { overridenForceDirection = direction; }
    float GetRadiusCoefficient(float distance) const;
    Units::BaseObject* Owner() const { return owner.Get(); }
    const glm::vec3& LastDistance() const { return lastDistance; }

    void Awake() override;
    void LateUpdate() override;

    BOOST_DESCRIBE_CLASS(WeaponCollisionDamageComponent, (WeaponBaseComponent),
                         (isSplashDamage, splashRadius, damageCurve, pushCurve, splashLayerMask), (), ())

protected:
    // One hit on `other` (see the header).
    void AttackCollider(Engine::Collider* other);
    // The transform a collider's hit acts on: its attached rigidbody's, else
    // its own.
    static Engine::Transform* BodyOf(Engine::Collider& collider);

    DamageFunction damage;
    bool isCritical = false;
    bool shouldDestroyAfterHit = false;
    glm::vec3 previousPosition{0.0f};
    glm::vec3 lastDistance{0.0f};
    std::optional<glm::vec3> overridenForceDirection;
    Engine::Ref<Units::BaseObject> owner;
    HitAnyCallback onHitAny;
    HitCallback onHit;

private:
    // Deals `info` to the body, pushes it: whether damage was dealt, and
    // the damageable that took it (none otherwise).
    std::pair<bool, Units::IDamageable*> TryDealDamage(Engine::Transform& target, const Units::DamageableInfo& info,
                                                       float pushForce);
    Units::DamageableInfo MakeInfo(int value, const glm::vec3& direction, float factor) const;

    std::array<Engine::Collider*, HIT_COLLIDERS_COUNT> hitColliders{};
};

}  // namespace Combat
