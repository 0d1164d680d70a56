// The tutorial level's controller: its two zones fire once each and only
// for the player, the hint texts and footsteps hidden and shown again, and
// the HUD's button revealer made only when the factory gives one and
// destroyed with the controller.
#include "level/controllers/tutorial_level_controller.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "combat/physics/trigger_events_tracker.hpp"
#include "fixtures/platform_test.hpp"
#include "level/level.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/text.hpp"
#include "units/enemy.hpp"
#include "units/main_character.hpp"

namespace {

using Engine::GameObject;
using FyrnCommon::Colliders::TriggerEventsTracker;

// Builds the controller with hand-made zones, texts and footsteps, and feeds entries straight to
// the zones' trackers instead of simulating physics. Two counters, raised by subscriptions to the
// controller's zone events, show what fired. The tests call PrepareForTutorial first to arm the
// zones and choose whether the props are hidden, then the Show methods, and then step time so the
// fades can run.
class TutorialLevelControllerTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        GameObject* go = GameObject::Create("Tutorial");
        // The object stays inactive while its references are filled in, so they are all set by the
        // time the controller becomes active.
        go->SetActive(false);
        controller = go->AddComponent<Level::TutorialLevelController>();
        controller->attackZoneTriggerTracker = Engine::Ref<TriggerEventsTracker>(MakeZone("AttackZone"));
        controller->pickUpWeaponTriggerTracker = Engine::Ref<TriggerEventsTracker>(MakeZone("PickUpZone"));
        // The three texts get different alphas, 0.8, 0.9 and 1.0, so a fade that ended at a shared
        // value instead of each text's own would be noticed.
        controller->dragToMoveText = Engine::Ref<Engine::UI::Text>(MakeText("Drag", 0.8f));
        controller->stopToAutoAimText = Engine::Ref<Engine::UI::Text>(MakeText("Stop", 0.9f));
        controller->pickUpWeaponText = Engine::Ref<Engine::UI::Text>(MakeText("PickUp", 1.0f));
        for (int i = 0; i < 2; ++i) {
            auto* step = GameObject::Create("Step")->AddComponent<Engine::SpriteRenderer>();
            // The alpha differs from the three colour channels, so a test can tell a fade of the
            // alpha from a change of the whole colour.
            step->color = Engine::Color(0.5f, 0.4f, 0.3f, 0.7f);
            controller->steps.emplace_back(step);
        }
        controller->showTextAnimationInfo = UI::TweenAnimationInfo(0.5f, 0.0f);
        go->SetActive(true);
        // The handlers capture the fixture, so their subscriptions are kept in a fixture member
        // and not in locals that end with SetUp.
        auto attack = controller->OnPlayerInAttackZone().Subscribe([this] { ++attackZone; });
        auto pickUp = controller->OnPlayerInWeaponPickUpZone().Subscribe([this] { ++pickUpZone; });
        tokens.push_back(std::move(attack));
        tokens.push_back(std::move(pickUp));
        player = MakeBody<Units::MainCharacter>("Player");
        zombie = MakeBody<Units::Enemy>("Zombie");
    }
    // The tracker sits on the same object as its trigger collider, so switching that object off
    // turns off the whole zone.
    static TriggerEventsTracker* MakeZone(const char* name) {
        GameObject* go = GameObject::Create(name);
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->isTrigger = true;
        return go->AddComponent<TriggerEventsTracker>();
    }
    static Engine::UI::Text* MakeText(const char* name, float alpha) {
        auto* text = GameObject::Create(name)->AddComponent<Engine::UI::Text>();
        text->SetAlpha(alpha);
        return text;
    }
    // A body whose collider's attached rigidbody carries the unit.
    template <class T>
    static Engine::Collider* MakeBody(const char* name) {
        GameObject* go = GameObject::Create(name);
        // Rigidbody, unit and collider are put together while the object is inactive and come
        // alive as one finished body.
        go->SetActive(false);
        go->AddComponent<Engine::Rigidbody>()->useGravity = false;
        go->AddComponent<T>();
        auto* capsule = go->AddComponent<Engine::CapsuleCollider>();
        go->SetActive(true);
        return capsule;
    }
    // Calls the tracker directly, which works even when the zone's object is inactive. The tests
    // rely on this to send entries before arming and after a zone has fired.
    static void Enter(Level::TutorialLevelController* c, bool attackZone, Engine::Collider* other) {
        TriggerEventsTracker* tracker =
            attackZone ? c->attackZoneTriggerTracker.Get() : c->pickUpWeaponTriggerTracker.Get();
        tracker->Enter(other);
    }

    Level::TutorialLevelController* controller = nullptr;
    Engine::Collider* player = nullptr;
    Engine::Collider* zombie = nullptr;
    int attackZone = 0;
    int pickUpZone = 0;
    std::vector<Engine::Subscription> tokens;
};

TEST_F(TutorialLevelControllerTest, TheZonesAreOffUntilPreparedThenFireOnceEachForThePlayerOnly) {
    EXPECT_FALSE(controller->attackZoneTriggerTracker->gameObject()->activeSelf());
    EXPECT_FALSE(controller->pickUpWeaponTriggerTracker->gameObject()->activeSelf());
    // Not armed yet: an entry changes nothing.
    Enter(controller, true, player);
    EXPECT_EQ(attackZone, 0);

    controller->PrepareForTutorial(true);
    EXPECT_TRUE(controller->attackZoneTriggerTracker->gameObject()->activeSelf());
    Enter(controller, false, zombie);
    // The zombie enters both zones, and the sum of the two counters stays 0 only if neither event
    // was raised.
    Enter(controller, true, zombie);
    EXPECT_EQ(attackZone + pickUpZone, 0);
    // The pick-up zone first, then the attack zone; each once.
    Enter(controller, false, player);
    // This second entry reaches the tracker although the zone is already off, so the count of 1
    // does not depend on physics ignoring inactive objects.
    Enter(controller, false, player);
    EXPECT_EQ(pickUpZone, 1);
    EXPECT_FALSE(controller->pickUpWeaponTriggerTracker->gameObject()->activeSelf());
    Enter(controller, true, player);
    Enter(controller, true, player);
    EXPECT_EQ(attackZone, 1);
    // Still 1 after two attack zone entries, so one zone's entry does not raise the other's event.
    EXPECT_EQ(pickUpZone, 1);
}

TEST_F(TutorialLevelControllerTest, HiddenTextsAndFootstepsFadeBackToTheirAuthoredLook) {
    controller->PrepareForTutorial(true);
    // No frame has been stepped since the prepare call, so hiding takes effect at once and does
    // not fade out.
    EXPECT_EQ(controller->dragToMoveText->alpha(), 0.0f);
    EXPECT_EQ(controller->steps[0]->color.a, 0.0f);
    controller->ShowDragToMoveTextWithSteps();
    controller->ShowStopToAutoAimText();
    // One second is enough for the fades to reach their end values.
    StepSeconds(1.0);
    EXPECT_NEAR(controller->dragToMoveText->alpha(), 0.8f, 1e-5f);
    EXPECT_NEAR(controller->stopToAutoAimText->alpha(), 0.9f, 1e-5f);
    // This text was hidden but never asked for, so showing the other two must leave it at 0.
    EXPECT_EQ(controller->pickUpWeaponText->alpha(), 0.0f);
    for (const auto& step : controller->steps) {
        EXPECT_NEAR(step->color.a, 0.7f, 1e-5f);
        // Red keeps its 0.5 because only the alpha is faded.
        EXPECT_NEAR(step->color.r, 0.5f, 1e-5f);
    }
}

TEST_F(TutorialLevelControllerTest, PreparedWithoutHidingNothingVisibleChanges) {
    // With false the props keep their look, and the later Show calls must end at the same alphas
    // instead of leaving them dimmed.
    controller->PrepareForTutorial(false);
    controller->ShowDragToMoveTextWithSteps();
    controller->ShowPickUpWeaponText();
    StepSeconds(1.0);
    EXPECT_NEAR(controller->dragToMoveText->alpha(), 0.8f, 1e-5f);
    EXPECT_NEAR(controller->pickUpWeaponText->alpha(), 1.0f, 1e-5f);
    EXPECT_NEAR(controller->steps[1]->color.a, 0.7f, 1e-5f);
}

TEST_F(TutorialLevelControllerTest, TheFadesStopWithTheController) {
    controller->PrepareForTutorial(true);
    controller->ShowDragToMoveTextWithSteps();
    // These pointers are taken while the controller still exists. The text and the footstep live
    // on objects of their own, so they outlast it and can be read afterwards.
    Engine::UI::Text* text = controller->dragToMoveText.Get();
    Engine::SpriteRenderer* step = controller->steps[0].Get();
    // Two frames let the fade begin. Without them the alpha would still be 0 and the lower bound
    // below would fail.
    StepFrames(2);
    Engine::Destroy(controller->gameObject());
    // The same second completes a fade while the controller lives, so an alpha short of 0.8 here
    // means the fade ended with the controller.
    StepSeconds(1.0);
    const float textAlpha = text->alpha();
    EXPECT_GT(textAlpha, 0.0f);
    EXPECT_LT(textAlpha, 0.8f);
    EXPECT_LT(step->color.a, 0.7f);
}

TEST_F(TutorialLevelControllerTest, WithoutTheHudsWindowsNoButtonRevealerIsMade) {
    // Called by hand, since nothing in this fixture runs the level's initialization.
    controller->AfterInitialize();
    EXPECT_FALSE(controller->HasButtonsOpener());
}

// The tutorial level as content: its controller finds its props, the zones
// start off and the player's entry fires each once.
class TutorialLevelContentTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Set after the base setup and before any template is loaded, so the level comes from the
        // tutorial content.
        Engine::Resources::SetContentRoot(Testing::FixturesDir() / "content_tutorial");
    }
};

TEST_F(TutorialLevelContentTest, TheFixtureLevelWiresItsPropsToTheController) {
    GameObject* level = Engine::Instantiate(Engine::Resources::LoadTemplate("levels/TutorialLevel"));
    ASSERT_NE(level, nullptr);
    auto* controller = level->GetComponentInChildren<Level::TutorialLevelController>();
    ASSERT_NE(controller, nullptr);
    // These are hard asserts because the lines below dereference the references.
    ASSERT_TRUE(controller->dragToMoveText && controller->stopToAutoAimText && controller->pickUpWeaponText);
    ASSERT_EQ(controller->steps.size(), 3u);
    for (const auto& step : controller->steps) ASSERT_TRUE(step);
    ASSERT_TRUE(controller->attackZoneTriggerTracker && controller->pickUpWeaponTriggerTracker);
    EXPECT_FALSE(controller->attackZoneTriggerTracker->gameObject()->activeSelf());
    EXPECT_FALSE(controller->pickUpWeaponTriggerTracker->gameObject()->activeSelf());

    controller->PrepareForTutorial(true);
    EXPECT_EQ(controller->dragToMoveText->alpha(), 0.0f);
    EXPECT_EQ(controller->steps[2]->color.a, 0.0f);
    controller->ShowDragToMoveTextWithSteps();
    StepSeconds(1.0);
    EXPECT_NEAR(controller->dragToMoveText->alpha(), 0.8f, 1e-5f);
    // The footsteps in the content have an alpha of 0.6, not the 0.7 of the hand-built ones above.
    EXPECT_NEAR(controller->steps[2]->color.a, 0.6f, 1e-5f);

    int attackZone = 0;
    // The handler refers to a local counter, which is declared first and so outlives the
    // subscription.
    auto attack = controller->OnPlayerInAttackZone().Subscribe([&] { ++attackZone; });
    GameObject* player = GameObject::Create("Player");
    player->SetActive(false);
    player->AddComponent<Engine::Rigidbody>()->useGravity = false;
    player->AddComponent<Units::MainCharacter>();
    auto* body = player->AddComponent<Engine::CapsuleCollider>();
    player->SetActive(true);
    controller->attackZoneTriggerTracker->Enter(body);
    controller->attackZoneTriggerTracker->Enter(body);
    EXPECT_EQ(attackZone, 1);
}

}  // namespace
