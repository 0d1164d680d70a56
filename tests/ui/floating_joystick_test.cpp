// The HUD's movement stick fed by injected pointer events through real
// frames: its direction from a press and a drag (dead zone, the rim), the
// release, and the units' view of it once connected.
#include "windows/floating_joystick.hpp"

#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <ostream>

#include "fixtures/platform_test.hpp"
#include "platform/input/input.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/time/time.hpp"
#include "units/movement_joystick.hpp"

namespace {

using Engine::InputInjection;

class FloatingJoystickTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        stick = Engine::GameObject::Create("Joystick")->AddComponent<Windows::FloatingJoystick>();
        stick->radius = 100.0f;
        stick->deadZone = 0.1f;
        Windows::FloatingJoystick::ConnectToUnits();
    }
    void Frame() { StepFrames(1); }

    Windows::FloatingJoystick* stick = nullptr;
};

struct DragCase {
    const char* name;
    glm::vec2 to;  // pointer position after a press at (200, 200)
    glm::vec2 direction;
};
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class FloatingJoystickDragTest : public FloatingJoystickTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(FloatingJoystickDragTest, TheDirectionIsTheDragOverTheRadius) {
    const DragCase& c = GetParam();
    InputInjection::PointerDown(glm::vec2(200.0f, 200.0f));
    Frame();
    EXPECT_TRUE(stick->IsInputActive());
    EXPECT_EQ(stick->Direction(), glm::vec2(0.0f)) << "the press places the centre";
    InputInjection::PointerMove(c.to);
    Frame();
    EXPECT_FLOAT_EQ(stick->Direction().x, c.direction.x);
    EXPECT_FLOAT_EQ(stick->Direction().y, c.direction.y);
    EXPECT_EQ(Units::MovementJoystick::Direction(), stick->Direction()) << "the units read the same stick";
}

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
    EXPECT_FLOAT_EQ(Units::MovementJoystick::Direction().x, 0.6f);
    InputInjection::PointerUp(glm::vec2(260.0f, 200.0f));
    Frame();
    EXPECT_FALSE(stick->IsInputActive());
    EXPECT_EQ(Units::MovementJoystick::Direction(), glm::vec2(0.0f));

    InputInjection::PointerDown(glm::vec2(200.0f, 200.0f));
    Frame();
    InputInjection::PointerMove(glm::vec2(260.0f, 200.0f));
    Frame();
    stick->gameObject()->SetActive(false);
    EXPECT_EQ(Windows::FloatingJoystick::Instance(), nullptr);
    EXPECT_EQ(Units::MovementJoystick::Direction(), glm::vec2(0.0f));
    stick->gameObject()->SetActive(true);
    EXPECT_EQ(Windows::FloatingJoystick::Instance(), stick);
    Engine::DestroyImmediate(stick->gameObject());
    EXPECT_EQ(Units::MovementJoystick::Direction(), glm::vec2(0.0f)) << "a destroyed stick is no source";
}

}  // namespace

namespace {

// The stick's static events as the units see them: one OnJoystickStatic per
// physics step while held, one OnJoystickFinish per release, a forced
// release that holds until the pointer goes up.
TEST_F(FloatingJoystickTest, HeldStickRaisesItsStaticEventsEachPhysicsStep) {
    int statics = 0;
    int finishes = 0;
    glm::vec2 last(-9.0f);
    Engine::Subscription onStatic = Units::MovementJoystick::OnJoystickStatic().Subscribe([&](glm::vec2 direction) {
        ++statics;
        last = direction;
    });
    Engine::Subscription onFinish = Units::MovementJoystick::OnJoystickFinish().Subscribe([&] { ++finishes; });
    StepFrames(2, Engine::Time::fixedDeltaTime());
    EXPECT_EQ(statics, 0) << "no events while nothing is held";

    InputInjection::PointerDown(glm::vec2(200.0f, 200.0f));
    Frame();
    InputInjection::PointerMove(glm::vec2(250.0f, 200.0f));
    Frame();
    statics = 0;
    StepFrames(3, Engine::Time::fixedDeltaTime());
    EXPECT_EQ(statics, 3);
    EXPECT_FLOAT_EQ(last.x, 0.5f);
    EXPECT_TRUE(Units::MovementJoystick::IsInputActive());

    stick->ForcePointerUp();
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(Units::MovementJoystick::IsInputActive());
    statics = 0;
    StepFrames(2, Engine::Time::fixedDeltaTime());
    EXPECT_EQ(statics, 0) << "a forced release holds while the pointer stays down";
    EXPECT_EQ(Units::MovementJoystick::Direction(), glm::vec2(0.0f));
    InputInjection::PointerUp(glm::vec2(250.0f, 200.0f));
    Frame();
    EXPECT_EQ(finishes, 1) << "the pointer-up after a forced release finishes nothing more";

    InputInjection::PointerDown(glm::vec2(200.0f, 200.0f));
    Frame();
    EXPECT_TRUE(stick->IsInputActive()) << "a new press takes the stick again";
    InputInjection::PointerUp(glm::vec2(200.0f, 200.0f));
    Frame();
    EXPECT_EQ(finishes, 2);
}

}  // namespace
