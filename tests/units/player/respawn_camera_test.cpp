// The respawn countdown, the saved-state events and the camera's follow
// point.
#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "core/architecture/game_extensions.hpp"
#include "core/update/update_manager.hpp"
#include "level/camera/game_camera_controller.hpp"
#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/di/container.hpp"
#include "platform/object/object_api.hpp"
#include "units/camera_target_unit_component.hpp"
#include "units/characters_manager.hpp"
#include "units/enemy.hpp"
#include "units/main_character.hpp"
#include "units/respawn_unit_component.hpp"
#include "units/save_state_enemy_component.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {
namespace {

// Runs three unit components over simulated time and checks what they do to the unit or the
// camera. RespawnTest kills a unit and counts the Respawn calls in a log, SaveStateTest listens to
// the position and focus events of an enemy, and CameraTargetTest reads the point the camera is
// meant to follow. Each fixture's Build() adds and configures the component before the unit is
// initialized. The tests then step frames or seconds, or call CustomUpdate() directly when one
// update is enough.
class RespawnTest : public PlatformTest {
public:
    void Build(float respawnTime, bool shouldRespawn) {
        UnitBuilder<PlainUnit> builder("Zombie", false);
        respawn = builder.Add<Units::RespawnUnitComponent>();
        respawn->respawnTime = respawnTime;
        respawn->shouldRespawn = shouldRespawn;
        builder.Record("log", 60, &log);
        builder.gameObject->transform()->SetPosition(glm::vec3(1, 0, 1));
        unit = builder.Spawn();
        // Drops what the spawn itself recorded, so that Respawns() counts from here on. It also
        // keeps the counts apart when one test calls Build() several times.
        log.clear();
    }
    void Kill() { unit->Kill("test", nullptr, Units::DamageableInfo()); }
    // The entries start with the name given to Record(), hence "log.Respawn".
    int Respawns() const { return static_cast<int>(std::count(log.begin(), log.end(), "log.Respawn")); }

    CallLog log;
    PlainUnit* unit = nullptr;
    Units::RespawnUnitComponent* respawn = nullptr;
};

TEST_F(RespawnTest, TheUnitComesBackOnTheFirstFrameAfterTheCountReachedTheTime) {
    Build(0.1f, true);
    // Replaces the position taken at the spawn, (1, 0, 1). The respawn both moves the unit there
    // and makes it the unit's new SpawnPosition.
    respawn->UpdateRespawnPosition(glm::vec3(5, 0, -2));
    Kill();
    // Frames of 1/20 s: the count is 0.05 after one, 0.1 after two; the
    // third finds it reached.
    StepFrames(2, 0.05f);
    EXPECT_EQ(Respawns(), 0);
    EXPECT_TRUE(respawn->IsStarted());
    StepFrames(1, 0.05f);
    EXPECT_EQ(Respawns(), 1);
    EXPECT_FALSE(respawn->IsStarted());
    EXPECT_EQ(unit->TransformPosition(), glm::vec3(5, 0, -2));
    EXPECT_EQ(unit->SpawnPosition, glm::vec3(5, 0, -2));
    // Ten more frames are 0.5 s, five times the respawn time: a finished countdown does not start
    // again by itself.
    StepFrames(10, 0.05f);
    EXPECT_EQ(Respawns(), 1);
}

TEST_F(RespawnTest, AUnitThatMayNotRespawnStaysDead) {
    struct Case {
        bool shouldRespawn;
        bool canRespawn;
        int respawns;
    };
    // Both flags have to be true; either one being false keeps the unit dead.
    for (const Case& c : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
        // With a respawn time of 0 the count is reached from the start, so three frames are enough
        // to show a respawn or its absence.
        Build(0.0f, c.shouldRespawn);
        respawn->CanRespawn = c.canRespawn;
        Kill();
        StepFrames(3);
        EXPECT_EQ(Respawns(), c.respawns) << c.shouldRespawn << c.canRespawn;
        // Its spawn position was where it stood.
        EXPECT_EQ(respawn->RespawnPosition, glm::vec3(1, 0, 1));
    }
}

TEST_F(RespawnTest, ADestroyedCountdownIsNeverUpdated) {
    Build(0.0f, true);
    Kill();
    Engine::DestroyImmediate(unit->gameObject());
    // The kill had started the countdown, so the component was waiting for updates when it was
    // destroyed. The frames just have to run through without reaching it.
    StepFrames(3);
}

class SaveStateTest : public PlatformTest {
public:
    void Build(bool shouldSave) {
        UnitBuilder<Units::Enemy> builder("Enemy", false);
        saveState = builder.Add<Units::SaveStateEnemyComponent>();
        saveState->shouldSave = shouldSave;
        // Finish() leaves the spawn to the test, which calls InitializeRuntimeComponents(),
        // Initialize() and UnitSpawned() itself. The listeners below are therefore in place before
        // the first position is reported.
        builder.Finish();
        enemy = builder.unit;
        positions = 0;
        focuses.clear();
        a = saveState->OnPositionToSaveChanged.Subscribe(
            [this](Units::SaveStateEnemyComponent*, glm::vec3) { ++positions; });
        b = saveState->OnPlayerFocused.Subscribe(
            [this](Units::SaveStateEnemyComponent*, bool focused) { focuses.push_back(focused); });
    }

    Units::Enemy* enemy = nullptr;
    Units::SaveStateEnemyComponent* saveState = nullptr;
    int positions = 0;
    std::vector<bool> focuses;
    Engine::Subscription a;
    Engine::Subscription b;
};

TEST_F(SaveStateTest, ASavedEnemyReportsItsPlaceAndItsFocus) {
    Engine::DI::DiContainer scene;
    scene.Bind<Units::CharactersManager>();
    scene.Start();
    Core::GameExtensions::SetContainer(&scene);
    auto* player = UnitBuilder<Units::MainCharacter>("Player", false).Finish();
    // The focus takes its target from this manager: SetFocusOnPlayer(true) makes this same player
    // the enemy's nearest unit to aim at.
    scene.Resolve<Units::CharactersManager>().SetMainCharacter(player);

    Build(true);
    enemy->InitializeRuntimeComponents();
    enemy->Initialize(nullptr);
    enemy->UnitSpawned(true);
    // The spawn itself reports the position once, without waiting for the interval.
    EXPECT_EQ(positions, 1);
    // Every 10 s, also while the update loop is locked.
    int lock = 0;
    // The address of the variable identifies the lock, so the unlocking has to pass the same
    // pointer.
    Core::UpdateManager::Instance()->LockUpdate(&lock);
    StepSeconds(9.9);
    EXPECT_EQ(positions, 1);
    // 9.9 s fell short of the interval; the further 0.2 s bring the time to 10.1 s and the second
    // report.
    StepSeconds(0.2);
    EXPECT_EQ(positions, 2);
    Core::UpdateManager::Instance()->UnlockUpdate(&lock);

    saveState->SetSavedPosition(glm::vec3(3, 0, 4));
    EXPECT_EQ(enemy->TransformPosition(), glm::vec3(3, 0, 4));
    saveState->SetFocusOnPlayer(true);
    EXPECT_EQ(enemy->NearestUnitToAim(), player);
    saveState->SetFocusOnPlayer(false);
    EXPECT_EQ(focuses, (std::vector<bool>{true, false}));
}

TEST_F(SaveStateTest, AnEnemyNotSavedIgnoresEverything) {
    Build(true);
    // A default SaveStateOverridingData has shouldSave off, as the value read back below shows, so
    // applying it undoes the true given to Build().
    Units::SaveStateOverridingData off;
    saveState->TryApplyOverridingData(&off);
    // The data comes back as its base type. The cast gives null for any other kind of data, so it
    // is checked before use.
    auto current = std::dynamic_pointer_cast<Units::SaveStateOverridingData>(
        saveState->GetCurrentOverridingData(Units::UnitType::Zombie));
    ASSERT_NE(current, nullptr);
    EXPECT_FALSE(current->shouldSave);
    enemy->InitializeRuntimeComponents();
    enemy->Initialize(nullptr);
    enemy->UnitSpawned(true);
    // A saved enemy would report three times by now: at the spawn, after 10 s and after 20 s.
    StepSeconds(21);
    saveState->SetSavedPosition(glm::vec3(3, 0, 4));
    saveState->SetFocusOnPlayer(true);
    EXPECT_EQ(positions, 0);
    EXPECT_TRUE(focuses.empty());
    EXPECT_EQ(enemy->TransformPosition(), glm::vec3(0, 0, 0));
}

class CameraTargetTest : public PlatformTest {
public:
    void SetUp() override {
        PlatformTest::SetUp();
        controller = Engine::GameObject::Create("Cameras")->AddComponent<Level::GameCameraController>();
        camera = Engine::GameObject::Create("Rig")->AddComponent<Engine::CameraRig::VirtualCamera>();
        // The main camera is set before any Build(), so the component has a camera to work on as
        // soon as its unit spawns.
        controller->SetMainVirtualCamera(camera);
    }
    void Build(glm::vec2 left, glm::vec2 right) {
        UnitBuilder<PlainUnit> builder("Player");
        // Keeps the body from gaining fall speed, so its velocity stays the one SetSpeed() gives.
        builder.unit->rigidbody->useGravity = false;
        target = builder.Add<Units::CameraTargetUnitComponent>();
        target->cameraPointOffset = glm::vec3(0, 1, 3);
        target->defaultDamp = glm::vec3(1, 1, 1);
        target->targetDamp = glm::vec3(3, 3, 3);
        target->unitVelocityToSlowDownCamera = 2;
        // The corners lie on the ground plane and are relative to the unit: the second number is
        // world z, so (2, 4) stands for (2, 0, 4).
        target->boxLeftPoint = left;
        target->boxRightPoint = right;
        unit = builder.Spawn();
        enemy = UnitBuilder<PlainUnit>("Enemy", false).Finish();
        // Outside the boxes used in these tests, so a point aimed at the enemy shows the clamping.
        enemy->transform()->SetPosition(glm::vec3(10, 0, 10));
    }
    void SetSpeed(float speed) { unit->rigidbody->SetVelocity(glm::vec3(speed, 0, 0)); }
    glm::vec3 Point() { return target->Target()->position(); }

    Level::GameCameraController* controller = nullptr;
    Engine::CameraRig::VirtualCamera* camera = nullptr;
    Units::CameraTargetUnitComponent* target = nullptr;
    PlainUnit* unit = nullptr;
    PlainUnit* enemy = nullptr;
};

TEST_F(CameraTargetTest, TheDampingSwitchesAtTheSlowDownSpeed) {
    Build(glm::vec2(-5, -5), glm::vec2(5, 5));
    // The limit itself still counts as slow: at exactly 2 the damping is targetDamp's 3, and at
    // 2.01 it is defaultDamp's 1. The last case shows the switch going back.
    for (auto [speed, damp] : {std::pair{2.0f, 3.0f}, std::pair{2.01f, 1.0f}, std::pair{0.0f, 3.0f}}) {
        SetSpeed(speed);
        target->CustomUpdate(0.016f);
        EXPECT_FLOAT_EQ(camera->FollowBody()->damping.x, damp) << speed;
    }
}

TEST_F(CameraTargetTest, ThePointFollowsTheOffsetOrTheTargetWithinTheBox) {
    Build(glm::vec2(-2, -1), glm::vec2(2, 4));
    // The height of the offset is not used: (0, 1, 3) gives a point at (0, 0, 3).
    EXPECT_EQ(Point(), glm::vec3(0, 0, 3));
    unit->SetNearestUnit(enemy, false);
    unit->OnAnyEnemyNear.Raise(true);
    // Fast: the unit itself; slow: its target, clamped to the box.
    SetSpeed(1.5f);
    target->CustomUpdate(0.016f);
    // A speed of 1.5 is below the damping limit of 2 and still counts as fast here, so the choice
    // of the point has a limit of its own, between the 0.5 and the 1.5 tried in this test.
    EXPECT_EQ(Point(), glm::vec3(0, 0, 0));
    SetSpeed(0.5f);
    target->CustomUpdate(0.016f);
    // The enemy at (10, 0, 10) is cut to the box's largest x and z, 2 and 4.
    EXPECT_EQ(Point(), glm::vec3(2, 0, 4));
    // The target gone: the offset point.
    Engine::DestroyImmediate(enemy->gameObject());
    target->CustomUpdate(0.016f);
    EXPECT_EQ(Point(), glm::vec3(0, 0, 3));
}

TEST_F(CameraTargetTest, ReversedCornersAreOrderedWithOneWarning) {
    Build(glm::vec2(2, 4), glm::vec2(-2, -1));
    EXPECT_EQ(CountLogs(Engine::LogType::Warning), 1);
    // The unit stands at the origin, so the corners relative to it are also their world positions.
    EXPECT_EQ(target->LeftDown(), glm::vec3(-2, 0, -1));
    EXPECT_EQ(target->RightUp(), glm::vec3(2, 0, 4));
    // The box goes with the unit; a far offset is held at its corner.
    target->cameraPointOffset = glm::vec3(10, 0, 30);
    target->CustomUpdate(0.016f);
    EXPECT_EQ(Point(), glm::vec3(2, 0, 4));
}

TEST_F(CameraTargetTest, AShiftMovesThePointAndForcesTheCamera) {
    Build(glm::vec2(-5, -5), glm::vec2(5, 5));
    glm::vec3 before = Point();
    target->ShiftCamera(glm::vec2(3, -4));
    // The shift's second number is world z too: (0, 0, 3) becomes (3, 0, -1), which is still
    // inside the box.
    EXPECT_EQ(Point(), before + glm::vec3(3, 0, -4));
    // No frame was stepped since the shift, so the call itself moved the camera, without waiting
    // for the damping.
    EXPECT_EQ(camera->transform()->position(), glm::vec3(3, 0, -4));
    // A new main camera is followed; the destroyed component's point goes.
    auto* next = Engine::GameObject::Create("Next")->AddComponent<Engine::CameraRig::VirtualCamera>();
    controller->SetMainVirtualCamera(next);
    target->CustomUpdate(0.016f);
    EXPECT_EQ(target->FollowBody(), next->FollowBody());
    Engine::Transform* point = target->Target();
    // A raw pointer cannot tell that its object is gone; the Ref reads as null after the
    // destruction, which the last check relies on.
    Engine::Ref<Engine::Transform> pointRef(point);
    Engine::DestroyImmediate(unit->gameObject());
    // The controller outlives the component, so another change of the main camera must not call
    // into the destroyed one.
    controller->SetMainVirtualCamera(camera);
    StepFrames(2);
    EXPECT_EQ(pointRef.Get(), nullptr);
}

}  // namespace
}  // namespace Testing
