// The scripted level events: what each kind does when handled, the delays
// on scaled and real time, an event destroyed while it waits, the callback
// events' start, completion and touch gate, and the trigger point started
// either way and entered by whom.
#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

#include "behaviour/ai/move_by_nav_mesh_component.hpp"
#include "combat/objects/breakable_object.hpp"
#include "core/input/touch_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "level/events/object_events.hpp"
#include "level/events/trigger_point_event.hpp"
#include "level/events/unit_events.hpp"
#include "platform/input/input.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/time/time.hpp"
#include "platform/ui/event_system.hpp"
#include "units/base_character.hpp"
#include "units/enemy.hpp"
#include "units/main_character.hpp"
#include "units/unit_test_support.hpp"
#include "windows/floating_joystick.hpp"

namespace {

using Engine::GameObject;

// The make functions name the objects they build and hand back raw pointers. Where an object may
// be destroyed before it is read again, a test holds it through an Engine::Ref instead.
class GameEventsTest : public Testing::PlatformTest {
protected:
    // The touch gate works over the scene's event system.
    void SetUp() override {
        // The base set-up has to come first, because the event system made next belongs to the
        // platform it prepares. The table tests call SetUp again for each row, so every row gets
        // its own event system too.
        PlatformTest::SetUp();
        GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    }
    // The delay is written after the component is added, so it is in place only for an InvokeEvent
    // that comes later. With the default of zero, no handle delay is asked for.
    template <class T>
    static T* MakeEvent(const char* name, float delay = 0.0f) {
        auto* event = GameObject::Create(name)->AddComponent<T>();
        event->delayForHandleEvent = delay;
        return event;
    }
    // The point has no parent, so its world position and its local position are the same numbers.
    static Engine::Transform* MakePoint(const char* name, const glm::vec3& position) {
        Engine::Transform* point = GameObject::Create(name)->transform();
        point->SetPosition(position);
        return point;
    }
    // The unit is used after the local builder has gone out of scope, so this relies on the
    // builder leaving alive what it built.
    template <class T>
    static T* MakeUnit(const char* name) {
        Testing::UnitBuilder<T> builder(name);
        builder.gameObject->SetActive(true);
        return builder.unit;
    }
};

// One row: makes an event of a kind with what it acts on, and tells
// whether its action was done.
struct KindRow {
    // Used only as the trace text, so that a failure inside the loop tells which kind it came
    // from.
    const char* kind;
    // Called once per row, after the row's own objects exist. It sets up the event but must not
    // invoke it, since the loop first checks that nothing has been done yet.
    std::function<Level::GameEvent*()> make;
    // Called twice: it must give false after make and true one second after the invoke. It
    // therefore has to cope with both states, including an object that has been destroyed by then.
    std::function<bool()> isDone;
};

// Every row goes through the same steps: make, check not done, invoke, wait one second, check
// done. A new kind needs only a new entry in the table, provided its whole effect fits in that
// second.
TEST_F(GameEventsTest, EachKindDoesItsActionWhenHandled) {
    // The table holds functions that make rows, not the rows themselves. A ready row would create
    // its objects while the table is built, before the SetUp that the loop runs for that row.
    const std::vector<std::function<KindRow()>> rows = {
        [] {
            auto* breakable = GameObject::Create("Crate")->AddComponent<BreakableObject::BreakableObject>();
            // Held by Ref because breaking may take the object away. The check then reads null and
            // answers false instead of touching a dead pointer.
            Engine::Ref<BreakableObject::BreakableObject> ref(breakable);
            return KindRow{"break",
                           [ref] {
                               auto* event = MakeEvent<Level::BreakObjectsEvent>("Break");
                               // Each entry carries its own break delay, here 0.2 s, apart from
                               // the event's handle delay.
                               event->breakableObjects.push_back({ref, 0.2f});
                               return event;
                           },
                           [ref] { return ref.Get() != nullptr && ref->IsBroken(); }};
        },
        [] {
            // Only a Ref can tell that the object is gone: it reads null after the destruction,
            // while a raw pointer would keep its old value.
            Engine::Ref<GameObject> doomed(GameObject::Create("Doomed"));
            return KindRow{"destroy",
                           [doomed] {
                               auto* event = MakeEvent<Level::DestroyObjectEvent>("Destroy");
                               event->objectsToDestroy.push_back(doomed);
                               return event;
                           },
                           [doomed] { return doomed.Get() == nullptr; }};
        },
        [] {
            Engine::Ref<Engine::Transform> door(MakePoint("Door", {1, 0, 0}));
            return KindRow{"local move",
                           [door] {
                               auto* event = MakeEvent<Level::LocalMoveObjectsEvent>("Slide");
                               // The vector is an offset, not a destination: the door starts at
                               // (1, 0, 0), so (0, 0, 2) must bring it to (1, 0, 2).
                               event->objectsToMove.push_back({door, glm::vec3(0, 0, 2)});
                               event->moveInfo = UI::TweenAnimationInfo(0.5f, 0.0f);
                               return event;
                           },
                           [door] { return glm::length(door->localPosition() - glm::vec3(1, 0, 2)) < 1e-4f; }};
        },
        [] {
            auto* zombie = MakeUnit<Units::Enemy>("Zombie");
            Engine::Ref<::Behaviour::MoveByNavMeshComponent> move(
                zombie->gameObject()->AddComponent<::Behaviour::MoveByNavMeshComponent>());
            Engine::Ref<Engine::Transform> point(MakePoint("Point", {4, 0, 6}));
            return KindRow{"walk",
                           [move, point] {
                               auto* event = MakeEvent<Level::MoveByNavMeshToPointEvent>("Walk");
                               event->paths.push_back({move, point});
                               return event;
                           },
                           [move] {
                               // This checks the order given to the mover, not an arrival: it is
                               // moving, it no longer looks for enemies, and its target is exactly
                               // the point's position.
                               return move->IsMoveActive() && !move->IsSearchForEnemy() &&
                                      move->NavMeshTarget() == glm::vec3(4, 0, 6);
                           }};
        },
        [] {
            Engine::Ref<Units::BaseObject> unit(MakeUnit<Units::Enemy>("Turret"));
            // The target is 3 higher than the turret on purpose. Without the Y constraint the
            // turret would look along about (0.86, 0.51, 0), which is 0.53 away from the expected
            // +X and far outside the tolerance.
            Engine::Ref<Engine::Transform> target(MakePoint("Target", {5, 3, 0}));
            return KindRow{"rotate and shot",
                           [unit, target] {
                               auto* event = MakeEvent<Level::RotateUnitAndShotEvent>("Aim");
                               event->unit = unit;
                               event->target = target;
                               event->rotateInfo = UI::TweenAnimationInfo(0.3f, 0.0f);
                               event->lookAtAxisConstraint = Engine::AxisConstraint::Y;
                               return event;
                           },
                           [unit] {
                               // Turned about Y only: it faces +X, level.
                               return glm::length(unit->transform()->forward() - glm::vec3(1, 0, 0)) < 1e-3f;
                           }};
        },
        [] {
            Engine::Ref<Units::BaseObject> unit(MakeUnit<Units::Enemy>("Guard"));
            return KindRow{"rotate",
                           [unit] {
                               auto* event = MakeEvent<Level::RotateUnitEvent>("Turn");
                               Level::RotationModel model;
                               model.isDirectional = true;
                               // A yaw of 90 degrees turns the forward direction from +Z to +X,
                               // which is the look direction the check expects.
                               model.rotationEulerAngles = glm::vec3(0, 90, 0);
                               model.rotationDelay = 0.1f;
                               event->rotationModels.push_back({unit, model});
                               return event;
                           },
                           [unit] { return glm::length(unit->LookDirection() - glm::vec3(1, 0, 0)) < 1e-3f; }};
        },
        [] {
            GameObject* prefab = GameObject::Create("Box");
            // The original is switched off and keeps the name "Box", so the check below, which
            // looks for "Box(Clone)", cannot count it.
            prefab->SetActive(false);
            Engine::Ref<GameObject> original(prefab);
            Engine::Ref<Engine::Transform> point(MakePoint("SpawnPoint", {2, 0, -3}));
            // The point is turned to show that a copy takes its position but not its rotation. A
            // copy that took the 45 degrees would face (0.71, 0, 0.71), not the +Z the check asks
            // for.
            point->SetEulerAngles({0, 45, 0});
            return KindRow{"spawn",
                           [original, point] {
                               auto* event = MakeEvent<Level::SpawnEvent>("Spawn");
                               event->objectsToSpawn.push_back({original, point});
                               return event;
                           },
                           [] {
                               int copies = 0;
                               for (Engine::Transform* t : Engine::FindObjectsByType<Engine::Transform>(true))
                                   if (t->gameObject()->name() == "Box(Clone)" &&
                                       t->position() == glm::vec3(2, 0, -3) &&
                                       glm::length(t->forward() - glm::vec3(0, 0, 1)) < 1e-4f)
                                       ++copies;
                               // Exactly one, so a spawn that runs twice fails just as one that
                               // never runs.
                               return copies == 1;
                           }};
        },
        [] {
            // The event does not exist until make runs, yet isDone must read it. Both lambdas
            // share this one holder; a plain Ref captured by value would leave isDone with its own
            // empty copy.
            auto holder = std::make_shared<Engine::Ref<Level::TriggerPointEvent>>();
            return KindRow{"trigger point",
                           [holder] {
                               *holder = MakeEvent<Level::TriggerPointEvent>("Mark");
                               return holder->Get();
                           },
                           [holder] { return holder->Get()->IsArmed(); }};
        },
    };
    for (const auto& makeRow : rows) {
        // The framework calls SetUp only once per test, so the loop repeats it by hand. Objects of
        // an earlier row must not be used after this point.
        SetUp();  // each row from a fresh platform
        const KindRow row = makeRow();
        // This has to come before the first isDone: the trigger point row reads its event through
        // the holder, which is empty until make has filled it.
        Level::GameEvent* event = row.make();
        SCOPED_TRACE(row.kind);
        // Shows that creating and filling the event does nothing by itself, so the later success
        // must come from the invoke.
        EXPECT_FALSE(row.isDone());
        event->InvokeEvent();
        // One second outlasts every delay and tween in the table, the longest being the door's 0.5
        // s.
        StepSeconds(1.0);
        EXPECT_TRUE(row.isDone());
    }
}

// A callback event that counts its handles.
class CountingEvent : public Level::CallbackEvent {
public:
    int handled = 0;
    // An event's own count dies with it, so a test that destroys events lets them all add to one
    // counter of its own.
    int* handledTotal = nullptr;  // outlives the event

protected:
    // It never completes the event. Once started through InvokeCallbackEvent it stays active until
    // a test calls CompleteEvent or destroys it, and several tests below depend on that.
    void HandleEvent() override {
        ++handled;
        if (handledTotal != nullptr) ++*handledTotal;
    }
};

// Four events start while the time scale is zero, each with a delay or a tween shorter than the
// time stepped. What has not happened after that was held by the scale and not by a lack of time.
TEST_F(GameEventsTest, AtTimeScaleZeroOnlyTheUnscaledDelaysRun) {
    Engine::Time::SetTimeScale(0);
    auto* scaled = MakeEvent<CountingEvent>("Scaled", 0.1f);
    auto* crate = GameObject::Create("Crate")->AddComponent<BreakableObject::BreakableObject>();
    auto* breaker = MakeEvent<Level::BreakObjectsEvent>("Break");
    breaker->breakableObjects.push_back({crate, 0.3f});
    auto* guard = MakeUnit<Units::Enemy>("Guard");
    auto* turner = MakeEvent<Level::RotateUnitEvent>("Turn");
    Level::RotationModel model;
    model.isDirectional = true;
    // Minus 90 degrees makes the guard look along -X, so a guard that was never turned cannot pass
    // the check.
    model.rotationEulerAngles = glm::vec3(0, -90, 0);
    model.rotationDelay = 0.3f;
    turner->rotationModels.push_back({guard, model});
    auto* door = MakePoint("Door", {0, 0, 0});
    auto* slider = MakeEvent<Level::LocalMoveObjectsEvent>("Slide");
    slider->objectsToMove.push_back({door, glm::vec3(0, 0, 1)});
    slider->moveInfo = UI::TweenAnimationInfo(0.2f, 0.0f);

    // The vector type is spelled out because the four pointers have different types and a bare
    // braced list would not compile here.
    for (Level::GameEvent* event : std::vector<Level::GameEvent*>{scaled, breaker, turner, slider})
        event->InvokeEvent();
    StepSeconds(1.0);
    // Paused: a handle delay waits, the break and turn delays run on real
    // time, and the slide follows the time scale.
    EXPECT_EQ(scaled->handled, 0);
    EXPECT_TRUE(crate->IsBroken());
    EXPECT_LT(glm::length(guard->LookDirection() - glm::vec3(-1, 0, 0)), 1e-3f);
    // An exact comparison is right here: a held slide must not have moved the door even by a
    // rounding error.
    EXPECT_EQ(door->localPosition(), glm::vec3(0, 0, 0));
    Engine::Time::SetTimeScale(1);
    // Enough for the 0.1 s handle delay and the 0.2 s slide to run out once time moves again.
    // Nothing is invoked a second time, so the waits must have survived the pause.
    StepSeconds(0.5);
    EXPECT_EQ(scaled->handled, 1);
    EXPECT_LT(glm::length(door->localPosition() - glm::vec3(0, 0, 1)), 1e-4f);
}

// Three events wait the same 0.5 s. One loses its whole object, one only its component, and the
// third is left alone to show that the delay itself does run out.
TEST_F(GameEventsTest, AnEventDestroyedDuringItsDelayNeverHandles) {
    int handled = 0;
    auto* onObject = MakeEvent<CountingEvent>("Gone", 0.5f);
    // Only the component goes; its object stays.
    auto* removed = MakeEvent<CountingEvent>("Stays", 0.5f);
    auto* kept = MakeEvent<CountingEvent>("Kept", 0.5f);
    for (CountingEvent* event : {onObject, removed, kept}) {
        event->handledTotal = &handled;
        event->InvokeEvent();
    }
    // Both are destroyed before any time is stepped, so their handles are certainly still waiting.
    Engine::DestroyImmediate(onObject->gameObject());
    Engine::DestroyImmediate(removed);
    StepSeconds(1.0);
    // The shared total equals the kept event's own count, so neither destroyed event added to it.
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(kept->handled, 1);
}

TEST_F(GameEventsTest, InvokeCallbackEventStartsOnceAndHoldsInputOnce) {
    auto* event = MakeEvent<CountingEvent>("Callback");
    event->shouldDisableInput = true;
    // The call hands back the event it started. The second call below returns the same pointer
    // although it starts nothing.
    EXPECT_EQ(event->InvokeCallbackEvent(), event);
    EXPECT_TRUE(event->isActive);
    // Checked before any frame is stepped: the hold on input is taken in the call itself, not when
    // the event is handled.
    EXPECT_FALSE(Core::TouchManager::Requesters().empty());
    EXPECT_EQ(event->InvokeCallbackEvent(), event);
    // The handled count is read only after two frames, so that a second handle queued by the
    // repeated call would have had time to run.
    StepFrames(2);
    EXPECT_EQ(event->handled, 1);
    EXPECT_EQ(Core::TouchManager::Requesters().size(), 1u);

    int completed = 0;
    auto token = event->OnCompleted().Subscribe([&] { ++completed; });
    // Completion does three things that must stay together: it raises OnCompleted once, clears
    // isActive and gives back the hold on input.
    event->CompleteEvent();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(event->isActive);
    EXPECT_TRUE(Core::TouchManager::Requesters().empty());
}

TEST_F(GameEventsTest, InvokeCallbackEventReleasesAHeldStickOnlyWhenItStarts) {
    auto* stick = GameObject::Create("Joystick")->AddComponent<Windows::FloatingJoystick>();
    Engine::InputInjection::PointerDown(glm::vec2(200.0f, 200.0f));
    // The stick takes up the injected pointer only when a frame runs, so a frame follows each
    // injected press and release.
    StepFrames(1);
    ASSERT_TRUE(stick->IsInputActive());
    int finishes = 0;
    auto token = Windows::FloatingJoystick::OnJoystickFinish().Subscribe([&] { ++finishes; });
    auto* event = MakeEvent<CountingEvent>("Callback");
    // shouldDisableInput is not set by this test, so letting go of the stick is part of starting
    // and not of holding input off.
    event->InvokeCallbackEvent();
    EXPECT_FALSE(stick->IsInputActive());
    EXPECT_EQ(finishes, 1);
    // Held again: an active event leaves it held.
    Engine::InputInjection::PointerUp(glm::vec2(200.0f, 200.0f));
    // The release gets its own frame before the next press. In a single frame the stick might not
    // see that it had been let go.
    StepFrames(1);
    Engine::InputInjection::PointerDown(glm::vec2(200.0f, 200.0f));
    StepFrames(1);
    ASSERT_TRUE(stick->IsInputActive());
    // CountingEvent never completes itself, so the event is still active and this call must change
    // nothing.
    event->InvokeCallbackEvent();
    EXPECT_TRUE(stick->IsInputActive());
}

TEST_F(GameEventsTest, AnEventDestroyedWhileHoldingInputGivesItBack) {
    auto* event = MakeEvent<CountingEvent>("Callback");
    event->shouldDisableInput = true;
    event->InvokeCallbackEvent();
    ASSERT_FALSE(Core::TouchManager::Requesters().empty());
    // No CompleteEvent comes before this, so the hold has to be released by the destruction. The
    // check follows with no frame in between, so a release on a later frame would fail.
    Engine::DestroyImmediate(event->gameObject());
    EXPECT_TRUE(Core::TouchManager::Requesters().empty());
}

// An inactive event must not act as though it had been started. The hold placed below uses the
// event as its requester, so a CompleteEvent that released without looking at isActive would
// remove it and fail the test.
TEST_F(GameEventsTest, CompleteEventOnAnInactiveEventRaisesNothingAndReleasesNothing) {
    auto* event = MakeEvent<CountingEvent>("Idle");
    event->shouldDisableInput = true;
    // Someone else holds input off with the event as requester.
    Core::TouchManager::DisableInput(event);
    int completed = 0;
    auto token = event->OnCompleted().Subscribe([&] { ++completed; });
    event->CompleteEvent();
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(Core::TouchManager::Requesters().empty());
    // The requesters are reached through the class and not through an object of this scene, so the
    // test takes its own hold away again.
    Core::TouchManager::EnableInput(event);
}

TEST_F(GameEventsTest, ProgressIsReportedOnlyWhileActive) {
    class ProgressEvent : public Level::CallbackEvent {
    public:
        // Opens the protected ChangeProgress to the test. Only the first argument varies and only
        // that one is recorded.
        void Report(float current) { ChangeProgress(current, 4.0f, 7); }

    protected:
        // Empty so that handling cannot end the event: it is active from InvokeCallbackEvent until
        // CompleteEvent and at no other time.
        void HandleEvent() override {}
    };
    auto* event = MakeEvent<ProgressEvent>("Progress");
    std::vector<float> reported;
    auto token = event->OnProgressChanged().Subscribe([&](float current, float, int) { reported.push_back(current); });
    event->Report(1.0f);
    event->InvokeCallbackEvent();
    event->Report(2.0f);
    event->CompleteEvent();
    event->Report(3.0f);
    // 1 was reported before the start and 3 after the completion, so of the three values only 2
    // may reach the subscriber.
    EXPECT_EQ(reported, std::vector<float>{2.0f});
}

// A character that is not the player.
class Survivor : public Units::BaseCharacter {
public:
    Survivor() = default;
};

// How the trigger point is started, and who steps on it.
struct TriggerRow {
    const char* name;
    bool startedAsCallback;
    const char* enterer;  // "player", "survivor", "zombie", "box" or "skip"
    // When true, the event must complete exactly once, disarm and become inactive. When false, it
    // must stay armed and active, still waiting for someone else.
    bool completes;
};

TEST_F(GameEventsTest, TheTriggerPointCompletesForCharactersHoweverItWasStarted) {
    const std::vector<TriggerRow> rows = {
        {"invoked, the player", false, "player", true},   {"callback, the player", true, "player", true},
        {"invoked, a survivor", false, "survivor", true}, {"invoked, a zombie", false, "zombie", false},
        {"callback, a thrown box", true, "box", false},   {"invoked, skipped", false, "skip", true},
        {"callback, skipped", true, "skip", true},
    };
    for (const TriggerRow& row : rows) {
        SetUp();  // each row from a fresh platform
        SCOPED_TRACE(row.name);
        auto* event = MakeEvent<Level::TriggerPointEvent>("Mark");
        event->shouldDisableInput = true;
        event->gameObject()->AddComponent<Engine::BoxCollider>()->isTrigger = true;
        int completed = 0;
        auto token = event->OnCompleted().Subscribe([&] { ++completed; });
        if (row.startedAsCallback)
            event->InvokeCallbackEvent();
        else
            event->InvokeEvent();
        // Arming is part of handling the event, so a frame is stepped before IsArmed is read, even
        // with no delay.
        StepFrames(1);
        ASSERT_TRUE(event->IsArmed());
        // Holds for both ways of starting: a trigger point is active after a plain InvokeEvent as
        // well.
        EXPECT_TRUE(event->isActive);
        const std::string enterer = row.enterer;
        if (enterer == "skip") {
            event->SkipEvent();
        } else {
            // Stays null when the name matches none of the branches below, so a new kind of
            // enterer needs its own branch here.
            Engine::Collider* other = nullptr;
            if (enterer == "player") other = MakeUnit<Units::MainCharacter>("Player")->collider.Get();
            if (enterer == "survivor") other = MakeUnit<Survivor>("Survivor")->collider.Get();
            if (enterer == "zombie") other = MakeUnit<Units::Enemy>("Zombie")->collider.Get();
            if (enterer == "box") other = GameObject::Create("Box")->AddComponent<Engine::BoxCollider>();
            // The entry is reported by hand, so the outcome does not depend on where the colliders
            // are or on a physics step.
            event->OnTriggerEnter(other);
            // A second entry changes nothing more.
            event->OnTriggerEnter(other);
        }
        EXPECT_EQ(completed, row.completes ? 1 : 0);
        EXPECT_EQ(event->IsArmed(), !row.completes);
        EXPECT_EQ(event->isActive, !row.completes);
        // Input goes back only where this event took it, and is never left held.
        if (row.completes || !row.startedAsCallback) {
            EXPECT_TRUE(Core::TouchManager::Requesters().empty());
        }
    }
}

TEST_F(GameEventsTest, AMissionDestroyingAnEventsObjectWhileItsHandleWaitsIsSafe) {
    // A mission reacting to one event's completion destroys the objects of
    // the others, whose delayed handles and break calls are pending.
    auto* mark = MakeEvent<Level::TriggerPointEvent>("Mark");
    auto* later = MakeEvent<CountingEvent>("Later", 0.5f);
    auto* crate = GameObject::Create("Crate")->AddComponent<BreakableObject::BreakableObject>();
    auto* breaker = MakeEvent<Level::BreakObjectsEvent>("Break");
    breaker->breakableObjects.push_back({crate, 0.5f});
    // The refs serve both the subscriber, which must not destroy something already gone, and the
    // last check, which reads one after its object was destroyed.
    Engine::Ref<CountingEvent> laterRef(later);
    Engine::Ref<Level::BreakObjectsEvent> breakerRef(breaker);
    // This runs inside the mark's own completion, while OnTriggerEnter is still on the call stack.
    // That is why it uses Destroy and not DestroyImmediate on the objects, the mark's own
    // included.
    auto token = mark->OnCompleted().Subscribe([&] {
        if (CountingEvent* alive = laterRef.Get()) Engine::Destroy(alive->gameObject());
        if (Level::BreakObjectsEvent* alive = breakerRef.Get()) Engine::Destroy(alive->gameObject());
        // The completed event itself goes too.
        Engine::Destroy(mark->gameObject());
    });
    mark->InvokeEvent();
    later->InvokeEvent();
    breaker->InvokeEvent();
    // One frame arms the mark, while the two delays of 0.5 s have barely begun and are still
    // pending when the player enters.
    StepFrames(1);
    mark->OnTriggerEnter(MakeUnit<Units::MainCharacter>("Player")->collider.Get());
    StepSeconds(1.0);
    // The crate has its own object and outlives the breaker, so it can still be read. It must be
    // whole, although the second just stepped is twice the break delay.
    EXPECT_FALSE(crate->IsBroken());
    EXPECT_EQ(laterRef.Get(), nullptr);
}

}  // namespace
