// The level controllers over a hand-made level: the player movement table
// (the stick through the curve, the threshold, a dead or jumping character,
// local space), the stop when a jump ends without the stick, the
// unsubscription on destruction; the bunker sections' order, the cartoon
// wake-up skipped without the cartoon, and the saved health list.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "base/model/base_bunker_section.hpp"
#include "fixtures/platform_test.hpp"
#include "level/controllers/bunker_sections_level_controller.hpp"
#include "level/controllers/cartoon_level_controller.hpp"
#include "level/controllers/player_movement_level_controller.hpp"
#include "level/controllers/save_level_objects_controller.hpp"
#include "level/level.hpp"
#include "platform/input/input.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/tween.hpp"
#include "units/health_unit_component.hpp"
#include "units/main_character.hpp"
#include "windows/floating_joystick.hpp"

namespace {

using Engine::GameObject;

// Gives each test a level with a living player below it. Controllers are added by the test itself,
// which also calls Initialize, so it can change their settings before or after that call.
class LevelControllersTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        level = GameObject::Create("Level")->AddComponent<Level::Level>();
        GameObject* playerObject = GameObject::Create("Player");
        playerObject->transform()->SetParent(level->transform());
        player = playerObject->AddComponent<Units::MainCharacter>();
        // Set by hand, and before any controller is initialized, because the controllers take
        // their attached character from the level during Initialize.
        level->currentCharacter = player.Get();
    }
    template <class T>
    T* AddController() {
        GameObject* go = GameObject::Create(typeid(T).name());
        go->transform()->SetParent(level->transform());
        return go->AddComponent<T>();
    }
    // The stick's events, as the HUD's stick raises them.
    static void Stick(glm::vec2 direction) { Windows::FloatingJoystick::OnJoystickStatic().Raise(direction); }
    static void Release() { Windows::FloatingJoystick::OnJoystickFinish().Raise(); }
    // The scene's stick pressed and pushed all the way right, for a physics
    // step; and let go.
    void HoldStickRight() {
        // Made on the first press and reused afterwards, so a test can press and let go several
        // times with one stick.
        if (!stick) stick = GameObject::Create("Joystick")->AddComponent<Windows::FloatingJoystick>();
        Engine::InputInjection::PointerDown(glm::vec2(200.0f, 200.0f));
        StepFrames(1);
        // Moving by exactly the stick's radius gives full deflection to the right, a direction of
        // (1, 0).
        Engine::InputInjection::PointerMove(glm::vec2(200.0f + stick->radius, 200.0f));
        StepFrames(1);
        // This frame lasts one fixed time step, so that a physics step runs while the stick is
        // held.
        StepFrames(1, Engine::Time::fixedDeltaTime());
    }
    // Needs an earlier HoldStickRight, since it reads the radius of the stick made there. The
    // pointer goes up where it was last moved to.
    void LetGoOfStick() {
        Engine::InputInjection::PointerUp(glm::vec2(200.0f + stick->radius, 200.0f));
        StepFrames(1);
    }

    Engine::Ref<Level::Level> level;
    Engine::Ref<Units::MainCharacter> player;
    Engine::Ref<Windows::FloatingJoystick> stick;
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// Thousand and NaN: curves set in the controller without the remote
// reader's ranges.
enum class Curve { Linear, Zero, One, Thousand, NaN };

struct MoveCase {
    const char* name;
    glm::vec2 stick;
    Curve curve;
    bool alive;
    bool jumping;
    float yawDegrees;  // the character's turn about the up axis
    bool local;
    // When set, the request below is not looked at and may stay empty.
    bool kept;          // the earlier direction stays
    glm::vec3 request;  // otherwise the direction sent
};

// Makes a failing case print its name instead of the raw bytes of the struct.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class PlayerMovementTableTest : public LevelControllersTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(PlayerMovementTableTest, TheStickBecomesTheMoveDirection) {
    const MoveCase& c = GetParam();
    auto* movement = AddController<Level::PlayerMovementLevelController>();
    movement->Initialize(level.Get(), nullptr);
    ASSERT_EQ(movement->AttachedCharacter(), player.Get());
    // The curve is replaced after Initialize, so the controller has to read it when a stick event
    // arrives and not keep a copy from the start.
    switch (c.curve) {
        case Curve::Linear:
            movement->moveDirectionMagnitudeByJoystickMagnitude = Engine::AnimationCurve::Linear(0, 0, 1, 1);
            break;
        case Curve::Zero:
            movement->moveDirectionMagnitudeByJoystickMagnitude = Engine::AnimationCurve::Constant(0, 1, 0);
            break;
        case Curve::One:
            movement->moveDirectionMagnitudeByJoystickMagnitude = Engine::AnimationCurve::Constant(0, 1, 1);
            break;
        case Curve::Thousand:
            movement->moveDirectionMagnitudeByJoystickMagnitude = Engine::AnimationCurve::Constant(0, 1, 1000);
            break;
        case Curve::NaN:
            movement->moveDirectionMagnitudeByJoystickMagnitude = Engine::AnimationCurve::Constant(0, 1, std::nanf(""));
            break;
    }
    movement->SetIsLocalMovement(c.local);
    // A turn of 90 degrees about the up axis takes the forward axis from +Z to +X. Pushing the
    // stick forward then gives (1, 0, 0) in local space and (0, 0, 1) in world space.
    player->transform()->SetRotation(glm::angleAxis(glm::radians(c.yawDegrees), glm::vec3(0, 1, 0)));
    // A direction that no case expects as its result, so an ignored stick can be told from one
    // that stops the character.
    player->SetTargetMoveDirection(glm::vec3(7, 0, 7));
    if (c.jumping) {
        ASSERT_TRUE(player->TryJump(10.0f, 1.0f, nullptr));
    }
    player->IsAlive = c.alive;
    // Read after the jump has begun, because a jump sets a move direction of its own. Read
    // earlier, it would not be the value an ignored stick leaves in place.
    const glm::vec3 before = player->TargetMoveDirection();

    Stick(c.stick);
    ExpectNear(player->TargetMoveDirection(), c.kept ? before : c.request);
}

// The stick's x becomes the world x and its y becomes z. For a stick of (0.3, 0.4) the length is
// 0.5 and the unit direction (0.6, 0.8). The linear curve turns 0.5 into 0.5 and gives (0.3, 0,
// 0.4), while a curve value of 1 gives (0.6, 0, 0.8) and a value of 1000 is held to that same
// result. A curve value of NaN counts as a stop, so it never reaches the character's direction.
INSTANTIATE_TEST_SUITE_P(
    Table, PlayerMovementTableTest,
    ::testing::Values(
        MoveCase{"HalfStickThroughTheLinearCurve",
                 {0.3f, 0.4f},
                 Curve::Linear,
                 true,
                 false,
                 0,
                 false,
                 false,
                 {0.3f, 0, 0.4f}},
        MoveCase{
            "TheCurveScalesTheUnitDirection", {0.3f, 0.4f}, Curve::One, true, false, 0, false, false, {0.6f, 0, 0.8f}},
        MoveCase{"AtTheThresholdNothingMoves", {0.00001f, 0}, Curve::One, true, false, 0, false, false, {0, 0, 0}},
        MoveCase{"JustAboveTheThresholdMoves", {0.00002f, 0}, Curve::One, true, false, 0, false, false, {1, 0, 0}},
        MoveCase{"ACurveValueOfZeroStops", {0.5f, 0.5f}, Curve::Zero, true, false, 0, false, false, {0, 0, 0}},
        MoveCase{"ADeadCharacterIgnoresTheStick", {0.3f, 0.4f}, Curve::One, false, false, 0, false, true, {}},
        MoveCase{"AJumpIsNotSteered", {0.3f, 0.4f}, Curve::One, true, true, 0, false, true, {}},
        MoveCase{"WorldSpaceIgnoresTheTurn", {0, 1}, Curve::One, true, false, 90, false, false, {0, 0, 1}},
        MoveCase{"LocalSpaceFollowsTheForwardAxis", {0, 1}, Curve::One, true, false, 90, true, false, {1, 0, 0}},
        // Never past the unit's own speed, whatever the curve.
        MoveCase{"ACurveOf1000GivesTheFullSpeed",
                 {0.3f, 0.4f},
                 Curve::Thousand,
                 true,
                 false,
                 0,
                 false,
                 false,
                 {0.6f, 0, 0.8f}},
        MoveCase{"ACurveOfNaNStops", {0.3f, 0.4f}, Curve::NaN, true, false, 0, false, false, {0, 0, 0}}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST_F(LevelControllersTest, AReleaseOrAJumpEndWithoutTheStickStopsTheCharacter) {
    auto* movement = AddController<Level::PlayerMovementLevelController>();
    movement->Initialize(level.Get(), nullptr);
    // With a constant curve of 1 the fully pushed stick gives exactly (1, 0, 0), which the checks
    // below rely on.
    movement->moveDirectionMagnitudeByJoystickMagnitude = Engine::AnimationCurve::Constant(0, 1, 1);
    HoldStickRight();
    ExpectNear(player->TargetMoveDirection(), glm::vec3(1, 0, 0));  // the held stick moves the character
    LetGoOfStick();
    ExpectNear(player->TargetMoveDirection(), glm::vec3(0.0f));

    // Held through the jump: its end does not stop the character, which the
    // stick moves on.
    HoldStickRight();
    ASSERT_TRUE(player->TryJump(0.05f, 2.0f, nullptr));
    const glm::vec3 jump = player->TargetMoveDirection();
    // The jump's own direction has to be longer than 1, or the later return to the stick's (1, 0,
    // 0) would prove nothing.
    ASSERT_GT(glm::length(jump), 1.0f);
    // The frames have to outlast the jump of 0.05; the assertion after them confirms that it has
    // ended.
    StepFrames(10);
    ASSERT_FALSE(player->IsJumped());
    // The stick has not moved since before the jump, so the direction comes from its held state
    // and not from a new movement of the pointer.
    ExpectNear(player->TargetMoveDirection(), glm::vec3(1, 0, 0));

    // Released during the jump: the release is ignored, the jump's end stops.
    ASSERT_TRUE(player->TryJump(0.05f, 2.0f, nullptr));
    const glm::vec3 secondJump = player->TargetMoveDirection();
    // The stick is still down from the section above, and this release falls in the middle of the
    // jump. The direction must stay the jump's own until the jump ends.
    LetGoOfStick();
    ExpectNear(player->TargetMoveDirection(), secondJump);
    StepFrames(10);
    ASSERT_FALSE(player->IsJumped());
    // The ignored release is not repeated, so the end of the jump has to notice by itself that the
    // stick is up. Otherwise the character would run on in the jump's direction.
    ExpectNear(player->TargetMoveDirection(), glm::vec3(0.0f));
}

TEST_F(LevelControllersTest, ADestroyedMovementControllerNoLongerFollows) {
    auto* movement = AddController<Level::PlayerMovementLevelController>();
    movement->Initialize(level.Get(), nullptr);
    // Destroys the object at once, so the unsubscribing has already happened when the events are
    // raised below.
    Engine::DestroyImmediate(movement->gameObject());
    player->SetTargetMoveDirection(glm::vec3(3, 0, 3));
    Stick({1, 0});
    Release();
    ExpectNear(player->TargetMoveDirection(), glm::vec3(3, 0, 3));
    // Both counts are zero because the controller was the only subscriber. The stick's event is
    // static and outlives the level, so a subscription left there would still call a destroyed
    // controller.
    EXPECT_EQ(player->OnJumped.Count(), 0u);
    EXPECT_EQ(Windows::FloatingJoystick::OnJoystickStatic().Count(), 0u);
}

struct RecordingSection : Base::BaseBunkerSection {
    // The section keeps a pointer to the caller's list and does not own it, so the list has to
    // outlive every call to Initialize and Dispose.
    RecordingSection(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(&log) {}
    void Initialize() override { log->push_back("init " + name); }
    void Dispose() override { log->push_back("dispose " + name); }
    std::string name;
    std::vector<std::string>* log;
};

TEST_F(LevelControllersTest, BunkerSectionsStartAndEndInOrderAndReportCompletion) {
    std::vector<std::string> log;
    auto* sections = AddController<Level::BunkerSectionsLevelController>();
    auto first = std::make_shared<RecordingSection>("a", log);
    auto second = std::make_shared<RecordingSection>("b", log);
    // The null entry in the middle has to be skipped both at the start and at the end, without
    // cutting off the section after it.
    sections->baseBunkerSection = {first, nullptr, second};
    Base::BaseBunkerSection* completed = nullptr;
    Engine::Subscription onCompleted =
        sections->OnSectionCompleted.Subscribe([&](Base::BaseBunkerSection* section) { completed = section; });
    sections->Initialize(level.Get(), nullptr);
    EXPECT_EQ(sections->AttachedCharacter(), player.Get());
    // Completion is raised on the last section, so the controller must have subscribed past the
    // null entry, and it passes on the section that completed.
    second->OnCompleted.Raise(second.get());
    EXPECT_EQ(completed, second.get());
    Engine::DestroyImmediate(sections->gameObject());
    // Sections are disposed in list order, not in reverse. Exactly four lines also means that no
    // section was started or ended twice.
    EXPECT_EQ(log, (std::vector<std::string>{"init a", "init b", "dispose a", "dispose b"}));
    // Cleared so that a late event passed on by the controller would show up.
    completed = nullptr;
    first->OnCompleted.Raise(first.get());
    EXPECT_EQ(completed, nullptr) << "a disposed section is no longer followed";
}

TEST_F(LevelControllersTest, WithoutTheCartoonTheCartoonControllerOnlyStores) {
    auto* cartoon = AddController<Level::CartoonLevelController>();
    // Taken before Initialize and compared afterwards, so tweens that were already running do not
    // matter.
    const int tweens = Engine::Tweens::ActiveCount();
    cartoon->Initialize(level.Get(), nullptr);
    EXPECT_EQ(cartoon->GetLevel(), level.Get());
    EXPECT_EQ(cartoon->AttachedCharacter(), player.Get());
    EXPECT_EQ(Engine::Tweens::ActiveCount(), tweens) << "no wake-up is scheduled";
}

TEST_F(LevelControllersTest, TheSavedHealthListHoldsEveryHealthComponentBelow) {
    auto* saved = AddController<Level::SaveLevelObjectsController>();
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->SetParent(saved->transform());
    auto* health = crate->AddComponent<Units::HealthUnitComponent>();
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->transform()->SetParent(crate->transform());
    // An inactive object below the controller: its health component has to be saved too, so the
    // search must include inactive objects.
    hidden->SetActive(false);
    auto* hiddenHealth = hidden->AddComponent<Units::HealthUnitComponent>();
    // The player is not below the controller, and its component is placed in the list beforehand.
    // The expected size of 2 instead of 3 shows that filling replaces the old content and does not
    // add to it.
    saved->saveHealthUnitsComponents.emplace_back(player->gameObject()->AddComponent<Units::HealthUnitComponent>());
    saved->FillAllEditor("shop_01");
    ASSERT_EQ(saved->SaveHealthUnitsComponents().size(), 2u);
    // The order is parent before child: the crate's component comes first, then the one on the
    // hidden object inside it.
    EXPECT_EQ(saved->SaveHealthUnitsComponents()[0].Get(), health);
    EXPECT_EQ(saved->SaveHealthUnitsComponents()[1].Get(), hiddenHealth);
}

}  // namespace
