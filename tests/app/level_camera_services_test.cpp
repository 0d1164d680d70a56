// The game camera's shows and debug cameras reach the current level's
// player through the scene services.
#include <gtest/gtest.h>

#include "app/scene_root/level_scene_services.hpp"
#include "level/base_level_manager.hpp"
#include "level/camera/game_camera_fixture.hpp"
#include "level/controllers/player_movement_level_controller.hpp"
#include "level/level.hpp"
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
        // Switched off before the components are added, which keeps them from starting.
        levelObject->SetActive(false);
        level = levelObject->AddComponent<Level::Level>();
        movement = levelObject->AddComponent<Level::PlayerMovementLevelController>();
        // Listed by hand because the level is never started; this makes the controller part of the
        // current level.
        level->levelControllers.emplace_back(movement);
        GameObject* playerObject = GameObject::Create("Player");
        playerObject->SetActive(false);
        player = playerObject->AddComponent<Units::MainCharacter>();
        // Differs from the 40 of the debug camera, so the test can tell a restored speed from one
        // left over.
        player->SetRotationSpeed(12);
        level->currentCharacter = player;
        GameObject* managerObject = GameObject::Create("LevelManager");
        managerObject->AddComponent<Level::BaseLevelManager>()->SetCurrentLevel(level);
        // Connected last, when the current level and its player are both in place.
        Game::ConnectGameCameraToPlayer();
    }

    Level::Level* level = nullptr;
    Level::PlayerMovementLevelController* movement = nullptr;
    Units::MainCharacter* player = nullptr;
};

// Covers both ways a show can end, by running out and by being interrupted; either must give the
// player its movement back.
TEST_F(LevelCameraServicesTest, AShowStopsTheCurrentPlayerUntilItEnds) {
    Show(0, 0.5f, "A");
    EXPECT_FALSE(player->CanMove);
    // The show is still running after 0.3 and has ended by 1.8 in total, so the player is checked
    // once on each side of its end.
    Step(0.3);
    EXPECT_FALSE(player->CanMove);
    Step(1.5);
    EXPECT_EQ(log.back(), "done A");
    EXPECT_TRUE(player->CanMove);
    Show(1, 1, "B");
    // No step follows: the interruption itself must release the player, without waiting for the
    // next update.
    controller->TryInterruptCurrentShowTarget();
    EXPECT_TRUE(player->CanMove);
}

#if HF_DEVELOPER_TOOLS
TEST_F(LevelCameraServicesTest, ADebugCameraTurnsThePlayerAndItsMovementSpace) {
    auto* debugCamera = GameObject::Create("Debug")->AddComponent<Engine::CameraRig::VirtualCamera>();
    // The last value is the rotation speed that the player takes over while this camera is active.
    controller->debugCameraPresets = {{debugCamera, true, true, 40}};
    controller->ChangeOnNextDebugOrMainCamera();
    EXPECT_TRUE(movement->IsLocalMovement());
    EXPECT_FLOAT_EQ(player->RotationSpeed(), 40);
    EXPECT_EQ(debugCamera->follow.Get(), player->transform());
    // With a single preset the second change leads back to the main camera. Movement is no longer
    // local and the speed returns to the 12 the player had before, so the old value has to be kept
    // while the debug camera is on.
    controller->ChangeOnNextDebugOrMainCamera();
    EXPECT_FALSE(movement->IsLocalMovement());
    EXPECT_FLOAT_EQ(player->RotationSpeed(), 12);
}
#endif

}  // namespace
