// Healing the player: kits through the healing controller, heal zones, and
// the player's extra hits.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "combat/model/hit_info.hpp"
#include "core/random/interval_random.hpp"
#include "platform/object/object_api.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/extra_damage_controller.hpp"
#include "units/heal_zone_unit_component.hpp"
#include "units/healing_controller.hpp"
#include "units/playable_character_initializer.hpp"
#include "units/player/player_fixture.hpp"

namespace Testing {
namespace {

using Units::HealingController;
using Units::PlayableCharacterInitializer;

// Checks health changes on a player built by PlayerFixture, along three paths: a medkit used
// through HealingController, a heal zone fed with trigger calls by hand, and the follow-up hits of
// ExtraDamageController. The healing tests keep a character initializer alive while they act,
// because the kind that exists decides whether a heal also reaches the saved record. The
// extra-damage tests set the player up directly and raise its events in a fixed order: the hit
// event brings the decision and the extra hits, then the attack-damaged event reports the
// execution and clears the decision.
class HealingTest : public PlayerFixture {
public:
    std::vector<bool> Use() {
        std::vector<bool> results;
        // The callback fills a local by reference, so the result must arrive before this method
        // returns. Collecting into a vector also checks the number of reports: a comparison with
        // {true} fails on none and on two.
        HealingController::Instance().TryUseHealItemToPlayer("medicine_medkit",
                                                             [&](bool ok) { results.push_back(ok); });
        return results;
    }
};

TEST_F(HealingTest, AKitHealsThePlayerUpToItsMaximum) {
    PlayableCharacterInitializer initializer(MakePlayer());
    // The kit is worth 50, so 90 + 50 = 140 is cut to the maximum of 100, yet OnHealed reports the
    // full 50 and not the 10 really gained.
    health->SetCurrentHealth(90);
    std::vector<float> healed;
    Engine::Subscription s = healable->OnHealed.Subscribe([&](float amount) { healed.push_back(amount); });
    EXPECT_EQ(Use(), std::vector<bool>{true});
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 100);
    EXPECT_EQ(healed, std::vector<float>{50});
    // The heal went to the character, not to the saved health.
    EXPECT_FLOAT_EQ(Units::MainCharacterSaving::Instance().PlayerSavedData().healedHealthCount, 0);
}

TEST_F(HealingTest, AKitUsedOnADeadPlayerReportsFailure) {
    PlayableCharacterInitializer initializer(MakePlayer());
    player->Kill("zombie", nullptr, Units::DamageableInfo());
    player->IsAlive = false;
    // Read after the kill, so the later comparison shows what the kit did and not what the death
    // did.
    float before = health->CurrentHealth();
    EXPECT_EQ(Use(), std::vector<bool>{false});
    EXPECT_FLOAT_EQ(health->CurrentHealth(), before);
    EXPECT_FALSE(WrittenRecord());
}

TEST_F(HealingTest, WithoutAPlayableCharacterTheHealIsAlsoSaved) {
    // A preview character only: it is healed and the heal is saved too.
    Units::MainCharacterInitializer preview(MakePlayer("Preview"), true, true, false);
    // Low enough that the cap plays no part: 20 + 50 = 70, and the record must hold the same 50.
    health->SetCurrentHealth(20);
    EXPECT_EQ(Use(), std::vector<bool>{true});
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 70);
    ASSERT_TRUE(WrittenRecord());
    EXPECT_FLOAT_EQ(WrittenRecord()->healedHealthCount, 50);
}

class HealZoneTest : public PlayerFixture {
public:
    void SetUp() override {
        PlayerFixture::SetUp();
        // Held by the fixture instead of a local, so the player stays a playable character for the
        // whole test body.
        initializer = std::make_unique<PlayableCharacterInitializer>(MakePlayer());
        auto* zoneObject = Engine::GameObject::Create("HealZone");
        zone = zoneObject->AddComponent<Units::HealZoneUnitComponent>();
        // Heals 10 health every 2 seconds; the step lengths in the tests below are chosen around
        // that interval.
        zone->SetHealInfo(2, 10);
        // Gives the same player a second collider, so the zone can be entered twice by one
        // character.
        second = player->gameObject()->AddComponent<Engine::SphereCollider>();
    }
    void TearDown() override {
        // Goes before the base tear-down, so the initializer ends while the fixture it was built
        // on is still up.
        initializer.reset();
        PlayerFixture::TearDown();
    }

    std::unique_ptr<PlayableCharacterInitializer> initializer;
    Units::HealZoneUnitComponent* zone = nullptr;
    Engine::Collider* second = nullptr;
};

TEST_F(HealZoneTest, APlayerInsideIsHealedEveryInterval) {
    health->SetCurrentHealth(50);
    zone->OnTriggerEnter(player->MainCollider());
    StepSeconds(1.9);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 50);
    // 1.9 s stopped just short of the interval; 1.9 + 0.2 = 2.1 s crosses it once. The next 2.0 s
    // reach 4.1 s and cross it a second time, from 60 to 70.
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 60);
    StepSeconds(2.0);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 70);
    // At full health nothing is added.
    health->SetCurrentHealth(100);
    StepSeconds(4.1);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 100);
}

TEST_F(HealZoneTest, LeavingForgetsThePlayerOnlyWithItsLastCollider) {
    health->SetCurrentHealth(50);
    zone->OnTriggerEnter(player->MainCollider());
    zone->OnTriggerEnter(second);
    StepSeconds(1.0);
    zone->OnTriggerExit(second);
    EXPECT_EQ(zone->CharacterInside(), player);
    // The second before the partial exit still counts: 1.0 + 1.1 = 2.1 s gives one heal. Had that
    // exit restarted the wait, health would still be 50.
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 60);
    zone->OnTriggerExit(player->MainCollider());
    EXPECT_EQ(zone->CharacterInside(), nullptr);
    StepSeconds(1.5);
    // Coming back restarts the wait.
    zone->OnTriggerEnter(player->MainCollider());
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 60);
    // The tolerance leaves room for about one frame of 1/60 s, but not for the 0.1 s left over
    // from the first stay.
    EXPECT_NEAR(zone->CurrentTime(), 1.5f, 0.02f);
    // Without heal values the zone heals nothing; a deactivated zone forgets.
    zone->SetHealInfo(0, 0);
    // The wait stood at 1.5 s, so this step passes the old 2 s interval and would have healed to
    // 70 with the former values.
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 60);
    zone->gameObject()->SetActive(false);
    EXPECT_EQ(zone->CharacterInside(), nullptr);
    Engine::DestroyImmediate(zone->gameObject());
    // Runs frames after the zone is gone, with the player and its colliders still present.
    StepFrames(2);
}

// A damage receiver that records its hits.
class Target : public Engine::Behaviour, public Units::IDamageable {
public:
    // The hit is recorded before the answer is given, so a target that refuses damage still shows
    // that it was tried.
    bool TryDealDamage(const Units::DamageableInfo& info) override {
        hits.push_back(info);
        return canReceive;
    }
    bool CanReceiveDamage() const override { return canReceive; }
    glm::vec3 Forward() const override { return glm::vec3(0, 0, 1); }

    bool canReceive = true;
    std::vector<Units::DamageableInfo> hits;
};

class ExtraDamageTest : public PlayerFixture {
public:
    void SetUp() override {
        PlayerFixture::SetUp();
        MakePlayer();
        player->InitializeRuntimeComponents();
        player->Initialize(nullptr);
        player->UnitSpawned(true);
        auto* weapon = MakeWeapon("weapon_bat", nullptr, true);
        weapon->Initialize(Units::UnitType::Player, false, false);
        weapons->SetCurrentWeapon(weapon);
        // The extra damage is expected to come from the weapon, so this value, not the damage in
        // the hit, is the base of the expected numbers.
        damage = weapon->GetIntDamage(true, true);
        controller = std::make_unique<Units::ExtraDamageController>(player);
        // Bound by reference to the pointer; a plain copy would leave the array full of nulls.
        for (auto*& target : targets) target = Engine::GameObject::Create("Target")->AddComponent<Target>();
    }

    Combat::HitInfo Hit(int index, float factor) {
        Combat::HitInfo hit;
        hit.sceneObject = targets[index]->gameObject();
        hit.damageable = targets[index];
        // The hit's own damage of 20 is not the base of the extra damage; the factor is what
        // carries over and scales it.
        hit.damageableInfo = Units::DamageableInfo(20, true, player, glm::vec3(1, 2, 3), glm::vec3(0, 0, 1), factor,
                                                   nullptr, true, Units::ModificatorType::Fire);
        return hit;
    }
    static std::shared_ptr<Core::IntervalRandom> Always() {
        return std::make_shared<Core::IntervalRandom>(Core::IntervalRandomConfig{1, {}});
    }
    static std::shared_ptr<Core::IntervalRandom> Never() {
        return std::make_shared<Core::IntervalRandom>(Core::IntervalRandomConfig{1000, {{0, 999, -1.0f}}});
    }

    std::unique_ptr<Units::ExtraDamageController> controller;
    Target* targets[2] = {};
    int damage = 0;
};

TEST_F(ExtraDamageTest, AFiredAttackHitsEveryTargetAgainWithExtraDamage) {
    controller->SetExtraDamage(Always(), 0.5f);
    int executed = 0;
    controller->AddExtraDamageExecutedCallback([&] { ++executed; });
    targets[0]->canReceive = false;
    // One live target is enough to take the decision, and then the refusing target gets its extra
    // hit as well.
    player->InvokerOnHit({Hit(0, 1.0f), Hit(1, 0.5f)});
    ASSERT_EQ(targets[0]->hits.size(), 1u);
    ASSERT_EQ(targets[1]->hits.size(), 1u);
    const Units::DamageableInfo& extra = targets[1]->hits[0];
    EXPECT_EQ(targets[0]->hits[0].damage, static_cast<int>(std::ceil(0.5f * damage)));
    // Both factors multiply before rounding up: 0.5 * 0.5 = 0.25, so a weapon damage of 15 would
    // give ceil(3.75) = 4 here and ceil(7.5) = 8 for the first target.
    EXPECT_EQ(extra.damage, static_cast<int>(std::ceil(0.25f * damage)));
    EXPECT_FALSE(extra.isCritical);
    EXPECT_EQ(extra.damageType, Units::DamageType::Extra);
    EXPECT_EQ(extra.modificatorType, Units::ModificatorType::Fire);
    EXPECT_EQ(extra.owner.Get(), player);
    EXPECT_FLOAT_EQ(extra.damageMultiplyFactor, 0.5f);
    // Dealing the extra hits does not yet count as executed; the callbacks wait for the
    // attack-damaged event.
    EXPECT_EQ(executed, 0);
    player->InvokerOnAttackDamaged();
    EXPECT_EQ(executed, 1);
    EXPECT_FALSE(controller->ShouldExecuteExtraDamage().has_value());
}

TEST_F(ExtraDamageTest, TheDecisionWaitsForALiveHitAndLastsTheAttack) {
    struct Case {
        const char* name;
        bool fires;
        bool anyLive;
        std::size_t extraHits;
    };
    // In "not fired" the decision exists but is negative, so there are no hits although the
    // optional has a value. In "nothing live" no decision is taken and the optional stays empty.
    for (const Case& c :
         {Case{"fired", true, true, 2}, Case{"not fired", false, true, 0}, Case{"nothing live", true, false, 0}}) {
        SCOPED_TRACE(c.name);
        // No case ends its attack, so a reused controller would carry the former decision along; a
        // new one starts without any.
        controller = std::make_unique<Units::ExtraDamageController>(player);
        controller->SetExtraDamage(c.fires ? Always() : Never(), 1.0f);
        for (Target* t : targets) {
            t->hits.clear();
            t->canReceive = c.anyLive;
        }
        player->InvokerOnHit({Hit(0, 1.0f)});
        // A second hit list of the same attack keeps the decision.
        player->InvokerOnHit({Hit(1, 1.0f)});
        EXPECT_EQ(targets[0]->hits.size() + targets[1]->hits.size(), c.extraHits);
        EXPECT_EQ(controller->ShouldExecuteExtraDamage().has_value(), c.anyLive);
    }
    // Disposed, it follows no more attacks.
    controller->Dispose();
    // A repeated Dispose must do no harm.
    controller->Dispose();
    targets[0]->hits.clear();
    targets[0]->canReceive = true;
    // The last controller was set to fire and the target is live again, so an extra hit here could
    // only mean that it still listens.
    player->InvokerOnHit({Hit(0, 1.0f)});
    EXPECT_TRUE(targets[0]->hits.empty());
}

TEST_F(ExtraDamageTest, ACallbackMayRemoveItself) {
    controller->SetExtraDamage(Always(), 1.0f);
    int calls = 0;
    Units::ExtraDamageController::CallbackId id = 0;
    // The id is captured by reference because it gets its value only after the lambda has been
    // handed over. The removal happens while the callbacks are being run, so that run must survive
    // a change of its own list.
    id = controller->AddExtraDamageExecutedCallback([&] {
        ++calls;
        controller->RemoveExtraDamageExecutedCallback(id);
    });
    for (int attack = 0; attack < 2; ++attack) {
        player->InvokerOnHit({Hit(0, 1.0f)});
        player->InvokerOnAttackDamaged();
    }
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Testing
