/*
 * Checks what a single virtual camera computes in an update: the body places it, the aim turns it,
 * noise shakes it, and extensions are called after each stage. Most tests set up a camera and its
 * targets, step frames and compare the camera's State, which is the view, with its transform,
 * which is the object's own pose. The damping rules, the target group and the overlay's alpha are
 * also tested directly, without frames. The first update after an activation jumps to the goal, so
 * tests of damping run one Step before they move the target.
 */
#include "platform/camera_rig/virtual_camera.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "platform/camera_rig/camera_extension.hpp"
#include "platform/camera_rig/camera_noise.hpp"
#include "platform/camera_rig/camera_overlay_image.hpp"
#include "platform/camera_rig/camera_rig_fixture.hpp"
#include "platform/camera_rig/camera_target_group.hpp"
#include "platform/object/object_api.hpp"

namespace {

using Engine::CameraRig::CameraExtension;
using Engine::CameraRig::CameraNoise;
using Engine::CameraRig::CameraStage;
using Engine::CameraRig::CameraState;
using Engine::CameraRig::CameraTargetGroup;
using Engine::CameraRig::FollowOffsetBody;
using Engine::CameraRig::VirtualCamera;
using Engine::CameraRig::VirtualCameraBase;
using Testing::ExpectNear;

class VirtualCameraTest : public Testing::CameraRigTest {
protected:
    // A camera following a target at the origin with the offset (0, 5, -5).
    VirtualCamera* MakeFollower(const glm::vec3& damping) {
        target = Engine::GameObject::Create("Target")->transform();
        VirtualCamera* camera = MakeCamera("Follower", 10);
        camera->follow = target;
        camera->body.followOffset = {0, 5, -5};
        camera->body.damping = damping;
        return camera;
    }

    // Set by MakeFollower; it stays null in the tests that do not call it.
    Engine::Transform* target = nullptr;
};

TEST_F(VirtualCameraTest, DampingClosesEachAxisOnItsOwnAndTheFirstUpdateJumps) {
    VirtualCamera* camera = MakeFollower({0, 1, 2});
    Step();
    ExpectNear(camera->State().position, {0, 5, -5});  // the first update after activation jumps
    target->SetPosition({10, 10, 10});
    // The result does not depend on how the second is cut into frames. With a damping of 1 s, each
    // 0.1 s leaves 0.01^0.1, about 0.631 of the gap, and ten such steps leave 0.01 of it.
    Step(10);  // one second
    glm::vec3 p = camera->State().position;
    EXPECT_NEAR(p.x, 10, 1e-4f);                         // no damping: on the goal
    EXPECT_NEAR(p.y, 15 - 10 * 0.01f, 1e-3f);            // 99 % of the way in its damping time
    EXPECT_NEAR(p.z, 5 - 10 * std::sqrt(0.01f), 1e-3f);  // 90 % in half its damping time
    ExpectNear(camera->transform()->position(), p);      // the object takes the pose
    // Makes the next update jump as the first one did. Damping alone would leave z short of its
    // goal: with 2 s, one frame still keeps about 0.79 of the remaining gap.
    camera->SetPreviousStateInvalid();
    Step();
    ExpectNear(camera->State().position, {10, 15, 5});
}

// The values fit distance * (1 - 0.01^(deltaTime / dampTime)): 10 units with equal times give 10 *
// 0.99 = 9.9. An infinite damping time makes the exponent 0 and the move 0. The sign of the
// distance carries through.
TEST_F(VirtualCameraTest, DampRules) {
    struct Case {
        float distance, dampTime, deltaTime, covered;
    };
    const Case cases[] = {
        {10, 0, 0.1f, 10},                         // no damping
        {10, -1, 0.1f, 10},                        // a negative damping is none
        {10, 1, 0, 0},                             // no time, no move
        {10, 1, 1, 9.9f},                          // 99 % in the damping time
        {-10, 1, 1, -9.9f}, {10, INFINITY, 1, 0},  // never arrives
    };
    for (const Case& c : cases)
        EXPECT_NEAR(FollowOffsetBody::Damp(c.distance, c.dampTime, c.deltaTime), c.covered, 1e-4f)
            << c.distance << " " << c.dampTime << " " << c.deltaTime;
}

// Step keeps the shares of its last damping and time: whatever changes
// from one step to the next, each axis moves exactly as Damp says.
TEST_F(VirtualCameraTest, StepsFollowTheDampRulesWhateverChangesBetweenThem) {
    struct Case {
        glm::vec3 damping;
        float deltaTime;
    };
    // The order of the rows matters, because one body runs them all and each row meets what the
    // row before it left behind. A damping that is not a number never compares equal to itself, so
    // its second row cannot be recognised as a repeat by a plain comparison.
    const Case steps[] = {
        {{1, 0.5f, 2}, 0.1f},   {{1, 0.5f, 2}, 0.1f},   // the same again
        {{1, 0.7f, 2}, 0.1f},                           // one axis's damping changes
        {{1, 0.7f, 2}, 0.05f},                          // the time changes
        {{0, 0.7f, -1}, 0.05f},                         // two axes without damping
        {{1, 0.5f, 2}, 0},      {{1, 0.5f, 2}, -0.1f},  // no time, a time below 0
        {{1, 0.5f, 2}, 0.1f},                           // back to the first
        {{NAN, 1, 1}, 0.1f},    {{NAN, 1, 1}, 0.1f},    // not a number, twice
        {{1, 1, 1}, NAN},       {{1, 1, 1}, 0.1f},
    };
    FollowOffsetBody body;
    const glm::vec3 goal{10, -20, 30};
    glm::vec3 current{0.0f};
    int index = 0;
    for (const Case& c : steps) {
        body.damping = c.damping;
        const glm::vec3 delta = goal - current;
        const glm::vec3 expected = current + glm::vec3(FollowOffsetBody::Damp(delta.x, c.damping.x, c.deltaTime),
                                                       FollowOffsetBody::Damp(delta.y, c.damping.y, c.deltaTime),
                                                       FollowOffsetBody::Damp(delta.z, c.damping.z, c.deltaTime));
        // Compared exactly, with no tolerance, so Step has to arrive at the same floating-point
        // values as Damp. A result that is not a number would fail as well, being unequal to
        // itself; the rows with NAN therefore ask for real numbers.
        const glm::vec3 stepped = body.Step(current, goal, c.deltaTime);
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_EQ(stepped[axis], expected[axis]) << "step " << index << ", axis " << axis;
        current = stepped;
        ++index;
    }
}

TEST_F(VirtualCameraTest, ForcingThePositionIsNotSeenAsAGlide) {
    VirtualCamera* camera = MakeFollower({1, 1, 1});
    Step();
    target->SetPosition({100, 0, 0});
    // The forced place is exactly the new goal, the target plus the offset, so there is nothing
    // left to close. Without this call the damping of 1 s would cover about 37 % in one frame and
    // leave x near 36.9.
    camera->FollowBody()->ForceCameraPosition({100, 5, -5}, camera->transform()->rotation());
    Step();
    ExpectNear(camera->State().position, {100, 5, -5});
}

TEST_F(VirtualCameraTest, LookAtTurnsTheCameraToItsTarget) {
    VirtualCamera* camera = MakeCamera("Looker", 10, {0, 0, 0});
    camera->lookAt = Engine::GameObject::Create("Point")->transform();
    camera->lookAt->SetPosition({10, 0, 0});
    Step();
    // Multiplying the rotation by +z gives the direction in which the camera looks.
    ExpectNear(camera->State().rotation * glm::vec3(0, 0, 1), {1, 0, 0});
    ExpectNear(render->transform()->forward(), {1, 0, 0});
}

// Straight down from a level look, then straight down again: the second
// look keeps the first one's rotation instead of degenerating.
TEST_F(VirtualCameraTest, LookingStraightDownTwiceKeepsLookingDown) {
    VirtualCamera* camera = MakeCamera("Looker", 10, {0, 10, 0});
    // The target stays at the origin, exactly 10 below the camera, so the look direction is
    // parallel to the up axis and the roll is not settled by the direction.
    camera->lookAt = Engine::GameObject::Create("Point")->transform();
    Step();
    ExpectNear(camera->State().rotation * glm::vec3(0, 0, 1), {0, -1, 0});
    glm::quat first = camera->State().rotation;
    Step();
    ExpectNear(camera->State().rotation * glm::vec3(0, 0, 1), {0, -1, 0});
    // The look direction alone would pass with any roll, so the camera's own up axis is compared
    // with that of the first look.
    ExpectNear(camera->State().rotation * glm::vec3(0, 1, 0), first * glm::vec3(0, 1, 0));
}

TEST_F(VirtualCameraTest, TheGroupPointIsTheWeightedCentre) {
    CameraTargetGroup* group = Engine::GameObject::Create("Group")->AddComponent<CameraTargetGroup>();
    // Away from every member, so the group's own position shows up in the case without members
    // alone.
    group->transform()->SetPosition({7, 7, 7});
    struct Member {
        glm::vec3 position;
        float weight, radius;
    };
    struct Case {
        const char* what;
        std::vector<Member> members;
        glm::vec3 point;
        float radius;
    };
    // In the weighted case the centre is (3 * 0 + 1 * 4) / 4 = 1. The radius has to reach the far
    // edge of each member: the first needs 1 + 0, the second 3 + 1, so it is 4. A member without
    // weight adds nothing to the radius either, or the fourth case would give 10.
    const Case cases[] = {
        {"none: the group's own position", {}, {7, 7, 7}, 0},
        {"one", {{{1, 2, 3}, 1, 0.5f}}, {1, 2, 3}, 0.5f},
        {"weighted", {{{0, 0, 0}, 3, 0}, {{4, 0, 0}, 1, 1}}, {1, 0, 0}, 4},
        {"weightless members do not count", {{{0, 0, 0}, 1, 0}, {{10, 0, 0}, 0, 0}}, {0, 0, 0}, 0},
        {"negative weights count as none", {{{2, 0, 0}, 1, 0}, {{10, 0, 0}, -5, 0}}, {2, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        std::vector<Engine::GameObject*> objects;
        for (const Member& m : c.members) {
            objects.push_back(Engine::GameObject::Create("Member"));
            objects.back()->transform()->SetPosition(m.position);
            group->AddMember(objects.back()->transform(), m.weight, m.radius);
        }
        ExpectNear(group->Position(), c.point);
        EXPECT_NEAR(group->Radius(), c.radius, 1e-4f) << c.what;
        // The group is shared by the cases, so it has to be emptied before the next one.
        for (Engine::GameObject* object : objects) group->RemoveMember(object->transform());
        EXPECT_TRUE(group->targets.empty()) << c.what;
        for (Engine::GameObject* object : objects) Engine::DestroyImmediate(object);
    }
    // A member added twice is updated; a destroyed one no longer counts.
    Engine::GameObject* a = Engine::GameObject::Create("A");
    Engine::GameObject* b = Engine::GameObject::Create("B");
    b->transform()->SetPosition({6, 0, 0});
    group->AddMember(a->transform(), 1, 0);
    group->AddMember(b->transform(), 1, 0);
    // The second call replaces B's weight: (1 * 0 + 2 * 6) / 3 = 4. As a third entry it would make
    // the centre (6 + 12) / 4 = 4.5.
    group->AddMember(b->transform(), 2, 0);
    EXPECT_EQ(group->targets.size(), 2u);
    ExpectNear(group->Position(), {4, 0, 0});
    // RemoveMember is not called for B; the centre must fall back to A alone by itself.
    Engine::DestroyImmediate(b);
    ExpectNear(group->Position(), {0, 0, 0});
}

TEST_F(VirtualCameraTest, ACameraFollowingAGroupFollowsItsPoint) {
    CameraTargetGroup* group = Engine::GameObject::Create("Group")->AddComponent<CameraTargetGroup>();
    Engine::GameObject* a = Engine::GameObject::Create("A");
    Engine::GameObject* b = Engine::GameObject::Create("B");
    a->transform()->SetPosition({-2, 0, 0});
    b->transform()->SetPosition({4, 0, 0});
    group->AddMember(a->transform(), 1, 0);
    group->AddMember(b->transform(), 1, 0);
    VirtualCamera* camera = MakeCamera("Follower", 10);
    camera->follow = group->transform();
    camera->body.followOffset = {0, 10, 0};
    // One frame is enough whatever the damping, because the first update jumps. The group's point
    // is halfway between -2 and 4, at x = 1.
    Step();
    ExpectNear(RenderPosition(), {1, 10, 0});
}

// Records the stages it is called with.
class RecordingExtension : public CameraExtension {
public:
    std::vector<std::pair<CameraStage, float>> calls;
    bool destroyCameraAtAim = false;

    void PostPipelineStageCallback(VirtualCameraBase& camera, CameraStage stage, CameraState&,
                                   float deltaTime) override {
        calls.emplace_back(stage, deltaTime);
        // This has to stay the last statement. The extension sits on the camera's object and is
        // destroyed with it, so no member may be touched afterwards.
        if (destroyCameraAtAim && stage == CameraStage::Aim) Engine::DestroyImmediate(camera.gameObject());
    }
};

TEST_F(VirtualCameraTest, ExtensionsAreCalledAfterEachStageWhileEnabled) {
    VirtualCamera* camera = MakeCamera("C", 10);
    auto* extension = camera->gameObject()->AddComponent<RecordingExtension>();
    Step();
    using Call = std::pair<CameraStage, float>;
    const std::vector<Call> expected{{CameraStage::Body, kStep},
                                     {CameraStage::Aim, kStep},
                                     {CameraStage::Noise, kStep},
                                     {CameraStage::Finalize, kStep}};
    // Checked first because the loop below indexes calls by the expected count.
    ASSERT_EQ(extension->calls.size(), 4u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(extension->calls[i].first, expected[i].first);
        EXPECT_FLOAT_EQ(extension->calls[i].second, expected[i].second);
    }
    extension->SetEnabled(false);
    extension->calls.clear();
    Step();
    EXPECT_TRUE(extension->calls.empty());
    extension->SetEnabled(true);
    Step();
    // Four calls and not eight: being enabled a second time must not register the extension twice.
    EXPECT_EQ(extension->calls.size(), 4u);
}

TEST_F(VirtualCameraTest, AnExtensionMadeBeforeItsCameraJoinsWhenTheCameraIsEnabled) {
    Engine::GameObject* object = Engine::GameObject::Create("C");
    // At this point the object has no camera to join, so the extension must be found later, from
    // the camera's side.
    auto* extension = object->AddComponent<RecordingExtension>();
    object->AddComponent<VirtualCamera>();
    Step();
    EXPECT_EQ(extension->calls.size(), 4u);
}

TEST_F(VirtualCameraTest, AnExtensionDestroyingItsCameraEndsTheUpdate) {
    VirtualCamera* doomed = MakeCamera("Doomed", 20);
    auto* extension = doomed->gameObject()->AddComponent<RecordingExtension>();
    // Aim is the second of the four stages, so the camera disappears with two stages of its own
    // update still ahead.
    extension->destroyCameraAtAim = true;
    MakeCamera("Other", 10, {3, 0, 0});
    Step();  // the extension is destroyed with its camera; nothing of either is touched again
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera()->Name(), "Other");
}

TEST_F(VirtualCameraTest, NoiseIsAFixedFunctionOfTimeAndDoesNotAccumulate) {
    VirtualCamera* camera = MakeCamera("C", 10, {0, 0, 0});
    auto* noise = camera->gameObject()->AddComponent<CameraNoise>();
    noise->amplitudeGain = 2;
    Step(3);
    // Read before the next Step, which would move the noise on; the offsets below must be taken at
    // the time the last frame used.
    float time = noise->NoiseTime();
    EXPECT_NEAR(time, 3 * kStep, 1e-5f);
    ExpectNear(camera->State().position, noise->PositionOffset(time) * 2.0f);
    // Were the shake written to the object, the next frame would start from the shaken place and
    // the offsets would add up.
    ExpectNear(camera->transform()->position(), {0, 0, 0});  // the shake is in the view only
    noise->amplitudeGain = 0;
    Step();
    ExpectNear(camera->State().position, {0, 0, 0});
    // A second noise run over the same times gives the same shake.
    auto* other = MakeCamera("D", 1)->gameObject()->AddComponent<CameraNoise>();
    // Both components get the same time as an argument, so the frames each has lived through make
    // no difference. The equality is exact.
    EXPECT_EQ(other->PositionOffset(time), noise->PositionOffset(time));
    EXPECT_EQ(other->RotationOffset(time), noise->RotationOffset(time));
    // Rules out noise that never changes: offsets of zero throughout would pass all the
    // comparisons above.
    EXPECT_NE(noise->PositionOffset(0.1f), noise->PositionOffset(0.2f));
}

TEST_F(VirtualCameraTest, TheOverlayAlphaStaysBetweenZeroAndOne) {
    auto* overlay = MakeCamera("C", 10)->gameObject()->AddComponent<Engine::CameraRig::CameraOverlayImage>();
    // A value that is not a number is neither below 0 nor above 1, so two plain comparisons would
    // let it through; it has to read as 0.
    const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {-1, 0}, {3, 1}, {NAN, 0}};
    for (auto [set, read] : cases) {
        overlay->SetAlpha(set);
        EXPECT_FLOAT_EQ(overlay->Alpha(), read) << set;
    }
}

}  // namespace
