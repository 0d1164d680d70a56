// The gun attack at 1/64 s: the target test, the fan of the muzzle, the
// shot delays (normal, critical, paused, without CanAttack), the end of a
// shot with its animation, and the wear per shot or per damaging bullet.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "combat/attacks/grenade.hpp"
#include "combat/weapon_components/overridable_weapon_components.hpp"
#include "combat/weapon_components/weapon_visual_components.hpp"
#include "combat/weapons/gun_test_support.hpp"
#include "platform/log/log.hpp"
#include "platform/physics/physics.hpp"
#include "platform/time/time.hpp"
#include "units/model/attack_weapon_overriding_data.hpp"

namespace Testing {
namespace {

class GunAttackTest : public GunFixture {
public:
    // The gun may fire at once as far as the attack cycle's wait goes.
    void ReadyToFire() {
        // An elapsed delay of 1 against a required delay of 0 lets a test ask CanFireToUnit
        // directly, without stepping through the attack cycle first.
        gun->currentFireDelay = 1;
        gun->randomizedFireDelay = 0;
    }
    // Steps until the unit starts the shooting animation; the steps taken.
    int StepToAttackStart() {
        // The callback writes to a local, so its subscription is a local too and must not outlive
        // this call. If no attack starts, the result is StepUntil's limit of 400, not an error.
        bool started = false;
        auto s = shooter->OnAttackStarted.Subscribe([&](Units::AnimationAttackType) { started = true; });
        return StepUntil([&] { return started; });
    }
    int shots = 0;
    // Subscribes to the weapon current at the time of the call, so it has to follow MakeGun. It
    // does not reset the counter; a test that builds a gun per case must do that itself.
    void CountShots() {
        subscriptions.push_back(weapon->OnShot.Subscribe([this](Combat::Weapon*, bool) { ++shots; }));
    }
};

TEST_F(GunAttackTest, AGunnerBehindABlockAttackWallHoldsFireAndThePlayersGunDoesNot) {
    MakeGun({});
    Equip(shooter);
    ReadyToFire();
    EXPECT_TRUE(gun->CanFireToUnit(target)) << "a clear line";
    Engine::GameObject* wall = MakeWall(glm::vec3(0.0f, 1.0f, 2.5f), glm::vec3(3.0f, 3.0f, 0.2f));
    // No physics step runs between placing the wall and the query, so the new pose has to be
    // pushed to the physics scene by hand. The same holds after each later move in this test.
    Engine::Physics::SyncTransforms();
    EXPECT_FALSE(gun->CanFireToUnit(target)) << "a wall of the block-attack layers";
    wall->transform()->SetPosition(glm::vec3(0.0f, 1.0f, 7.0f));
    Engine::Physics::SyncTransforms();
    EXPECT_TRUE(gun->CanFireToUnit(target)) << "a wall beyond the target does not count";

    // The first wall goes back between shooter and target, so that the zombie's gun is still
    // refused at the end, while the hero's gun is allowed through a wall of the same size.
    wall->transform()->SetPosition(glm::vec3(0.0f, 1.0f, 2.5f));
    Units::Enemy* hero = MakeUnit("Hero", Units::UnitType::Player, glm::vec3(3.0f, 0.0f, 0.0f));
    Units::Enemy* zombie = MakeUnit("Zombie", Units::UnitType::Zombie, glm::vec3(3.0f, 0.0f, 5.0f));
    MakeWall(glm::vec3(3.0f, 1.0f, 2.5f), glm::vec3(3.0f, 3.0f, 0.2f));
    Engine::Physics::SyncTransforms();
    // MakeGun overwrites the gun, weapon and muzzle fields, so the first gun is kept here for the
    // last check.
    Combat::GunAttackComponent* zombieGun = gun;
    MakeGun({});
    // A new gun is created at the origin. Its muzzle is a child, so moving the weapon brings the
    // muzzle to the hero's line at x = 3, behind the second wall.
    weapon->transform()->SetPosition(hero->Position());
    Equip(hero);
    ReadyToFire();
    EXPECT_TRUE(gun->CanFireToUnit(zombie)) << "the player's gun makes no obstacle test";
    EXPECT_FALSE(zombieGun->CanFireToUnit(target));
}

TEST_F(GunAttackTest, TheLayerCheckSphereAndTheFacingOrTheForcedRange) {
    MakeGun({});
    Equip(shooter);
    ReadyToFire();
    gun->shouldCheckLayersBeforeFire = true;
    gun->radiusToCheckLayers = 0.4f;
    EXPECT_TRUE(gun->CanFireToUnit(target));
    // The box's nearest edge to the muzzle is at (0.2, 0.9, -0.2), a distance of 0.28 and so
    // inside the radius of 0.4. It lies behind the muzzle and off the line to the target, so the
    // sphere alone can refuse the shot.
    Engine::GameObject* box = MakeWall(glm::vec3(0.3f, 0.9f, -0.3f), glm::vec3(0.2f));
    Engine::Physics::SyncTransforms();
    EXPECT_FALSE(gun->CanFireToUnit(target)) << "a collider of the weapon-collision layers at the muzzle";
    auto* checkPoint = Engine::GameObject::Create("CheckPoint");
    // From z = 3 the box is more than 3 units away, far outside the sphere, though it still
    // touches the muzzle's surroundings.
    checkPoint->transform()->SetPosition(glm::vec3(0.0f, 0.9f, 3.0f));
    gun->transformToCheckLayers = checkPoint->transform();
    EXPECT_TRUE(gun->CanFireToUnit(target)) << "the sphere stands at the given transform";
    Engine::DestroyImmediate(box);
    gun->shouldCheckLayersBeforeFire = false;

    // Behind the muzzle: only within the forced range.
    muzzle->transform()->SetLocalPosition(glm::vec3(0.0f));
    // With the muzzle on the ground plane, the positions below are plain distances from it. The
    // targets at z = -0.3 and z = -2 lie in the same direction, so distance alone separates them;
    // the one at (2, 0, 3) is about 34 degrees off the forward axis and passes although it is far
    // away.
    struct Case {
        glm::vec3 position;
        bool fires;
    };
    for (const Case& c : {Case{{0.0f, 0.0f, -0.3f}, true}, Case{{0.0f, 0.0f, -2.0f}, false},
                          Case{{0.3f, 0.0f, 0.0f}, true}, Case{{2.0f, 0.0f, 3.0f}, true}}) {
        target->transform()->SetPosition(c.position);
        Engine::Physics::SyncTransforms();
        EXPECT_EQ(gun->CanFireToUnit(target), c.fires) << c.position.x << " " << c.position.z;
    }
}

TEST_F(GunAttackTest, TheFanFiresExactlyItsCountSpreadOverTheScatterAngle) {
    struct Case {
        int count;
        std::vector<float> angles;
    };
    // Several bullets spread evenly from -15 to 15 with a step of 30 / (count - 1), so four
    // bullets are 10 degrees apart. A single bullet has no such step and takes the scatter angle
    // itself, 30.
    const std::vector<Case> cases = {
        {1, {30}}, {2, {-15, 15}}, {3, {-15, 0, 15}}, {4, {-15, -5, 5, 15}}, {5, {-15, -7.5f, 0, 7.5f, 15}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        MakeGun({c.count, 30});
        EXPECT_EQ(muzzle->BulletsPerShot(), static_cast<int>(c.angles.size()));
        for (std::size_t i = 0; i < c.angles.size(); ++i)
            EXPECT_FLOAT_EQ(Weapons::BulletController::FanAngle(static_cast<int>(i), c.count, 30), c.angles[i]);
        // FlyingBullets searches the whole scene, so a bullet left over from an earlier shot would
        // add to this case's count.
        for (Weapons::Bullet* b : FlyingBullets()) Engine::DestroyImmediate(b->gameObject());
        Units::DamageableInfo record;
        record.owner = Engine::Ref<Units::BaseObject>(shooter);
        muzzle->Fire(glm::vec3(0.0f, 0.0f, 1.0f), record, 10, nullptr);
        std::vector<Weapons::Bullet*> flying = FlyingBullets();
        ASSERT_EQ(flying.size(), c.angles.size());
        std::vector<float> fired;
        for (Weapons::Bullet* b : flying) {
            const glm::vec3 d = b->FireDirection();
            // RotatePointByYAxis turns +z towards -x for a positive angle.
            fired.push_back(std::atan2(-d.x, d.z) * 180.0f / 3.14159265f);
        }
        // The order in which the scene search returns bullets is not part of the check; sorting
        // lines them up with the ascending expected angles.
        std::sort(fired.begin(), fired.end());
        for (std::size_t i = 0; i < fired.size(); ++i) EXPECT_NEAR(fired[i], c.angles[i], 1e-3f);
        for (Weapons::Bullet* b : flying) Engine::DestroyImmediate(b->gameObject());
    }
}

TEST_F(GunAttackTest, RandomisedDelaysOfAFanRunOnUnscaledTime) {
    MakeGun({3, 20});
    muzzle->shouldRandomizeDelay = true;
    muzzle->randomizedDelay = FyrnCommon::CustomTypes::MinMaxType::MinMaxValue(0.1f, 0.2f);
    Units::DamageableInfo record;
    record.owner = Engine::Ref<Units::BaseObject>(shooter);
    muzzle->Fire(glm::vec3(0.0f, 0.0f, 1.0f), record, 10, nullptr);
    EXPECT_TRUE(FlyingBullets().empty()) << "each bullet waits for its delay";
    Engine::Time::SetTimeScale(0);
    // Six frames make 0.1 s, the lower bound of the random delay. With the next eight the total is
    // 0.233 s, past the upper bound of 0.2, so the bullets must all be out whatever delays were
    // drawn.
    StepFrames(6, 1.0f / 60.0f);
    EXPECT_TRUE(FlyingBullets().empty()) << "0.1 s has not passed";
    StepFrames(8, 1.0f / 60.0f);
    EXPECT_EQ(FlyingBullets().size(), 3u) << "the delays run while the game's time stands still";
    // The time scale is global state, so it is put back for whatever runs next.
    Engine::Time::SetTimeScale(1);
}

TEST_F(GunAttackTest, AShotWaitsItsDamageDelayNormalOrCritical) {
    struct Case {
        float criticalChance;
        int steps;  // 0.25 s and 0.5 s at 1/64 s
    };
    // A chance of 0 or 1 takes the luck out of the critical roll. At 64 steps a second, 0.25 s is
    // 16 steps and 0.5 s is 32; the check allows one step either way.
    for (const Case& c : {Case{0, 16}, Case{1, 32}}) {
        SCOPED_TRACE(c.criticalChance);
        MakeGun({});
        gun->criticalChance = c.criticalChance;
        CountShots();
        shots = 0;
        Equip(shooter);
        Aim(target);
        StepToAttackStart();
        EXPECT_EQ(gun->CurrentDamageInfo().IsCritical(), c.criticalChance > 0);
        // The shot is queued at the moment the animation starts and leaves the queue when it is
        // fired, so the steps counted next are the damage delay alone.
        EXPECT_EQ(gun->PendingShots(), 1u);
        const int waited = StepUntil([&] { return shots > 0; });
        EXPECT_NEAR(waited, c.steps, 1);
        EXPECT_EQ(gun->PendingShots(), 0u);
        EXPECT_EQ(FlyingBullets().size(), 1u);
        // The shooter lives on into the next case, so it has to let go of this weapon before the
        // weapon is destroyed.
        weapon->UnEquip();
        Engine::DestroyImmediate(weapon->gameObject());
        for (Weapons::Bullet* b : FlyingBullets()) Engine::DestroyImmediate(b->gameObject());
    }
}

TEST_F(GunAttackTest, APendingShotPausesWithTheUpdateLoop) {
    MakeGun({});
    CountShots();
    Equip(shooter);
    Aim(target);
    StepToAttackStart();
    // Eight of the 16 steps of the delay pass before the lock. The 100 locked steps would be ample
    // for the shot if the wait ran on, and eight steps must remain after the unlock.
    Step(8);
    int lock = 0;
    Core::UpdateManager::Instance()->LockUpdate(&lock);
    Step(100);
    EXPECT_EQ(shots, 0) << "no shot while the game is paused";
    Core::UpdateManager::Instance()->UnlockUpdate(&lock);
    const int rest = StepUntil([&] { return shots > 0; });
    EXPECT_NEAR(rest, 8, 1) << "the wait goes on from where it stood";
}

TEST_F(GunAttackTest, AUnitThatLostCanAttackDoesNotShootButItsAttackEnds) {
    MakeGun({});
    gun->shouldFreezeMovement = true;
    CountShots();
    Equip(shooter);
    Aim(target);
    StepToAttackStart();
    EXPECT_FALSE(shooter->CanMove);
    // Cleared after the attack has started, so the shot is already pending. The 40 steps that
    // follow outlast its delay of 16, which shows that the shot was dropped and not merely late.
    shooter->CanAttack = false;
    Step(40);
    EXPECT_EQ(shots, 0);
    EXPECT_TRUE(FlyingBullets().empty());
    // The test raises the exit event by hand. This event, not the shot, ends the attack and gives
    // movement back, so a dropped shot cannot leave the unit frozen.
    shooter->GetAnimationUnitComponent()->OnAttackStateExited.Raise(Units::AnimationAttackType::FirstHit);
    EXPECT_FALSE(gun->IsAttackRunning());
    EXPECT_TRUE(shooter->CanMove) << "the freeze ends with the animation";
}

TEST_F(GunAttackTest, ACriticalShotEndsWithTheAnimationItPlayed) {
    MakeGun({});
    gun->criticalChance = 1;
    gun->shouldFreezeRotation = true;
    Equip(shooter);
    Aim(target);
    StepToAttackStart();
    ASSERT_TRUE(gun->CurrentDamageInfo().IsCritical());
    // The damage record names the critical animation, but the gun plays the FirstHit one. The end
    // of the attack must be matched against the animation played; matching it against the record
    // would release the rotation on the wrong event.
    EXPECT_EQ(gun->CurrentDamageInfo().AnimationAttackType, Units::AnimationAttackType::CriticalHit);
    EXPECT_TRUE(shooter->IsLockRotation());
    Units::AnimationUnitComponent* animation = shooter->GetAnimationUnitComponent();
    animation->OnAttackStateExited.Raise(Units::AnimationAttackType::CriticalHit);
    EXPECT_TRUE(shooter->IsLockRotation()) << "the critical animation was not the one played";
    animation->OnAttackStateExited.Raise(Units::AnimationAttackType::FirstHit);
    EXPECT_FALSE(shooter->IsLockRotation()) << "the shot ends with its shooting animation";
    EXPECT_FALSE(gun->IsAttackRunning());
}

TEST_F(GunAttackTest, AGunWithoutAMuzzlePlaysItsAnimationAndNeverShoots) {
    MakeGun({}, false);
    CountShots();
    Equip(shooter);
    Aim(target);
    bool started = false;
    auto s = shooter->OnAttackStarted.Subscribe([&](Units::AnimationAttackType) { started = true; });
    // 120 steps are 1.875 s, well past the fire delay of 0.5 s and the damage delay of 0.25 s, so
    // a shot would have had time to appear.
    Step(120);
    EXPECT_TRUE(started);
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(gun->PendingShots(), 0u);
}

TEST_F(GunAttackTest, WearPerShotOrPerDamagingBullet) {
    struct Case {
        bool onlyIfDamaged;
        bool wall;
        int bullets;
        int spent;
    };
    // Three bullets leave in one shot. Charged per shot they cost 1, charged per damaging bullet
    // they cost 3, and when the wall stops them all they cost 0.
    for (const Case& c : {Case{false, false, 3, 1}, Case{true, false, 3, 3}, Case{true, true, 3, 0}}) {
        SCOPED_TRACE(testing::Message() << c.onlyIfDamaged << c.wall);
        // The player's gun: it shoots through the wall test and its bullets
        // meet the wall.
        Units::Enemy* hero = MakeUnit("Hero", Units::UnitType::Player, glm::vec3(10.0f, 0.0f, 0.0f));
        Units::Enemy* zombie = MakeUnit("Zombie", Units::UnitType::Zombie, glm::vec3(10.0f, 0.0f, 4.0f));
        Engine::GameObject* wall =
            c.wall ? MakeWall(glm::vec3(10.0f, 1.0f, 2.0f), glm::vec3(4.0f, 4.0f, 0.2f)) : nullptr;
        // The scatter of 4 degrees sends the outer bullets 2 degrees off the centre, about 0.14
        // units to the side at the zombie's distance of 4, so all three can hit. The last value
        // gives the gun 10 attacks to count down from.
        MakeGun({c.bullets, 4, 0.25f, 0.5f, 10, 10});
        gun->shouldWasteBulletsOnlyIfDamaged = c.onlyIfDamaged;
        weapon->transform()->SetPosition(hero->Position());
        std::vector<int> fired;
        auto s = gun->OnFiredEvent.Subscribe([&](float, int left) { fired.push_back(left); });
        Equip(hero);
        hero->SetNearestUnit(zombie, false);
        hero->SetNearestUnit(zombie, true);
        // The queue is empty both before and after the shot, so the first wait is needed to see it
        // fill; waiting for zero alone would return at once.
        StepUntil([&] { return gun->PendingShots() > 0; });
        StepUntil([&] { return gun->PendingShots() == 0; });
        // Wear by damage is charged on impact, so the bullets need time to cross the gap after the
        // shot has left the queue.
        Step(30);
        EXPECT_EQ(gun->MaxAttacksCount() - gun->GetAttackCountLeft(), c.spent);
        EXPECT_EQ(fired.size(), static_cast<std::size_t>(c.spent)) << "a fired event for each charge";
        // Each case puts its units in the same place, so everything it made is removed here; a
        // wall or zombie left behind would stand in the next case's line of fire.
        weapon->UnEquip();
        Engine::DestroyImmediate(weapon->gameObject());
        Engine::DestroyImmediate(hero->gameObject());
        Engine::DestroyImmediate(zombie->gameObject());
        if (wall != nullptr) Engine::DestroyImmediate(wall);
        for (Weapons::Bullet* b : FlyingBullets()) Engine::DestroyImmediate(b->gameObject());
    }
}

TEST_F(GunAttackTest, ARemoteAttacksCountKeepsTheShareOfShotsLeft) {
    struct Case {
        const char* name;
        float durability;
        int remoteCount;
        int expectedLeft;
    };
    // The shots left are the durability times the new maximum, so half of 50 is 25. With -1 the
    // gun keeps its own maximum of 40, and half of that is 20.
    const Case cases[] = {
        {"a fresh gun stays full with more shots", 1.0f, 50, 50},
        {"a fresh gun stays full with fewer shots", 1.0f, 10, 10},
        {"a half-worn gun keeps its half", 0.5f, 50, 25},
        {"-1 leaves the count alone", 0.5f, -1, 20},
        {"a count of 0 leaves no shot", 1.0f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Units::Enemy* hero = MakeUnit("Hero", Units::UnitType::Player, glm::vec3(10.0f, 0.0f, 0.0f));
        MakeGun({1, 0, 0.25f, 0.5f, 10, 40});
        Equip(hero);
        // The wear has to be set before the override is applied, because the share left at that
        // moment is what carries over to the new count.
        gun->SetDurability(c.durability);
        Units::DefaultAttackWeaponOverridingData record;
        record.attacksCount = c.remoteCount;
        gun->TryApplyOverridingData(&record);
        EXPECT_EQ(gun->GetAttackCountLeft(), c.expectedLeft);
        weapon->UnEquip();
        Engine::DestroyImmediate(weapon->gameObject());
        Engine::DestroyImmediate(hero->gameObject());
    }
}

TEST_F(GunAttackTest, ABulletTemplateWithoutARigidbodyIsAContentErrorNamingIt) {
    std::vector<std::string> errors;
    const int listener = Engine::Log::AddListener([&](Engine::LogType type, std::string_view message) {
        if (type == Engine::LogType::Error) errors.emplace_back(message);
    });
    // Broken before MakeGun hands the template to the muzzle. The template is built anew in SetUp,
    // so other tests are not affected.
    bulletTemplate->rigidbody = nullptr;
    bulletTemplate->gameObject()->SetName("BrokenBullet");
    MakeGun({2, 10});
    Units::DamageableInfo record;
    record.owner = Engine::Ref<Units::BaseObject>(shooter);
    muzzle->Fire(glm::vec3(0.0f, 0.0f, 1.0f), record, 10, nullptr);
    muzzle->Fire(glm::vec3(0.0f, 0.0f, 1.0f), record, 10, nullptr);
    // The listener writes to a local vector, so it is removed before the first ASSERT, which could
    // return early and leave it pointing at a dead object.
    Engine::Log::RemoveListener(listener);
    EXPECT_TRUE(FlyingBullets().empty());
    // Two shots of two bullets each ask for the broken template four times, yet one message is
    // expected.
    ASSERT_EQ(errors.size(), 1u) << "logged once";
    EXPECT_NE(errors[0].find("BrokenBullet"), std::string::npos);
}

TEST_F(GunAttackTest, TheGunTemplatesOfTheGameLoad) {
    // SetUp points the resources at the small fixture content; this test needs the game's own
    // templates and has to switch the root before it loads any.
    Engine::Resources::SetContentRoot(ContentDir());
    struct Case {
        const char* path;
        int bullets;
        bool explodes;
    };
    for (const Case& c : {Case{"weapons/pistol", 1, false}, Case{"weapons/shotgun", 5, false},
                          Case{"weapons/rocket_launcher", 1, true}, Case{"weapons/minigun", 1, false}}) {
        SCOPED_TRACE(c.path);
        Engine::GameObject* original = Engine::Resources::LoadTemplate(c.path);
        ASSERT_NE(original, nullptr);
        auto* loaded = original->GetComponent<Combat::GunAttackComponent>();
        ASSERT_NE(loaded, nullptr);
        Weapons::BulletController* controller = loaded->bulletController.Get();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->BulletsPerShot(), c.bullets);
        ASSERT_TRUE(controller->bulletTemplate);
        EXPECT_TRUE(controller->bulletTemplate->rigidbody);
        EXPECT_EQ(controller->bulletTemplate->shouldExplode, c.explodes);
    }
    Engine::GameObject* minigun = Engine::Resources::LoadTemplate("weapons/minigun");
    ASSERT_NE(minigun, nullptr);
    EXPECT_NE(minigun->GetComponent<Combat::BunchWeaponComponent>(), nullptr);
    EXPECT_NE(minigun->GetComponent<Combat::BulletVisualWeaponComponent>(), nullptr);
    EXPECT_NE(minigun->GetComponent<Combat::WeaponShapeComponent>(), nullptr);
    Engine::GameObject* thrower = Engine::Resources::LoadTemplate("weapons/grenades/GrenadeThrower");
    ASSERT_NE(thrower, nullptr);
    auto* throwing = thrower->GetComponent<GrenadeThrowComponent>();
    ASSERT_NE(throwing, nullptr);
    EXPECT_TRUE(throwing->grenadeTemplate);
    EXPECT_NE(Engine::Resources::LoadTemplate("units/ZombieGunner"), nullptr);
}

}  // namespace
}  // namespace Testing
