// Bullets at 1/64 s: the first collision only, a damageless shot, the range
// end (an exploding bullet explodes once), the freeze while the game is
// paused and the fresh launch after it, the delayed explosion's timeline,
// the damage curve, and a shooter or a gun destroyed while bullets fly.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "combat/weapons/gun_test_support.hpp"
#include "platform/physics/physics.hpp"

namespace Testing {
namespace {

// Fires bullets straight from a template, mostly without a gun, and steps the simulation to see
// what they hit, when they end and how they react to a paused game. Shoot prepares a bullet in the
// order ignore, initialize, fire, and its callback copies what was hit into reports, while the
// inherited targetHits shows the damage that reached the target. The tests compare the two,
// because a collision can be reported without any damage being dealt. Only the last test goes
// through a gun, so that the weapon can be destroyed while its bullets are in the air.
class BulletTest : public GunFixture {
public:
    struct Report {
        Engine::GameObject* object;
        bool damageable;
        int damage;
    };

    // A bullet of `original` at the shooter's muzzle height, fired along
    // `direction` with the shooter as its owner.
    Weapons::Bullet* Shoot(Weapons::Bullet* original, const glm::vec3& direction, int damage = 10, float range = 30,
                           bool report = true) {
        Weapons::Bullet* bullet = Engine::Instantiate(original, glm::vec3(0.0f, 0.9f, 0.0f), glm::quat(1, 0, 0, 0));
        // The muzzle point lies at the shooter's own position, so the shooter's colliders are
        // excluded before the launch; otherwise the first collision could be with the shooter.
        bullet->IgnoreColliders(shooter->GetCollidersToIgnore());
        // No weapon stands behind these bullets; the cast gives the null its pointer type.
        bullet->Initialize(static_cast<Combat::Weapon*>(nullptr));
        Units::DamageableInfo record(damage, false, Engine::Ref<Units::BaseObject>(shooter), glm::vec3(0.0f), direction,
                                     1.0f, nullptr);
        Weapons::Bullet::OnCollided callback = nullptr;
        if (report)
            callback = [this](const Combat::HitInfo& hit, Engine::Collider*) {
                // The values are copied out at once, since the hit is only a reference here. The
                // object is kept as a bare address, fit for comparing but not for use after the
                // object is destroyed.
                reports.push_back(
                    {hit.sceneObject.Get(), static_cast<bool>(hit.damageable), hit.damageableInfo.damage});
            };
        bullet->Fire(direction, record, range, callback);
        return bullet;
    }
    static int BulletCount() { return static_cast<int>(FlyingBullets().size()); }

    // Grows by one entry per callback. A test that fires in several passes has to clear it between
    // them.
    std::vector<Report> reports;
};

TEST_F(BulletTest, OnlyTheFirstCollisionCountsAndIsReported) {
    // Stands behind the target on the same line of fire, so a bullet that carried on after its
    // first hit would reach it and raise secondHits.
    Units::Enemy* second = MakeUnit("Second", Units::UnitType::Player, glm::vec3(0.0f, 0.0f, 6.0f));
    int secondHits = 0;
    auto s = second->GetUnitComponent<Units::DamageableUnitComponent>()->OnHit.Subscribe(
        [&](const Units::DamageableInfo&) { ++secondHits; });
    Shoot(bulletTemplate, glm::vec3(0.0f, 0.0f, 1.0f));
    // StepUntil stops at the condition or after 200 steps, whichever comes first, and does not
    // fail by itself. That is why the count is checked again right after it.
    StepUntil([] { return BulletCount() == 0; }, 200);
    EXPECT_EQ(BulletCount(), 0) << "the bullet is destroyed at its hit";
    ASSERT_EQ(targetHits.size(), 1u);
    EXPECT_EQ(targetHits[0].damage, 10);
    EXPECT_GT(targetHits[0].contactPoint.z, 4.0f) << "the record is dealt at the contact point";
    EXPECT_EQ(secondHits, 0);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].object, target->gameObject());
    EXPECT_TRUE(reports[0].damageable);
}

TEST_F(BulletTest, AShotOfZeroDamageStillCollidesAndReportsWithAnEmptyRecord) {
    Shoot(bulletTemplate, glm::vec3(0.0f, 0.0f, 1.0f), 0);
    StepUntil([] { return BulletCount() == 0; }, 200);
    EXPECT_EQ(BulletCount(), 0);
    EXPECT_TRUE(targetHits.empty()) << "nothing is dealt";
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].object, target->gameObject());
    // The damage of 0 leaves the hit without its damageable, although the object struck is the
    // same target that takes damage in the test before.
    EXPECT_FALSE(reports[0].damageable);
    EXPECT_EQ(reports[0].damage, 0);
}

TEST_F(BulletTest, BeyondItsRangeABulletEndsAndAnExplodingOneExplodesOnce) {
    for (bool explode : {false, true}) {
        SCOPED_TRACE(explode);
        reports.clear();
        targetHits.clear();
        Weapons::Bullet* original = MakeBulletTemplate(explode);
        original->explosionRadius = 1.5f;
        original->explosionLayerMask = Engine::LayerMask(1 << kUnitLayer);
        // Off the path along +x, within the radius of the range's end, and
        // the shooter beyond it.
        target->transform()->SetPosition(glm::vec3(3.5f, 0.0f, 1.0f));
        Engine::Physics::SyncTransforms();
        // The shot ends near x = 3. Seen from above, the target at (3.5, 1) is sqrt(0.25 + 1) =
        // 1.12 away from that point: inside the radius of 1.5, yet a full unit to the side of the
        // flight path.
        Weapons::Bullet* bullet = Shoot(original, glm::vec3(1.0f, 0.0f, 0.0f), 10, 3);
        // The bullet destroys itself during the steps, so its end is read through a Ref, which
        // turns false then; the raw pointer must not be used after that.
        Engine::Ref<Weapons::Bullet> ref(bullet);
        StepUntil([&] { return !ref; }, 200);
        EXPECT_FALSE(ref) << "the bullet is gone";
        // Almost a second more is simulated after the bullet has gone, so that a second explosion
        // would show up in the counts below.
        Step(60);
        EXPECT_EQ(targetHits.size(), explode ? 1u : 0u);
        EXPECT_EQ(reports.size(), explode ? 1u : 0u) << "a plain bullet reports nothing at its range";
        Engine::DestroyImmediate(original->gameObject());
    }
}

TEST_F(BulletTest, APausedGameFreezesTheBulletAndTheUnlockLaunchesItAfresh) {
    // At 20 units a second a step covers 20 / 64 = 0.31 units. The target is moved far out so that
    // the bullet is still in flight when the pause begins.
    target->transform()->SetPosition(glm::vec3(0.0f, 0.0f, 20.0f));
    Engine::Physics::SyncTransforms();
    Weapons::Bullet* bullet = Shoot(bulletTemplate, glm::vec3(0.0f, 0.0f, 1.0f));
    Step(4);
    Engine::Rigidbody* body = bullet->rigidbody.Get();
    EXPECT_NEAR(glm::length(body->velocity()), 20.0f, 0.5f);
    // The address of this local is the key of the lock, so the same variable must be passed to the
    // unlock; its value plays no part.
    int lock = 0;
    Core::UpdateManager::Instance()->LockUpdate(&lock);
    // The bullet gets one step to notice the lock, and the position it hangs at is read only after
    // that.
    Step(1);
    const glm::vec3 frozen = bullet->transform()->position();
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(body->detectCollisions);
    Step(60);
    EXPECT_EQ(bullet->transform()->position(), frozen) << "it hangs still";
    Core::UpdateManager::Instance()->UnlockUpdate(&lock);
    Step(2);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(body->detectCollisions);
    // A launch force added to a velocity kept from before the pause would give a speed near 40, so
    // 20 shows that the old motion was dropped.
    EXPECT_NEAR(glm::length(body->velocity()), 20.0f, 0.5f) << "one fresh launch force";
    EXPECT_GT(bullet->transform()->position().z, frozen.z);
    Engine::Ref<Weapons::Bullet> ref(bullet);
    StepUntil([&] { return BulletCount() == 0; }, 200);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].object, target->gameObject()) << "it goes on to its target";
}

// Every bullet still flying follows the lock, whichever bullets ended
// before it; one fired while the game is paused starts frozen.
TEST_F(BulletTest, EveryFlyingBulletFollowsTheLockWhicheverEndedFirst) {
    target->transform()->SetPosition(glm::vec3(0.0f, 0.0f, 20.0f));
    Engine::Physics::SyncTransforms();
    // They leave one point, as a fan does, ignoring one another.
    std::vector<Engine::Collider*> shot;
    // Each new bullet ignores the colliders gathered so far and only then adds its own, so it is
    // never told to ignore itself. The list is empty for the first shot.
    auto fire = [&](const glm::vec3& direction, float range) {
        Weapons::Bullet* bullet = Shoot(bulletTemplate, direction, 10, range);
        bullet->IgnoreColliders(shot);
        for (const Engine::Ref<Engine::Collider>& c : bullet->colliders) shot.push_back(c.Get());
        return Engine::Ref<Weapons::Bullet>(bullet);
    };
    Engine::Ref<Weapons::Bullet> first = fire(glm::vec3(1.0f, 0.0f, 0.0f), 1);
    Engine::Ref<Weapons::Bullet> second = fire(glm::vec3(-1.0f, 0.0f, 0.0f), 30);
    Engine::Ref<Weapons::Bullet> third = fire(glm::vec3(0.0f, 0.0f, -1.0f), 30);
    // A range of 1 is used up in about 4 steps. Even at the cap of 60 steps the others have flown
    // 60 x 0.31 = 18.75 units, well within their range of 30.
    StepUntil([&] { return !first; }, 60);
    ASSERT_FALSE(first) << "the shortest range ends first";
    int lock = 0;
    Core::UpdateManager::Instance()->LockUpdate(&lock);
    // Fired after the lock was taken, this bullet never sees the change from running to paused and
    // has to start out frozen.
    Engine::Ref<Weapons::Bullet> paused(Shoot(bulletTemplate, glm::vec3(1.0f, 0.0f, 0.0f)));
    Step(1);
    struct Case {
        const char* name;
        // Points at the Ref instead of copying it, so one table serves the checks both before and
        // after the unlock.
        const Engine::Ref<Weapons::Bullet>* bullet;
    };
    const Case cases[] = {{"second", &second}, {"third", &third}, {"fired while paused", &paused}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(*c.bullet);
        EXPECT_TRUE((*c.bullet)->rigidbody->isKinematic);
        EXPECT_FALSE((*c.bullet)->rigidbody->detectCollisions);
    }
    Core::UpdateManager::Instance()->UnlockUpdate(&lock);
    Step(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(*c.bullet);
        EXPECT_FALSE((*c.bullet)->rigidbody->isKinematic);
        // For the bullet fired during the pause this also shows that the launch at firing and the
        // one at the unlock do not add up.
        EXPECT_NEAR(glm::length((*c.bullet)->rigidbody->velocity()), 20.0f, 0.5f) << "one launch force each";
    }
}

TEST_F(BulletTest, ADelayedExplosionShowsItsPreEffectAtOnceThenExplodesAndIsRemovedLater) {
    Weapons::Bullet* original = MakeBulletTemplate(true);
    original->explosionRadius = 2;
    original->explosionLayerMask = Engine::LayerMask(1 << kUnitLayer);
    original->explodeDelay = 0.5f;
    original->bulletDestroyDelay = 1;
    auto* pre = Engine::GameObject::Create("PreExplosion");
    // The template effect is parked far from the scene; what the bullet shows is a copy of it.
    pre->transform()->SetPosition(glm::vec3(-500.0f));
    original->preExplodeEffect = pre;
    // The bullet strikes this wall in front of the target, so the target can only be reached by
    // the blast, whose radius of 2 extends past the wall.
    MakeWall(glm::vec3(0.0f, 1.0f, 3.8f), glm::vec3(4.0f, 4.0f, 0.6f));
    Engine::Physics::SyncTransforms();
    Weapons::Bullet* bullet = Shoot(original, glm::vec3(0.0f, 0.0f, 1.0f));
    Engine::Ref<Weapons::Bullet> ref(bullet);
    // The raw pointer stays usable here because a bullet that has ended is kept until its removal
    // 1.5 s later.
    const int toHit = StepUntil([&] { return bullet->HasEnded(); }, 200);
    ASSERT_LT(toHit, 200);
    int preEffects = 0;
    // Counts the copies by a part of their name, which still matches if copying adds to the name,
    // and leaves out the template itself.
    for (Engine::Transform* t : Engine::FindObjectsByType<Engine::Transform>())
        if (t->gameObject() != pre && t->gameObject()->name().find("PreExplosion") != std::string::npos) ++preEffects;
    EXPECT_EQ(preEffects, 1) << "the pre-explosion effect at once";
    // Striking the wall is not reported; the first report comes from the explosion.
    EXPECT_TRUE(reports.empty());
    const int toExplosion = StepUntil([&] { return !reports.empty(); }, 200);
    // At 64 steps a second the delay of 0.5 s is 32 steps, with 2 steps of slack for the frame in
    // which the hit is noticed.
    EXPECT_NEAR(toExplosion, 32, 2) << "0.5 s after the hit";
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].object, target->gameObject());
    const int toRemoval = StepUntil([&] { return !ref; }, 200);
    // The destroy delay runs from the explosion and not from the hit: 32 steps, then 1 s or 64
    // steps more, makes 96.
    EXPECT_NEAR(toExplosion + toRemoval, 96, 3) << "removed 1.5 s after the hit";
    Engine::DestroyImmediate(original->gameObject());
}

TEST_F(BulletTest, ExplosionDamageFollowsTheCurveByDistance) {
    struct Case {
        bool falling;
        float distance;
        int damage;
    };
    Weapons::Bullet* original = MakeBulletTemplate(true);
    original->explosionRadius = 2;
    for (const Case& c : {Case{false, 0, 9}, Case{false, 1, 9}, Case{false, 2, 9}, Case{true, 0, 9}, Case{true, 1, 5},
                          Case{true, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << c.falling << " " << c.distance);
        // The curve is read at distance / radius. On the falling one a distance of 1 with radius 2
        // gives 0.5, and 9 x 0.5 = 4.5 is dealt as 5; at the full radius it gives 0.
        original->damageCurve =
            c.falling ? Engine::AnimationCurve::Linear(0, 1, 1, 0) : Engine::AnimationCurve::Constant(0, 1, 1);
        // The bullet is fired so that it carries the damage of 9, then asked directly and
        // destroyed without a single step, so it never collides or explodes.
        Weapons::Bullet* bullet = Shoot(original, glm::vec3(0.0f, 1.0f, 0.0f), 9);
        EXPECT_EQ(bullet->ExplosionDamage(c.distance), c.damage);
        Engine::DestroyImmediate(bullet->gameObject());
    }
    Engine::DestroyImmediate(original->gameObject());
}

TEST_F(BulletTest, AnExplosionReportsEveryCaughtColliderOnceDamagedOrNot) {
    Weapons::Bullet* original = MakeBulletTemplate(true);
    original->explosionRadius = 3;
    // The shift binds tighter than the bar, so the mask is the unit layer plus layer 0.
    original->explosionLayerMask = Engine::LayerMask(1 << kUnitLayer | 1);
    original->damageCurve = Engine::AnimationCurve::Linear(0, 1, 1, 0);
    Units::Enemy* near = MakeUnit("Near", Units::UnitType::Zombie, glm::vec3(1.0f, 0.0f, 5.0f));
    Engine::GameObject* crate = MakeWall(glm::vec3(-1.0f, 1.0f, 4.5f), glm::vec3(0.5f));
    Engine::Physics::SyncTransforms();
    // Only the address is kept, for comparison; the object is gone by the time the reports are
    // read.
    const Engine::GameObject* bullet = Shoot(original, glm::vec3(0.0f, 0.0f, 1.0f), 20)->gameObject();
    StepUntil([] { return BulletCount() == 0; }, 200);
    int unitReports = 0, crateReports = 0;
    for (const Report& r : reports) {
        EXPECT_NE(r.object, bullet) << "the blast reported its own bullet";
        if (r.object == crate) {
            ++crateReports;
            EXPECT_FALSE(r.damageable);
        }
        if (r.object == target->gameObject() || r.object == near->gameObject()) {
            ++unitReports;
            EXPECT_TRUE(r.damageable);
            // The curve falls from its very start, so a unit at any distance above 0 takes less
            // than the full 20.
            EXPECT_LT(r.damage, 20);
        }
    }
    EXPECT_EQ(unitReports, 2);
    EXPECT_EQ(crateReports, 1);
    Engine::DestroyImmediate(original->gameObject());
}

TEST_F(BulletTest, ABulletWhoseShooterIsDestroyedEndsOnTheNextFrame) {
    // With the target out of reach, the bullet's end can only come from losing its shooter.
    target->transform()->SetPosition(glm::vec3(0.0f, 0.0f, 20.0f));
    Engine::Ref<Weapons::Bullet> bullet(Shoot(bulletTemplate, glm::vec3(0.0f, 0.0f, 1.0f)));
    Step(3);
    Engine::DestroyImmediate(shooter->gameObject());
    Step(2);
    EXPECT_FALSE(bullet);
    EXPECT_TRUE(targetHits.empty());
}

TEST_F(BulletTest, AGunDestroyedWhileItsBulletsFlyHearsNothingOfThemAndTheyStillDamage) {
    MakeGun({3, 4});
    gun->shouldWasteBulletsOnlyIfDamaged = true;
    Equip(shooter);
    Aim(target);
    StepUntil([&] { return !FlyingBullets().empty(); });
    ASSERT_EQ(FlyingBullets().size(), 3u);
    // The bullets are in the air when the weapon goes, so their later hits must neither reach into
    // the destroyed gun nor depend on it.
    Engine::DestroyImmediate(weapon->gameObject());
    StepUntil([] { return FlyingBullets().empty(); }, 200);
    EXPECT_EQ(targetHits.size(), 3u) << "the bullets deal their damage";
}

}  // namespace
}  // namespace Testing
