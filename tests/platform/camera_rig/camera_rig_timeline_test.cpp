// A scripted run of the rig against golden poses: a main camera following a
// walking player's group with damping and noise, a show camera taking over
// and leaving, a freeze in between.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/camera_rig/camera_noise.hpp"
#include "platform/camera_rig/camera_rig_fixture.hpp"
#include "platform/camera_rig/camera_target_group.hpp"

namespace {

using Engine::CameraRig::ANY_CAMERA;
using Engine::CameraRig::CameraBlendStyle;
using Engine::CameraRig::CameraBrain;
using Engine::CameraRig::CameraNoise;
using Engine::CameraRig::CameraTargetGroup;
using Engine::CameraRig::VirtualCamera;

class CameraRigTimelineTest : public Testing::CameraRigTest {};

struct Pose {
    float x, y, z, fov;
};

TEST_F(CameraRigTimelineTest, AScriptedRunGivesTheGoldenPoses) {
    brain->defaultBlend = {CameraBlendStyle::EaseInOut, 1.0f, {}};
    // Both switches in the script have an entry of their own here, so the ease-in-out default
    // would show up in the poses only if the look-up went wrong.
    brain->customBlends = {{"Main", "Show", {CameraBlendStyle::Linear, 0.5f, {}}},
                           {ANY_CAMERA, "Main", {CameraBlendStyle::EaseOut, 1.0f, {}}}};
    Engine::Transform* player = Engine::GameObject::Create("Player")->transform();
    Engine::Transform* ally = Engine::GameObject::Create("Ally")->transform();
    ally->SetPosition({4, 0, 0});
    auto* group = Engine::GameObject::Create("Group")->AddComponent<CameraTargetGroup>();
    // Equal weights put the group's point halfway between the two, so it moves at half the
    // player's speed.
    group->AddMember(player, 1, 0);
    group->AddMember(ally, 1, 0);
    VirtualCamera* main = MakeCamera("Main", 10);
    main->follow = group->transform();
    main->body.followOffset = {0, 10, -10};
    // Damping makes the camera trail its goal. At frame 60 the player is at z = 6, the group's
    // point at 3 and the goal at 3 - 10 = -7; the golden pose has -7.0855, a little behind.
    main->body.damping = {0.5f, 0.5f, 1.0f};
    main->fieldOfView = 50;
    auto* noise = main->gameObject()->AddComponent<CameraNoise>();
    // The noise depends on its running time alone, so a shaken view can still be compared with
    // fixed numbers.
    noise->amplitudeGain = 0.5f;
    VirtualCamera* show = MakeCamera("Show", 100);
    show->gameObject()->SetActive(false);
    show->follow = Engine::GameObject::Create("Point")->transform();
    show->follow->SetPosition({20, 0, 20});
    show->body.followOffset = {0, 6, -6};
    show->fieldOfView = 40;

    std::vector<Pose> poses;
    for (int frame = 1; frame <= 60; ++frame) {
        // Moved before the Step, so each pose already answers to this frame's player position. The
        // player also walks on through the frozen frames.
        player->SetPosition(player->position() + glm::vec3(0.3f, 0, 0.1f));  // 3 and 1 units a second
        // The change comes before this frame's Step, so the pose of frame 15 is 0.1 s into the 0.5
        // s blend: a weight of 0.2 takes the field of view from 50 to 48.
        if (frame == 15) show->gameObject()->SetActive(true);
        if (frame == 30) CameraBrain::SetGlobalTimeStepOverride(0);
        if (frame == 35) CameraBrain::SetGlobalTimeStepOverride(CameraBrain::TIME_STEP_OVERRIDE_NONE);
        // Frame 40 is likewise 0.1 s into the ease-out. Its weight is 0.1 + 0.01 - 0.001 = 0.109,
        // and the field of view 40 + 10 * 0.109 = 41.09.
        if (frame == 40) show->gameObject()->SetActive(false);
        Step();
        // Sixty frames give twelve poses, one for each row of the golden table.
        if (frame % 5 == 0) {
            glm::vec3 p = RenderPosition();
            poses.push_back({p.x, p.y, p.z, render->fieldOfView});
        }
    }
    const Pose golden[] = {
        {2.6128f, 10.0391f, -9.8219f, 50.0000f},  // following the group with damping and noise
        {3.3533f, 9.9978f, -9.5841f, 50.0000f},
        {7.3083f, 9.1667f, -4.6683f, 48.0000f},  // the show camera blends in (0.5 s, linear)
        {20.0000f, 6.0000f, 14.0000f, 40.0000f},
        {20.0000f, 6.0000f, 14.0000f, 40.0000f},  // frozen from here
        {20.0000f, 6.0000f, 14.0000f, 40.0000f},
        {20.0000f, 6.0000f, 14.0000f, 40.0000f},
        {18.6792f, 6.4414f, 11.5910f, 41.0900f},  // back to the main camera (1 s, ease out)
        {11.5208f, 8.9965f, -2.2468f, 47.4400f},
        {9.3603f, 9.9825f, -7.5856f, 50.0000f},
        {10.1508f, 9.9518f, -7.3355f, 50.0000f},
        {10.9412f, 9.9609f, -7.0855f, 50.0000f},
    };
    // The poses of this run in the form of the golden table's own rows, shown when the count or an
    // x value differs.
    std::string printed;
    for (const Pose& p : poses) {
        char line[128];
        std::snprintf(line, sizeof line, "        {%.4ff, %.4ff, %.4ff, %.4ff},\n", p.x, p.y, p.z, p.fov);
        printed += line;
    }
    // Stops the test on a different count, as the loop below indexes both lists with the same
    // number.
    ASSERT_EQ(poses.size(), std::size(golden)) << printed;
    for (std::size_t i = 0; i < poses.size(); ++i) {
        EXPECT_NEAR(poses[i].x, golden[i].x, 1e-3f) << i << "\n" << printed;
        EXPECT_NEAR(poses[i].y, golden[i].y, 1e-3f) << i;
        EXPECT_NEAR(poses[i].z, golden[i].z, 1e-3f) << i;
        EXPECT_NEAR(poses[i].fov, golden[i].fov, 1e-3f) << i;
    }
}

}  // namespace
