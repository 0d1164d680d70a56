/*
 * Runs the touch controller, the disabled-collider notifier and the UI raycaster against the
 * simulated platform, where nothing reaches them until StepFrames advances a frame. Each fixture
 * sets up PlatformTest before its own objects and, where it overrides TearDown, lets go of those
 * objects before the platform goes. The touch and notifier tests collect what the callbacks report
 * and then compare counts, order or text, so a notice too many fails just like one that is
 * missing. The raycaster tests read the shared hits list after each call and also check that a
 * miss leaves it empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/helpers/disable_collider_notifier.hpp"
#include "core/helpers/helpers_manager.hpp"
#include "core/input/touch_controller.hpp"
#include "core/runtime/helpers/event_system_raycaster.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/ui_objects.hpp"
#include "level/camera/single_camera_controller.hpp"
#include "platform/device/screen.hpp"
#include "platform/input/input.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"

namespace {

using Engine::InputInjection;

class TouchControllerTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // On this screen a hundredth of the width is 10 pixels, the measure the drag test works
        // with.
        Engine::Screen::SetResolution(1000, 2000);
        controller = std::make_unique<Core::TouchController>();
        // The three handlers write into one list, so a test checks the order across kinds of event
        // as well as their positions.
        downs = controller->OnPressDown.Subscribe([this](glm::vec2 p) { events.push_back("down " + Text(p)); });
        drags = controller->OnDrag.Subscribe([this](glm::vec3 p) { events.push_back("drag " + Text(glm::vec2(p))); });
        ups = controller->OnPressUp.Subscribe([this](glm::vec2 p) { events.push_back("up " + Text(p)); });
    }
    void TearDown() override {
        // The controller goes while the platform still stands, because its destructor takes it out
        // of the update manager. A test may have reset it already; resetting an empty unique_ptr
        // does nothing.
        controller.reset();
        PlatformTest::TearDown();
    }
    // Fractions are cut off, so the expected texts can be compared exactly.
    static std::string Text(glm::vec2 p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }

    std::unique_ptr<Core::TouchController> controller;
    Engine::Subscription downs, drags, ups;
    std::vector<std::string> events;
};

TEST_F(TouchControllerTest, APressAndReleaseInOneFrameRaiseBothAndNoDrag) {
    // All three inputs arrive before a frame runs. The controller sees only where the pointer
    // ended, so the press is reported at 400,900 and not at 100,100, and the move in between
    // raises no drag.
    InputInjection::PointerDown({100, 100});
    InputInjection::PointerMove({400, 900});
    InputInjection::PointerUp({400, 900});
    // The second frame would show an event raised twice.
    StepFrames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"down 400,900", "up 400,900"}));
    EXPECT_FALSE(controller->IsPointerDown());
}

TEST_F(TouchControllerTest, ADragNeedsMoreThanAHundredthOfTheScreen) {
    InputInjection::PointerDown({500, 1000});
    StepFrames(1);
    InputInjection::PointerMove({505, 1000});  // half a percent of the width
    StepFrames(1);
    InputInjection::PointerMove({525, 1000});  // two percent from where it was pressed
    StepFrames(1);
    // From the last drag at 525,1000 this is 5 pixels each way, under the limit. Measured from the
    // press it would be 30 pixels across, so the missing second drag shows that the reference
    // point moves with each drag raised.
    InputInjection::PointerMove({530, 1005});  // small again from the last drag
    StepFrames(1);
    // The release carries the current position, even though the last small move was never reported
    // as a drag.
    InputInjection::PointerUp({530, 1005});
    StepFrames(1);
    InputInjection::PointerMove({900, 100});  // not down: nothing
    StepFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"down 500,1000", "drag 525,1000", "up 530,1005"}));
}

TEST_F(TouchControllerTest, ItTracksWhileUpdatesAreLockedAndLeavesWhenDestroyed) {
    int lock = 0;
    Core::UpdateManager::Instance()->LockUpdate(&lock);
    // A tap is a press and a release, hence two events although updates are locked.
    InputInjection::Tap({1, 2});
    StepFrames(1);
    EXPECT_EQ(events.size(), 2u);
    int updates = Core::UpdateManager::Instance()->UpdatesCount();
    controller.reset();
    EXPECT_EQ(Core::UpdateManager::Instance()->UpdatesCount(), updates - 1);
    // The events list belongs to the fixture and outlives the controller, so a late event would
    // still be counted here.
    InputInjection::Tap({1, 2});
    StepFrames(1);
    EXPECT_EQ(events.size(), 2u);
}

// ---------------------------------------------------------------- disabled colliders

class ColliderNotifierTest : public Testing::PlatformTest {
protected:
    struct Owner {
        std::vector<Engine::Collider*> noticed;
        void OnDisabled(Engine::Collider* collider) { noticed.push_back(collider); }
    };
    void SetUp() override {
        PlatformTest::SetUp();
        helpers.Initialize();
        // A plain pointer that the fixture does not delete. It is fetched after Initialize and
        // must not be used once Dispose has run.
        notifier = helpers.GetDisableColliderNotifier();
    }
    void TearDown() override {
        helpers.Dispose();
        PlatformTest::TearDown();
    }
    static Engine::Collider* MakeCollider(const char* name) {
        return Engine::GameObject::Create(name)->AddComponent<Engine::BoxCollider>();
    }

    Core::HelpersManager helpers;
    Core::DisableColliderNotifier* notifier = nullptr;
};

TEST_F(ColliderNotifierTest, TwoOwnersOfOneColliderAreBothToldEveryFrameUntilTheyRemove) {
    Owner a, b;
    Engine::Collider* collider = MakeCollider("Zombie");
    notifier->Add(&a, collider, {&a, &Owner::OnDisabled});
    notifier->Add(&b, collider, {&b, &Owner::OnDisabled});
    StepFrames(1);
    EXPECT_TRUE(a.noticed.empty());
    collider->SetEnabled(false);
    // The notice is repeated in each frame while the collider stays disabled, so two frames give
    // two entries per owner.
    StepFrames(2);
    EXPECT_EQ(a.noticed.size(), 2u);
    EXPECT_EQ(b.noticed.size(), 2u);
    notifier->Remove(&a);
    StepFrames(1);
    EXPECT_EQ(a.noticed.size(), 2u);
    EXPECT_EQ(b.noticed.size(), 3u);
    notifier->Remove(&a);  // again: nothing
    // The count is of colliders, not callbacks: the collider stays while b still has a callback on
    // it and goes with the last one.
    EXPECT_EQ(notifier->ColliderCount(), 1);
    // This callback is built anew, so it is matched by its object and method and not by being the
    // same instance.
    notifier->Remove(collider, {&b, &Owner::OnDisabled});
    EXPECT_EQ(notifier->ColliderCount(), 0);
}

TEST_F(ColliderNotifierTest, NoticesComeWhileUpdatesAreLockedAndCallersMayRemoveInside) {
    Engine::Collider* first = MakeCollider("First");
    Engine::Collider* second = MakeCollider("Second");
    std::vector<std::string> order;
    int owner = 0;
    // This one only records the name. The removal for both colliders happens in the callback added
    // for the second.
    Core::DisableColliderNotifier::Callback removeSelf = [&](Engine::Collider* c) {
        order.push_back(c->gameObject()->name());
    };
    notifier->Add(&owner, first, removeSelf);
    notifier->Add(&owner, second, [&](Engine::Collider* c) {
        order.push_back(c->gameObject()->name());
        // Removing by owner drops both registrations, including the one now running. That is why
        // three frames leave a single entry for each collider.
        notifier->Remove(&owner);
    });
    first->SetEnabled(false);
    second->SetEnabled(false);
    int lock = 0;
    Core::UpdateManager::Instance()->LockUpdate(&lock);
    StepFrames(3);
    EXPECT_EQ(order, (std::vector<std::string>{"First", "Second"}));
}

// An owner that takes its callbacks out when it dies; one owner's callback
// deletes the other, whose callback comes later in the same frame.
TEST_F(ColliderNotifierTest, ACallbackTakenOutDuringTheFramesNoticesIsNotCalled) {
    struct Leaving : Owner {
        Core::DisableColliderNotifier* from = nullptr;
        // Removes by the same address that was passed to Add as the owner. The from pointer must
        // be set before the object dies, since it is used here unchecked.
        ~Leaving() { from->Remove(this); }
    };
    Engine::Collider* first = MakeCollider("First");
    Engine::Collider* second = MakeCollider("Second");
    auto victim = std::make_unique<Leaving>();
    victim->from = notifier;
    int killerCalls = 0;
    int killer = 0;
    notifier->Add(&killer, first, [&](Engine::Collider*) {
        ++killerCalls;
        // In the second frame victim is already empty and this does nothing, while killerCalls
        // still goes up to 2.
        victim.reset();
    });
    notifier->Add(victim.get(), second, {static_cast<Owner*>(victim.get()), &Owner::OnDisabled});
    first->SetEnabled(false);
    second->SetEnabled(false);
    StepFrames(2);
    EXPECT_EQ(killerCalls, 2);
    EXPECT_EQ(notifier->ColliderCount(), 1) << "the victim's collider went with its last callback";
    // The killer's lambda refers to locals of this test, so it is taken out before they go.
    notifier->Remove(&killer);
}

TEST_F(ColliderNotifierTest, ACallbackMayDestroyTheNotifier) {
    // A notifier apart from the helpers' one, so that a callback can delete it without touching
    // what the fixture disposes of.
    auto own = std::make_unique<Core::DisableColliderNotifier>();
    own->Initialize();
    Engine::Collider* first = MakeCollider("First");
    Engine::Collider* second = MakeCollider("Second");
    int owner = 0, calls = 0;
    own->Add(&owner, first, [&](Engine::Collider*) {
        ++calls;
        // The notifier dies in the middle of its own round. The round must end there: the second
        // callback never runs, and calls stays at 1 over both frames.
        own.reset();
    });
    own->Add(&owner, second, [&](Engine::Collider*) { ++calls; });
    first->SetEnabled(false);
    second->SetEnabled(false);
    StepFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(own, nullptr);
}

TEST_F(ColliderNotifierTest, ADestroyedColliderIsForgotten) {
    Owner a;
    Engine::Collider* other = MakeCollider("Other");
    // The Ref turns false once its object is destroyed, which lets the callback below destroy it
    // just once although it runs in both frames.
    Engine::Ref<Engine::Collider> doomed = MakeCollider("Doomed");
    notifier->Add(&a, other, [&](Engine::Collider*) {
        if (doomed) Engine::DestroyImmediate(doomed->gameObject());
    });
    notifier->Add(&a, doomed.Get(), {&a, &Owner::OnDisabled});
    other->SetEnabled(false);
    doomed->SetEnabled(false);
    StepFrames(1);  // the other's callback destroys the doomed one before its turn
    EXPECT_TRUE(a.noticed.empty());
    // Nobody called Remove for the destroyed collider; after this frame its entry is gone and only
    // the other one counts.
    StepFrames(1);
    EXPECT_EQ(notifier->ColliderCount(), 1);
}

}  // namespace

namespace {

// A 1000 x 1000 screen with a 200 x 200 button in its middle.
class EventSystemRaycasterTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Screen::SetResolution(1000, 1000);
        system = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        canvas = Testing::CreateUiObject("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        Testing::RectOf(canvas)->SetSizeDelta({1000, 1000});
        button = Testing::CreateUiObject("Button", canvas->transform());
        Testing::RectOf(button)->SetSizeDelta({200, 200});
        // The image gives the button something to hit. The canvas has none, so a point over the
        // canvas alone reports nothing.
        button->AddComponent<Engine::UI::Image>();
    }
    Engine::UI::EventSystem* system = nullptr;
    Engine::GameObject* canvas = nullptr;
    Engine::GameObject* button = nullptr;
    std::vector<Engine::UI::RaycastResult> hits;
};

TEST_F(EventSystemRaycasterTest, ReportsWhatLiesUnderAScreenPoint) {
    EXPECT_TRUE(Core::EventSystemRaycaster::RaycastAll(system, {500, 500}, hits));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject, button);
    // The list still holds the button from the first call, so finding it empty shows that a miss
    // clears it.
    EXPECT_FALSE(Core::EventSystemRaycaster::RaycastAll(system, {10, 10}, hits));
    EXPECT_TRUE(hits.empty());
    EXPECT_FALSE(Core::EventSystemRaycaster::RaycastAll(nullptr, {500, 500}, hits));
}

TEST_F(EventSystemRaycasterTest, AnElementIsFoundThroughTheControllersMainCamera) {
    Engine::GameObject* aside = Testing::CreateUiObject("Aside", canvas->transform());
    aside->transform()->SetPosition({4, 0, 0});
    // With a null camera the element is looked up through the controller's main camera. None is
    // set yet, so the call fails and logs one line.
    EXPECT_FALSE(Core::EventSystemRaycaster::RaycastAll(system, *button->transform(), nullptr, hits));
    EXPECT_EQ(CountLogsContaining("has no main camera"), 1);

    // An orthographic camera 10 units in front of the canvas: x -5..5 fills the screen.
    Engine::GameObject* eye = Engine::GameObject::Create("Eye");
    eye->transform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    Level::SingleCameraController::Instance()->mainCamera = camera;
    EXPECT_TRUE(Core::EventSystemRaycaster::RaycastAll(system, *button->transform(), nullptr, hits));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject, button);
    EXPECT_FLOAT_EQ(hits[0].screenPosition.x, 500.0f);
    // Ten units span 1000 pixels, so 4 units right of the centre is 500 + 400 = 900. The button
    // ends at 600 and is missed.
    EXPECT_FALSE(Core::EventSystemRaycaster::RaycastAll(system, *aside->transform(), camera, hits));  // at x 900
}

}  // namespace
