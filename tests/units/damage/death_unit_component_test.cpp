// The death of a unit: the kill trigger and its guard, the death sequence,
// the death applier's two paths and its preset choice, hiding the body with
// blockers, respawns, overrides and the remote death tuning.
#include "units/death_unit_component.hpp"

#include <glm/geometric.hpp>

#include "behaviour/interaction/loot_body_unit_component.hpp"
#include "behaviour/model/i_speaking_object.hpp"
#include "behaviour/outline_unit_component.hpp"
#include "combat/model/weapon_remote_config_list.hpp"
#include "combat/weapon.hpp"
#include "death_fixture.hpp"
#include "inventory/model/i_backpack.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/serialization/json_serializer.hpp"
#include "ui/bubbles/text_bubbles_manager.hpp"
#include "units/break_body_parts_unit_component.hpp"
#include "units/character_death_applier.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/forcable_character_behaviour.hpp"
#include "units/health_unit_component.hpp"
#include "units/model/death_overriding_data.hpp"
#include "units/model/death_type_configs.hpp"
#include "units/model/unit_overriding_data.hpp"
#include "units/unit_test_support.hpp"

namespace {

using Units::CharacterDeathApplier;
using Units::DeathUnitComponent;
using Units::Enemy;

using Testing::DeathTest;

// The main character's voice for the speech bubbles.
class HeroSpeaker : public Engine::Behaviour, public ::Behaviour::ISpeakingObject {
public:
    // The bubble code is given the hero's own transform, so no separate anchor object has to be
    // set up in the test.
    Engine::Transform* DialogTransform() const override { return transform(); }
    const FYRNCommon::SoundManager::SoundKey& SpeakingSoundKey() const override { return sound; }
    void StartSpeak() override {}
    void StopSpeak() override {}
    // Kept as a member because SpeakingSoundKey returns a reference, which has to stay valid after
    // the call.
    FYRNCommon::SoundManager::SoundKey sound;
};

// FallbackForce drops the vertical part of the hit, normalises what is left and scales it by force
// / 5000. For (3, 4, 4) with force 100 the flat part (3, 0, 4) has length 5, so the result is
// (0.6, 0, 0.8) * 0.02 = (0.012, 0, 0.016). The length of the hit vector therefore has no effect:
// (0, 0, -2) with force 250 gives -0.05, not -0.1.
TEST_F(DeathTest, ThePlainFallPushesAlongTheFlattenedHit) {
    struct Case {
        glm::vec3 direction;
        float force;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {{3, 4, 4}, 100, {0.012f, 0, 0.016f}}, {{0, -1, 0}, 100, {0, 0, 0}},  // a vertical hit pushes nowhere
        {{1e-6f, 5, 0}, 100, {0, 0, 0}},                                      // nearly vertical: zero
        {{0, 0, -2}, 250, {0, 0, -0.05f}},     {{0, 0, 0}, 100, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The 1e-6 case guards the normalisation: without a threshold its tiny x would be
        // stretched to unit length and push the body by a full 0.02 sideways. The zero direction
        // would divide by zero in the same place.
        glm::vec3 force = CharacterDeathApplier::FallbackForce(c.direction, c.force);
        EXPECT_NEAR(glm::length(force - c.expected), 0.0f, 1e-6f)
            << c.direction.x << "," << c.direction.y << "," << c.direction.z;
    }
}

TEST_F(DeathTest, HealthAtZeroKillsOnceWithTheLastAttacker) {
    NewDeathLogic(false);
    Enemy* unit = Spawn();
    Enemy* attacker = Attacker();
    int kills = 0;
    Units::BaseObject* creditedTo = nullptr;
    // The lambda writes to kills and creditedTo by reference. Both are declared before the
    // subscription, so they outlive it when the test's locals are destroyed in reverse order.
    Engine::Subscription killed = unit->OnUnitKilled.Subscribe([&](Units::BaseObject*, Units::BaseObject* killer) {
        ++kills;
        creditedTo = killer;
    });
    // Two hits of 30 put the kill on the second one, so the test sees both a hit that leaves the
    // unit alive and the one that brings health to zero. Other tests use a single hit of 60 to
    // kill at once.
    ASSERT_TRUE(Hit(unit, attacker, 30, {1, 0, 0}));
    EXPECT_EQ(kills, 0);
    Hit(unit, attacker, 30, {1, 0, 0});
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(creditedTo, attacker);
    DeathUnitComponent* death = Death(unit);
    EXPECT_EQ(death->Killer(), attacker);
    EXPECT_EQ(death->KilledBy(), "raider");
    // The kill position is where the victim stood, at the origin; the attacker stands at x = 10,
    // so a mix-up of the two would show here.
    EXPECT_EQ(death->KillPosition(), glm::vec3(0.0f));
    EXPECT_FALSE(death->IsAlive());
    EXPECT_FALSE(unit->IsAlive);

    // Later writes at or below 0 on the dead unit do not kill it again.
    Health(unit)->SetCurrentHealth(0);
    // Raising health to 10 first makes the next write a fresh drop from above zero to zero. A
    // guard that compared just the old and new health would fire again here; the kill has to be
    // tied to the unit's being dead already.
    Health(unit)->SetCurrentHealth(10);
    Health(unit)->SetCurrentHealth(0);
    EXPECT_EQ(kills, 1) << "the kill is paid and counted once";

    // Respawn and UnitSpawned are called as a pair, the second with the same argument as in Spawn.
    // Together they re-arm the kill, so the single hit of 60 below counts as a second one.
    unit->Respawn();
    unit->UnitSpawned(false);
    Hit(unit, attacker, 60, {1, 0, 0});
    EXPECT_EQ(kills, 2) << "a respawned unit dies again";
}

TEST_F(DeathTest, TheDeathSequenceSwitchesTheBodyOverAndShowsTheRemark) {
    NewDeathLogic(false);
    Enemy* unit = Spawn({2.0f, 0.0f, 1.0f});
    // The scene's speech bubbles over the current level's hero (the remark's
    // key is among the content's bubble texts).
    Testing::UnitBuilder<Units::MainCharacter> hero("Hero", false);
    auto* speaker = hero.gameObject->AddComponent<HeroSpeaker>();
    // The level has to be current before the hit, because the remark is checked right after it,
    // with no step in between.
    Testing::MakeCurrentLevel(hero.Finish());
    // Attacker() and Weapon() may be evaluated in either order: Weapon() calls Attacker() itself,
    // and that creates the unit once and then returns the stored one.
    Hit(unit, Attacker(), 60, {0, 0, 1}, false, Weapon());
    EXPECT_FALSE(unit->MainCollider()->enabled());
    EXPECT_EQ(unit->gameObject()->layer(), 2) << "the layer changer ran";
    const UI::TextBubbleController* remark = UI::TextBubblesManager::Instance()->FindController(nullptr);
    ASSERT_NE(remark, nullptr) << "the remark is the main character's";
    EXPECT_EQ(remark->SpeakingObject(), speaker);
    EXPECT_EQ(CountLogsContaining("bubble_dead"), 0) << "a known key";
    auto* outline = unit->gameObject()->GetComponent<Behaviour::OutlineUnitComponent>();
    // The animators are compared by address, which tells which member of the outline is playing
    // rather than whether two animators look alike.
    EXPECT_EQ(outline->CurrentPlayedAnimator(), &outline->deathAnimator) << "no loot: the death animation at once";
    EXPECT_EQ(unit->TargetMoveDirection(), glm::vec3(0.0f));
    EXPECT_TRUE(Death(unit)->IsDead());
    Units::ObjectRagdoll* ragdoll = unit->GetUnitModel()->ragdoll.Get();
    EXPECT_TRUE(ragdoll->IsRagdollEnabled()) << "the flag is off: the plain fall";
    // A weapon was passed as killing object, yet no force sequence was started: with the flag off
    // the killing object does not lead to a preset.
    EXPECT_TRUE(Forces(unit).Sequences().empty());
    // The push reaches the pelvis velocity through the simulation, so one physics step has to run
    // before it can be read.
    Steps(1);
    Engine::Rigidbody* pelvis = ragdoll->GetBone(Units::RagdollBoneType::Pelvis);
    EXPECT_NEAR(pelvis->velocity().z, 0.02f, 1e-3f) << "100 / 5000 along the hit";
}

// Without its collider nothing holds a dead body up: a body that falls
// under gravity stops falling at death and stays at its height, and the
// respawn gives it its gravity back.
TEST_F(DeathTest, ADeadBodyStaysAtItsHeightAndTheRespawnGivesItsGravityBack) {
    NewDeathLogic(false);
    Enemy* unit = Spawn({2.0f, 0.0f, 1.0f});
    Engine::Rigidbody* body = unit->MainRigidbody();
    ASSERT_NE(body, nullptr);
    // Checked before the kill so that the false value after it proves a change made by the death,
    // not a template that had gravity off from the start.
    ASSERT_TRUE(body->useGravity) << "the fixture unit falls under gravity";
    Hit(unit, Attacker(), 60, {0, 0, 1}, false, Weapon());
    ASSERT_FALSE(unit->IsAlive);
    Steps(60);
    EXPECT_NEAR(unit->Position().y, 0.0f, 0.01f);
    EXPECT_FALSE(body->useGravity);
    // UnitSpawned is left out on purpose of the check: Respawn alone must bring back both the
    // gravity and the collider.
    unit->Respawn();
    EXPECT_TRUE(body->useGravity);
    EXPECT_TRUE(unit->MainCollider()->enabled());
}

TEST_F(DeathTest, TheNewLogicRunsTheChosenPresetWithTheKillersMultiplier) {
    NewDeathLogic(true);
    struct Case {
        bool critical;
        float multiplier;
    };
    for (const Case& c : {Case{false, 1.5f}, Case{true, 2.0f}}) {
        Enemy* unit = Spawn();
        Combat::Weapon* weapon = Weapon();
        // The weapon is shared by both rounds, so its death info is rebuilt here each time. The
        // plain multiplier 1.5 and the critical 2.0 differ so that the result tells which was
        // used: the preset's z of 2 becomes 3 for the plain hit and 4 for the critical one.
        weapon->appliedOnUnitAppliedDeath = Units::AppliedDeathOnUnitInfo(1.5f, Units::DeathPresetKey("head"), false);
        weapon->appliedOnUnitAppliedDeath.criticalDeathForceMultiplier = 2.0f;
        EXPECT_TRUE(Death(unit)->DeathApplier() == nullptr) << "made at the first death";
        Hit(unit, Attacker(), 60, {0, 0, -1}, c.critical, weapon);
        ASSERT_NE(Death(unit)->DeathApplier(), nullptr);
        EXPECT_TRUE(Death(unit)->DeathApplier()->IsNewDeathValid());
        const auto& sequences = Forces(unit).Sequences();
        ASSERT_EQ(sequences.size(), 2u) << "the head preset's force preset \"push\"";
        // Stops the test before the [0] below would index an empty list.
        ASSERT_FALSE(sequences[0].CurrentForceHandlers().empty());
        // (0, 0, 2) with its z multiplied, turned by 0 for the hit (0, 0, -1).
        EXPECT_FLOAT_EQ(Units::AsHandler(sequences[0].CurrentForceHandlers()[0]).Force().z, 2.0f * c.multiplier)
            << (c.critical ? "critical" : "plain");
        // Both rounds spawn at the origin, so the first body is removed at once to keep it from
        // touching the next one.
        Engine::DestroyImmediate(unit->gameObject());
    }

    // No killing object: the plain fall, also with the new logic.
    Enemy* unit = Spawn();
    // The attacker still carries a weapon, but it is not passed to Hit. The choice between preset
    // and plain fall depends on the killing object in the damage info, not on what the attacker
    // holds.
    Hit(unit, Attacker(), 60, {0, 0, -1});
    EXPECT_TRUE(Forces(unit).Sequences().empty());
    EXPECT_TRUE(unit->GetUnitModel()->ragdoll->IsRagdollEnabled());
}

TEST_F(DeathTest, ThePresetIsChosenByItsKeysAndTheNearestBodyPart) {
    NewDeathLogic(true);
    Enemy* breaking = Spawn();
    Enemy* plain = Spawn({5.0f, 0.0f, 0.0f}, false, false);
    // The appliers are built directly on living units. No one is killed here, so the choice of
    // preset is tested apart from the death sequence.
    CharacterDeathApplier withParts(*breaking);
    CharacterDeathApplier withoutParts(*plain);
    auto keys = [](std::vector<std::string> names) {
        Units::AppliedDeathOnUnitInfo::DeathPresets presets;
        if (names.empty()) return presets;
        std::vector<Units::DeathPresetKey> list;
        for (auto& n : names) list.emplace_back(n);
        // All names go into one weighted entry, so the random draw between entries has a single
        // outcome and the cases stay repeatable. What remains to be chosen is the key within that
        // entry.
        presets.randomObjects.emplace_back(1, Units::AvailableDeathKeys(list));
        return presets;
    };
    const glm::vec3 nearPelvis(0.0f, 1.0f, 0.2f), nearHead(0.0f, 1.9f, 0.2f);
    struct Case {
        const char* name;
        const CharacterDeathApplier* applier;
        std::vector<std::string> keys;
        glm::vec3 contact;
        const char* expected;
    };
    // A single key is taken whatever the contact point, as "head" hit near the pelvis shows. With
    // several keys, those that do not resolve are dropped and the contact picks the nearest part
    // among the rest: at height 1.0 that gives "body", at 1.9 "head". Whenever nothing is left to
    // choose, the result is the "default" preset, not null.
    const Case cases[] = {
        {"one key", &withParts, {"head"}, nearPelvis, "head"},
        {"one unresolved key", &withParts, {"nope"}, nearPelvis, "default"},
        {"several keys, near the pelvis", &withParts, {"head", "nope", "body"}, nearPelvis, "body"},
        {"several keys, near the head", &withParts, {"head", "nope", "body"}, nearHead, "head"},
        {"several keys, no part of theirs on the body", &withParts, {"arm", "right"}, nearHead, "default"},
        {"no key resolves", &withParts, {"nope", "none"}, nearHead, "default"},
        {"an empty list", &withParts, {}, nearHead, "default"},
    };
    for (const Case& c : cases) {
        const Units::DeathPresetInfo* chosen = c.applier->ChooseDeathPreset(keys(c.keys), c.contact);
        ASSERT_NE(chosen, nullptr) << c.name;
        EXPECT_EQ(chosen->key, c.expected) << c.name;
    }
    // Without part breaking, one of the resolving presets at random.
    for (int i = 0; i < 10; ++i) {
        // The contact near the head must not matter without part breaking, so both resolving keys
        // are accepted. Ten draws give the unresolved "nope" repeated chances to slip through.
        const Units::DeathPresetInfo* chosen = withoutParts.ChooseDeathPreset(keys({"head", "nope", "body"}), nearHead);
        ASSERT_NE(chosen, nullptr);
        EXPECT_TRUE(chosen->key == "head" || chosen->key == "body") << chosen->key;
    }
    EXPECT_EQ(CharacterDeathApplier::SideOfBrokenBone(Units::SkeletonBoneType::LeftArm), Units::SideType::Left);
    EXPECT_EQ(CharacterDeathApplier::SideOfBrokenBone(Units::SkeletonBoneType::RightArm), Units::SideType::Right);
    EXPECT_EQ(CharacterDeathApplier::SideOfBrokenBone(Units::SkeletonBoneType::Head), Units::SideType::None);
}

TEST_F(DeathTest, TheBodySinksAfterItsDelayAndIsHidden) {
    NewDeathLogic(false);
    Enemy* unit = Spawn({1.0f, 0.0f, 0.0f});
    DeathUnitComponent* death = Death(unit);
    Hides hides;
    // Follow captures the address of hides in its callbacks, so the object must stay in place
    // while the subscriptions live.
    hides.Follow(death);
    Hit(unit, Attacker(), 60, {1, 0, 0});
    // IsHiding is already true during the delay, before OnStartHide is raised; it covers the wait
    // as well as the sinking.
    EXPECT_TRUE(death->IsHiding());
    // The checks bracket the timeline from the moment of death: nothing at 1.9 s, sinking started
    // by 2.1 s, finished by 3.2 s. Other tests wait 3.2 s for a full hide because of this.
    StepSeconds(1.9);
    EXPECT_EQ(hides.started, 0);
    StepSeconds(0.2);
    EXPECT_EQ(hides.started, 1);
    EXPECT_FALSE(unit->GetUnitModel()->ragdoll->IsRagdollEnabled()) << "the ragdoll is off for the sinking";
    StepSeconds(1.1);
    EXPECT_EQ(hides.ended, 1);
    EXPECT_FALSE(death->IsHiding());
    EXPECT_FALSE(unit->GetUnitModel()->gameObject()->activeSelf());
    // The model ends one unit straight below its spawn point (1, 0, 0).
    EXPECT_NEAR(glm::length(unit->GetUnitModel()->transform()->position() - glm::vec3(1.0f, -1.0f, 0.0f)), 0.0f, 1e-4f);
}

TEST_F(DeathTest, BlockersHoldTheBodyAndOneHideStartsAfterTheLastUnblock) {
    NewDeathLogic(false);
    Enemy* unit = Spawn({0.0f, 0.0f, 0.0f}, true);
    DeathUnitComponent* death = Death(unit);
    Hides hides;
    hides.Follow(death);
    // These serve as blocker ids by their addresses alone; the values are never read. Two
    // variables give two distinct ids.
    int windows = 0, shovels = 0;
    // Blocking before the death shows that a blocker set on a living unit still holds when the
    // death comes.
    death->BlockBodyHiding(&windows);
    Hit(unit, Attacker(), 60, {1, 0, 0});
    EXPECT_TRUE(death->IsBodyHidingBlocked());
    StepSeconds(1.1);
    auto* outline = unit->gameObject()->GetComponent<Behaviour::OutlineUnitComponent>();
    EXPECT_EQ(outline->CurrentPlayedAnimator(), &outline->lootAnimator) << "the looting object is placed, with loot";
    StepSeconds(5.0);
    EXPECT_EQ(hides.started, 0) << "held by the loot and by the window";

    auto* loot = unit->gameObject()->GetComponent<Behaviour::LootBodyUnitComponent>();
    ASSERT_EQ(loot->BodyLootingObjects().size(), 1u);
    Behaviour::IBodyLootingObject* object = loot->BodyLootingObjects().front();
    // Emptying the backpack comes first, because the raised window event stands for the player
    // closing the window, and the body must be found without items at that moment to count as
    // looted out.
    object->Backpack().ClearItems();
    dynamic_cast<LevelObjects::LootingObject*>(object)->OnLootWindowClosed.Raise(
        *dynamic_cast<LevelObjects::LootingObject*>(object));
    EXPECT_TRUE(loot->BodyLootingObjects().empty()) << "looted out";
    // The second blocker is added before the first is released, so the body is never free in
    // between and no hide can start early.
    death->BlockBodyHiding(&shovels);
    death->UnblockBodyHiding(&windows);
    EXPECT_FALSE(death->IsHiding()) << "still held by one";
    death->UnblockBodyHiding(&shovels);
    death->UnblockBodyHiding(&shovels);  // twice, and an id that never blocked
    death->UnblockBodyHiding(&hides);
    EXPECT_TRUE(death->IsHiding());
    // The delay counts anew from the last unblock, not from the death more than six seconds
    // earlier, so the whole 3.2 s is needed again.
    StepSeconds(3.2);
    EXPECT_EQ(hides.started, 1) << "one hide, not three";
    EXPECT_EQ(hides.ended, 1);
}

TEST_F(DeathTest, ARespawnDuringTheSinkingStopsItAndTheNextDeathHidesAgain) {
    NewDeathLogic(false);
    Enemy* unit = Spawn();
    DeathUnitComponent* death = Death(unit);
    Hides hides;
    hides.Follow(death);
    Hit(unit, Attacker(), 60, {1, 0, 0});
    // At 2.5 s the delay is over and the sinking is still under way, which is the state the
    // respawn has to interrupt.
    StepSeconds(2.5);
    ASSERT_EQ(hides.started, 1);
    unit->Respawn();
    unit->UnitSpawned(false);
    EXPECT_FALSE(death->IsHiding());
    StepSeconds(2.0);
    EXPECT_EQ(hides.ended, 0) << "the stopped sinking does not end";
    EXPECT_TRUE(unit->GetUnitModel()->gameObject()->activeSelf());

    // A respawn while waiting for the delay drops the wait too.
    Hit(unit, Attacker(), 60, {1, 0, 0});
    StepSeconds(1.0);
    unit->Respawn();
    unit->UnitSpawned(false);
    // One second of waiting plus these three would be well past the delay, so a wait that survived
    // the respawn would raise started to 2.
    StepSeconds(3.0);
    EXPECT_EQ(hides.started, 1);

    Hit(unit, Attacker(), 60, {1, 0, 0});
    StepSeconds(3.2);
    // Three deaths give two starts and one end: the first was stopped while sinking, the second
    // while waiting, and the third ran through.
    EXPECT_EQ(hides.started, 2);
    EXPECT_EQ(hides.ended, 1);
}

TEST_F(DeathTest, ASecondDeathStopsTheFirstAppliersForces) {
    NewDeathLogic(true);
    Enemy* unit = Spawn();
    Combat::Weapon* weapon = Weapon();
    weapon->appliedOnUnitAppliedDeath = Units::AppliedDeathOnUnitInfo(1.0f, Units::DeathPresetKey("body"), false);
    Hit(unit, Attacker(), 60, {0, 0, -1}, false, weapon);
    ASSERT_EQ(Forces(unit).Sequences().size(), 1u) << "the spine's one-second twist";
    CharacterDeathApplier* applier = Death(unit)->DeathApplier();
    unit->Respawn();
    unit->UnitSpawned(false);
    // Two steps are far shorter than the twist, so the sequence should still be there unless the
    // respawn had removed it.
    Steps(2);
    EXPECT_EQ(Forces(unit).Sequences().size(), 1u) << "a respawn leaves the applier alone";
    // No killing object this time, so this death adds no sequences of its own. An empty list
    // afterwards can only mean that the old ones were stopped.
    Hit(unit, Attacker(), 60, {0, 0, -1});
    EXPECT_EQ(Death(unit)->DeathApplier(), applier) << "one applier per unit";
    EXPECT_TRUE(Forces(unit).Sequences().empty()) << "stopped before the new, plain death";
}

TEST_F(DeathTest, TheEndOfHidingRevertsTheUnitsOverrides) {
    NewDeathLogic(false);
    Engine::GameObject* copy = Engine::Instantiate(Engine::Resources::LoadTemplate("unit"));
    auto* unit = copy->GetComponent<Enemy>();
    auto speed = std::make_shared<Character::Components::UnitOverridingData>();
    speed->speed = 42;
    auto remark =
        std::make_shared<Character::Components::Death::DeathOverridingData>(UI::BubbleTextKey{"bubble_other"});
    // Spawn is not used here because the overrides go in before the components are initialised.
    // The list mixes two kinds of data: the speed ends up on the unit, the remark on its death
    // component.
    unit->ApplyOverrides({speed, remark});
    unit->InitializeRuntimeComponents();
    unit->Initialize(nullptr);
    unit->UnitSpawned(false);
    EXPECT_FLOAT_EQ(unit->speed, 42.0f);
    EXPECT_EQ(Death(unit)->CurrentDeathBubbleTextKey().key, "bubble_other");
    Hit(unit, Attacker(), 60, {1, 0, 0});
    StepSeconds(3.2);
    EXPECT_FLOAT_EQ(unit->speed, 700.0f) << "reverted once the body is hidden";
    EXPECT_EQ(Death(unit)->CurrentDeathBubbleTextKey().key, "bubble_dead");
}

TEST_F(DeathTest, DeathOverridingDataReplacesTheRemarkUnlessEmpty) {
    Enemy* unit = Spawn();
    DeathUnitComponent* death = Death(unit);
    using Character::Components::Death::DeathOverridingData;
    EXPECT_EQ(death->OverridingDataType(), std::type_index(typeid(DeathOverridingData)));
    DeathOverridingData other(UI::BubbleTextKey{"bubble_other"});
    death->TryApplyOverridingData(&other);
    EXPECT_EQ(death->CurrentDeathBubbleTextKey().key, "bubble_other");
    auto current =
        std::dynamic_pointer_cast<DeathOverridingData>(death->GetCurrentOverridingData(Units::UnitType::Zombie));
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->IsEqual(&other));
    DeathOverridingData empty;
    death->TryApplyOverridingData(&empty);
    // The empty data does not leave "bubble_other" in place; the remark goes back to the
    // template's key, so an empty override also serves to clear an earlier one.
    EXPECT_EQ(death->CurrentDeathBubbleTextKey().key, "bubble_dead") << "an empty override keeps the template's";
    Character::Components::UnitOverridingData unrelated;
    // Data of another type and a null pointer are both ignored without an error, which lets a
    // caller offer the same data to components it is not meant for.
    death->TryApplyOverridingData(&unrelated);
    death->TryApplyOverridingData(nullptr);
    EXPECT_EQ(death->CurrentDeathBubbleTextKey().key, "bubble_dead");
    auto clone = std::dynamic_pointer_cast<DeathOverridingData>(other.Clone());
    ASSERT_NE(clone, nullptr);
    // Equality with the original and inequality with the empty data together show that the clone
    // carries the key, and that IsEqual does not just compare types.
    EXPECT_TRUE(clone->IsEqual(&other));
    EXPECT_FALSE(clone->IsEqual(&empty));
}

TEST_F(DeathTest, RemoteDeathTuningKeepsItsKnownKindsAndDropsTheOthers) {
    const std::string text = R"({"weaponKey": "weapon_bat", "deathTypeConfigOverrides": [
        {"type": "Units.ForceMultiplierDeathTypeConfig",
         "data": {"forceMultiplierVariation": {"minValue": 0.5, "maxValue": 0.75}, "forceMultiplier": 3,
                  "criticalForceMultiplier": 4}},
        {"type": "Units.SomethingNew", "data": {"power": 9}},
        {"type": "Units.SlicePresetsRemoteConfig", "data": {"availableSlicePresets": [{"key": "half"}]}},
        {"type": "Units.DeathPresetsRemoteConfig",
         "data": {"availableDeathPresets": {"randomObjects": [{"weight": 2, "value": {"keys": [{"key": "head"}]}}]}}},
        {"type": "Units.HealthOverridingData", "data": {}}
    ]})";
    Combat::WeaponRemoteConfig config;
    // An unknown type among the overrides must not make the whole config fail: two of the five
    // entries are dropped, each logged once by its type name, and the other three are kept.
    ASSERT_NO_THROW(Engine::FromJson(text, config, Engine::JsonForm::Engine));
    EXPECT_EQ(config.weaponKey, "weapon_bat");
    ASSERT_EQ(config.deathTypeConfigOverrides.size(), 3u);
    EXPECT_EQ(CountLogsContaining("Units.SomethingNew"), 1);
    EXPECT_EQ(CountLogsContaining("Units.HealthOverridingData"), 1);

    Combat::Weapon* weapon = Weapon();
    weapon->TryApplyRemoteConfig(&config);
    const Units::AppliedDeathOnUnitInfo& info = weapon->appliedOnUnitAppliedDeath;
    EXPECT_FLOAT_EQ(info.ForceMultiplier(), 3.0f);
    EXPECT_FLOAT_EQ(info.CriticalForceMultiplier(), 4.0f);
    EXPECT_FLOAT_EQ(info.ForceMultiplierVariation().maxValue, 0.75f);
    // The accessors return the remote values while the field keeps its own: ForceMultiplier()
    // gives 3 and deathForceMultiplier stays 1. Code that needs the effective value has to go
    // through the accessor.
    EXPECT_FLOAT_EQ(info.deathForceMultiplier, 1.0f) << "the authored value stays beneath the override";
    ASSERT_EQ(info.AvailableDeathPresets().randomObjects.size(), 1u);
    EXPECT_EQ(info.AvailableDeathPresets().randomObjects[0].value.keys[0].key, "head");
    EXPECT_EQ(weapon->SlicingObject(), nullptr) << "the slice presets have no slicing object to go to";
}

}  // namespace
