// The small objects that react to the player's body: interaction triggers
// (entry and exit, CanInteract, queueing, the kept record), check points
// (the pass, the restored pass), the eventable record, push objects (the
// axis test as a table, collisions against trigger contacts) and push
// buttons at their distance.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "behaviour/interaction/character_interaction_component.hpp"
#include "behaviour/unit_ui/pick_progress.hpp"
#include "combat/physics/trigger_events_tracker.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/model/common_objects_data.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/ui_objects.hpp"
#include "level/in_game_notification_manager.hpp"
#include "level_objects/interactive/check_point.hpp"
#include "level_objects/interactive/interactable_trigger.hpp"
#include "level_objects/interactive/push_button_controller.hpp"
#include "level_objects/interactive/push_object.hpp"
#include "level_objects/model/eventable_object.hpp"
#include "platform/di/container.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/notifications/damage_notification_item.hpp"
#include "units/enemy.hpp"
#include "units/main_character.hpp"
#include "units/unit_test_support.hpp"
#include "world_map/linked_ui/world_position_linked_ui_elements.hpp"

namespace Testing {
namespace {

using Behaviour::CharacterInteractionComponent;
using Behaviour::InteractionType;
using LevelObjects::CheckPoint;
using LevelObjects::InteractableTrigger;
using LevelObjects::PushButtonController;
using LevelObjects::PushObject;

// Each test gets the same small cast: a player built with an interaction component and a box
// collider, and a bare "Zombie" collider that stands for every body that is not the player. The
// tests hand these colliders straight to OnTriggerEnter, OnTriggerExit and the collision handlers
// instead of moving bodies into contact, so what a contact does can be checked before the next
// frame runs. Time passes only where a test calls StepSeconds or StepFrames.
class SmallLevelObjectsTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Trigger() sets its objects up as Fixing, so this 2 seconds is the pick time that the
        // stepped durations and the record test rely on. It is written to the shared data object
        // before a trigger exists.
        Core::CommonObjectsData::Instance()->interactedObjectDatas[InteractionType::Fixing].interactionTime = 2.0f;
        // The world-linked UI the progress view goes to, and the view.
        Engine::GameObject* canvasObject = CreateUiObject("Canvas");
        Engine::GameObject* managerObject = CreateUiObject("Linked", canvasObject->transform());
        // The object is switched off while the component is added and its canvas assigned, then on
        // again, so the component wakes with the field already filled. The same pattern returns
        // for the crates and the button below.
        managerObject->SetActive(false);
        managerObject->AddComponent<WorldMap::WorldPositionLinkedUiElements>()->canvasRectTransform =
            RectOf(canvasObject);
        managerObject->SetActive(true);
        Engine::GameObject* viewObject = CreateUiObject("PickProgress");
        auto* view = viewObject->AddComponent<Behaviour::PickProgress>();
        view->progressImage = CreateUiObject("Fill", viewObject->transform())->AddComponent<Engine::UI::Image>();
        // The view is only a template for the interaction component, so it stays inactive itself.
        viewObject->SetActive(false);

        // The interaction component, its view template and the collider are all added before
        // Spawn(), so the player comes up complete.
        UnitBuilder<Units::MainCharacter> builder("Player", false);
        interaction = builder.Add<CharacterInteractionComponent>();
        interaction->progressViewTemplate = view;
        playerCollider = builder.gameObject->AddComponent<Engine::BoxCollider>();
        player = builder.Spawn();
        zombieCollider = Engine::GameObject::Create("Zombie")->AddComponent<Engine::BoxCollider>();
    }
    // The global pointer is cleared before the container is destroyed, so GameExtensions does not
    // point at a freed container while the platform shuts down. In tests that made no container
    // both steps change nothing.
    void TearDown() override {
        Core::GameExtensions::SetContainer(nullptr);
        container.reset();
        PlatformTest::TearDown();
    }
    // Builds a trigger with a pick time of 2 seconds. The collider goes on first, marked as a
    // trigger, and Initialize() runs before the caller gets the object, so whatever a test sets
    // afterwards comes after Initialize().
    static InteractableTrigger* Trigger(const std::string& name) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->AddComponent<Engine::BoxCollider>()->isTrigger = true;
        auto* trigger = object->AddComponent<InteractableTrigger>();
        trigger->Initialize(InteractionType::Fixing);
        return trigger;
    }

    CharacterInteractionComponent* interaction = nullptr;
    Engine::Collider* playerCollider = nullptr;
    Engine::Collider* zombieCollider = nullptr;
    Units::MainCharacter* player = nullptr;
    // Owned here because GameExtensions is handed only the raw pointer. It stays null unless a
    // test makes one.
    std::unique_ptr<Engine::DI::DiContainer> container;
};

// ---- interaction triggers

TEST_F(SmallLevelObjectsTest, AnInteractionTriggerHandsThePlayerARequestAndWithdrawsItOnExit) {
    InteractableTrigger* trigger = Trigger("Bench");
    std::vector<bool> ends;
    int starts = 0;
    auto ended = trigger->OnInteracted.Subscribe([&](bool isSuccess) { ends.push_back(isSuccess); });
    auto started = trigger->OnStartInteracting.Subscribe([&] { ++starts; });

    // The zombie goes first, while there is no request yet; after the player's entry
    // HasInteraction() would be true either way and the check would prove nothing.
    trigger->OnTriggerEnter(zombieCollider);
    EXPECT_FALSE(interaction->HasInteraction()) << "only the main character";
    trigger->OnTriggerEnter(playerCollider);
    ASSERT_TRUE(interaction->HasInteraction());
    EXPECT_EQ(interaction->ActiveInteractable(), trigger);
    EXPECT_EQ(trigger->InteractionComponent(), interaction);

    // Standing still starts it, then it completes after its pick time.
    StepSeconds(2.2, 1.0f / 32.0f);
    // The 2.2 seconds cover the 2 second pick time and leave 0.2 for the start. A step of 1/32 has
    // an exact binary value, so the sum does not drift: 64 steps make exactly 2 seconds.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_FALSE(interaction->HasInteraction());

    // Entered again and left: the request ends without success.
    trigger->OnTriggerEnter(playerCollider);
    // No time is stepped between entry and exit, so the request cannot complete and the only
    // possible end is the withdrawal. The list still holds the true of the first run, hence true,
    // false. It also shows that a completed trigger can be entered again.
    trigger->OnTriggerExit(playerCollider);
    EXPECT_EQ(ends, (std::vector<bool>{true, false}));
    EXPECT_FALSE(interaction->HasInteraction());
}

// The flag is read at both edges, not only on entry. Code that switches a trigger off while the
// player stands in it therefore cannot count on the exit to withdraw the running request.
TEST_F(SmallLevelObjectsTest, ATriggerThatCannotInteractIgnoresEntryAndExit) {
    InteractableTrigger* trigger = Trigger("Radio");
    trigger->SetCanInteract(false);
    trigger->OnTriggerEnter(playerCollider);
    EXPECT_FALSE(interaction->HasInteraction());

    // Switched off while its request runs: the exit leaves it running.
    trigger->SetCanInteract(true);
    trigger->OnTriggerEnter(playerCollider);
    ASSERT_TRUE(interaction->HasInteraction());
    trigger->SetCanInteract(false);
    trigger->OnTriggerExit(playerCollider);
    EXPECT_TRUE(interaction->HasInteraction());
}

TEST_F(SmallLevelObjectsTest, ASecondTriggerQueuesBehindTheRunningInteraction) {
    InteractableTrigger* first = Trigger("Gym");
    InteractableTrigger* second = Trigger("Bench");
    first->OnTriggerEnter(playerCollider);
    second->OnTriggerEnter(playerCollider);
    EXPECT_EQ(interaction->ActiveInteractable(), first);
    // The count covers only the waiting requests, not the active one: with Gym running and Bench
    // behind it, it is 1, not 2.
    EXPECT_EQ(interaction->QueuedCount(), 1);
    // The first one left: the queued one is set up.
    first->OnTriggerExit(playerCollider);
    // No frame is stepped after the exit, so the next request has to be set up inside the exit
    // call itself.
    EXPECT_EQ(interaction->ActiveInteractable(), second);
}

TEST_F(SmallLevelObjectsTest, ATriggerDestroyedWhileItsRequestRunsIsNeverCalled) {
    InteractableTrigger* trigger = Trigger("Converter");
    InteractableTrigger* queued = Trigger("Bench");
    int ends = 0;
    std::vector<bool> queuedEnds;
    auto ended = trigger->OnInteracted.Subscribe([&](bool) { ++ends; });
    auto queuedEnded = queued->OnInteracted.Subscribe([&](bool isSuccess) { queuedEnds.push_back(isSuccess); });
    trigger->OnTriggerEnter(playerCollider);
    queued->OnTriggerEnter(playerCollider);
    // Destroyed at once, without an exit first, so the interaction component has to notice by
    // itself that its active trigger is gone and move on to the queue.
    Engine::DestroyImmediate(trigger->gameObject());
    StepSeconds(2.5, 1.0f / 32.0f);
    // The handler ignores its argument and counts each call, so 0 means that neither a success nor
    // a failure was reported. The 2.5 seconds leave the queued trigger its full 2 seconds after
    // the hand-over.
    EXPECT_EQ(ends, 0);
    // The one queued behind it was set up and ran.
    EXPECT_EQ(queuedEnds, std::vector<bool>{true});
    EXPECT_FALSE(interaction->HasInteraction());
}

TEST_F(SmallLevelObjectsTest, TheTriggersRecordIsBuiltOnceOverItsUiPoint) {
    InteractableTrigger* bare = Trigger("Bare");
    Behaviour::InteractedObjectData* data = bare->InteractedObjectData();
    ASSERT_NE(data, nullptr);
    EXPECT_FLOAT_EQ(data->pickTime, 2.0f);
    // With no UI point set, the record falls back to the trigger's own transform.
    EXPECT_EQ(data->uiTransform.Get(), bare->transform());
    // A second Initialize(), even with another type, must not replace the record. The check
    // compares addresses, so a holder of the pointer keeps a valid one.
    bare->Initialize(InteractionType::Looting);
    EXPECT_EQ(bare->InteractedObjectData(), data) << "kept";
    EXPECT_EQ(bare->PlayAnimationInfo().animationType, Units::AnimationType::Interacting);

    InteractableTrigger* pointed = Trigger("Pointed");
    Engine::GameObject* point = Engine::GameObject::Create("UiPoint");
    // Trigger() has already called Initialize(), yet this point is still picked up, so the UI
    // point is read when the record is asked for and not during Initialize().
    pointed->interactUiTransform = point->transform();
    EXPECT_EQ(pointed->InteractedObjectData()->uiTransform.Get(), point->transform());
}

// ---- check points

TEST_F(SmallLevelObjectsTest, PassingACheckPointSwitchesItsCollidersOffRaisesAndFloatsSave) {
    // The check point is given no reference to the notification manager in this test. The
    // container is the link between the two, so it is set and the manager bound before the pass.
    container = std::make_unique<Engine::DI::DiContainer>();
    Core::GameExtensions::SetContainer(container.get());
    auto* notifications = Engine::GameObject::Create("Notifications")->AddComponent<Level::InGameNotificationManager>();
    Engine::GameObject* textObject = Engine::GameObject::Create("Text");
    textObject->SetActive(false);
    auto* textTemplate = textObject->AddComponent<UI::TextNotificationItem>();
    textTemplate->textField = textObject->AddComponent<Engine::UI::Text>();
    textTemplate->duration = 10;
    notifications->textNotificationTemplate = textTemplate;
    container->BindInstance<Level::InGameNotificationManager>(notifications);
    std::vector<std::string> texts;
    // The checks in this handler run only if a text is shown; the later comparison of the list
    // with one "Save" makes sure that it happened exactly once. A green channel of 0 tells the red
    // tint from white.
    auto shown = notifications->OnTextShown.Subscribe([&](UI::TextNotificationItem* item, Level::NotificationItemType) {
        texts.push_back(item->textField->text());
        EXPECT_EQ(item->transform()->position(), glm::vec3(4, 1, 2));
        EXPECT_FLOAT_EQ(item->textField->color().g, 0.0f);
    });

    Engine::GameObject* object = Engine::GameObject::Create("cp_1");
    auto* trigger = object->AddComponent<Engine::BoxCollider>();
    trigger->isTrigger = true;
    Engine::GameObject* spawn = Engine::GameObject::Create("Spawn");
    spawn->transform()->SetParent(object->transform());
    // The position is set after the parenting, and the same (4, 1, 2) is expected both from
    // SpawnPosition() and as the place of the floating text.
    spawn->transform()->SetPosition({4, 1, 2});
    auto* checkPoint = object->AddComponent<CheckPoint>();
    checkPoint->saveKey = "cp_1";
    checkPoint->spawnPoint = spawn->transform();
    checkPoint->notificationColor = Engine::Color::red();
    // Called after the box is added, since it gathers the colliders that a pass switches off. The
    // spawn child has none, so the count is 1.
    checkPoint->FillColliders();
    ASSERT_EQ(checkPoint->colliders.size(), 1u);
    std::vector<CheckPoint*> passes;
    auto passed = checkPoint->OnCheckPointPassed.Subscribe([&](CheckPoint* p) { passes.push_back(p); });

    checkPoint->OnTriggerEnter(zombieCollider);
    EXPECT_TRUE(passes.empty());
    checkPoint->OnTriggerEnter(playerCollider);
    EXPECT_EQ(passes, std::vector<CheckPoint*>{checkPoint});
    EXPECT_FALSE(trigger->enabled());
    EXPECT_EQ(checkPoint->SpawnPosition(), glm::vec3(4, 1, 2));
    // The event and the disabled collider were checked without a frame passing; the text is given
    // two frames to appear.
    StepFrames(2);
    EXPECT_EQ(texts, std::vector<std::string>{"Save"});
    // Never twice.
    checkPoint->OnTriggerEnter(playerCollider);
    // The handler was called directly, so the disabled collider could not hold the second entry
    // back. The check point itself has to refuse it.
    EXPECT_EQ(passes.size(), 1u);
}

TEST_F(SmallLevelObjectsTest, ACheckPointRestoredAsPassedStaysOffAndNeverRaises) {
    Engine::GameObject* object = Engine::GameObject::Create("cp_2");
    auto* trigger = object->AddComponent<Engine::BoxCollider>();
    trigger->isTrigger = true;
    auto* checkPoint = object->AddComponent<CheckPoint>();
    checkPoint->saveKey = "cp_2";
    checkPoint->FillColliders();
    int passes = 0;
    auto passed = checkPoint->OnCheckPointPassed.Subscribe([&](CheckPoint*) { ++passes; });

    // In the saved record isEnabled means still armed, so true leaves the collider on and false
    // means passed. The armed record is applied first, to show that loading alone does not switch
    // anything off.
    const Level::EnabledObjectSavedData armed("cp_2", true);
    checkPoint->SetupSavedData(&armed, nullptr);
    EXPECT_TRUE(trigger->enabled());
    const Level::EnabledObjectSavedData passedRecord("cp_2", false);
    checkPoint->SetupSavedData(&passedRecord, nullptr);
    EXPECT_FALSE(trigger->enabled());
    checkPoint->OnTriggerEnter(playerCollider);
    // This covers two things at once: restoring the passed state raises nothing, and neither does
    // a later entry.
    EXPECT_EQ(passes, 0);
    // The default record is armed, and without a spawn point the object is
    // the spawn position.
    EXPECT_TRUE(checkPoint->GetDefaultData()->isEnabled);
    EXPECT_EQ(checkPoint->GetDefaultData()->key, "cp_2");
    EXPECT_EQ(checkPoint->SpawnPosition(), object->transform()->position());
}

// ---- the eventable record

TEST_F(SmallLevelObjectsTest, AnEventableRecordRaisesForTheMainCharacterWhileCreated) {
    Engine::GameObject* object = Engine::GameObject::Create("Zone");
    object->AddComponent<Engine::BoxCollider>()->isTrigger = true;
    auto* tracker = object->AddComponent<FyrnCommon::Colliders::TriggerEventsTracker>();
    LevelObjects::EventableObject record;
    record.triggerEventsTracker = tracker;
    int raised = 0;
    auto triggered = record.OnTriggered.Subscribe([&] { ++raised; });

    // The record listens to its tracker only between Create() and Destroy(). The same player entry
    // is sent before, during and after, and only the middle one counts.
    tracker->OnTriggerEnter(playerCollider);
    EXPECT_EQ(raised, 0) << "not created yet";
    record.Create();
    tracker->OnTriggerEnter(zombieCollider);
    tracker->OnTriggerEnter(playerCollider);
    // Two bodies entered since Create(), so 1 and not 2 shows that the zombie was filtered out.
    EXPECT_EQ(raised, 1);
    record.Destroy();
    tracker->OnTriggerEnter(playerCollider);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(record.IsFollowing());
}

// ---- push objects

struct PushCase {
    const char* name;
    Engine::RigidbodyConstraints frozen;
    // A tolerance, not the dot product itself. The expected results fit the rule that the absolute
    // dot product of the normalised direction and the free axis must be at least 1 minus this
    // value: 0.1 asks for 0.9, and 0 asks for an exact match.
    float moveDotProduct;
    // It need not have unit length, and its sign does not matter: (2, 0, 0) and (-3, 0, 0) both
    // count as along x.
    glm::vec3 direction;
    bool pushable;
};

TEST_F(SmallLevelObjectsTest, APushObjectMovesOnlyAlongItsFreeAxesWithinItsTolerance) {
    using C = Engine::RigidbodyConstraints;
    const C onlyX = C::FreezePositionY | C::FreezePositionZ;
    // Worked values: (1, 0, 1) normalises to about 0.707 along x, which misses 0.9 but reaches the
    // 0.7 of tolerance 0.3. (1, 0, 0.01) gives about 0.99995, short of the 1 that tolerance 0 asks
    // for. With all axes frozen the axis is zero and the product 0, which passes only at tolerance
    // 1. With none frozen the axis is the diagonal, so x alone gives about 0.577.
    const PushCase cases[] = {
        {"along the free axis", onlyX, 0.1f, {1, 0, 0}, true},
        {"against it", onlyX, 0.1f, {-3, 0, 0}, true},
        {"across it", onlyX, 0.1f, {0, 0, 1}, false},
        {"diagonal, outside the tolerance", onlyX, 0.1f, {1, 0, 1}, false},
        {"diagonal, inside a wide tolerance", onlyX, 0.3f, {1, 0, 1}, true},
        {"tolerance 0: exactly along", onlyX, 0.0f, {2, 0, 0}, true},
        {"tolerance 0: a little off", onlyX, 0.0f, {1, 0, 0.01f}, false},
        {"standing still", onlyX, 0.1f, {0, 0, 0}, false},
        {"a direction too short to normalise", onlyX, 0.1f, {0.000001f, 0, 0}, false},
        {"all frozen", C::FreezePosition, 0.5f, {1, 0, 0}, false},
        {"all frozen, tolerance 1", C::FreezePosition, 1.0f, {1, 0, 0}, true},
        {"nothing frozen: the diagonal axis", C::None, 0.1f, {1, 1, 1}, true},
        {"nothing frozen: one axis of three", C::None, 0.1f, {1, 0, 0}, false},
    };
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* crate = Engine::GameObject::Create("Crate");
        crate->SetActive(false);
        auto* body = crate->AddComponent<Engine::Rigidbody>();
        body->constraints = c.frozen;
        auto* push = crate->AddComponent<PushObject>();
        push->body = body;
        push->moveDotProduct = c.moveDotProduct;
        crate->SetActive(true);
        // A crate is kinematic as soon as it wakes, so nothing can shove it before a push is
        // recognised.
        EXPECT_TRUE(body->isKinematic);
        EXPECT_EQ(push->IsPushable(c.direction), c.pushable);
        Engine::DestroyImmediate(crate);
    }
}

TEST_F(SmallLevelObjectsTest, ThePlayersCollisionPushesAndATriggerContactDoesNot) {
    Engine::GameObject* crate = Engine::GameObject::Create("Crate");
    crate->SetActive(false);
    auto* body = crate->AddComponent<Engine::Rigidbody>();
    body->constraints = Engine::RigidbodyConstraints::FreezePositionY | Engine::RigidbodyConstraints::FreezePositionZ;
    auto* push = crate->AddComponent<PushObject>();
    push->body = body;
    crate->SetActive(true);
    // The player already moves along the free axis, so the first two contacts below can fail only
    // because of their kind, not because of the direction.
    player->SetTargetMoveDirection({1, 0, 0});
    Engine::Collision touch;

    push->OnTriggerEnter(playerCollider);
    push->CustomFixedUpdate(0.02f);
    EXPECT_TRUE(body->isKinematic) << "a trigger contact";

    touch.collider = zombieCollider;
    push->OnCollisionEnter(touch);
    push->CustomFixedUpdate(0.02f);
    EXPECT_TRUE(body->isKinematic) << "not the player";

    touch.collider = playerCollider;
    push->OnCollisionEnter(touch);
    EXPECT_EQ(push->MainCharacter(), player);
    // The collision only notes the player; the fixed update decides. It judges the direction anew
    // on each call, so turning across the axis makes the body kinematic again although the contact
    // still lasts.
    push->CustomFixedUpdate(0.02f);
    EXPECT_FALSE(body->isKinematic);
    player->SetTargetMoveDirection({0, 0, 1});
    push->CustomFixedUpdate(0.02f);
    EXPECT_TRUE(body->isKinematic) << "moving across";
    // Back on the free axis before letting go, so a kinematic body afterwards is due to the exit
    // and not to the direction.
    player->SetTargetMoveDirection({-1, 0, 0});
    push->OnCollisionExit(touch);
    push->CustomFixedUpdate(0.02f);
    EXPECT_TRUE(body->isKinematic) << "let go";

    // The game's physics step runs it while enabled, not once disabled.
    push->OnCollisionEnter(touch);
    StepFrames(3, 0.05f);
    EXPECT_FALSE(body->isKinematic);
    push->SetEnabled(false);
    player->SetTargetMoveDirection({0, 0, 1});
    // Set by hand against what the rule would give: the player moves across the axis, so a fixed
    // update that still ran would turn this back to true. Staying false proves that none ran.
    body->isKinematic = false;
    StepFrames(3, 0.05f);
    EXPECT_FALSE(body->isKinematic);
}

// ---- push buttons

TEST_F(SmallLevelObjectsTest, APushButtonTogglesAtItsOneThreshold) {
    Engine::GameObject* button = Engine::GameObject::Create("Button");
    Engine::GameObject* part = Engine::GameObject::Create("Plate");
    part->transform()->SetPosition({1, 0, 1});
    auto* controller = button->AddComponent<PushButtonController>();
    // Awake ran before the part was set: a button made with its part.
    Engine::DestroyImmediate(button);
    button = Engine::GameObject::Create("Button");
    button->SetActive(false);
    controller = button->AddComponent<PushButtonController>();
    controller->pushObject = part->transform();
    controller->maxDistance = 0.5f;
    button->SetActive(true);
    // The start point is where the part stood when the button woke, and pushing is measured as the
    // distance from there.
    EXPECT_EQ(controller->StartPoint(), glm::vec3(1, 0, 1));
    std::vector<bool> changes;
    // The handler reads IsPushed() during the event, so the new state must be stored before the
    // event is raised.
    auto changed =
        controller->OnPushedChanged.Subscribe([&](PushButtonController* c) { changes.push_back(c->IsPushed()); });

    struct Step {
        float offset;
        bool pushed;
    };
    // Pushed means strictly farther than 0.5: the offset 0.5 is not pushed on the way out or on
    // the way back, so press and release share one threshold. Both 1.5 and 0.5 are exact floats,
    // which keeps the comparison at the limit reliable.
    const Step steps[] = {{0.3f, false}, {0.5f, false}, {0.6f, true}, {0.5f, false}, {2.0f, true}, {0.0f, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.offset);
        part->transform()->SetPosition({1 + s.offset, 0, 1});
        StepFrames(1);
        EXPECT_EQ(controller->IsPushed(), s.pushed);
    }
    // Six steps but four events, since 0.3 and the first 0.5 leave the state as it was. Only a
    // change raises one.
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false}));
}

}  // namespace
}  // namespace Testing
