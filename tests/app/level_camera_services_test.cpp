// The game camera as the level and the camera's shows see it through the
// scene services: the level's camera calls reach the scene's game camera
// (and make none where the scene has no camera), and a show or a debug
// camera reaches the current level's player.
#include <gtest/gtest.h>

#include "app/scene_root/level_scene_services.hpp"
#include "level/base_level_manager.hpp"
#include "level/camera/camera_zoom_speed_based.hpp"
#include "level/camera/game_camera_fixture.hpp"
#include "level/controllers/player_movement_level_controller.hpp"
#include "level/level.hpp"
#include "platform/camera_rig/camera_target_group.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "units/main_character.hpp"

namespace {

using Engine::GameObject;

// The fixture's camera with a current level whose player and movement
// controller are never started (only read and set).
class LevelCameraServicesTest : public Testing::GameCameraTest {
protected:
    void SetUp() override {
        GameCameraTest::SetUp();
        GameObject* levelObject = GameObject::Create("Level");
        levelObject->SetActive(false);
        level = levelObject->AddComponent<Level::Level>();
        movement = levelObject->AddComponent<Level::PlayerMovementLevelController>();
        level->levelControllers.emplace_back(movement);
        GameObject* playerObject = GameObject::Create("Player");
        playerObject->SetActive(false);
        player = playerObject->AddComponent<Units::MainCharacter>();
        player->SetRotationSpeed(12);
        level->currentCharacter = player;
        GameObject* managerObject = GameObject::Create("LevelManager");
        managerObject->AddComponent<Level::BaseLevelManager>()->SetCurrentLevel(level);
        Game::ConnectGameCameraToPlayer();
    }

    Level::Level* level = nullptr;
    Level::PlayerMovementLevelController* movement = nullptr;
    Units::MainCharacter* player = nullptr;
};

TEST_F(LevelCameraServicesTest, TheLevelsCameraCallsReachTheGameCamera) {
    auto* zoom = mainRig->gameObject()->AddComponent<Level::CameraZoomSpeedBased>();
    auto* group = GameObject::Create("Group")->AddComponent<Engine::CameraRig::CameraTargetGroup>();
    controller->targetGroup = group;
    Game::LevelCamera camera;
    camera.SetMainCharacter(player);
    EXPECT_EQ(zoom->Target(), player->transform());
    camera.AddToCameraWatch(targets[0], 1, 0);
    EXPECT_EQ(group->FindMember(targets[0]), 0);
    camera.ResetCameraPosition();

    // Without a camera controller nothing happens and none is made.
    Engine::DestroyImmediate(controller->gameObject());
    camera.SetMainCharacter(player);
    camera.AddToCameraWatch(targets[1], 1, 0);
    camera.ResetCameraPosition();
    EXPECT_FALSE(Level::SingleCameraController::IsInstanceExist());
}

TEST_F(LevelCameraServicesTest, AShowStopsTheCurrentPlayerUntilItEnds) {
    Show(0, 0.5f, "A");
    EXPECT_FALSE(player->CanMove);
    Step(0.3);
    EXPECT_FALSE(player->CanMove);
    Step(1.5);
    EXPECT_EQ(log.back(), "done A");
    EXPECT_TRUE(player->CanMove);
    Show(1, 1, "B");
    controller->TryInterruptCurrentShowTarget();
    EXPECT_TRUE(player->CanMove);
}

#if HF_DEVELOPER_TOOLS
TEST_F(LevelCameraServicesTest, ADebugCameraTurnsThePlayerAndItsMovementSpace) {
    auto* debugCamera = GameObject::Create("Debug")->AddComponent<Engine::CameraRig::VirtualCamera>();
    controller->debugCameraPresets = {{debugCamera, true, true, 40}};
    controller->ChangeOnNextDebugOrMainCamera();
    EXPECT_TRUE(movement->IsLocalMovement());
    EXPECT_FLOAT_EQ(player->RotationSpeed(), 40);
    EXPECT_EQ(debugCamera->follow.Get(), player->transform());
    controller->ChangeOnNextDebugOrMainCamera();
    EXPECT_FALSE(movement->IsLocalMovement());
    EXPECT_FLOAT_EQ(player->RotationSpeed(), 12);
}
#endif

}  // namespace
