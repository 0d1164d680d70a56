// The game camera as the level sees it through the scene services: the
// level's camera calls reach the scene's game camera (and make none where
// the scene has no camera).
#include <gtest/gtest.h>

#include "app/scene_root/level_scene_services.hpp"
#include "level/base_level_manager.hpp"
#include "level/camera/camera_zoom_speed_based.hpp"
#include "level/camera/game_camera_fixture.hpp"
#include "level/level.hpp"
#include "platform/camera_rig/camera_target_group.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "units/main_character.hpp"

namespace {

using Engine::GameObject;

// The fixture's camera with a current level whose player is never started
// (only read).
class LevelCameraServicesTest : public Testing::GameCameraTest {
protected:
    void SetUp() override {
        GameCameraTest::SetUp();
        GameObject* levelObject = GameObject::Create("Level");
        levelObject->SetActive(false);
        level = levelObject->AddComponent<Level::Level>();
        GameObject* playerObject = GameObject::Create("Player");
        playerObject->SetActive(false);
        player = playerObject->AddComponent<Units::MainCharacter>();
        level->currentCharacter = player;
        GameObject* managerObject = GameObject::Create("LevelManager");
        managerObject->AddComponent<Level::BaseLevelManager>()->SetCurrentLevel(level);
    }

    Level::Level* level = nullptr;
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

}  // namespace
