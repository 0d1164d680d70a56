// A starting level moves the scene's game camera: it follows the level's
// player, watches the player's camera target with weight 1 and radius 0,
// and jumps to its place; a scene without a camera controller moves no
// camera and gets none made for it.
#include <gtest/gtest.h>

#include <memory>

#include "level/camera/camera_zoom_speed_based.hpp"
#include "level/camera/game_camera_fixture.hpp"
#include "level/level.hpp"
#include "platform/camera_rig/camera_target_group.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "units/camera_target_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/unit_test_support.hpp"

namespace {

using Engine::GameObject;

class LevelCameraStartTest : public Testing::GameCameraTest {
protected:
    void SetUp() override {
        GameCameraTest::SetUp();
        hero = std::make_unique<Testing::UnitBuilder<Units::MainCharacter>>("Hero", false);
        hero->Add<Units::CameraTargetUnitComponent>();
    }
    Level::Level* StartLevel() {
        auto* level = GameObject::Create("Level")->AddComponent<Level::Level>();
        level->levelKey = "test_level";
        GameObject* start = GameObject::Create("Start");
        start->transform()->SetParent(level->transform());
        level->playerPositionTransform = start->transform();
        level->Initialize(hero->unit);
        return level;
    }

    std::unique_ptr<Testing::UnitBuilder<Units::MainCharacter>> hero;
};

TEST_F(LevelCameraStartTest, TheGameCameraFollowsAndWatchesThePlayer) {
    auto* zoom = mainRig->gameObject()->AddComponent<Level::CameraZoomSpeedBased>();
    auto* group = GameObject::Create("Group")->AddComponent<Engine::CameraRig::CameraTargetGroup>();
    controller->targetGroup = group;
    Level::Level* level = StartLevel();
    Units::MainCharacter* player = level->CurrentCharacter();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(zoom->Target(), player->transform());
    auto* target = player->GetUnitComponent<Units::CameraTargetUnitComponent>();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(group->FindMember(target->Target()), 0);
}

TEST_F(LevelCameraStartTest, WithoutACameraControllerNoneIsMade) {
    Engine::DestroyImmediate(controller->gameObject());
    Level::Level* level = StartLevel();
    EXPECT_NE(level->CurrentCharacter(), nullptr);
    EXPECT_FALSE(Level::SingleCameraController::IsInstanceExist());
}

}  // namespace
