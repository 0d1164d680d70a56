// The collider damage zone: a timer per body from its entry to its exit,
// the trigger switched off, the unit-type mask, damage 0, OnDamaged only
// for hits taken, and bodies destroyed while their timer runs.
#include "combat/attacks/damage_over_time_zone_collider.hpp"

#include <gtest/gtest.h>

#include "combat/attacks/damage_zones_support.hpp"

namespace Testing {
namespace {

using Combat::DamageOverTimeZoneCollider;

// Exercises the zone through real trigger contacts: stepping physics produces the entries and
// exits that start and end the timers. A body therefore needs a rigidbody, and a few frames have
// to pass after a move before the zone knows of it.
class ColliderZoneTest : public ZoneFixture {
public:
    // A trigger sphere of radius 2 at the origin: 0.3 s to the first hit,
    // then one every second, 4 damage and a push of 2.
    DamageOverTimeZoneCollider* Zone(bool enableOnStart = true) {
        auto* object = Engine::GameObject::Create("Acid puddle");
        // Kept inactive until every field is set, so that the zone starts with its collider and
        // enableOnStart already in place.
        object->SetActive(false);
        auto* trigger = object->AddComponent<Engine::SphereCollider>();
        trigger->radius = 2.0f;
        trigger->isTrigger = true;
        zone = object->AddComponent<DamageOverTimeZoneCollider>();
        zone->collider = trigger;
        zone->firstDelayToTakeDamage = 0.3f;
        zone->delayToTakeDamage = 1.0f;
        zone->damage = 4;
        zone->pushForce = 2.0f;
        zone->enableOnStart = enableOnStart;
        object->SetActive(true);
        damaged = 0;
        // Subscribed after activation; the counter restarts with each zone.
        subscriptions.push_back(zone->OnDamaged.Subscribe([this] { ++damaged; }));
        return zone.Get();
    }
    // A prop body with a rigidbody, so that it enters the trigger.
    PropTarget* MovingProp(const glm::vec3& position) {
        PropTarget* prop = Prop(position);
        prop->gameObject()->AddComponent<Engine::Rigidbody>()->useGravity = false;
        return prop;
    }

    Engine::Ref<DamageOverTimeZoneCollider> zone;
    int damaged = 0;
};

TEST_F(ColliderZoneTest, HurtsAfterTheFirstDelayThenEverySecondUntilTheBodyLeaves) {
    Zone();
    Units::Enemy* player = Unit("player", {0.5f, 0.0f, 0.0f});
    // 200 frames are 3.125 s, enough for hits at about 0.3, 1.3 and 2.3 s but not for the one at
    // 3.3 s.
    Step(200);
    const std::vector<int>& frames = hitFramesOf["player"];
    ASSERT_EQ(frames.size(), 3u);
    // 0.3 s is 19.2 frames; the tolerance of 2 leaves room for the frame in which the entry is
    // noticed.
    EXPECT_NEAR(frames[0], 0.3f * 64, 2);
    EXPECT_NEAR(frames[1] - frames[0], 64, 1);
    EXPECT_NEAR(frames[2] - frames[1], 64, 1);
    EXPECT_EQ(damaged, 3);
    const Units::DamageableInfo& hit = hitsOf["player"][0];
    EXPECT_EQ(hit.damage, 4);
    // Passes for an owner never set as well as for one set to null.
    EXPECT_FALSE(hit.owner.IsSet() && hit.owner);
    // The zone has several bases, so the cast gives the address of the interface part that the hit
    // stores.
    EXPECT_EQ(hit.killingObject.Get(), static_cast<Units::IKillingObject*>(zone.Get()));
    ASSERT_EQ(hit.armorDamageInfos().size(), 1u);
    EXPECT_EQ(hit.armorDamageInfos()[0].armorType, Units::ArmorType::Default);

    // Far outside the radius of 2; three frames let physics report the exit.
    player->transform()->SetPosition({20.0f, 0.0f, 0.0f});
    Step(3);
    EXPECT_EQ(zone->TimersCount(), 0);
    Step(200);
    EXPECT_EQ(HitCount("player"), 3);
}

TEST_F(ColliderZoneTest, ATickWithTheTriggerOffEndsTheTimer) {
    Zone();
    Unit("player", {0.5f, 0.0f, 0.0f});
    Step(30);
    ASSERT_EQ(HitCount("player"), 1);
    // The timer is not ended here but at its next tick, about 83 frames after the start, which
    // finds the trigger off and deals nothing.
    zone->collider->SetEnabled(false);
    Step(100);
    EXPECT_EQ(HitCount("player"), 1);
    EXPECT_EQ(zone->TimersCount(), 0);
}

TEST_F(ColliderZoneTest, DisableDamageEndsEveryTimerAndTheTriggerAndEnableOnStartDecides) {
    Zone(false);
    Unit("player", {0.5f, 0.0f, 0.0f});
    Step(100);
    EXPECT_FALSE(zone->collider->enabled());
    EXPECT_EQ(HitCount("player"), 0);
    // The body has been inside all along, so switching the trigger on must count as an entry and
    // start the first delay.
    zone->EnableDamage();
    Step(30);
    EXPECT_EQ(HitCount("player"), 1);
    zone->DisableDamage();
    // Checked before any frame runs: the timers end inside DisableDamage.
    EXPECT_EQ(zone->TimersCount(), 0);
    Step(100);
    EXPECT_EQ(HitCount("player"), 1);
}

TEST_F(ColliderZoneTest, TheMaskSkipsOtherUnitTypesButNotProps) {
    Zone();
    // The mask applies to units only: the zombie and the barrel get timers and the player gets
    // none, hence the count of 2. The barrel at z = 1 is pushed straight away from the centre with
    // force 2.
    zone->damageUnitMask = Units::UnitType::Zombie;
    Unit("player", {0.5f, 0.0f, 0.0f}, Units::UnitType::Player);
    Unit("zombie", {-0.5f, 0.0f, 0.0f}, Units::UnitType::Zombie);
    PropTarget* barrel = MovingProp({0.0f, 0.0f, 1.0f});
    Step(30);
    EXPECT_EQ(HitCount("player"), 0);
    EXPECT_EQ(HitCount("zombie"), 1);
    ASSERT_EQ(barrel->pushes.size(), 1u);
    EXPECT_NEAR(barrel->pushes[0].z, 2.0f, 1e-3f);
    EXPECT_EQ(zone->TimersCount(), 2);
}

TEST_F(ColliderZoneTest, DamageZeroDoesNothing) {
    Zone();
    // Zero switches off the push too, not just the damage.
    zone->SetDamage(0);
    Unit("player", {0.5f, 0.0f, 0.0f});
    PropTarget* barrel = MovingProp({0.0f, 0.0f, 1.0f});
    Step(100);
    EXPECT_EQ(HitCount("player"), 0);
    EXPECT_TRUE(barrel->pushes.empty());
    EXPECT_EQ(damaged, 0);
}

TEST_F(ColliderZoneTest, OnDamagedOnlyForHitsTaken) {
    Zone();
    auto* object = Engine::GameObject::Create("Refuser");
    object->AddComponent<Engine::SphereCollider>()->radius = 0.3f;
    object->AddComponent<Engine::Rigidbody>()->useGravity = false;
    auto* refuser = object->AddComponent<RefusingTarget>();
    Step(100);
    // A refusal does not stop the timer: 100 frames hold ticks at about 0.3 s and 1.3 s.
    EXPECT_GE(refuser->attempts, 2);
    EXPECT_EQ(damaged, 0);
}

TEST_F(ColliderZoneTest, ABodyDestroyedInsideIsNeverTouchedAgain) {
    Zone();
    Units::Enemy* player = Unit("player", {0.5f, 0.0f, 0.0f});
    Units::Enemy* other = Unit("other", {-0.5f, 0.0f, 0.0f});
    Step(30);
    ASSERT_EQ(zone->TimersCount(), 2);
    // Ends the recording of hits for both units, so the count for the other one below is its hit
    // from the first 30 frames.
    subscriptions.clear();
    Engine::DestroyImmediate(player->gameObject());
    Step(100);
    EXPECT_EQ(zone->TimersCount(), 1);
    EXPECT_GE(HitCount("other"), 1);
    // The zone destroyed with a timer running: the timer dies with it.
    Engine::DestroyImmediate(zone->gameObject());
    // Long enough for the next tick to fall due, had the timer outlived its zone.
    Step(100);
    (void)other;
}

TEST_F(ColliderZoneTest, ContentChecks) {
    Zone();
    EXPECT_TRUE(zone->CheckContent().empty());
    zone->firstDelayToTakeDamage = -1;
    EXPECT_NE(zone->CheckContent().find("firstDelayToTakeDamage"), std::string::npos);
    zone->firstDelayToTakeDamage = 0;
    zone->SetDelayToTakeDamage(-1);
    // The search is case-sensitive, so the capital D in firstDelayToTakeDamage cannot satisfy it.
    EXPECT_NE(zone->CheckContent().find("delayToTakeDamage"), std::string::npos);
}

}  // namespace
}  // namespace Testing
