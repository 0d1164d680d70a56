/*
 * Turns one request to shoot into launched bullets. Fire works out each bullet's angle and either
 * calls FireOne at once or books it for later; FireOne then reads the muzzle's place, makes the
 * bullet and sets what it ignores before launching it. The two share shotBullets, which Fire
 * empties and FireOne fills, so that each bullet of a fan learns of those already out.
 */
#include "combat/attacks/bullet_controller.hpp"

#include <boost/container/small_vector.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <span>

#include "combat/weapon.hpp"
#include "core/extensions/vector_extensions.hpp"
#include "platform/log/log.hpp"
#include "platform/object/component_cast.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/tween/tween.hpp"
#include "platform/util/quaternion.hpp"
#include "units/base_object.hpp"
#include "units/unit_weapon_component.hpp"

namespace Weapons {
namespace {

// A vector of length 0.00001 or less gives zero instead of being divided by almost nothing;
// FireOne tests for that zero before it asks for a rotation.
glm::vec3 Normalized(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : glm::vec3(0.0f);
}

}  // namespace

// With scatterAngle 30 and 3 bullets the angles are -15, 0 and 15. The early return also keeps
// count - 1 from being a zero divisor.
float BulletController::FanAngle(int index, int count, float scatterAngle) {
    if (count < 2) return scatterAngle;
    return scatterAngle * (static_cast<float>(index) / static_cast<float>(count - 1) - 0.5f);
}

glm::vec3 BulletController::BulletDirection(const glm::vec3& direction, float angle) const {
    glm::vec3 base = shouldShootForward ? transform()->forward() : Normalized(direction);
    base = FyrnCommon::Extensions::Vector3Extensions::RotatePointByYAxis(base, glm::radians(angle));
    // Levelling comes after the turn and shortens the vector: (0, 0.6, 0.8) becomes (0, 0, 0.8).
    // The result is therefore not of unit length, and FireOne normalises it again.
    if (shouldIgnoreYAxis) base.y = 0;
    return base;
}

void BulletController::Fire(const glm::vec3& direction, const Units::DamageableInfo& damageableInfo, float bulletRange,
                            const Bullet::OnCollided& onCollidedWithObject) {
    const int count = BulletsPerShot();
    shotBullets.clear();
    for (int i = 0; i < count; ++i) {
        const float angle = FanAngle(i, bulletsCount, scatterAngle);
        if (count > 1 && shouldRandomizeDelay) {
            // The call outlives this function, so it holds copies of the arguments and a reference
            // to the controller that it checks first. Position and forward are read when the
            // bullet leaves, not when the shot was asked for.
            Engine::Ref<BulletController> self(this);
            Engine::TweenPtr call = Engine::Tweens::DelayedCall(
                randomizedDelay.RandomValue(false),
                [self, direction, angle, damageableInfo, bulletRange, onCollidedWithObject] {
                    if (self) self->FireOne(direction, angle, damageableInfo, bulletRange, onCollidedWithObject);
                },
                true);
            call->SetLink(gameObject());
            continue;
        }
        FireOne(direction, angle, damageableInfo, bulletRange, onCollidedWithObject);
    }
}

void BulletController::FireOne(const glm::vec3& direction, float angle, const Units::DamageableInfo& damageableInfo,
                               float bulletRange, const Bullet::OnCollided& onCollidedWithObject) {
    const Bullet* original = bulletTemplate.Get();
    if (original == nullptr) return;
    if (!original->rigidbody) {
        if (!reportedNoRigidbody) {
            reportedNoRigidbody = true;
            Engine::Log::Error("Bullet template " + Engine::Log::Printable(original->gameObject()->name()) +
                               " of the muzzle of " + Engine::Log::Printable(gameObject()->name()) +
                               " has no rigidbody; it fires nothing");
        }
        return;
    }
    const glm::vec3 fireDirection = BulletDirection(direction, angle);
    const glm::vec3 facing = Normalized(fireDirection);
    const glm::quat rotation =
        glm::length(facing) > 0 ? Engine::Quaternion::LookRotation(facing) : Engine::Quaternion::Identity();
    Bullet* bullet = Engine::Instantiate(original, transform()->position(), rotation);
    if (bullet == nullptr) return;
    Combat::Weapon* currentWeapon = nullptr;
    if (Units::BaseObject* owner = damageableInfo.owner.Get()) {
        // Ignored colliders are set before the launch below, so the bullet does not end on its own
        // shooter.
        bullet->IgnoreColliders(owner->GetCollidersToIgnore());
        if (Units::UnitWeaponComponent* weapons = owner->GetUnitWeaponComponent())
            currentWeapon = Engine::ComponentCast<Combat::Weapon>::Of(weapons->CurrentWeapon());
    }
    if (BulletsPerShot() > 1) {
        // Bullets that left earlier may have ended by now, and the loop below dereferences each
        // entry unchecked, so dead ones are dropped first. The new bullet joins the list only
        // afterwards: the third ignores the first and second, never itself.
        std::erase_if(shotBullets, [](const Engine::Ref<Bullet>& b) { return !b; });
        boost::container::small_vector<Engine::Collider*, 8> others;
        for (const Engine::Ref<Bullet>& other : shotBullets)
            for (const Engine::Ref<Engine::Collider>& c : other->colliders)
                if (c) others.push_back(c.Get());
        bullet->IgnoreColliders(std::span<Engine::Collider* const>(others.data(), others.size()));
        shotBullets.emplace_back(bullet);
    }
    bullet->Initialize(currentWeapon);
    bullet->Fire(facing, damageableInfo, bulletRange, onCollidedWithObject);
}

}  // namespace Weapons
