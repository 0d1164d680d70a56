// The area zones: slowdown patches that overlap and are left in either
// order, the timed reset, a unit killed inside and one returned to its
// pool (both get their speed back); the stumble patch only for units; the
// ring zone that completes on its last death, never respawns its enemies
// and sizes its collider to its drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/zones/zones_test_support.hpp"
#include "level_objects/zones/base_zone.hpp"
#include "level_objects/zones/zone_controller.hpp"
#include "platform/object/object_api.hpp"
#include "platform/pool/object_pool.hpp"
#include "units/animation_unit_component.hpp"
#include "units/respawn_unit_component.hpp"

namespace Testing {
namespace {

class SlowdownZoneTest : public ZonesFixture {
public:
    // The object stays inactive while its fields are set, so the zone wakes with its trigger,
    // fraction and reset in place. The fraction is the share of speed taken away: 0.4 leaves a
    // multiplier of 0.6. With the default reset of -1 the zone holds a unit until it leaves; a
    // positive reset gives the speed back after that many seconds instead.
    LevelObjects::SlowdownZone* Mud(const glm::vec3& at, float fraction, float reset = -1.0f) {
        // The tracker sits on an object of its own, so destroying the zone's object later leaves
        // the trigger in the scene.
        auto* tracker = Trigger("MudTrigger", at);
        auto* object = Engine::GameObject::Create("Mud");
        object->SetActive(false);
        auto* zone = object->AddComponent<LevelObjects::SlowdownZone>();
        zone->localTrigger = tracker;
        zone->speedMultiplier = fraction;
        zone->delayToResetSpeed = reset;
        object->SetActive(true);
        return zone;
    }
    void Kill(Units::Enemy* unit) { unit->Kill("test", nullptr, Units::DamageableInfo()); }
};

// The spheres have radius 2 and sit at x = 0 and x = 3, so they cover -2 to 2 and 1 to 5. The unit
// goes from -1.5 (first zone) to 1.5 (both), then leaves through 4.5 (second zone) or back through
// -1.5.
TEST_F(SlowdownZoneTest, OverlappingZonesMultiplyAndGiveTheStartBackInEitherOrder) {
    struct Case {
        const char* name;
        bool leaveFirstZoneFirst;
    };
    for (const Case& c : {Case{"first zone left first", true}, Case{"second zone left first", false}}) {
        SCOPED_TRACE(c.name);
        LevelObjects::SlowdownZone* a = Mud({0, 0, 0}, 0.5f);
        LevelObjects::SlowdownZone* b = Mud({3, 0, 0}, 0.5f);
        Units::Enemy* zombie = Unit(std::string("zombie ") + c.name, {-1.5f, 0, 0});
        Step(3);
        EXPECT_FLOAT_EQ(zombie->CurrentSpeedMultiplier, 0.5f);
        zombie->transform()->SetPosition({1.5f, 0, 0});
        Step(3);
        // The zones combine by multiplying: 0.5 * 0.5 = 0.25, where adding the two cuts would stop
        // the unit.
        EXPECT_FLOAT_EQ(zombie->CurrentSpeedMultiplier, 0.25f);
        zombie->transform()->SetPosition(c.leaveFirstZoneFirst ? glm::vec3(4.5f, 0, 0) : glm::vec3(-1.5f, 0, 0));
        Step(3);
        zombie->transform()->SetPosition(kFar);
        Step(3);
        EXPECT_FLOAT_EQ(zombie->CurrentSpeedMultiplier, 1.0f);
        EXPECT_EQ(a->HeldCount() + b->HeldCount(), 0);
        // Both zones go before the next case builds new ones at the same places. A leftover first
        // zone would slow the next zombie twice, giving 0.25 where the first check wants 0.5.
        Engine::Destroy(a->gameObject());
        Engine::Destroy(b->gameObject());
        Engine::Destroy(zombie->gameObject());
        Step();
    }
}

// The reset of 0.5 s is 32 frames of 1/64 s. Three frames after the unit is moved out the delay is
// still running, so the speed stays at 0.5; 32 frames more use it up.
TEST_F(SlowdownZoneTest, TheTimedResetGivesTheSpeedBackAfterTheDelayNotOnLeaving) {
    Mud({0, 0, 0}, 0.5f, 0.5f);
    Units::Enemy* zombie = Unit("zombie", {0.5f, 0, 0});
    Step(3);
    EXPECT_FLOAT_EQ(zombie->CurrentSpeedMultiplier, 0.5f);
    zombie->transform()->SetPosition(kFar);
    Step(3);
    EXPECT_FLOAT_EQ(zombie->CurrentSpeedMultiplier, 0.5f) << "leaving gives nothing back";
    Step(32);
    EXPECT_FLOAT_EQ(zombie->CurrentSpeedMultiplier, 1.0f);
}

TEST_F(SlowdownZoneTest, AUnitKilledInsideGetsItsSpeedBackHeldOrTimed) {
    struct Case {
        const char* name;
        float reset;
    };
    // The negative reset makes the zone hold the unit and the 2 s reset puts it on a timer. Death
    // has to clear either kind of record.
    for (const Case& c : {Case{"held", -1.0f}, Case{"timed", 2.0f}}) {
        SCOPED_TRACE(c.name);
        LevelObjects::SlowdownZone* mud = Mud({0, 0, 0}, 0.4f, c.reset);
        Units::Enemy* zombie = Unit(std::string("zombie ") + c.name, {0.5f, 0, 0});
        Step(3);
        ASSERT_FLOAT_EQ(zombie->CurrentSpeedMultiplier, 0.6f);
        Kill(zombie);
        // No frame runs between the kill and this check, so the speed must come back within the
        // Kill call itself.
        EXPECT_FLOAT_EQ(zombie->CurrentSpeedMultiplier, 1.0f);
        EXPECT_EQ(mud->HeldCount() + mud->TimedCount(), 0);
        // 200 frames are a little over 3 s, past the 2 s timer. A timer that outlived the unit
        // would divide by 0.6 again and leave about 1.67.
        Step(200);
        EXPECT_FLOAT_EQ(zombie->CurrentSpeedMultiplier, 1.0f) << "the timer gives nothing twice";
        Engine::Destroy(mud->gameObject());
        Engine::Destroy(zombie->gameObject());
        Step();
    }
}

TEST_F(SlowdownZoneTest, AUnitReturnedToItsPoolWalksAtFullSpeedInItsNextLife) {
    LevelObjects::SlowdownZone* mud = Mud({0, 0, 0}, 0.5f);
    Units::Enemy* zombie = Unit("zombie", {0.5f, 0, 0});
    Step(3);
    ASSERT_FLOAT_EQ(zombie->CurrentSpeedMultiplier, 0.5f);
    // Switching the object off is what a return to the pool looks like to the zone: the unit
    // neither dies nor walks out of the trigger.
    zombie->gameObject()->SetActive(false);
    Step(2);
    EXPECT_FLOAT_EQ(zombie->CurrentSpeedMultiplier, 1.0f);
    EXPECT_EQ(mud->HeldCount(), 0);
    // The unit is moved before it wakes. At its old place it would be inside the mud again and
    // slowed anew, which would hide whether the old slowdown was given back.
    zombie->transform()->SetPosition(kFar);
    zombie->gameObject()->SetActive(true);
    Step(3);
    EXPECT_FLOAT_EQ(zombie->CurrentSpeedMultiplier, 1.0f);
}

// The second sphere is added before Spawn, so the unit enters the trigger with more than one
// collider. Slowing per collider instead of per unit would give 0.25 or less.
TEST_F(SlowdownZoneTest, AUnitWithSeveralCollidersIsSlowedOnce) {
    Mud({0, 0, 0}, 0.5f);
    UnitBuilder<Units::Enemy> builder("big");
    auto* extra = builder.gameObject->AddComponent<Engine::SphereCollider>();
    extra->radius = 0.4f;
    builder.gameObject->transform()->SetPosition({0.5f, 0, 0});
    Units::Enemy* big = builder.Spawn();
    Step(3);
    EXPECT_FLOAT_EQ(big->CurrentSpeedMultiplier, 0.5f);
}

// The zone has to undo its slowdown when it is destroyed, since it will see no exit after that.
// The kill afterwards checks that the death is not answered a second time, which would raise the
// multiplier to 2.
TEST_F(SlowdownZoneTest, DestroyingAZoneReleasesTheUnitsItHolds) {
    LevelObjects::SlowdownZone* mud = Mud({0, 0, 0}, 0.5f);
    Units::Enemy* zombie = Unit("zombie", {0.5f, 0, 0});
    Step(3);
    Engine::Destroy(mud->gameObject());
    Step();
    EXPECT_FLOAT_EQ(zombie->CurrentSpeedMultiplier, 1.0f);
    Kill(zombie);
    EXPECT_FLOAT_EQ(zombie->CurrentSpeedMultiplier, 1.0f);
}

TEST_F(SlowdownZoneTest, TheStumblePatchTriggersUnitsOnlyAndFillEditorFindsItsTrigger) {
    auto* object = Engine::GameObject::Create("Debris");
    object->SetActive(false);
    auto* patch = object->AddComponent<LevelObjects::AnimationZone>();
    patch->triggerAnimationType = LevelObjects::TriggerCharacterAnimationTypes::Stumble;
    auto* tracker = Trigger("DebrisTrigger");
    tracker->transform()->SetParent(object->transform(), false);
    // Switched off on purpose, so that the check after FillEditor shows that FillEditor turned it
    // on. The patch is not given its tracker either: FillEditor has to find it on the child
    // object.
    tracker->gameObject()->GetComponent<Engine::SphereCollider>()->isTrigger = false;
    ASSERT_TRUE(patch->FillEditor());
    EXPECT_TRUE(tracker->gameObject()->GetComponent<Engine::SphereCollider>()->isTrigger);
    object->SetActive(true);
    EXPECT_EQ(patch->TriggerAnimationHash(), Engine::Animator::StringToHash("Stumble"));

    UnitBuilder<Units::Enemy> builder("walker");
    builder.gameObject->transform()->SetPosition(kFar);
    Units::UnitModel* model = builder.AddModel();
    model->mainAnimator = model->gameObject()->AddComponent<Engine::Animator>();
    model->mainAnimator->SetRuntimeAnimatorController(controller);
    builder.Add<Units::AnimationUnitComponent>();
    Units::Enemy* walker = builder.Spawn();
    PropTarget* prop = Prop(kFar);
    prop->gameObject()->AddComponent<Engine::Rigidbody>()->useGravity = false;
    Step(2);
    // Walker and prop have spent two frames far away, so both come in by a move and are not
    // already inside when the patch starts.
    walker->transform()->SetPosition({0.5f, 0, 0});
    prop->transform()->SetPosition({-0.5f, 0, 0});
    Step(1);
    EXPECT_TRUE(model->mainAnimator->GetBool("Stumble"));
    // The patch sets the parameter of its chosen animation type and leaves the others alone.
    EXPECT_FALSE(model->mainAnimator->GetBool("None"));
}

// ---- ring zone

class RingZoneTest : public ZonesFixture {
public:
    // Builds a ring around the given enemies and counts its completions. The subscription is made
    // before the object is activated, so a completion raised on waking would be counted too. An
    // empty list is allowed and gives a ring with nobody to wait for.
    LevelObjects::ZoneController* Ring(const std::vector<Units::Enemy*>& held) {
        auto* object = Engine::GameObject::Create("Ring");
        object->SetActive(false);
        auto* ring = object->AddComponent<LevelObjects::ZoneController>();
        auto* outline = Engine::GameObject::Create("Outline")->AddComponent<Engine::SpriteRenderer>();
        outline->size = {6.0f, 4.0f};
        auto* inner = Engine::GameObject::Create("Inline")->AddComponent<Engine::SpriteRenderer>();
        ring->outlineSpriteRenderer = outline;
        ring->inlineSpriteRenderer = inner;
        ring->startOutlineColor = Engine::Color(1, 0, 0, 1);
        ring->endOutlineColor = Engine::Color(1, 1, 0, 1);
        ring->startInlineColor = Engine::Color(0, 0, 1, 0.5f);
        ring->endInlineColor = Engine::Color(0, 1, 1, 0.5f);
        ring->colorChangeDuration = 0.25f;
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->isTrigger = true;
        // The footprint of 1 by 1 differs from the 6 by 4 drawing, so a collider that was never
        // resized fails the size check.
        box->size = {1.0f, 0.5f, 1.0f};
        ring->collider = box;
        for (Units::Enemy* enemy : held) ring->enemies.emplace_back(enemy);
        subscriptions.push_back(ring->OnComplete.Subscribe([this] { ++completed; }));
        object->SetActive(true);
        return ring;
    }
    // The respawn time of 0.1 s is under 7 frames, so an enemy that could still respawn would do
    // so well within the 30 frames the test waits.
    Units::Enemy* Held(const std::string& name, const glm::vec3& at) {
        UnitBuilder<Units::Enemy> builder(name);
        builder.unit->unitType = Units::UnitType::Zombie;
        builder.gameObject->transform()->SetPosition(at);
        builder.Add<Units::RespawnUnitComponent>()->respawnTime = 0.1f;
        return builder.Spawn();
    }
    void Kill(Units::Enemy* unit) { unit->Kill("test", nullptr, Units::DamageableInfo()); }
    int completed = 0;
};

TEST_F(RingZoneTest, CompletesOnTheLastDeathOnlyAndItsEnemiesNeverRespawn) {
    Units::Enemy* a = Held("a", {1, 0, 0});
    Units::Enemy* b = Held("b", {-1, 0, 0});
    // The ring destroys itself on completion. The Ref then turns false, while a plain pointer
    // would be left dangling for the last check.
    Engine::Ref<LevelObjects::ZoneController> ring(Ring({a, b}));
    Step();
    EXPECT_EQ(ring->ZoneEnemies(), 2);
    EXPECT_FALSE(a->GetUnitComponent<Units::RespawnUnitComponent>()->CanRespawn);
    Kill(a);
    Kill(a);
    Step(30);
    EXPECT_EQ(completed, 0) << "one enemy left, and a second kill of the same counts once";
    EXPECT_FALSE(a->GetUnitComponent<Units::RespawnUnitComponent>()->IsStarted());
    Kill(b);
    // Completion is raised inside the Kill call, with no frame between; the ring's own removal is
    // checked after one more step.
    EXPECT_EQ(completed, 1);
    Step();
    EXPECT_FALSE(ring) << "the ring removes itself";
}

TEST_F(RingZoneTest, TheColliderCoversTheDrawingAndAnEmptyRingNeverCompletes) {
    LevelObjects::ZoneController* ring = Ring({});
    Step();
    const glm::vec3 size = ring->collider->size;
    // The drawing's width goes to x and its height to z, as the ring lies flat. The collider keeps
    // its own thickness of 0.5 in y.
    EXPECT_EQ(size, glm::vec3(6.0f, 0.5f, 4.0f));
    EXPECT_EQ(ring->inlineSpriteRenderer->size, glm::vec2(6.0f, 4.0f));
    // The start colour, one frame into its pulse towards yellow.
    EXPECT_FLOAT_EQ(ring->outlineSpriteRenderer->color.r, 1.0f);
    // The change to yellow takes 0.25 s, or 16 frames, so one frame of an even change adds about
    // 0.06 of green.
    EXPECT_LT(ring->outlineSpriteRenderer->color.g, 0.2f);
    Step(200);
    EXPECT_EQ(completed, 0);
    EXPECT_NE(ring->outlineSpriteRenderer->color, Engine::Color(1, 0, 0, 1)) << "the outline pulses";
}

}  // namespace
}  // namespace Testing
