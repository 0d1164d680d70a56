// The collider event trackers and the collision checker: contacts of the
// physics step turned into events, the main collider, switching colliders,
// and handlers that destroy the tracker during its raise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/physics/collider_events_tracker.hpp"
#include "combat/physics/collision_checker.hpp"
#include "combat/physics/collision_events_tracker.hpp"
#include "combat/physics/trigger_events_tracker.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/serialization/type_registry.hpp"
#include "platform/time/time.hpp"

namespace {

using Engine::GameObject;
using FyrnCommon::Colliders::CollisionEventsTracker;
using FyrnCommon::Colliders::TriggerEventsTracker;

// Moving an object here changes just its transform, so a test that wants an event sets the
// position first and then calls Steps, which lets the physics step find the new overlap or its
// end.
class ColliderTrackersTest : public Testing::PlatformTest {
protected:
    // A frame lasts as long as the fixed time step, so a count of frames stands for the same count
    // of physics steps.
    void Steps(int count) { StepFrames(count, Engine::Time::fixedDeltaTime()); }

    // The position is set before the caller adds any component, so a collider starts out in its
    // place and makes no contact at the origin first.
    static GameObject* Make(const std::string& name, const glm::vec3& position) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        return go;
    }
    // A kinematic ball of radius 0.25 that code moves.
    static Engine::Rigidbody* Walker(const glm::vec3& position) {
        GameObject* go = Make("Walker", position);
        go->AddComponent<Engine::SphereCollider>()->radius = 0.25f;
        auto* body = go->AddComponent<Engine::Rigidbody>();
        // Kinematic, so gravity does not pull it down: a walker left at height 3 is still there at
        // the next step, and a contact begins or ends when a test moves it.
        body->isKinematic = true;
        return body;
    }
};

// Writes "<event> <main collider's object> <other's object>".
struct Journal {
    std::vector<std::string> lines;
    // May be called for several trackers, whose events then go into the same lines in the order
    // they are raised. The handlers capture this, so the journal must stay at its address while
    // they are subscribed.
    void Follow(TriggerEventsTracker& tracker) {
        subscriptions.push_back(tracker.OnEnter.Subscribe(
            [this](Engine::Collider* main, Engine::Collider* other) { Write("enter", main, other); }));
        subscriptions.push_back(tracker.OnExit.Subscribe(
            [this](Engine::Collider* main, Engine::Collider* other) { Write("exit", main, other); }));
    }
    void Write(const char* what, Engine::Collider* main, Engine::Collider* other) {
        std::string line = what;
        // The dynamic type's short name tells the box and the sphere apart, which the object's
        // name could not do as both sit on one object. A tracker without a main collider gives
        // "none".
        line += main != nullptr ? " " + Engine::TypeRegistry::ShortNameOf(typeid(*main)) : " none";
        // The other collider is used unchecked, so a journal must not follow a tracker whose Enter
        // is called with null.
        line += " " + other->gameObject()->name();
        lines.push_back(line);
    }
    // Kept for as long as the journal the handlers write to. Members are destroyed in reverse
    // order, so the subscriptions go before lines does.
    std::vector<Engine::Subscription> subscriptions;
};

// The walker touches the sphere, yet both lines name BoxCollider: the event carries the tracker's
// main collider, not the one that was touched.
TEST_F(ColliderTrackersTest, ATrackerReportsContactsOfEitherColliderWithItsMainCollider) {
    GameObject* zone = Make("Zone", {0, 0, 0});
    auto* box = zone->AddComponent<Engine::BoxCollider>();
    box->isTrigger = true;
    auto* sphere = zone->AddComponent<Engine::SphereCollider>();
    sphere->isTrigger = true;
    // Five units from the box, so a walker of radius 0.25 at x = 5 overlaps the sphere and not the
    // box.
    sphere->center = {5, 0, 0};
    auto* tracker = zone->AddComponent<TriggerEventsTracker>();
    EXPECT_EQ(tracker->Collider(), box) << "the first collider of its object, taken when it is made";
    Journal journal;
    journal.Follow(*tracker);

    Engine::Rigidbody* walker = Walker({5, 3, 0});
    // A step with the walker still above the sphere makes sure that the enter comes from the move
    // that follows.
    Steps(1);
    walker->transform()->SetPosition({5, 0, 0});  // into the sphere only
    Steps(1);
    walker->transform()->SetPosition({5, 3, 0});
    Steps(1);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enter BoxCollider Walker", "exit BoxCollider Walker"}));
}

TEST_F(ColliderTrackersTest, AMainColliderSetBeforehandIsKept) {
    GameObject* zone = Make("Zone", {0, 0, 0});
    // While the object is inactive, mainCollider can be assigned before the tracker is activated.
    // The box is added first, so the check would find the box if activation replaced the value
    // with the first collider.
    zone->SetActive(false);
    zone->AddComponent<Engine::BoxCollider>();
    auto* sphere = zone->AddComponent<Engine::SphereCollider>();
    auto* tracker = zone->AddComponent<TriggerEventsTracker>();
    tracker->mainCollider = sphere;
    zone->SetActive(true);
    EXPECT_EQ(tracker->Collider(), sphere);
}

TEST_F(ColliderTrackersTest, EnableAndDisableSwitchTheMainColliderAndRaiseNothing) {
    // Without a collider: nothing happens.
    auto* bare = Make("Bare", {0, 0, 0})->AddComponent<TriggerEventsTracker>();
    Journal journal;
    journal.Follow(*bare);
    EXPECT_EQ(bare->Collider(), nullptr);
    // Both calls have to cope with a null main collider.
    bare->Disable();
    bare->Enable();
    EXPECT_TRUE(journal.lines.empty());

    // With one: a switched-off collider ends its contacts without an exit.
    GameObject* zone = Make("Zone", {0, 0, 0});
    auto* box = zone->AddComponent<Engine::BoxCollider>();
    box->isTrigger = true;
    auto* tracker = zone->AddComponent<TriggerEventsTracker>();
    journal.Follow(*tracker);
    Walker({0, 0, 0});
    Steps(1);
    tracker->Disable();
    EXPECT_FALSE(box->enabled());
    // The walker still stands inside the box during these steps, and the journal shows neither an
    // exit nor another enter for them.
    Steps(2);
    // The overlap counts as a new contact once the collider is on again, so the next steps add the
    // second enter although the walker never moved.
    tracker->Enable();
    EXPECT_TRUE(box->enabled());
    Steps(2);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enter BoxCollider Walker", "enter BoxCollider Walker"}));
}

// A listener that is an engine object: its member handlers stop with it.
class Listener : public Engine::Behaviour {
public:
    // Neither argument is used, so this handler can also be reached through Enter(nullptr).
    void Entered(Engine::Collider*, Engine::Collider*) { ++entered; }
    int entered = 0;
};

TEST_F(ColliderTrackersTest, AHandlerMayDestroyTheTrackerDuringItsRaise) {
    GameObject* zone = Make("Zone", {0, 0, 0});
    zone->AddComponent<Engine::BoxCollider>()->isTrigger = true;
    auto* tracker = zone->AddComponent<TriggerEventsTracker>();
    auto* listener = Make("Listener", {9, 9, 9})->AddComponent<Listener>();
    auto* doomed = Make("Doomed", {9, 9, 9})->AddComponent<Listener>();
    int destroyed = 0;
    // Subscribed ahead of the two member handlers, so one that must be skipped and one that must
    // still run come after the destruction.
    Engine::Subscription destroyer = tracker->OnEnter.Subscribe([&](Engine::Collider*, Engine::Collider*) {
        ++destroyed;
        // The doomed listener goes while the raise is under way, so its bound handler must not be
        // called on the dead object. The zone goes next and takes the tracker and its event with
        // it.
        Engine::DestroyImmediate(doomed->gameObject());
        Engine::DestroyImmediate(zone);
    });
    tracker->OnEnter.Add(doomed, &Listener::Entered);
    tracker->OnEnter.Add(listener, &Listener::Entered);

    // Through the physics step: the contact's callback destroys the tracker.
    Walker({0, 0, 0});
    // The second step shows that the destroyed zone raises nothing more: destroyed stays at 1.
    Steps(2);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(listener->entered, 1) << "the raise goes on with the live handlers";

    // Directly, from Enter.
    GameObject* again = Make("Again", {0, 0, 0});
    auto* other = again->AddComponent<TriggerEventsTracker>();
    Engine::Subscription selfDestroyer =
        other->OnEnter.Subscribe([&](Engine::Collider*, Engine::Collider*) { Engine::DestroyImmediate(again); });
    other->OnEnter.Add(listener, &Listener::Entered);
    // Enter is still running when the handler destroys its tracker, so it must not depend on the
    // tracker's members after the raise. The same listener goes from 1 to 2.
    other->Enter(nullptr);
    EXPECT_EQ(listener->entered, 2);
}

TEST_F(ColliderTrackersTest, ACollisionTrackerPassesTheCollisionRecord) {
    GameObject* floor = Make("Floor", {0, -0.5f, 0});
    // Height 1 around y = -0.5 puts the top of the floor at y = 0. The ball of radius 0.5 starts
    // at 0.6, so it falls 0.1 before it touches.
    floor->AddComponent<Engine::BoxCollider>()->size = {10, 1, 10};
    auto* tracker = floor->AddComponent<CollisionEventsTracker>();
    std::vector<std::string> lines;
    Engine::Subscription enter =
        tracker->OnEnter.Subscribe([&](Engine::Collider* main, const Engine::Collision& collision) {
            lines.push_back("enter " + main->gameObject()->name() + " " + collision.gameObject()->name() + " " +
                            std::to_string(collision.contactCount() > 0));
        });
    GameObject* ball = Make("Ball", {0, 0.6f, 0});
    ball->AddComponent<Engine::SphereCollider>()->radius = 0.5f;
    ball->AddComponent<Engine::Rigidbody>();
    Steps(30);
    ASSERT_FALSE(lines.empty());
    // Just the first line is compared, since a ball that bounces may enter again within the 30
    // steps.
    EXPECT_EQ(lines[0], "enter Floor Ball 1");
}

// Box and sphere share one object and one centre, so a single walker gives two enters and two
// exits: the checker passes on each collider's contact and does not merge them.
TEST_F(ColliderTrackersTest, TheCollisionCheckerForwardsContactsAndSwitchesItsColliders) {
    GameObject* zone = Make("Zone", {0, 0, 0});
    auto* box = zone->AddComponent<Engine::BoxCollider>();
    box->isTrigger = true;
    auto* sphere = zone->AddComponent<Engine::SphereCollider>();
    sphere->isTrigger = true;
    auto* checker = zone->AddComponent<CollisionChecker>();
    std::vector<std::string> lines;
    Engine::Subscription enter = checker->OnTriggerEnterEvent.Subscribe(
        [&](Engine::Collider* other) { lines.push_back("enter " + other->gameObject()->name()); });
    Engine::Subscription exit = checker->OnTriggerExitEvent.Subscribe(
        [&](Engine::Collider* other) { lines.push_back("exit " + other->gameObject()->name()); });

    // An empty list switches nothing.
    checker->SetEnabled(false);
    EXPECT_TRUE(box->enabled());
    EXPECT_TRUE(checker->enabled());

    Engine::Rigidbody* walker = Walker({0, 0, 0});
    Steps(1);
    walker->transform()->SetPosition({0, 5, 0});
    Steps(1);
    EXPECT_EQ(lines, (std::vector<std::string>{"enter Walker", "enter Walker", "exit Walker", "exit Walker"}));

    // SetEnabled acts on the colliders listed here and leaves the checker's own enabled flag
    // alone, so the checker reads as enabled even while both colliders are off.
    checker->colliders = {box, sphere};
    checker->SetEnabled(false);
    EXPECT_FALSE(box->enabled());
    EXPECT_FALSE(sphere->enabled());
    EXPECT_TRUE(checker->enabled());
    checker->SetEnabled(true);
    EXPECT_TRUE(box->enabled());
    EXPECT_TRUE(sphere->enabled());
}

}  // namespace
