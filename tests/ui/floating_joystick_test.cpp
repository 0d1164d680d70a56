// The HUD's movement stick fed by injected pointer events through real
// frames: its direction from a press and a drag (dead zone, the rim), the
// release, and the scene's stick as its readers find it.
#include "windows/floating_joystick.hpp"

#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <ostream>

#include "fixtures/platform_test.hpp"
#include "fixtures/ui_objects.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/input/input.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/sdk/nuvokit.hpp"
#include "platform/sdk/nuvokit_game_config.hpp"
#include "platform/time/time.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace {

using Engine::InputInjection;

// The direction of the scene's stick as the player's animation reads it:
// (0, 0) while the scene has none.
glm::vec2 SceneDirection() {
    // Looked up afresh on each call, because Instance() turns null as soon as the stick's object
    // is deactivated or destroyed.
    const Windows::FloatingJoystick* stick = Windows::FloatingJoystick::Instance();
    return stick != nullptr ? stick->Direction() : glm::vec2(0.0f);
}

class FloatingJoystickTest : public Testing::PlatformTest {
protected:
    // Only the radius and the dead zone are set. The stick has no ring, knob or images here, so
    // directions are measured over its own radius: a drag of 50 pixels is 50 / 100 = 0.5.
    void SetUp() override {
        PlatformTest::SetUp();
        stick = Engine::GameObject::Create("Joystick")->AddComponent<Windows::FloatingJoystick>();
        stick->radius = 100.0f;
        stick->deadZone = 0.1f;
    }
    // Injected pointer events are checked after a stepped frame, so each press, move or release in
    // the tests is followed by one.
    void Frame() { StepFrames(1); }

    Windows::FloatingJoystick* stick = nullptr;
};

struct DragCase {
    const char* name;
    glm::vec2 to;  // pointer position after a press at (200, 200)
    // Expected result: the offset from the press over the radius of 100, zero inside the dead zone
    // and cut to length one past the rim.
    glm::vec2 direction;
};
// Makes GoogleTest print the case's name in failure messages instead of the raw bytes of the
// struct.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class FloatingJoystickDragTest : public FloatingJoystickTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(FloatingJoystickDragTest, TheDirectionIsTheDragOverTheRadius) {
    const DragCase& c = GetParam();
    // The press gets a frame of its own before the move, so that the centre is fixed at (200, 200)
    // and the drag is measured from there.
    InputInjection::PointerDown(glm::vec2(200.0f, 200.0f));
    Frame();
    EXPECT_TRUE(stick->IsInputActive());
    EXPECT_EQ(stick->Direction(), glm::vec2(0.0f)) << "the press places the centre";
    InputInjection::PointerMove(c.to);
    Frame();
    EXPECT_FLOAT_EQ(stick->Direction().x, c.direction.x);
    EXPECT_FLOAT_EQ(stick->Direction().y, c.direction.y);
    EXPECT_EQ(Windows::FloatingJoystick::Instance(), stick) << "the scene's stick";
}

// Worked through: Diagonal moves by (30, 40), which over 100 is (0.3, 0.4). InsideTheDeadZone
// moves by (5, 5), a length of about 0.07, below the dead zone of 0.1, so it gives zero.
// PastTheRimHasLengthOne moves by (0, -300), a length of 3 that is cut back to 1 with its
// direction kept.
INSTANTIATE_TEST_SUITE_P(Table, FloatingJoystickDragTest,
                         ::testing::Values(DragCase{"HalfWayRight", {250.0f, 200.0f}, {0.5f, 0.0f}},
                                           DragCase{"Diagonal", {230.0f, 240.0f}, {0.3f, 0.4f}},
                                           DragCase{"InsideTheDeadZone", {205.0f, 205.0f}, {0.0f, 0.0f}},
                                           DragCase{"PastTheRimHasLengthOne", {200.0f, -100.0f}, {0.0f, -1.0f}}),
                         [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST_F(FloatingJoystickTest, AReleaseOrADisabledStickGivesNoDirection) {
    InputInjection::PointerDown(glm::vec2(200.0f, 200.0f));
    Frame();
    InputInjection::PointerMove(glm::vec2(260.0f, 200.0f));
    Frame();
    // 60 pixels over the radius of 100. A non-zero value first shows that the zero after the
    // release comes from the release.
    EXPECT_FLOAT_EQ(SceneDirection().x, 0.6f);
    InputInjection::PointerUp(glm::vec2(260.0f, 200.0f));
    Frame();
    EXPECT_FALSE(stick->IsInputActive());
    EXPECT_EQ(SceneDirection(), glm::vec2(0.0f));

    // The stick is held again, so the zero below comes from deactivating the object and not from a
    // pointer that is already up.
    InputInjection::PointerDown(glm::vec2(200.0f, 200.0f));
    Frame();
    InputInjection::PointerMove(glm::vec2(260.0f, 200.0f));
    Frame();
    stick->gameObject()->SetActive(false);
    // No frame is stepped after SetActive: the scene's stick has to vanish at once, and come back
    // at once below.
    EXPECT_EQ(Windows::FloatingJoystick::Instance(), nullptr);
    EXPECT_EQ(SceneDirection(), glm::vec2(0.0f));
    stick->gameObject()->SetActive(true);
    EXPECT_EQ(Windows::FloatingJoystick::Instance(), stick);
    // The stick pointer dangles after this call, so the last check goes through SceneDirection,
    // which asks Instance() again.
    Engine::DestroyImmediate(stick->gameObject());
    EXPECT_EQ(SceneDirection(), glm::vec2(0.0f)) << "a destroyed stick is no source";
}

}  // namespace

namespace {

// The stick's static events: one OnJoystickStatic per
// physics step while held, one OnJoystickFinish per release, a forced
// release that holds until the pointer goes up.
TEST_F(FloatingJoystickTest, HeldStickRaisesItsStaticEventsEachPhysicsStep) {
    int statics = 0;
    int finishes = 0;
    // Lies outside the range of a direction, whose length is at most one, so a leftover -9 would
    // show that no event delivered a value.
    glm::vec2 last(-9.0f);
    // The handlers capture locals by reference. The counters are declared before the subscriptions
    // and so outlive them.
    Engine::Subscription onStatic = Windows::FloatingJoystick::OnJoystickStatic().Subscribe([&](glm::vec2 direction) {
        ++statics;
        last = direction;
    });
    Engine::Subscription onFinish = Windows::FloatingJoystick::OnJoystickFinish().Subscribe([&] { ++finishes; });
    // A frame as long as the fixed time step gives one physics step per frame, which lets the test
    // equate frames with events.
    StepFrames(2, Engine::Time::fixedDeltaTime());
    EXPECT_EQ(statics, 0) << "no events while nothing is held";

    InputInjection::PointerDown(glm::vec2(200.0f, 200.0f));
    Frame();
    InputInjection::PointerMove(glm::vec2(250.0f, 200.0f));
    Frame();
    // The frames of the press and the move may have raised events of their own, so the count
    // restarts before the three measured steps.
    statics = 0;
    StepFrames(3, Engine::Time::fixedDeltaTime());
    EXPECT_EQ(statics, 3);
    EXPECT_FLOAT_EQ(last.x, 0.5f);
    EXPECT_TRUE(stick->IsInputActive());

    // The finish event arrives inside this call, with no frame in between, although the pointer
    // has not gone up.
    stick->ForcePointerUp();
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(stick->IsInputActive());
    statics = 0;
    StepFrames(2, Engine::Time::fixedDeltaTime());
    EXPECT_EQ(statics, 0) << "a forced release holds while the pointer stays down";
    EXPECT_EQ(SceneDirection(), glm::vec2(0.0f));
    // This real release ends the forced one. Without it the stick would go on ignoring the
    // pointer, and the next press could not take it.
    InputInjection::PointerUp(glm::vec2(250.0f, 200.0f));
    Frame();
    EXPECT_EQ(finishes, 1) << "the pointer-up after a forced release finishes nothing more";

    InputInjection::PointerDown(glm::vec2(200.0f, 200.0f));
    Frame();
    EXPECT_TRUE(stick->IsInputActive()) << "a new press takes the stick again";
    InputInjection::PointerUp(glm::vec2(200.0f, 200.0f));
    Frame();
    // One finish for the forced release and one for this ordinary release; the pointer-up in
    // between added none.
    EXPECT_EQ(finishes, 2);
}

}  // namespace

namespace {

// The stick's pieces on an overlay canvas of scale 1 (canvas units are
// screen pixels): a ring of radius 100 standing at its home, a knob inside
// it, both images shown only while the stick is held. The remote knob
// range is 0.5.
class FloatingJoystickPiecesTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The configuration is put in place before the stick is created, so that the stick can
        // take its knob range from it.
        NuvoKit::NuvoKitGameConfig config;
        config.game_remote_config = R"({"handleRange":0.5})";
        NuvoKit::NuvoKitSdk::SetGameConfig(config);
        Persistence::AbTestController::Dispose();
        Engine::GameObject* canvas = Testing::CreateScreenCanvas(1080, 1920);
        Engine::GameObject* area = Testing::CreateUiObject("Joystick", canvas->transform());
        // Anchors in opposite corners with no extra size stretch the area over the whole canvas.
        Testing::RectOf(area)->SetAnchorMin(glm::vec2(0.0f));
        Testing::RectOf(area)->SetAnchorMax(glm::vec2(1.0f));
        Testing::RectOf(area)->SetSizeDelta(glm::vec2(0.0f));
        Engine::GameObject* ringObject = Testing::CreateUiObject("Background", area->transform());
        ring = Testing::RectOf(ringObject);
        // A width of 200 gives the radius of 100 by which the drags below are divided.
        ring->SetSizeDelta(glm::vec2(200.0f));
        ring->SetAnchoredPosition(kHome);
        Engine::GameObject* knobObject = Testing::CreateUiObject("Handle", ringObject->transform());
        knob = Testing::RectOf(knobObject);
        knob->SetSizeDelta(glm::vec2(80.0f));
        knob->SetAnchorMin(glm::vec2(0.0f));  // start-up centres it
        knob->SetAnchorMax(glm::vec2(0.0f));
        // Off-centre on purpose: the first checks of the ring test can only pass if start-up has
        // moved both the anchors and the position.
        knob->SetAnchoredPosition(glm::vec2(7.0f, 9.0f));
        ringImage = ringObject->AddComponent<Engine::UI::Image>();
        knobImage = knobObject->AddComponent<Engine::UI::Image>();
        stick = area->AddComponent<Windows::FloatingJoystick>();
        stick->background = ring;
        stick->handle = knob;
        stick->joystickImages = {ringImage, knobImage};
        // The pieces are assigned before this first frame, in which the stick starts up, centres
        // the knob and hides the images.
        StepFrames(1);
    }
    // Compares with an absolute tolerance, which suits both the expected zeros and screen
    // positions in the hundreds.
    void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    }
    // The position in screen pixels, comparable with the pointer. The home position is checked
    // through anchoredPosition instead, which is relative to the ring's anchors.
    glm::vec2 RingCentre() const { return glm::vec2(ring->position()); }
    // This and ImagesHidden are not opposites: with just one image enabled both return false, so
    // either check also demands that the two images agree.
    bool ImagesShown() const { return ringImage->enabled() && knobImage->enabled(); }
    bool ImagesHidden() const { return !ringImage->enabled() && !knobImage->enabled(); }

    static constexpr glm::vec2 kHome{-300.0f, -650.0f};
    Windows::FloatingJoystick* stick = nullptr;
    Engine::UI::RectTransform* ring = nullptr;
    Engine::UI::RectTransform* knob = nullptr;
    Engine::UI::Image* ringImage = nullptr;
    Engine::UI::Image* knobImage = nullptr;
};

TEST_F(FloatingJoystickPiecesTest, TheRingFloatsUnderThePointerAndTheKnobFollowsTheInput) {
    EXPECT_FLOAT_EQ(stick->HandleRange(), 0.5f) << "the knob range comes from the remote configuration";
    EXPECT_TRUE(ImagesHidden()) << "an idle stick is not seen";
    ExpectNear(ring->anchoredPosition(), kHome, "the ring at home");
    ExpectNear(knob->anchorMin(), glm::vec2(0.5f), "the knob's anchors are centred");
    ExpectNear(knob->anchoredPosition(), glm::vec2(0.0f), "the knob on the ring's centre");

    struct Step {
        const char* what;
        bool down;
        glm::vec2 pointer;
        glm::vec2 direction;
        glm::vec2 ringCentre;  // screen pixels
        glm::vec2 knob;        // anchored in the ring: direction x radius 100 x range 0.5
    };
    // The steps form one continuous drag and depend on their order. At x = 500 the pointer is 300
    // from the centre at 200, which is 200 past the rim, so the ring moves to 400 and the knob
    // sits at 1 x 100 x 0.5 = 50. At x = 350 the offset is then -50 from the moved centre:
    // direction -0.5, knob at -25.
    const Step steps[] = {
        {"the press", true, {200.0f, 300.0f}, {0.0f, 0.0f}, {200.0f, 300.0f}, {0.0f, 0.0f}},
        {"half way right", false, {250.0f, 300.0f}, {0.5f, 0.0f}, {200.0f, 300.0f}, {25.0f, 0.0f}},
        {"inside the rim", false, {230.0f, 340.0f}, {0.3f, 0.4f}, {200.0f, 300.0f}, {15.0f, 20.0f}},
        {"past the rim drags the ring", false, {500.0f, 300.0f}, {1.0f, 0.0f}, {400.0f, 300.0f}, {50.0f, 0.0f}},
        {"back inside the moved ring", false, {350.0f, 300.0f}, {-0.5f, 0.0f}, {400.0f, 300.0f}, {-25.0f, 0.0f}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Only the first step presses; the others move the held pointer.
        if (s.down)
            Engine::InputInjection::PointerDown(s.pointer);
        else
            Engine::InputInjection::PointerMove(s.pointer);
        StepFrames(1);
        EXPECT_TRUE(ImagesShown());
        ExpectNear(stick->Direction(), s.direction, "direction");
        ExpectNear(RingCentre(), s.ringCentre, "ring");
        ExpectNear(knob->anchoredPosition(), s.knob, "knob");
    }

    Engine::InputInjection::PointerUp(glm::vec2(350.0f, 300.0f));
    StepFrames(1);
    EXPECT_TRUE(ImagesHidden());
    ExpectNear(ring->anchoredPosition(), kHome, "the release puts the ring back home");
    ExpectNear(knob->anchoredPosition(), glm::vec2(0.0f), "and the knob on its centre");

    // A forced release (a window over the HUD) does the same.
    Engine::InputInjection::PointerDown(glm::vec2(200.0f, 300.0f));
    StepFrames(1);
    Engine::InputInjection::PointerMove(glm::vec2(240.0f, 300.0f));
    StepFrames(1);
    // The checks follow without a frame, so hiding the images and resetting both pieces must
    // happen within this call.
    stick->ForcePointerUp();
    EXPECT_TRUE(ImagesHidden());
    ExpectNear(ring->anchoredPosition(), kHome, "a forced release puts the ring back home");
    ExpectNear(knob->anchoredPosition(), glm::vec2(0.0f), "a forced release centres the knob");
}

TEST_F(FloatingJoystickPiecesTest, AStaticCentreKeepsTheRingWhereThePressPutIt) {
    // Set before the press: the ring still goes to the pressed point and merely stops following
    // from there.
    stick->isCenterStatic = true;
    Engine::InputInjection::PointerDown(glm::vec2(200.0f, 300.0f));
    StepFrames(1);
    Engine::InputInjection::PointerMove(glm::vec2(500.0f, 300.0f));
    StepFrames(1);
    ExpectNear(stick->Direction(), glm::vec2(1.0f, 0.0f), "direction");
    ExpectNear(RingCentre(), glm::vec2(200.0f, 300.0f), "ring");
    // This tells the two modes apart. From the fixed centre at 200 the offset is 150, still past
    // the radius of 100, so the direction stays 1. A ring dragged along to 400 would give -0.5.
    Engine::InputInjection::PointerMove(glm::vec2(350.0f, 300.0f));
    StepFrames(1);
    ExpectNear(stick->Direction(), glm::vec2(1.0f, 0.0f), "still beyond the rim of the unmoved ring");
}

// Pieces destroyed while the stick is held are left out: the stick goes on
// with its own radius, and destroying the whole stick while held releases
// it once.
TEST_F(FloatingJoystickPiecesTest, DestroyedPiecesAreLeftOut) {
    int finishes = 0;
    Engine::Subscription onFinish = Windows::FloatingJoystick::OnJoystickFinish().Subscribe([&] { ++finishes; });
    Engine::InputInjection::PointerDown(glm::vec2(200.0f, 300.0f));
    StepFrames(1);
    // The knob goes while the pointer is down, and the test does not clear the stick's handle
    // field, so the stick itself has to notice the loss.
    Engine::DestroyImmediate(knob->gameObject());
    Engine::InputInjection::PointerMove(glm::vec2(250.0f, 300.0f));
    StepFrames(1);
    ExpectNear(stick->Direction(), glm::vec2(0.5f, 0.0f), "without the knob");
    Engine::DestroyImmediate(ring->gameObject());
    // A radius different from the ring's shows which one is used: the pointer is 100 from the
    // pressed point, which gives 0.5 over 200 but would give 1 over the ring's 100.
    stick->radius = 200.0f;
    Engine::InputInjection::PointerMove(glm::vec2(300.0f, 300.0f));
    StepFrames(1);
    ExpectNear(stick->Direction(), glm::vec2(0.5f, 0.0f), "without the ring, over the stick's own radius");

    Engine::InputInjection::PointerUp(glm::vec2(300.0f, 300.0f));
    StepFrames(1);
    EXPECT_EQ(finishes, 1);
    // Pressed again, so that the stick is held when it is destroyed; the destruction then counts
    // as the second finish.
    Engine::InputInjection::PointerDown(glm::vec2(200.0f, 300.0f));
    StepFrames(1);
    Engine::DestroyImmediate(stick->gameObject());
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(Windows::FloatingJoystick::Instance(), nullptr);
}

}  // namespace
