// The overlap damage zone: its waits and damage periods, the camera field,
// the angle, unit-type and push rules, the remote record, the repaired
// level object, and the buffer, dedupe and angle rules of a period.
#include "combat/attacks/damage_over_time_zone_overlap.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/trigonometric.hpp>

#include "combat/attacks/damage_zones_support.hpp"
#include "combat/model/box_physics_overlap.hpp"
#include "combat/model/sphere_physics_overlap.hpp"
#include "ui/effects/effect_handler.hpp"

namespace Testing {
namespace {

using Combat::DamageOverTimeZoneOverlap;
using Combat::DamageOverTimeZoneRemoteInfo;

// Exercises a zone that queries physics itself instead of waiting for contacts, so bodies need
// only a collider. The usual order is Zone, then the bodies, then Ready, then Initialize, which
// starts the first wait, then Step. Calling Zone again points the fixture at a new zone but does
// not destroy the earlier one.
class OverlapZoneTest : public ZoneFixture {
public:
    // A zone at the origin facing +z: a box of half size 2, 10 damage, a
    // wait of 2 s and periods of 0.5 s.
    DamageOverTimeZoneOverlap* Zone(float delay = 2.0f, float duration = 0.5f) {
        auto* object = Engine::GameObject::Create("Fire floor");
        // Inactive while the fields and the shape are filled in, so the zone never wakes half set
        // up.
        object->SetActive(false);
        zone = object->AddComponent<DamageOverTimeZoneOverlap>();
        zone->id = "fire_floor";
        zone->damage = 10;
        zone->delayToTakeDamage = delay;
        zone->damageDuration = duration;
        zone->attackedMask = Engine::LayerMask(~0);
        // Centred on the object with half sizes of 2, so it reaches from -2 to 2 on each axis.
        zone->physicsOverlaper =
            std::make_shared<CustomOverlaps::BoxPhysicsOverlap>(object->transform(), glm::vec3(0.0f), glm::vec3(2.0f));
        object->SetActive(true);
        return zone.Get();
    }
    // Brings the positions set so far into physics, so the first overlap finds bodies where the
    // test placed them.
    void Ready() { Engine::Physics::SyncTransforms(); }

    Engine::Ref<DamageOverTimeZoneOverlap> zone;
};

TEST_F(OverlapZoneTest, HurtsAfterTheWaitThenOncePerPeriodAtItsRhythm) {
    Zone();
    Unit("player", {0.5f, 0.0f, 0.5f});
    Ready();
    // A null record leaves the authored damage, wait and period in force; true asks for the damage
    // to be on from the start.
    zone->Initialize(nullptr, true, nullptr);
    ASSERT_TRUE(zone->IsDamageEnabled());
    Step(460);
    // 2 s of wait (frame 128), a period of just over 0.5 s (33 frames), the
    // next wait of 2 s: every 2.5 s and a frame.
    EXPECT_EQ(hitFramesOf["player"], (std::vector<int>{128, 289, 450}));
    const Units::DamageableInfo& hit = hitsOf["player"].front();
    EXPECT_EQ(hit.damage, 10);
    EXPECT_EQ(hit.killingObject.Get(), static_cast<Units::IKillingObject*>(zone.Get()));
    EXPECT_EQ(hit.damageType, Units::DamageType::Base);
    EXPECT_FLOAT_EQ(hit.damageMultiplyFactor, 1.0f);
}

TEST_F(OverlapZoneTest, KillsWithoutBreakingBones) {
    Zone();
    EXPECT_TRUE(zone->AppliedDeathOnUnitInfo()->ShouldDisableBreakBone());
}

TEST_F(OverlapZoneTest, ABodyEnteringMidPeriodIsHurtOnTheNextFrameAndOnlyOnce) {
    Zone();
    Units::Enemy* player = Unit("player", {10.0f, 0.0f, 0.0f});
    Ready();
    zone->Initialize(nullptr, true, nullptr);
    // The period opened at frame 128 and lasts 33 frames, so frame 141 lies well inside it.
    Step(128 + 13);  // 0.2 s into the first period
    EXPECT_EQ(HitCount("player"), 0);
    player->transform()->SetPosition({0.5f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(hitFramesOf["player"], (std::vector<int>{128 + 14}));
    // Up to frame 157, still the same period: the body stays inside but has had its hit.
    Step(15);
    EXPECT_EQ(HitCount("player"), 1);
}

TEST_F(OverlapZoneTest, EnableRules) {
    struct Case {
        const char* name;
        bool enabledAtInitialize;
        // A value of -1 means no override, and 0 is treated the same way; only a value above 0
        // replaces the first wait.
        std::vector<float> enables;  // at frame 64 for the second one
        int firstHitFrame;
    };
    // Waits turn into frames at 64 a second: 2 s is 128, 0.5 s is 32 and 0.25 s is 16. In the
    // first row a restarted wait would put the hit at 64 + 128 = 192 instead.
    const Case cases[] = {
        {"a second enable keeps the first wait", true, {-1.0f}, 128},
        {"an overridden wait of 0 waits the authored one", false, {0.0f}, 128},
        {"an overridden wait above 0 replaces the first one", false, {0.5f}, 32},
        {"the overridden wait counts for the first period only", false, {0.25f}, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so the count and the records start over. Clearing the maps
        // frees the lists that the handlers from Unit write to, so the subscriptions of the row
        // before have to be gone by now.
        frame = 0;
        hitsOf.clear();
        hitFramesOf.clear();
        Zone();
        Units::Enemy* player = Unit("player", {0.5f, 0.0f, 0.5f});
        Ready();
        zone->Initialize(nullptr, c.enabledAtInitialize, nullptr);
        if (!c.enabledAtInitialize) {
            EXPECT_FALSE(zone->IsDamageEnabled());
            zone->EnableDamage(c.enables[0]);
        } else {
            Step(64);
            zone->EnableDamage(c.enables[0]);
        }
        Step(200);
        ASSERT_FALSE(hitFramesOf["player"].empty());
        EXPECT_EQ(hitFramesOf["player"].front(), c.firstHitFrame);
        // Later waits are the authored 2 s, after a period of 33 frames.
        if (hitFramesOf["player"].size() > 1) {
            EXPECT_EQ(hitFramesOf["player"][1] - hitFramesOf["player"][0], 161);
        }
        // The zone goes first so that nothing can be hit any more, then the handlers, then the
        // unit they listened to.
        Engine::DestroyImmediate(zone->gameObject());
        subscriptions.clear();
        Engine::DestroyImmediate(player->gameObject());
    }
}

TEST_F(OverlapZoneTest, RequestsBeforeInitializeAreRemembered) {
    Zone();
    // An early disable outweighs the true given to Initialize.
    zone->DisableDamage();
    zone->Initialize(nullptr, true, nullptr);
    EXPECT_FALSE(zone->IsDamageEnabled());

    Zone();
    // An early enable and a true argument agree and must not cancel out.
    zone->EnableDamage(-1);
    zone->Initialize(nullptr, true, nullptr);
    EXPECT_TRUE(zone->IsDamageEnabled());
}

TEST_F(OverlapZoneTest, OutOfTheCameraFieldNoDamageNoEffectAndBackIn) {
    auto* effectTemplate = Engine::GameObject::Create("Flames");
    auto* handler = effectTemplate->AddComponent<UI::EffectHandler>();
    Zone();
    zone->constantEffect.effect = handler;
    zone->constantEffect.isLoop = true;
    Unit("player", {0.5f, 0.0f, 0.5f});
    Ready();
    // Hidden before Initialize, so the zone begins its first wait already out of view.
    field->SetVisible(false);
    zone->Initialize(nullptr, true, nullptr);
    EXPECT_EQ(zone->ConstantEffect(), nullptr);
    // Passes the whole first period, frames 128 to 160, with the unit inside and unhurt.
    Step(200);
    EXPECT_EQ(HitCount("player"), 0);
    EXPECT_EQ(zone->ConstantEffect(), nullptr);

    field->SetVisible(true);
    // No Step is needed: SetVisible runs the field's passes, and the effect appears within that
    // call.
    EXPECT_NE(zone->ConstantEffect(), nullptr);
    Step(130);  // the cycle ran on: the second period starts at frame 289
    EXPECT_EQ(hitFramesOf["player"], (std::vector<int>{289}));

    field->SetVisible(false);
    EXPECT_EQ(zone->ConstantEffect(), nullptr);
    zone->DisableDamage();
    // Disabling also takes the zone off the camera field, even while it is out of view.
    EXPECT_TRUE(field->IsEmpty());
}

TEST_F(OverlapZoneTest, AngleUnitTypeAndPush) {
    struct Case {
        const char* name;
        float angle;
        Units::UnitType mask;
        float targetDegrees;
        bool unitHurt;
        bool propPushed;
    };
    // The angle is measured from the zone's forward to either side, so 45 covers 90 degrees in
    // all. With a mask of None units and props are both affected; any other mask leaves props out,
    // unlike in the collider zone.
    const Case cases[] = {
        {"40 degrees within an angle of 45", 45, Units::UnitType::None, 40, true, true},
        {"50 degrees outside an angle of 45", 45, Units::UnitType::None, 50, false, false},
        {"360 turns the angle test off", 360, Units::UnitType::None, 170, true, true},
        {"a negative angle turns it off", -1, Units::UnitType::None, 170, true, true},
        {"the mask hurts its types", 360, Units::UnitType::Player, 0, true, false},
        {"the mask skips other types and props", 360, Units::UnitType::Zombie, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Zone(0.1f, 0.5f);
        zone->angle = c.angle;
        zone->damageUnitMask = c.mask;
        zone->shouldPush = true;
        zone->pushForce = 3;
        float radians = glm::radians(c.targetDegrees);
        // Zero degrees is straight ahead on +z and the angle turns towards +x. At 1.5 units each
        // target stays inside the box, so only the angle or the mask can exclude it.
        glm::vec3 where(std::sin(radians) * 1.5f, 0.0f, std::cos(radians) * 1.5f);
        hitsOf.clear();
        hitFramesOf.clear();
        Units::Enemy* unit = Unit("unit", where);
        // Half as far in the same direction, so the prop gets the same angle as the unit.
        PropTarget* prop = Prop(where * 0.5f);
        Ready();
        zone->Initialize(nullptr, true, nullptr);
        // The wait of 0.1 s is 6.4 frames, so the period opens on the seventh.
        Step(10);
        EXPECT_EQ(!hitFramesOf["unit"].empty(), c.unitHurt);
        EXPECT_EQ(!prop->pushes.empty(), c.propPushed);
        if (!prop->pushes.empty()) {
            // The push points from the zone to the target with the length of pushForce: at 40
            // degrees about 1.93 on x and 2.30 on z.
            glm::vec3 expected = glm::normalize(where) * 3.0f;
            EXPECT_NEAR(prop->pushes[0].x, expected.x, 1e-4f);
            EXPECT_NEAR(prop->pushes[0].z, expected.z, 1e-4f);
        }
        Engine::DestroyImmediate(zone->gameObject());
        Engine::DestroyImmediate(prop->gameObject());
        subscriptions.clear();
        Engine::DestroyImmediate(unit->gameObject());
    }
}

// Damageable and pushable; its hit runs what a row asks (which may destroy
// it). Its pushes are counted outside it, as it may be gone.
class ReactingTarget : public Engine::Behaviour, public Units::IDamageable, public Units::IPushable {
public:
    bool TryDealDamage(const Units::DamageableInfo&) override {
        // Calling the member directly would destroy the function while it runs; the copy lives on
        // the stack until the call returns.
        const std::function<void()> run = onHit;  // it may destroy this
        if (run) run();
        // Reads no member, as the object may be gone by now.
        return true;
    }
    bool CanReceiveDamage() const override { return true; }
    glm::vec3 Forward() const override { return transform()->forward(); }
    glm::vec3 Position() const override { return transform()->position(); }
    void Push(const glm::vec3&, Engine::ForceMode) override { ++*pushes; }
    void ExplosionPush(const glm::vec3&, float, float, float, Engine::ForceMode) override {}
    std::function<void()> onHit;
    // Belongs to the test, so the count can be read after the target has died.
    int* pushes = nullptr;
};

// The hit comes before the push, so the zone has to see whether the target survived its own hit.
// What counts is the target object, not the collider that the overlap found: losing just the
// collider still leaves one push.
TEST_F(OverlapZoneTest, AHitThatDestroysThingsIsFollowedByAPushOnlyOfALiveTarget) {
    enum class Destroys { Nothing, ItsObject, ItsCollider, AnotherObject };
    struct Case {
        const char* name;
        Destroys destroys;
        bool shouldPush;
        int pushes;
    };
    const Case cases[] = {
        {"nothing destroyed", Destroys::Nothing, true, 1},
        {"its object destroyed", Destroys::ItsObject, true, 0},
        {"only its collider destroyed: the object lives on", Destroys::ItsCollider, true, 1},
        {"another object destroyed", Destroys::AnotherObject, true, 1},
        {"its object destroyed, no push asked", Destroys::ItsObject, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Zone(0.1f, 0.5f);
        zone->shouldPush = c.shouldPush;
        zone->pushForce = 3;
        int pushes = 0;
        auto* object = Engine::GameObject::Create("Barrel");
        object->transform()->SetPosition(glm::vec3(1.0f, 0.0f, 0.0f));
        // A Ref tests false once its object is destroyed, which the handler and the cleanup below
        // both rely on.
        Engine::Ref<Engine::SphereCollider> collider(object->AddComponent<Engine::SphereCollider>());
        collider->radius = 0.3f;
        auto* target = object->AddComponent<ReactingTarget>();
        target->pushes = &pushes;
        const Engine::Ref<Engine::GameObject> targetObject(object);
        const Engine::Ref<Engine::GameObject> bystander(Engine::GameObject::Create("Bystander"));
        // Captured by value, so the handler keeps its own Refs while the target that owns it is
        // being destroyed.
        target->onHit = [destroys = c.destroys, targetObject, collider, bystander] {
            if (destroys == Destroys::ItsObject && targetObject) Engine::DestroyImmediate(targetObject.Get());
            if (destroys == Destroys::ItsCollider && collider) Engine::DestroyImmediate(collider.Get());
            if (destroys == Destroys::AnotherObject && bystander) Engine::DestroyImmediate(bystander.Get());
        };
        Ready();
        zone->Initialize(nullptr, true, nullptr);
        // Covers the start of a single period, so a surviving target gets one hit and at most one
        // push.
        Step(10);
        EXPECT_EQ(pushes, c.pushes);
        // Confirms that the row destroyed what it claims to, and nothing more of the target.
        EXPECT_EQ(static_cast<bool>(targetObject), c.destroys != Destroys::ItsObject);
        Engine::DestroyImmediate(zone->gameObject());
        if (targetObject) Engine::DestroyImmediate(targetObject.Get());
        if (bystander) Engine::DestroyImmediate(bystander.Get());
    }
}

TEST_F(OverlapZoneTest, RemoteRecordsAndRepairs) {
    Zone();
    // In order: the id, whether the zone is on, the damage, the wait and the period length.
    DamageOverTimeZoneRemoteInfo off("fire_floor", false, 5, 1.0f, 0.25f);
    zone->Initialize(&off, true, nullptr);
    EXPECT_FALSE(zone->gameObject()->activeSelf());
    EXPECT_FALSE(zone->IsDamageEnabled());
    // A record that says off is final for the zone: a later enable has no effect.
    zone->EnableDamage(-1);
    EXPECT_FALSE(zone->IsDamageEnabled());
    EXPECT_FALSE(zone->GetCurrentOverridingData().isEnabled);

    Zone();
    Unit("player", {0.5f, 0.0f, 0.5f});
    Ready();
    DamageOverTimeZoneRemoteInfo on("fire_floor", true, 7, 1.0f, 0.25f);
    zone->Initialize(&on, true, nullptr);
    // The hit at frame 64 shows the record's wait of 1 s in place of the authored 2 s, and its
    // damage is the record's 7.
    Step(70);
    EXPECT_EQ(hitFramesOf["player"], (std::vector<int>{64}));
    EXPECT_EQ(hitsOf["player"][0].damage, 7);
    // The export describes the authored zone, not the record applied to it, so reading it back
    // does not return the 7.
    DamageOverTimeZoneRemoteInfo exported = zone->GetCurrentOverridingData();
    EXPECT_EQ(exported.damage, 10);  // the authored values
    EXPECT_TRUE(exported.isEnabled);

    // A repaired level object stops hurting; ObjectNotFixed turns the damage back on.
    zone->ObjectFixed(false);
    EXPECT_FALSE(zone->IsDamageEnabled());
    // Longer than a full cycle of wait and period, so a zone still running would have hit again.
    Step(200);
    EXPECT_EQ(HitCount("player"), 1);
    zone->ObjectNotFixed(true);
    EXPECT_TRUE(zone->IsDamageEnabled());

    // Switched off by a later record while hurting: it stops.
    zone->TryApplyOverridingData(off);
    EXPECT_FALSE(zone->IsDamageEnabled());
    // The later record also removes the zone from the camera field, as DisableDamage does.
    EXPECT_TRUE(field->IsEmpty());
}

TEST_F(OverlapZoneTest, MoreBodiesThanFiveAreAllHurtInOnePeriod) {
    Zone(0.1f, 0.05f);
    // A grid of four columns and three rows, 0.9 apart: i % 4 picks x from -1.35 to 1.35, and the
    // whole-number i / 4 picks z from -0.9 to 0.9, all within the box.
    for (int i = 0; i < 12; ++i)
        Unit("unit" + std::to_string(i), {-1.35f + 0.9f * static_cast<float>(i % 4), 0.0f, -0.9f + 0.9f * (i / 4)});
    Ready();
    zone->Initialize(nullptr, true, nullptr);
    // The period opens at frame 7 and lasts 0.05 s, a little over 3 frames, so everyone must be
    // hurt within its first two.
    Step(8);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(HitCount("unit" + std::to_string(i)), 1) << i;
}

TEST_F(OverlapZoneTest, AUnitWithTwoCollidersIsHurtOncePerPeriod) {
    Zone(0.1f, 0.5f);
    Units::Enemy* unit = Unit("player", {0.5f, 0.0f, 0.5f});
    // The overlap now finds the same unit through two colliders; hits are counted per unit, not
    // per collider.
    unit->gameObject()->AddComponent<Engine::SphereCollider>()->radius = 0.4f;
    Ready();
    zone->Initialize(nullptr, true, nullptr);
    // Frame 30 is still inside the period that opened at 7, so a second hit could only come from
    // the second collider.
    Step(30);
    EXPECT_EQ(HitCount("player"), 1);
}

TEST_F(OverlapZoneTest, ABodyWalkingIntoTheAngleDuringAPeriodIsHurtInIt) {
    Zone(0.1f, 0.5f);
    zone->angle = 45;
    float radians = glm::radians(60.0f);
    // Inside the box but 60 degrees off forward, beyond the 45 allowed.
    Units::Enemy* unit = Unit("player", {std::sin(radians) * 1.5f, 0.0f, std::cos(radians) * 1.5f});
    Ready();
    zone->Initialize(nullptr, true, nullptr);
    Step(10);  // the period began at frame 7
    EXPECT_EQ(HitCount("player"), 0);
    // Now straight ahead. A body turned away by the angle must not be marked as hurt, or it would
    // be skipped for the rest of the period.
    unit->transform()->SetPosition({0.0f, 0.0f, 1.5f});
    Step();
    EXPECT_EQ(hitFramesOf["player"], (std::vector<int>{11}));
}

TEST_F(OverlapZoneTest, ContentChecks) {
    Zone();
    EXPECT_TRUE(zone->CheckContent().empty());
    zone->damageDuration = -1;
    EXPECT_NE(zone->CheckContent().find("damageDuration"), std::string::npos);
    // Zero is accepted here, so the next message can only be about the wait.
    zone->damageDuration = 0;
    zone->delayToTakeDamage = -0.5f;
    EXPECT_NE(zone->CheckContent().find("delayToTakeDamage"), std::string::npos);
    zone->physicsOverlaper.reset();
    EXPECT_NE(zone->CheckContent().find("no overlap shape"), std::string::npos);
    // The message also names the object, so the faulty zone can be found in a level.
    EXPECT_NE(zone->CheckContent().find("Fire floor"), std::string::npos);
}

TEST_F(OverlapZoneTest, ASphereZoneTakesItsRadiusAndADestroyedZoneLeavesTheLoop) {
    auto* object = Engine::GameObject::Create("Acid");
    auto* sphereZone = object->AddComponent<DamageOverTimeZoneOverlap>();
    auto sphere = std::make_shared<CustomOverlaps::SpherePhysicsOverlap>();
    sphere->centerTransform = object->transform();
    sphere->radius = 0.5f;
    sphereZone->physicsOverlaper = sphere;
    sphereZone->attackedMask = Engine::LayerMask(~0);
    sphereZone->damage = 1;
    sphereZone->delayToTakeDamage = 0.1f;
    sphereZone->damageDuration = 0.1f;
    // Replaces the 0.5 set on the shape: the player 2 units away is reached only with the radius
    // of 3.
    sphereZone->SetSphereRadius(3.0f);
    Unit("player", {2.0f, 0.0f, 0.0f});
    Ready();
    sphereZone->Initialize(nullptr, true, nullptr);
    Step(10);
    EXPECT_EQ(HitCount("player"), 1);
    // No DisableDamage before it: destruction alone has to take the zone off the camera field and
    // stop its periods.
    Engine::DestroyImmediate(object);
    EXPECT_TRUE(field->IsEmpty());
    Step(30);
    EXPECT_EQ(HitCount("player"), 1);
}

}  // namespace
}  // namespace Testing
