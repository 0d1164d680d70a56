// Damage of a unit's own: the death explosion (damage by distance, once per
// target kind, the ignore list, pushes, chains, nested blasts, paused and
// dropped waits) and self damage down to the death.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

#include "core/update/paused_delayed_calls_manager.hpp"
#include "core/update/update_manager.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/death_explosion_unit_component.hpp"
#include "units/death_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/model/i_explosive.hpp"
#include "units/model/i_pushable.hpp"
#include "units/self_damage_unit_component.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {
namespace {

using Units::DamageableInfo;
using Units::DeathExplosionUnitComponent;
using Units::Enemy;

// A scene object that records what a blast did to it.
class BlastTarget : public Engine::Behaviour, public Units::IExplosive, public Units::IPushable {
public:
    // The call is recorded before the callback runs, so a blast set off from inside the callback
    // finds this one already noted.
    void Explode(const glm::vec3& center) override {
        explodedAt.push_back(center);
        if (onExplode) onExplode();
    }
    glm::vec3 Position() const override { return transform()->position(); }
    // Plain pushes are ignored: a blast is expected to use the explosion push below, and that is
    // the one recorded.
    void Push(const glm::vec3&, Engine::ForceMode) override {}
    void ExplosionPush(const glm::vec3& center, float force, float radius, float upward,
                       Engine::ForceMode mode) override {
        pushes.push_back({center, force, radius, upward, mode});
    }

    struct PushCall {
        glm::vec3 center;
        float force, radius, upward;
        Engine::ForceMode mode;
    };
    std::vector<glm::vec3> explodedAt;
    std::vector<PushCall> pushes;
    // Lets a test run code in the middle of a blast's walk over its targets. Left empty, it does
    // nothing.
    std::function<void()> onExplode;
};

class ExplosionTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Nothing may fall while a test waits for a blast, because the expected damage and
        // directions depend on the exact positions.
        Engine::Physics::SetGravity(glm::vec3(0.0f));
        // The explosion's wait runs on this manager, so it has to exist before a bomber is
        // constructed with it.
        delayedCalls = std::make_unique<Core::PausedDelayedCallsManager>();
        delayedCalls->Initialize();
    }
    void TearDown() override {
        // Disposed while the platform is still up. The base's tear-down has to come last.
        delayedCalls->Dispose();
        delayedCalls.reset();
        PlatformTest::TearDown();
    }

    // A zombie with health, damage intake and a death (no ragdoll); hits
    // are recorded.
    Enemy* Target(const std::string& name, const glm::vec3& position, float healthCount = 1000.0f,
                  DeathExplosionUnitComponent** bomb = nullptr) {
        UnitBuilder<Enemy> builder(name);
        builder.gameObject->transform()->SetPosition(position);
        builder.unit->unitType = Units::UnitType::Zombie;
        // The key doubles as the name printed when a check on this unit fails.
        builder.unit->unitKey = name;
        builder.Add<Units::HealthUnitComponent>()->defaultHealthCount = healthCount;
        builder.Add<Units::DamageableUnitComponent>()->shouldPlayHitAnimation = false;
        builder.Add<Units::DeathUnitComponent>()->shouldApplyDeathPreset = false;
        DeathExplosionUnitComponent* explosion = nullptr;
        // The out pointer is also the switch: a caller that passes one gets a unit with a death
        // explosion, the others get a plain target.
        if (bomb != nullptr) {
            explosion = builder.Add<DeathExplosionUnitComponent>();
            // Most tests rest on these numbers. A target up to 5 away takes 100, and the blast
            // comes 0.5 s after the death, so a step of 0.6 s is enough to see it.
            explosion->damage = 100;
            explosion->explosionDamageRadius = 5;
            explosion->explodeDelay = 0.5f;
            // The bomber stands in the centre of its own blast, so its own collider has to be on
            // the ignore list.
            explosion->ignoreColliders.emplace_back(builder.unit->collider.Get());
            *bomb = explosion;
        }
        Enemy* unit = builder.Spawn();
        // Hands over the manager for the delayed blast after the spawn. It must be done before the
        // bomber is killed, since the death is what starts the wait.
        if (explosion != nullptr) explosion->Construct(nullptr, delayedCalls.get());
        // The handler keeps this reference for later hits. Entries of a std::map stay where they
        // are when others are added, so targets made later do not break it.
        auto& hits = hitsOf[unit];
        subscriptions.push_back(unit->GetUnitComponent<Units::DamageableUnitComponent>()->OnHit.Subscribe(
            [&hits](const DamageableInfo& info) { hits.push_back(info); }));
        return unit;
    }

    // A bomber at the origin, killed by `killer` (a unit far away).
    DeathExplosionUnitComponent* Bomber(const glm::vec3& position = glm::vec3(0.0f)) {
        // Returns the explosion and leaves the unit in the bomber member, which the kill helper
        // below reads.
        DeathExplosionUnitComponent* bomb = nullptr;
        bomber = Target("bomber", position, 1000.0f, &bomb);
        return bomb;
    }
    Enemy* Killer() {
        // Made on first use and then reused, so every kill in a test names the same killer. At x
        // 50 it is out of reach of the blasts set off here.
        if (!killer) killer = Target("killer", {50.0f, 0.0f, 0.0f});
        return killer.Get();
    }
    static BlastTarget* Thing(const glm::vec3& position) {
        auto* object = Engine::GameObject::Create("Thing");
        object->transform()->SetPosition(position);
        object->AddComponent<Engine::SphereCollider>()->radius = 0.3f;
        return object->AddComponent<BlastTarget>();
    }
    // Kills outright and not through damage, so the bomber's 1000 health plays no part and the
    // killer is given directly.
    void KillBomber() { bomber->Kill("killer", Killer(), DamageableInfo()); }
    // Colliders moved through their transforms are not seen at the new place by physics queries
    // until the transforms are synced. Call this after placing the last object and before the
    // blast.
    void Ready() { Engine::Physics::SyncTransforms(); }

    std::unique_ptr<Core::PausedDelayedCallsManager> delayedCalls;
    Engine::Ref<Enemy> bomber, killer;
    std::map<Units::BaseObject*, std::vector<DamageableInfo>> hitsOf;
    // Declared after the hit map, so the handlers are dropped before the lists they write to.
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(ExplosionTest, DamageFallsOffWithTheHorizontalDistanceFromTheCentre) {
    DeathExplosionUnitComponent* bomb = Bomber();
    // A copy of the curve the component starts with, taken before the loop overwrites it. The flat
    // row expects full damage at any share.
    const Engine::AnimationCurve flat = bomb->damageCurve;
    const Engine::AnimationCurve falling = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    struct Case {
        const Engine::AnimationCurve* curve;
        float radius;
        glm::vec3 point;
        int damage;
        float share;
    };
    // The share is the horizontal distance over the radius, held within 0 to 1, and the curve
    // turns it into damage. For the point (1.5, 7, 2) the distance is the root of 2.25 + 4, which
    // is 2.5, so the share is 0.25 and the damage 75. At 0.1 over 3 the damage is 96.67 and comes
    // out as 97.
    const Case cases[] = {
        {&flat, 5, {3, 0, 0}, 100, 0.6f},          {&falling, 10, {0, 0, 2.5f}, 75, 0.25f},
        {&falling, 10, {1.5f, 7, 2}, 75, 0.25f},  // the height does not count
        {&falling, 10, {30, 0, 0}, 0, 1.0f},      // beyond the radius: share 1
        {&falling, 0, {2, 0, 0}, 100, 0.0f},      // no radius: the curve at 0
        {&falling, -4, {2, 0, 0}, 100, 0.0f},     // a negative quotient: share 0
        {&falling, 3, {0.1f, 0, 0}, 97, 0.1f / 3},
    };
    for (const Case& c : cases) {
        bomb->damageCurve = *c.curve;
        bomb->explosionDamageRadius = c.radius;
        // Starts outside the valid 0 to 1, so a call that fails to write the share is noticed.
        float share = -1;
        EXPECT_EQ(bomb->CalculateDamageByDistance(c.point, 100, share), c.damage) << c.point.x << " r " << c.radius;
        EXPECT_NEAR(share, c.share, 1e-5f);
    }
}

TEST_F(ExplosionTest, AnOverriddenCentreIsWhereTheFallOffIsMeasuredFrom) {
    UnitBuilder<Enemy> builder("bomber");
    auto* center = Engine::GameObject::Create("Centre");
    center->transform()->SetPosition({4.0f, 0.0f, 0.0f});
    auto* bomb = builder.Add<DeathExplosionUnitComponent>();
    bomb->damageCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    bomb->explosionDamageRadius = 10;
    // The flag and the transform are both set here, and the unit itself stays at the origin.
    bomb->isOverridenExplosionPosition = true;
    bomb->explosionDamagePosition = center->transform();
    // No delayed calls are handed over, since this test calculates damage and does not wait for a
    // blast.
    builder.Spawn();
    float share = 0;
    // The point is 2.5 from the centre at x 4, so the share is 0.25 and the damage 75. Measured
    // from the unit at the origin it would be about 4.72 away and take about 53.
    EXPECT_EQ(bomb->CalculateDamageByDistance({4.0f, 0.0f, 2.5f}, 100, share), 75);
    EXPECT_EQ(bomb->BlastCenter(), glm::vec3(4.0f, 0.0f, 0.0f));
}

TEST_F(ExplosionTest, TheBlastHitsEachUnitOnceAfterTheDelayAndCreditsTheKiller) {
    DeathExplosionUnitComponent* bomb = Bomber();
    Enemy* near = Target("near", {3.0f, 0.0f, 0.0f});
    // A second collider on the same unit, inside the blast as well.
    auto* extra = Engine::GameObject::Create("Arm");
    // Ends up at (2.5, 1, 0), well inside the radius of 5, so the query finds the same unit
    // through two colliders and has to count it once.
    extra->transform()->SetParent(near->transform(), false);
    extra->transform()->SetLocalPosition({-0.5f, 1.0f, 0.0f});
    extra->AddComponent<Engine::SphereCollider>()->radius = 0.2f;
    Enemy* far = Target("far", {9.0f, 0.0f, 0.0f});
    Ready();

    KillBomber();
    StepSeconds(0.4);
    EXPECT_TRUE(hitsOf[near].empty()) << "the blast waits for explodeDelay";
    // Brings the total to 0.6 s, just past the delay of 0.5 s.
    StepSeconds(0.2);
    ASSERT_EQ(hitsOf[near].size(), 1u);
    const DamageableInfo& hit = hitsOf[near][0];
    EXPECT_EQ(hit.damage, 100);
    EXPECT_FALSE(hit.isCritical);
    EXPECT_EQ(hit.owner.Get(), killer.Get());
    EXPECT_EQ(hit.killingObject.Get(), static_cast<Units::IKillingObject*>(bomb));
    // The contact point is the centre of the blast, not a point on the target.
    EXPECT_EQ(hit.contactPoint, glm::vec3(0.0f));
    EXPECT_NEAR(glm::length(hit.direction - glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
    // One minus the share: the unit is 3 away with a radius of 5, so 1 - 0.6 = 0.4. The damage
    // itself stays 100 because the default curve is flat.
    EXPECT_NEAR(hit.damageMultiplyFactor, 0.4f, 1e-5f);
    EXPECT_EQ(hit.damageType, Units::DamageType::Base);
    EXPECT_TRUE(hit.shouldPlayDefaultHitEffect);
    EXPECT_TRUE(hit.armorDamageInfos().empty());
    EXPECT_TRUE(hitsOf[far].empty());
    EXPECT_TRUE(hitsOf[bomber.Get()].empty());

    // The next death, with both colliders of the near unit ignored.
    bomber->Respawn();
    // Both colliders have to be listed. With one left out, the unit would still be found through
    // the other.
    bomb->ignoreColliders = {near->collider, extra->GetComponent<Engine::Collider>()};
    KillBomber();
    StepSeconds(0.6);
    // Still the one hit from the first blast.
    EXPECT_EQ(hitsOf[near].size(), 1u);
}

TEST_F(ExplosionTest, CollidersThatAreNoTargetDoNotCrowdATargetOutOfTheBlast) {
    Bomber();
    // Many bare colliders in range, as the bones of the ragdolls of units
    // killed around the bomber, on every side of the units the blast must
    // reach, whichever order the query finds them in.
    std::vector<Enemy*> targets;
    for (int t = 0; t < 4; ++t) {
        // Quarter turns, so the crowds and the targets behind them lie on four sides of the
        // bomber.
        const float angle = 1.5707964f * static_cast<float>(t);
        const glm::vec3 side(std::cos(angle), 0.0f, std::sin(angle));
        // A single side already holds as many bare colliders as the limit, and the four sides
        // together hold four times as many. A limit applied before sorting out real targets would
        // lose some of the four units.
        for (int i = 0; i < DeathExplosionUnitComponent::kMaxColliders; ++i) {
            auto* bone = Engine::GameObject::Create("Bone");
            bone->transform()->SetPosition(side * (1.0f + 0.05f * static_cast<float>(i)) + glm::vec3(0, 0.5f, 0));
            bone->AddComponent<Engine::SphereCollider>()->radius = 0.1f;
            // Kinematic, so the bones stay where they were put until the blast.
            bone->AddComponent<Engine::Rigidbody>()->isKinematic = true;
        }
        targets.push_back(Target("target" + std::to_string(t), side * 4.0f));
    }
    Ready();

    KillBomber();
    StepSeconds(0.6);
    for (Enemy* target : targets) EXPECT_EQ(hitsOf[target].size(), 1u) << target->unitKey;
}

TEST_F(ExplosionTest, ExplosivesAndPushablesAreHandledOncePerBlast) {
    DeathExplosionUnitComponent* bomb = Bomber();
    // A force and a mode of the test's own, so the recorded push shows that the component's
    // settings are passed on.
    bomb->explosionForce = 30;
    bomb->explosionForceMode = Engine::ForceMode::Impulse;
    BlastTarget* barrel = Thing({2.0f, 0.0f, 1.0f});
    auto* second = Engine::GameObject::Create("Lid");
    second->transform()->SetParent(barrel->transform(), false);
    second->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
    second->AddComponent<Engine::SphereCollider>()->radius = 0.2f;
    // The lid has its own components: the same kinds on another object count again.
    BlastTarget* lid = second->AddComponent<BlastTarget>();
    // At 8 from the centre it is beyond the radius of 5 and must be neither exploded nor pushed.
    BlastTarget* away = Thing({0.0f, 0.0f, 8.0f});
    Ready();

    KillBomber();
    StepSeconds(0.6);
    ASSERT_EQ(barrel->explodedAt.size(), 1u);
    EXPECT_EQ(barrel->explodedAt[0], glm::vec3(0.0f));
    // One collider and one component on the barrel, so one push. The lid's collider must not lead
    // to a second one on its parent.
    ASSERT_EQ(barrel->pushes.size(), 1u);
    EXPECT_EQ(barrel->pushes[0].force, 30.0f);
    EXPECT_EQ(barrel->pushes[0].radius, 5.0f);
    EXPECT_EQ(barrel->pushes[0].upward, 0.0f);
    EXPECT_EQ(barrel->pushes[0].mode, Engine::ForceMode::Impulse);
    EXPECT_EQ(lid->explodedAt.size(), 1u);
    EXPECT_TRUE(away->explodedAt.empty());
    EXPECT_TRUE(away->pushes.empty());
}

TEST_F(ExplosionTest, AKilledBomberSetsOffTheNextOneWithTheFirstKillerCredited) {
    Bomber();
    DeathExplosionUnitComponent* secondBomb = nullptr;
    // Health of 50 against a damage of 100, at 4 from the first bomber, so the first blast kills
    // it and starts its own wait.
    Enemy* second = Target("second", {4.0f, 0.0f, 0.0f}, 50.0f, &secondBomb);
    // At 8 it is outside the first blast but just 4 from the second bomber, so a hit on it can
    // come from the second blast alone.
    Enemy* third = Target("third", {8.0f, 0.0f, 0.0f});
    Units::BaseObject* secondKiller = nullptr;
    subscriptions.push_back(second->OnUnitKilled.Subscribe(
        [&secondKiller](Units::BaseObject*, Units::BaseObject* by) { secondKiller = by; }));
    Ready();

    KillBomber();
    // The first blast comes at about 0.5 s and the second about 0.5 s later, so at 0.6 s the third
    // unit is still untouched and at 1.1 s it has been hit.
    StepSeconds(0.6);
    EXPECT_FALSE(second->IsAlive);
    EXPECT_EQ(secondKiller, killer.Get());
    EXPECT_TRUE(hitsOf[third].empty());
    StepSeconds(0.5);
    ASSERT_EQ(hitsOf[third].size(), 1u) << "the second blast, from the second bomber";
    // The credit runs through the chain: the second bomb is the killing object, but the owner is
    // still whoever killed the first bomber.
    EXPECT_EQ(hitsOf[third][0].owner.Get(), killer.Get());
    EXPECT_EQ(hitsOf[third][0].killingObject.Get(), static_cast<Units::IKillingObject*>(secondBomb));
}

TEST_F(ExplosionTest, ABlastSetOffDuringTheWalkLeavesTheWalkWhole) {
    DeathExplosionUnitComponent* bomb = Bomber();
    std::vector<Enemy*> victims;
    for (int i = 0; i < 6; ++i)
        victims.push_back(Target("victim" + std::to_string(i), {1.0f + 0.5f * static_cast<float>(i), 0.0f, -1.0f}));
    // A unit that also sets off a blast; the query finds it before the victims.
    BlastTarget* trigger = Target("trigger", {4.5f, 0.0f, 0.0f})->gameObject()->AddComponent<BlastTarget>();
    // Another bomber far away, among more colliders than this blast finds:
    // its query fills the shared buffer over what this walk still has to do.
    DeathExplosionUnitComponent* otherBomb = nullptr;
    Target("other", {30.0f, 0.0f, 0.0f}, 1000.0f, &otherBomb);
    Enemy* otherVictim = Target("otherVictim", {31.0f, 0.0f, 0.0f});
    // Twelve colliders from x 29 to 31.2, all within 5 of the other bomber and far from the first
    // blast.
    for (int i = 0; i < 12; ++i) Thing({29.0f + 0.2f * static_cast<float>(i), 0.0f, 1.0f});
    // Sets off the second blast directly and without a delay, so it runs in full while the first
    // one is still walking its targets.
    trigger->onExplode = [otherBomb] { otherBomb->DealAreaDamage(nullptr); };
    Ready();

    // Called directly as well, without a death or a wait, so no time has to be stepped before the
    // checks.
    bomb->DealAreaDamage(Killer());
    EXPECT_EQ(trigger->explodedAt.size(), 1u);
    EXPECT_EQ(hitsOf[otherVictim].size(), 1u);
    // Each victim is hit exactly once: none was lost to the nested query and none was handled
    // twice.
    for (Enemy* victim : victims) EXPECT_EQ(hitsOf[victim].size(), 1u) << victim->gameObject()->name();
}

TEST_F(ExplosionTest, WaitsPauseWithTheLoopAndDieWithTheObject) {
    Bomber();
    Enemy* near = Target("near", {2.0f, 0.0f, 0.0f});
    Ready();
    KillBomber();
    StepSeconds(0.2);
    // The test object is the key of the lock, and the unlock below has to pass the same one.
    Core::UpdateManager::Instance()->LockUpdate(this);
    StepSeconds(2.0);
    EXPECT_TRUE(hitsOf[near].empty()) << "paused delayed calls stop while the loop is locked";
    Core::UpdateManager::Instance()->UnlockUpdate(this);
    // The 0.2 s from before the lock still count. With 0.6 s more the wait passes 0.5 s, while the
    // 2 s spent locked add nothing.
    StepSeconds(0.6);
    EXPECT_EQ(hitsOf[near].size(), 1u);

    // A bomber destroyed before its blast blasts nothing.
    bomber->Respawn();
    KillBomber();
    // Destroyed while the blast is still waiting. The full second stepped next is twice the delay,
    // so a wait that outlived its object would show.
    Engine::Destroy(bomber->gameObject());
    StepSeconds(1.0);
    EXPECT_FALSE(bomber);
    EXPECT_EQ(hitsOf[near].size(), 1u);
}

TEST_F(ExplosionTest, SelfDamageRunsFromTheThresholdToTheDeathOfTheLastAttacker) {
    UnitBuilder<Enemy> builder("burning");
    builder.unit->unitType = Units::UnitType::Zombie;
    builder.Add<Units::HealthUnitComponent>()->defaultHealthCount = 60;
    builder.Add<Units::DamageableUnitComponent>()->shouldPlayHitAnimation = false;
    builder.Add<Units::DeathUnitComponent>()->shouldApplyDeathPreset = false;
    auto* self = builder.Add<Units::SelfDamageUnitComponent>();
    // The unit starts at 60, above this threshold, and nothing happens until a hit takes it down
    // to 50 or less. From then on it loses 5 a second.
    self->healthToStartSelfDamage = 50;
    self->damage = 5;
    self->damageInterval = 1;
    Enemy* unit = builder.Spawn();
    auto* health = unit->GetUnitComponent<Units::HealthUnitComponent>();
    auto* damageable = unit->GetUnitComponent<Units::DamageableUnitComponent>();
    std::vector<DamageableInfo> hits;
    Units::BaseObject* killedBy = nullptr;
    subscriptions.push_back(damageable->OnHit.Subscribe([&hits](const DamageableInfo& info) { hits.push_back(info); }));
    subscriptions.push_back(
        unit->OnUnitKilled.Subscribe([&killedBy](Units::BaseObject*, Units::BaseObject* by) { killedBy = by; }));

    // Three intervals at full health without a start show that the threshold is needed, not just
    // the passing of time.
    StepSeconds(3.0);
    EXPECT_FALSE(self->IsSelfDamageStarted());
    DamageableInfo hit(20, false, Killer(), unit->Position(), {1, 0, 0}, 1.0f, nullptr);
    // 60 - 20 = 40, below the threshold, so the self damage starts within this hit.
    damageable->TryDealDamage(hit);
    EXPECT_EQ(health->CurrentHealth(), 40.0f);
    EXPECT_TRUE(self->IsSelfDamageStarted());
    // Drops the killer's hit, so the counts below are of self damage alone.
    hits.clear();
    // Two intervals and a little slack. The first tick comes a whole interval after the start, so
    // there are two hits and 40 - 10 = 30 health.
    StepSeconds(2.05);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(health->CurrentHealth(), 30.0f);
    EXPECT_EQ(hits[0].damage, 5);
    // The unit is the owner of its own hits, yet the last attacker stays the killer. The credit at
    // the death depends on that difference.
    EXPECT_EQ(hits[0].owner.Get(), unit);
    EXPECT_EQ(hits[0].killingObject.Get(), static_cast<Units::IKillingObject*>(self));
    EXPECT_EQ(hits[0].direction, glm::vec3(0.0f));
    EXPECT_EQ(hits[0].damageMultiplyFactor, 1.0f);
    EXPECT_EQ(damageable->LastAttackObject(), killer.Get()) << "its own hits never replace the attacker";

    // Locked, it waits; then on to the death, credited to the attacker.
    Core::UpdateManager::Instance()->LockUpdate(this);
    StepSeconds(3.0);
    EXPECT_EQ(health->CurrentHealth(), 30.0f);
    Core::UpdateManager::Instance()->UnlockUpdate(this);
    // 30 health at 5 a tick takes six ticks, so 6.5 s is enough to reach the death.
    StepSeconds(6.5);
    EXPECT_FALSE(unit->IsAlive);
    EXPECT_EQ(killedBy, killer.Get());
    EXPECT_FALSE(self->IsSelfDamageStarted());
    std::size_t count = hits.size();
    StepSeconds(2.0);
    EXPECT_EQ(hits.size(), count) << "the death stops it";

    // After a respawn only a new drop to the threshold starts it.
    unit->Respawn();
    // The respawned unit is above the threshold again, so two intervals pass without a hit. State
    // left over from the earlier life would show as a started run or a higher count.
    StepSeconds(2.0);
    EXPECT_FALSE(self->IsSelfDamageStarted());
    EXPECT_EQ(hits.size(), count);
}

}  // namespace
}  // namespace Testing
