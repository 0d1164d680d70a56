#pragma once
// BulletController: the muzzle of a gun. Its position and forward are the
// origin and default direction of the shots; Fire creates the bullets of one
// shot from bulletTemplate.
//
// A shot of bulletsCount n: below 2, one bullet turned by scatterAngle (a
// fixed turn, not a spread); otherwise exactly n bullets, the i-th (i from 0
// to n - 1) at scatterAngle x (i / (n - 1) - 1/2), so the fan spans
// scatterAngle centred on the aim. With shouldRandomizeDelay each bullet of
// a fan leaves after its own delay drawn from randomizedDelay, on unscaled
// time, by a call linked to the controller's object.
//
// One bullet at an angle (degrees): the base direction is the controller's
// forward with shouldShootForward, else the given one, normalised; turned
// about the vertical axis; level with shouldIgnoreYAxis. The bullet is made
// at the controller's position facing that direction, ignores the colliders
// of the record's owner, is initialised with the owner's current weapon and
// fired. The bullets of one shot ignore each other's colliders, so a fan
// leaving one point does not end on itself. A template without a rigidbody is a content error (logged once,
// naming the template) and fires nothing.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "combat/attacks/bullet.hpp"
#include "core/custom_types/min_max_type.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace Weapons {

class BulletController : public Engine::Behaviour {
public:
    Engine::Ref<Bullet> bulletTemplate;
    float scatterAngle = 0;
    int bulletsCount = 1;
    bool shouldShootForward = false;
    bool shouldIgnoreYAxis = false;
    bool shouldRandomizeDelay = false;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue randomizedDelay;

    // The angle in degrees of bullet `index` of a shot of `count` bullets.
    static float FanAngle(int index, int count, float scatterAngle);
    // How many bullets a shot of this controller fires.
    int BulletsPerShot() const { return bulletsCount < 2 ? 1 : bulletsCount; }

    void Fire(const glm::vec3& direction, const Units::DamageableInfo& damageableInfo, float bulletRange,
              const Bullet::OnCollided& onCollidedWithObject);
    // The direction a bullet at `angle` degrees leaves along.
    glm::vec3 BulletDirection(const glm::vec3& direction, float angle) const;

    BOOST_DESCRIBE_CLASS(BulletController, (),
                         (bulletTemplate, scatterAngle, bulletsCount, shouldShootForward, shouldIgnoreYAxis,
                          shouldRandomizeDelay, randomizedDelay),
                         (), ())

private:
    void FireOne(const glm::vec3& direction, float angle, const Units::DamageableInfo& damageableInfo,
                 float bulletRange, const Bullet::OnCollided& onCollidedWithObject);
    bool reportedNoRigidbody = false;
    // The bullets of the shot under way (a fan's may leave one by one).
    std::vector<Engine::Ref<Bullet>> shotBullets;
};

}  // namespace Weapons
