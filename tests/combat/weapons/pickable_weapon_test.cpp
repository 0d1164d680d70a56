// Picking a weapon up: a dropped weapon becomes pickable once its pick
// delay has passed and it has come to rest; the player standing in its
// trigger picks it with the stand-still interaction (stepped at 1/64 s);
// leaving stops the pick; other units, unpickable weapons and units that
// cannot pick change nothing; a reward weapon asks for the simulated ad on
// its first pick only; the models and scales in hand and lying.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "behaviour/interaction/character_interaction_component.hpp"
#include "behaviour/model/interacted_object_data.hpp"
#include "behaviour/unit_ui/pick_progress.hpp"
#include "combat/model/sphere_collider_info.hpp"
#include "combat/physics/collider_spawner.hpp"
#include "combat/physics/trigger_events_tracker.hpp"
#include "combat/weapon_components/pickable_weapon_component.hpp"
#include "combat/weapons/weapon_test_support.hpp"
#include "core/extensions/layers.hpp"
#include "fixtures/temp_dir.hpp"
#include "fixtures/test_sdk.hpp"
#include "fixtures/ui_objects.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/resources/resources.hpp"
#include "platform/sdk/nuvokit.hpp"
#include "platform/ui/image.hpp"
#include "units/main_character.hpp"
#include "units/unit_weapon_component.hpp"
#include "world_map/linked_ui/world_position_linked_ui_elements.hpp"

namespace Testing {
namespace {

using Combat::PickableWeaponComponent;

// Sets up one player that can interact and hold weapons, and one weapon whose pick component,
// physics body and two models are wired by hand. Tests enter and leave the pick trigger by calling
// its tracker, not by walking the player about. Events from the hand, the weapon and the pick
// component share one log, so their order can be compared across objects.
class PickableWeaponTest : public WeaponFixture {
public:
    void SetUp() override {
        WeaponFixture::SetUp();
        StartTestSdk(data_.path());
        spawnerConfig = Engine::Resources::Load<Combat::ColliderSpawnerConfig>("ColliderSpawnerConfig");
        ASSERT_NE(spawnerConfig, nullptr);
        spawner = std::make_unique<Combat::ColliderSpawner>(spawnerConfig);

        // The world-linked UI the pick progress goes to.
        Engine::GameObject* canvasObject = CreateUiObject("Canvas");
        Engine::GameObject* linkedObject = CreateUiObject("Linked", canvasObject->transform());
        // The object stays inactive until its canvas is assigned, so the component does not become
        // active with that field empty.
        linkedObject->SetActive(false);
        linkedObject->AddComponent<WorldMap::WorldPositionLinkedUiElements>()->canvasRectTransform =
            RectOf(canvasObject);
        linkedObject->SetActive(true);
        Engine::GameObject* viewObject = CreateUiObject("PickProgress");
        auto* view = viewObject->AddComponent<::Behaviour::PickProgress>();
        view->progressImage = CreateUiObject("Fill", viewObject->transform())->AddComponent<Engine::UI::Image>();
        // The view serves only as the template given to the interaction component below, so it
        // stays hidden.
        viewObject->SetActive(false);

        UnitBuilder<Units::MainCharacter> builder("Player");
        interaction = builder.Add<::Behaviour::CharacterInteractionComponent>();
        interaction->progressViewTemplate = view;
        hand = builder.Add<Units::UnitWeaponComponent>();
        player = builder.Spawn();
        player->transform()->SetPosition(glm::vec3(0.0f, 0.0f, 5.0f));
        // The pick is a stand-still interaction, so the player must have no movement wanted.
        player->SetTargetMoveDirection(glm::vec3(0.0f));
        subscriptions.push_back(hand->OnWeaponPicked.Subscribe([this](Units::IWeapon*) { log.push_back("picked"); }));

        MakeWeapon({});
        body = weapon->gameObject()->AddComponent<Engine::Rigidbody>();
        // The drop tests need a body that rests at once and otherwise moves only at the velocity
        // they set; gravity would add speed of its own.
        body->useGravity = false;
        ground = Child("Ground");
        held = Child("Held");
        pick = weapon->gameObject()->AddComponent<PickableWeaponComponent>();
        weapon->weaponBaseComponents.emplace_back(pick);
        pick->Construct(spawner.get());
        pick->rigidbody = body;
        // 32 steps of 1/64 s. The tests wait a full second where they expect a finished pick.
        pick->interactionTime = 0.5f;
        pick->shouldChangeModel = true;
        pick->groundModel = ground;
        pick->pickedModel = held;
        pick->rewriteScaleInHands = true;
        // Differs from the lying scale of 1, so a scale that was not switched on equip or drop
        // shows up.
        pick->inHandsScale = glm::vec3(0.5f);
        pick->isRewriteDefaultPickCollider = true;
        auto sphere = std::make_shared<Colliders::ColliderInfos::SphereColliderInfo>();
        sphere->radius = 1.5f;
        pick->colliderInfo = sphere;
        subscriptions.push_back(weapon->OnIsPickableChanged.Subscribe(
            [this](bool value) { log.push_back(value ? "pickable" : "unpickable"); }));
        subscriptions.push_back(
            weapon->OnDropped.Subscribe([this](bool value) { log.push_back(value ? "dropped" : "not dropped"); }));
        subscriptions.push_back(
            pick->OnPickUp.Subscribe([this](PickableWeaponComponent*) { log.push_back("OnPickUp"); }));
    }
    void TearDown() override {
        // The temporary directory is a member and is removed only after TearDown, so the SDK stops
        // while its data path still exists.
        StopTestSdk();
        spawner.reset();
        WeaponFixture::TearDown();
    }

    Engine::GameObject* Child(const char* name) {
        Engine::GameObject* child = Engine::GameObject::Create(name);
        child->transform()->SetParent(weapon->transform(), false);
        return child;
    }
    // The weapon lying pickable (a reward weapon when asked).
    void Lying(bool isReward = false) {
        // Brings the weapon straight to the pickable state without a drop, so no pick delay has to
        // be stepped through. The log is cleared last, because SetIsPickable itself logs
        // "pickable" and tests expect only what follows.
        weapon->Initialize(Units::UnitType::Player, isReward, false);
        weapon->Execute();
        weapon->SetIsPickable(true);
        log.clear();
    }
    // The tracker sits on the trigger's own object, so it can be reached only while the weapon has
    // a trigger; otherwise this gives null.
    FyrnCommon::Colliders::TriggerEventsTracker* Tracker() const {
        Engine::Collider* trigger = pick->PickTrigger();
        return trigger != nullptr ? trigger->gameObject()->GetComponent<FyrnCommon::Colliders::TriggerEventsTracker>()
                                  : nullptr;
    }
    // A failed assertion here returns from this helper only; the calling test goes on.
    void Enter(Engine::Collider* who) {
        ASSERT_NE(Tracker(), nullptr);
        Tracker()->Enter(who);
    }
    // Needs a present trigger: call it only while the weapon is pickable.
    void Exit(Engine::Collider* who) { Tracker()->Exit(who); }
    std::string Log() const {
        std::string text;
        for (const std::string& line : log) text += (text.empty() ? "" : ", ") + line;
        return text;
    }
    // Rounds to the nearest whole step by adding a half before the cast: 1.9 s is 121.6 steps and
    // runs 122, 0.2 s is 12.8 and runs 13.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 64.0f + 0.5f)); }

    TempDir data_;
    const Combat::ColliderSpawnerConfig* spawnerConfig = nullptr;
    std::unique_ptr<Combat::ColliderSpawner> spawner;
    ::Behaviour::CharacterInteractionComponent* interaction = nullptr;
    Units::UnitWeaponComponent* hand = nullptr;
    Units::MainCharacter* player = nullptr;
    Engine::Rigidbody* body = nullptr;
    Engine::GameObject* ground = nullptr;
    Engine::GameObject* held = nullptr;
    PickableWeaponComponent* pick = nullptr;
    std::vector<Engine::Subscription> subscriptions;
    // One entry for each event raised, oldest first. Tests compare the whole joined text, so an
    // extra, absent or reordered event fails them.
    std::vector<std::string> log;
};

// Checks the two conditions apart: first a body at rest that has only the delay to wait for, then
// a delay long over with only the speed in the way.
TEST_F(PickableWeaponTest, ADroppedWeaponWaitsItsDelayAndThenUntilItRests) {
    weapon->Initialize(Units::UnitType::Player, false, false);
    weapon->Equip(player);
    EXPECT_TRUE(held->activeSelf());
    EXPECT_FALSE(ground->activeSelf());
    EXPECT_EQ(weapon->transform()->localScale(), glm::vec3(0.5f)) << "the in-hand scale";
    EXPECT_EQ(pick->PickTrigger(), nullptr) << "no trigger in a hand";

    // Resting at once: pickable only after the 2 s pick delay.
    weapon->UnEquip();
    weapon->InvokeOnDrop();
    EXPECT_FALSE(held->activeSelf());
    EXPECT_TRUE(ground->activeSelf());
    EXPECT_EQ(weapon->transform()->localScale(), glm::vec3(1.0f)) << "the lying scale";
    // 122 steps, about 1.91 s, end just before the 2 s delay; the 13 steps after the next check
    // bring the total to 135, about 2.11 s.
    Seconds(1.9f);
    EXPECT_FALSE(weapon->IsPickable());
    Seconds(0.2f);
    EXPECT_TRUE(weapon->IsPickable());
    ASSERT_NE(pick->PickTrigger(), nullptr);
    EXPECT_TRUE(pick->PickTrigger()->isTrigger);
    EXPECT_EQ(pick->PickTrigger()->gameObject()->layer(), Helper::Layers::OnlyPlayerCollisionLayer());

    // Rolling: unpickable while faster than 0.5 units per second.
    weapon->SetIsPickable(false);
    EXPECT_EQ(pick->PickTrigger(), nullptr) << "the trigger goes with the pickability";
    weapon->InvokeOnDrop();
    for (int i = 0; i < 10 * 64; ++i) {
        // Set again before each step, so nothing in the simulation can slow the body below the
        // limit during the 640 steps.
        body->SetVelocity(glm::vec3(1.0f, 0.0f, 0.0f));
        Step();
    }
    EXPECT_FALSE(weapon->IsPickable()) << "still rolling after 10 s";
    body->SetVelocity(glm::vec3(0.2f, 0.0f, 0.0f));
    // The delay ran out while the weapon was rolling, so two steps at 0.2 units per second are
    // enough.
    Step(2);
    EXPECT_TRUE(weapon->IsPickable()) << "slow enough";
}

// However the weapon leaves the hand, it waits its pick delay before it can
// be picked: a weapon swapped out by a pick, lying under the player who
// stands still there, is not picked straight back.
TEST_F(PickableWeaponTest, AWeaponLeavingTheHandWaitsItsPickDelayHoweverItLeaves) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*leave)(Combat::Weapon&);
    };
    const Case cases[] = {
        {"swapped out by a pick", [](Combat::Weapon& w) { w.DestroyWeapon(true); }},
        {"dropped", [](Combat::Weapon& w) { w.DropWeapon(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        weapon->Initialize(Units::UnitType::Player, false, false);
        // Both cases share one weapon, and the first leaves it lying and pickable. Clearing the
        // flag and equipping again gives the second case the same start, and the log is emptied
        // afterwards so that these changes do not count.
        weapon->SetIsPickable(false);
        weapon->Equip(player);
        log.clear();
        int destroyed = 0;
        // Scoped to the loop body along with its counter, so each case counts only its own
        // destruction.
        Engine::Subscription gone = weapon->OnDestroyed.Subscribe([&destroyed](Combat::Weapon*) { ++destroyed; });
        c.leave(*weapon);
        // Ends the test on failure, because the lines below go on using the weapon.
        ASSERT_EQ(destroyed, 0) << "it lies in the world";
        EXPECT_TRUE(weapon->IsDropped());
        EXPECT_FALSE(weapon->IsPickable()) << "not at once";
        EXPECT_EQ(pick->PickTrigger(), nullptr) << "no trigger to stand in";
        Seconds(1.9f);
        EXPECT_FALSE(weapon->IsPickable()) << "not within the pick delay";
        Seconds(0.2f);
        EXPECT_TRUE(weapon->IsPickable()) << "at rest after the delay";
        EXPECT_NE(pick->PickTrigger(), nullptr);
        // "dropped" comes from leaving the hand and "pickable" from the end of the wait. A weapon
        // made pickable at once, or announced twice, would change this text.
        EXPECT_EQ(Log(), "dropped, pickable");
    }
}

TEST_F(PickableWeaponTest, StandingInTheTriggerPicksTheWeaponInItsOrder) {
    Lying();
    // A collider that belongs to no player, reported to the same tracker as the player's would be.
    auto* other = Engine::GameObject::Create("Zombie")->AddComponent<Engine::SphereCollider>();
    Enter(other);
    EXPECT_FALSE(interaction->HasInteraction()) << "another collider does nothing";
    Enter(player->collider.Get());
    ASSERT_TRUE(interaction->HasInteraction());
    EXPECT_FALSE(interaction->ActiveData()->IsInteractedByAds);
    // The value set as interactionTime in SetUp, carried into the data the interaction works with.
    EXPECT_EQ(pick->InteractedObjectData()->pickTime, 0.5f);
    EXPECT_EQ(pick->PlayAnimationInfo().delayedAnimationInfo.animationType, Units::AnimationType::PickingWeapon);
    EXPECT_FLOAT_EQ(pick->PlayAnimationInfo().delayedAnimationInfo.delay, 0.5f) << "the common pick animation delay";
    Seconds(1.0f);
    // The hand announces the pick first, then the weapon loses its pickable and dropped states,
    // and the pick component reports last. A listener of OnPickUp therefore sees a weapon that is
    // no longer lying.
    EXPECT_EQ(Log(), "picked, unpickable, not dropped, OnPickUp");
    EXPECT_FALSE(weapon->gameObject()->activeSelf()) << "the lying object goes off";
    EXPECT_TRUE(pick->WasPickableOnce());
    EXPECT_EQ(pick->PickTrigger(), nullptr);
}

TEST_F(PickableWeaponTest, LeavingStopsThePickAndNothingStartsForAnUnpickableWeaponOrAUnitThatCannotPick) {
    Lying();
    Enter(player->collider.Get());
    // 16 steps, half of the 0.5 s pick time, so the pick is under way but not complete when the
    // player leaves.
    Seconds(0.25f);
    Exit(player->collider.Get());
    EXPECT_FALSE(interaction->HasInteraction());
    // Longer than the quarter second that was left, so a pick that had merely gone on unseen would
    // finish here and be logged.
    Seconds(1.0f);
    EXPECT_EQ(Log(), "") << "the pick ended unfinished";
    EXPECT_TRUE(weapon->IsPickable());

    // A unit that cannot pick weapons now: the pick completes to nothing.
    hand->CanPickWeapon = false;
    Enter(player->collider.Get());
    Seconds(1.0f);
    EXPECT_EQ(Log(), "");
    EXPECT_TRUE(weapon->gameObject()->activeSelf());
    EXPECT_TRUE(weapon->IsPickable());
    hand->CanPickWeapon = true;

    // An unpickable weapon: the player still in its trigger when it turns
    // unpickable, and entering it again, starts nothing.
    FyrnCommon::Colliders::TriggerEventsTracker* tracker = Tracker();
    // The pointer is taken while the trigger exists, because Tracker() gives null once the weapon
    // turns unpickable.
    ASSERT_NE(tracker, nullptr);
    Enter(player->collider.Get());
    ASSERT_TRUE(interaction->HasInteraction());
    weapon->SetIsPickable(false);
    EXPECT_EQ(pick->PickTrigger(), nullptr);
    EXPECT_FALSE(interaction->HasInteraction()) << "the pick under way stops";
    EXPECT_FALSE(pick->CanBePicked());
    // Goes through the kept pointer to deliver a late entry, as if the contact had been reported
    // just after the trigger was given up.
    tracker->Enter(player->collider.Get());
    Seconds(1.0f);
    // The single entry comes from the SetIsPickable(false) call above.
    EXPECT_EQ(Log(), "unpickable") << "no pick";
}

TEST_F(PickableWeaponTest, ARewardWeaponAsksForTheAdOnItsFirstPickOnly) {
    // The simulated ad grants its reward and closes after a quarter of a second, so the pick
    // behind it can complete.
    NuvoKit::NuvoKitSdk::Settings().rewardedResult = true;
    NuvoKit::NuvoKitSdk::Settings().adCloseSeconds = 0.25f;
    Lying(true);
    Enter(player->collider.Get());
    ASSERT_TRUE(interaction->HasInteraction());
    EXPECT_TRUE(interaction->ActiveData()->IsInteractedByAds);
    EXPECT_EQ(interaction->ActiveData()->AdsPlacement, "ad_rewarded_level_weapon");
    // Leaves ample room for the 0.5 s pick followed by the 0.25 s ad.
    Seconds(3.0f);
    EXPECT_EQ(Log(), "picked, unpickable, not dropped, OnPickUp");

    // Dropped and picked again: no ad.
    log.clear();
    // The first pick switched the lying object off, so it has to be active again before the drop
    // can count its delay.
    weapon->gameObject()->SetActive(true);
    weapon->InvokeOnDrop();
    // 141 steps, about 2.2 s, just past the 2 s pick delay.
    Seconds(2.2f);
    ASSERT_TRUE(weapon->IsPickable());
    Enter(player->collider.Get());
    ASSERT_TRUE(interaction->HasInteraction());
    // The weapon was not initialized again and still is a reward weapon; what differs is that it
    // has been picked before.
    EXPECT_FALSE(interaction->ActiveData()->IsInteractedByAds);
}

}  // namespace
}  // namespace Testing
