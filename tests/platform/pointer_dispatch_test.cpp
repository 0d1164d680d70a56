/*
 * Injects taps, presses and moves over a panel with a button on it, and checks which handlers the
 * event system notifies and in what order. The handler components write to one shared log through
 * g_log, which the fixture points at its own vector while a test runs. Each input helper injects
 * its input and then steps one frame, so a test can compare the log straight after the call. The
 * tests go from plain clicks and drags to canvas groups, disabled components, an event system
 * switched off in mid-press and handlers that destroy objects during dispatch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "fixtures/ui_objects.hpp"
#include "platform/device/screen.hpp"
#include "platform/input/input.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace {

using namespace Engine;
using namespace Engine::UI;

// Not owned: it is the running fixture's log and null between tests, so recorders may be notified
// only between SetUp and TearDown.
std::vector<std::string>* g_log = nullptr;

// Writes every notice it gets as "<object> <notice>".
class Recorder : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }

protected:
    void Note(const std::string& what) { g_log->push_back(gameObject()->name() + " " + what); }
};

class DragRecorder : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(const PointerEventData&) override { g_log->push_back(gameObject()->name() + " begin"); }
    void OnDrag(const PointerEventData& e) override {
        // The cast keeps the text short and exact: a delta of 30 gives "drag 30", not "drag
        // 30.000000".
        g_log->push_back(gameObject()->name() + " drag " + std::to_string(static_cast<int>(e.delta.x)));
    }
    void OnEndDrag(const PointerEventData&) override { g_log->push_back(gameObject()->name() + " end"); }
};

// Under a 1000 x 1000 screen at scale 1: a full-screen panel, and a
// 200 x 200 button at its centre (screen 400..600).
class PointerDispatchTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Set before any object exists, so that no handler can meet a null log.
        g_log = &log;
        canvas = Testing::CreateScreenCanvas(1000, 1000);
        panel = Testing::CreateUiObject("Panel", canvas->transform());
        Testing::RectOf(panel)->SetSizeDelta({1000, 1000});
        panel->AddComponent<Image>();
        button = Testing::CreateUiObject("Button", panel->transform());
        Testing::RectOf(button)->SetSizeDelta({200, 200});
        button->AddComponent<Image>();
        // The event system has an object of its own, so a test can disable or destroy it without
        // touching the canvas.
        system = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        // Gives the new scene a frame before the first input. Neither panel nor button has a
        // handler yet; each test adds those it needs.
        StepFrames(1);
    }
    void TearDown() override {
        PlatformTest::TearDown();
        // Cleared after the base TearDown, so a handler notified while the scene comes down would
        // still have a log to write to.
        g_log = nullptr;
    }
    // Down and up fall into the same frame, and that one frame yields the down, the up and the
    // click.
    void Tap(glm::vec2 at) {
        InputInjection::Tap(at);
        StepFrames(1);
    }
    void Down(glm::vec2 at) {
        InputInjection::PointerDown(at);
        StepFrames(1);
    }
    void MoveTo(glm::vec2 at) {
        InputInjection::PointerMove(at);
        StepFrames(1);
    }
    void Up(glm::vec2 at) {
        InputInjection::PointerUp(at);
        StepFrames(1);
    }
    using Log = std::vector<std::string>;

    Log log;
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    GameObject* button = nullptr;
    EventSystem* system = nullptr;
};

TEST_F(PointerDispatchTest, AClickNeedsTheDownAndTheUpOnTheSameTarget) {
    button->AddComponent<Recorder>();
    panel->AddComponent<Recorder>();
    Tap({500, 500});
    EXPECT_EQ(log, (Log{"Button down", "Button up", "Button click"}));

    log.clear();
    Down({500, 500});
    MoveTo({100, 100});  // off the button; nothing here takes a drag
    Up({100, 100});
    // The up goes to the button that took the down, though the finger is over the panel by then.
    // The two targets differ, so there is no click.
    EXPECT_EQ(log, (Log{"Button down", "Button up"}));

    log.clear();
    Down({100, 100});
    Up({500, 500});
    // The reverse holds too: the panel took the down and gets the up, and the button under the
    // finger hears nothing.
    EXPECT_EQ(log, (Log{"Panel down", "Panel up"}));
}

TEST_F(PointerDispatchTest, TheHandlerIsTheFirstObjectUpTheTreeAndTakesTheNoticeOnEveryComponent) {
    panel->AddComponent<Recorder>();
    Tap({500, 500});  // the button is hit and takes nothing: its parent does
    EXPECT_EQ(log, (Log{"Panel down", "Panel up", "Panel click"}));

    log.clear();
    button->AddComponent<Recorder>();
    button->AddComponent<Recorder>();
    Tap({500, 500});
    // Both recorders get one notice before either gets the next, so the entries come in pairs.
    EXPECT_EQ(log, (Log{"Button down", "Button down", "Button up", "Button up", "Button click", "Button click"}));
}

TEST_F(PointerDispatchTest, AClickAgainstADrag) {
    panel->AddComponent<DragRecorder>();
    button->AddComponent<Recorder>();
    // Below the 10-pixel threshold: still a click, no drag.
    Down({500, 500});
    MoveTo({506, 500});
    Up({506, 500});
    EXPECT_EQ(log, (Log{"Button down", "Button up", "Button click"}));

    // Beyond it: the panel drags, the button is let go without a click.
    log.clear();
    Down({500, 500});
    MoveTo({530, 500});
    MoveTo({540, 500});
    Up({540, 500});
    // The button takes no drag, so the search goes up to the panel. Crossing the threshold begins
    // the drag and then releases the button, before the first drag notice. That notice carries the
    // whole way from the press, 530 - 500 = 30, and the next one only the new 10.
    EXPECT_EQ(log, (Log{"Button down", "Panel begin", "Button up", "Panel drag 30", "Panel drag 10", "Panel end"}));
}

TEST_F(PointerDispatchTest, CanvasGroupsThatBlockNoRaycastsOrAreNotInteractable) {
    panel->AddComponent<Recorder>();
    auto* toolkit = button->AddComponent<Button>();
    int clicks = 0;
    auto token = toolkit->onClick.Subscribe([&] { ++clicks; });
    auto* group = button->AddComponent<CanvasGroup>();

    group->blocksRaycasts = false;  // the pointer passes through to the panel
    Tap({500, 500});
    EXPECT_EQ(log, (Log{"Panel down", "Panel up", "Panel click"}));

    log.clear();
    group->blocksRaycasts = true;
    group->interactable = false;  // the button is hit and ignores the tap
    Tap({500, 500});
    // The empty log shows that the tap was not passed up to the panel, unlike in the
    // blocksRaycasts case.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    Tap({500, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerDispatchTest, TheButtonsInteractableFlagAndItsEnabledFlagEachStopClicks) {
    auto* toolkit = button->AddComponent<Button>();
    panel->AddComponent<Recorder>();
    int clicks = 0;
    auto token = toolkit->onClick.Subscribe([&] { ++clicks; });
    toolkit->interactable = false;
    Tap({500, 500});
    // Press called from code is refused just as the tap is.
    toolkit->Press();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(log.empty());  // the button still took the tap

    log.clear();
    // Set back to true so that only the enabled flag can stop the clicks below.
    toolkit->interactable = true;
    toolkit->SetEnabled(false);
    Tap({500, 500});
    toolkit->Press();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log, (Log{"Panel down", "Panel up", "Panel click"}));  // a disabled button is no handler
}

TEST_F(PointerDispatchTest, TheClosedGateDispatchesNothingAndAnInterruptedPressLosesItsClick) {
    button->AddComponent<Recorder>();
    system->SetEnabled(false);
    Tap({500, 500});
    EXPECT_TRUE(log.empty());

    system->SetEnabled(true);
    Down({500, 500});
    system->SetEnabled(false);
    Up({500, 500});
    // The log was not cleared, so this also shows that the tap made while the system was off is
    // not delivered late.
    EXPECT_EQ(log, (Log{"Button down"}));
    system->SetEnabled(true);
    StepFrames(1);
    // The first frame after reopening delivers the up still owed to the button, without a click.
    EXPECT_EQ(log, (Log{"Button down", "Button up"}));

    // Closed and opened again while the finger stays down: the press goes on
    // without its click.
    log.clear();
    // Here the up comes only after reopening, over the button that took the down, and still the
    // interruption costs the click.
    Down({500, 500});
    system->SetEnabled(false);
    StepFrames(1);
    system->SetEnabled(true);
    Up({500, 500});
    EXPECT_EQ(log, (Log{"Button down", "Button up"}));
    EXPECT_FALSE(system->IsPointerPressed());
}

// A handler that destroys things at once.
class Destroyer : public Behaviour, public IPointerClickHandler {
public:
    // Typed as Object so that it can hold a single component or a whole game object; the test
    // below uses both.
    Object* target = nullptr;
    void OnPointerClick(const PointerEventData&) override {
        g_log->push_back("destroy");
        DestroyImmediate(target);
    }
};

TEST_F(PointerDispatchTest, HandlersMayDestroyOtherReceiversAndTheSystemItself) {
    auto* destroyer = button->AddComponent<Destroyer>();
    // The destroyer was added first and gets the click first. The recorder has logged its down and
    // up but is gone before its turn, so no "Button click" follows.
    destroyer->target = button->AddComponent<Recorder>();
    Tap({500, 500});
    EXPECT_EQ(log, (Log{"Button down", "Button up", "destroy"}));

    log.clear();
    // Replaces the pointer to the recorder, which the first tap destroyed, with the object of the
    // very system that is dispatching.
    destroyer->target = system->gameObject();
    Tap({500, 500});
    EXPECT_EQ(log, (Log{"destroy"}));
    // Frames must go on running with no event system, and current() must not keep the destroyed
    // one.
    StepFrames(2);
    EXPECT_EQ(EventSystem::current(), nullptr);
}

}  // namespace
