/*
 * Checks how the brain picks the live virtual camera, which blend it takes to get there and what
 * it writes to the rendering camera. Most tests make cameras, step frames of 0.1 s and read the
 * view back; the look-up and curve tests call the blend code directly, without a frame. The
 * fixture's default blend is linear over 1 s, so an undisturbed blend moves a tenth of the way in
 * each frame, starting with the frame in which the new camera is first seen. A change to a camera
 * takes effect at the next Step, so each expectation has to come after one.
 */
#include "platform/camera_rig/camera_brain.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/camera_rig/camera_rig_fixture.hpp"
#include "platform/object/object_api.hpp"

namespace {

using Engine::CameraRig::ANY_CAMERA;
using Engine::CameraRig::CameraBlendDefinition;
using Engine::CameraRig::CameraBlendStyle;
using Engine::CameraRig::CameraBrain;
using Engine::CameraRig::CameraCustomBlend;
using Engine::CameraRig::VirtualCamera;
using Engine::CameraRig::VirtualCameraBase;
using Testing::ExpectNear;

class CameraBrainTest : public Testing::CameraRigTest {};

// Each case makes its cameras in order as C0, C1 and so on, changes at most one of them and steps
// one frame. The live camera is the incoming one as soon as a blend starts, so one frame is enough
// even with the 1 s default blend.
TEST_F(CameraBrainTest, TheLiveCameraIsTheHighestPriorityAndTheLatestActivatedOnATie) {
    struct Case {
        const char* what;
        std::vector<int> priorities;
        int reactivated;  // re-enabled after all were made, or -1
        int disabled;     // component disabled, or -1
        int deactivated;  // object deactivated, or -1
        const char* live;
    };
    const Case cases[] = {
        {"highest wins", {10, 20, 15}, -1, -1, -1, "C1"},
        {"tie: the last made", {10, 10}, -1, -1, -1, "C1"},
        {"tie: the last re-enabled", {10, 10}, 0, -1, -1, "C0"},
        {"a disabled component does not count", {30, 10}, -1, 0, -1, "C1"},
        {"an inactive object does not count", {30, 10}, -1, -1, 0, "C1"},
        {"a lower priority re-enabled does not win", {20, 10}, 1, -1, -1, "C0"},
    };
    for (const Case& c : cases) {
        std::vector<VirtualCamera*> cameras;
        for (std::size_t i = 0; i < c.priorities.size(); ++i)
            cameras.push_back(MakeCamera("C" + std::to_string(i), c.priorities[i]));
        // Turning the component off and on again makes it the latest activated, which matters on a
        // tie alone: with priorities 10 and 10, C0 then beats the later made C1.
        if (c.reactivated >= 0) {
            cameras[c.reactivated]->SetEnabled(false);
            cameras[c.reactivated]->SetEnabled(true);
        }
        if (c.disabled >= 0) cameras[c.disabled]->SetEnabled(false);
        if (c.deactivated >= 0) cameras[c.deactivated]->gameObject()->SetActive(false);
        Step();
        ASSERT_NE(brain->ActiveVirtualCamera(), nullptr) << c.what;
        EXPECT_EQ(brain->ActiveVirtualCamera()->Name(), c.live) << c.what;
        // Cameras left over from one case would compete in the next.
        for (VirtualCamera* camera : cameras) Engine::DestroyImmediate(camera->gameObject());
    }
}

TEST_F(CameraBrainTest, AChildCameraNeverCompetesWithTheTopLevelOnes) {
    VirtualCamera* parent = MakeCamera("Parent", 1);
    // A priority of 100 against the parent's 1: were the child counted at the top level, it would
    // win.
    MakeCamera("Child", 100, glm::vec3(0.0f), parent->transform());
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), parent);
}

// The brain keeps its list of top-level cameras from frame to frame: each
// change below must reach it by the next frame.
TEST_F(CameraBrainTest, TheTopLevelCamerasFollowReparentingAndCamerasAddedOrDestroyedAbove) {
    VirtualCamera* low = MakeCamera("Low", 1);
    VirtualCamera* high = MakeCamera("High", 100);
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), high);
    high->transform()->SetParent(low->transform());  // under a camera: the parent's to play
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), low);
    high->transform()->SetParent(holder->transform());  // under a plain object: competes again
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), high);
    auto* holderCamera = holder->AddComponent<VirtualCamera>();  // its parent becomes a camera
    // Zero lies below Low's 1. High, now under this camera, no longer competes, so Low wins; had
    // High still been counted, its 100 would show here.
    holderCamera->priority = 0;
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), low);
    Engine::DestroyImmediate(holderCamera);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), high);
    // High's direct parent is a plain object again, so its immediate parent alone does not decide
    // this: the whole chain above it counts, and Low is two levels up.
    holder->transform()->SetParent(low->transform());  // an ancestor moved under a camera
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), low);
    Engine::DestroyImmediate(low);  // the camera above destroyed, its object kept
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), high);
}

TEST_F(CameraBrainTest, BlendLookupTakesThePairThenTheWildcardsThenTheDefault) {
    // The entries differ in their time alone, so the time that comes back tells which entry was
    // chosen.
    auto blend = [](float time) { return CameraBlendDefinition{CameraBlendStyle::Linear, time, {}}; };
    brain->customBlends = {
        {"A", "B", blend(1)}, {ANY_CAMERA, "C", blend(2)}, {"D", ANY_CAMERA, blend(3)}, {"A", "B", blend(9)}};
    brain->defaultBlend = blend(5);
    struct Case {
        const char* from;
        const char* to;
        float time;
    };
    const Case cases[] = {
        {"A", "B", 1},  // the pair (its first entry)
        {"X", "C", 2},  // any camera to C
        {"D", "B", 3},  // D to any camera
        {"D", "C", 2},  // to the incoming camera before from the outgoing one
        {"B", "A", 5},  // the default: the pair is one way only
        {"X", "Y", 5},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(brain->LookupBlend(c.from, c.to).time, c.time) << c.from << c.to;
    // An entry with both sides wild comes after the more exact ones but before the default: X to Y
    // now gives 4 instead of 5, while A to B keeps its 1.
    brain->customBlends.push_back({ANY_CAMERA, ANY_CAMERA, blend(4)});
    EXPECT_FLOAT_EQ(brain->LookupBlend("X", "Y").time, 4);
    EXPECT_FLOAT_EQ(brain->LookupBlend("A", "B").time, 1);
}

TEST_F(CameraBrainTest, ABlendTimeBelowZeroReadsAsZeroWithOneErrorLine) {
    brain->customBlends = {{"A", "B", {CameraBlendStyle::Linear, -2.0f, {}}}};
    brain->defaultBlend.time = -1;
    EXPECT_FLOAT_EQ(brain->LookupBlend("A", "B").time, 0);
    EXPECT_FLOAT_EQ(brain->LookupBlend("A", "B").time, 0);
    EXPECT_FLOAT_EQ(brain->LookupBlend("X", "Y").time, 0);
    EXPECT_FLOAT_EQ(brain->LookupBlend("X", "Y").time, 0);
    // Four look-ups met two negative times, the custom entry's and the default's. Each is reported
    // at its first use and stays quiet at its second.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 2);
    // A cut: the view switches at once.
    MakeCamera("A", 10, {0, 0, 0});
    Step();
    MakeCamera("B", 20, {5, 0, 0});
    Step();
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(RenderPosition(), {5, 0, 0});
}

// With a blend time of 1, elapsed seconds and the share of the blend are the same number. Each
// style has to reach 1 at the end and stay there when asked beyond it, as the call with 2 shows.
TEST_F(CameraBrainTest, BlendCurvesWeighTheIncomingCamera) {
    struct Case {
        CameraBlendStyle style;
        float quarter, half;
    };
    // The values fit simple polynomials of the share t: EaseInOut 3t² - 2t³, EaseIn 2t² - t³,
    // EaseOut t + t² - t³, HardIn t², HardOut 1 - (1 - t)². At t = 0.25, EaseIn gives 0.125 -
    // 0.015625 = 0.109375. Cut is at full weight from the start.
    const Case cases[] = {
        {CameraBlendStyle::Linear, 0.25f, 0.5f},       {CameraBlendStyle::EaseInOut, 0.15625f, 0.5f},
        {CameraBlendStyle::EaseIn, 0.109375f, 0.375f}, {CameraBlendStyle::EaseOut, 0.296875f, 0.625f},
        {CameraBlendStyle::HardIn, 0.0625f, 0.25f},    {CameraBlendStyle::HardOut, 0.4375f, 0.75f},
        {CameraBlendStyle::Cut, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        CameraBlendDefinition blend{c.style, 1.0f, {}};
        EXPECT_FLOAT_EQ(blend.Weight(0.25f), c.quarter) << static_cast<int>(c.style);
        EXPECT_FLOAT_EQ(blend.Weight(0.5f), c.half) << static_cast<int>(c.style);
        EXPECT_FLOAT_EQ(blend.Weight(1.0f), 1.0f) << static_cast<int>(c.style);
        EXPECT_FLOAT_EQ(blend.Weight(2.0f), 1.0f) << static_cast<int>(c.style);
    }
    // This curve climbs to 2, so at 0.75 it reads 1.5, more than a weight may be.
    CameraBlendDefinition custom{CameraBlendStyle::Custom, 1.0f, Engine::AnimationCurve::Linear(0, 0, 1, 2)};
    EXPECT_FLOAT_EQ(custom.Weight(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(custom.Weight(0.75f), 1.0f);  // clamped
}

TEST_F(CameraBrainTest, ABlendRunsThroughItsCurveAndTellsOfTheNewLiveCamera) {
    std::vector<std::pair<std::string, std::string>> activations;
    auto subscription = brain->OnCameraActivated().Subscribe([&](VirtualCameraBase* in, VirtualCameraBase* out) {
        // The outgoing camera is null when there was none before, as for the very first
        // activation; it is recorded as an empty name.
        activations.emplace_back(in != nullptr ? in->Name() : "", out != nullptr ? out->Name() : "");
    });
    VirtualCamera* a = MakeCamera("A", 10, {0, 0, 0});
    a->fieldOfView = 40;
    Step();
    ExpectNear(RenderPosition(), {0, 0, 0});
    EXPECT_FALSE(brain->IsBlending());
    VirtualCamera* b = MakeCamera("B", 20, {10, 0, 0});
    b->fieldOfView = 80;
    const float expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The frame that first sees B already counts as 0.1 s of the blend, so x starts at 1 and not
    // at 0. Position and field of view share one weight: at x = 3 the field of view is 40 + 0.3 *
    // 40 = 52.
    for (float x : expected) {
        Step();
        ExpectNear(RenderPosition(), {x, 0, 0});
        EXPECT_NEAR(render->fieldOfView, 40 + 4 * x, 1e-3f);
        // On the tenth frame the blend is over and ActiveBlend gives null, so its cameras can be
        // read in the first nine only.
        if (x < 10) {
            ASSERT_TRUE(brain->IsBlending()) << x;
            EXPECT_EQ(brain->ActiveBlend()->OutgoingCamera(), a);
            EXPECT_EQ(brain->ActiveBlend()->IncomingCamera(), b);
        }
    }
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveBlend(), nullptr);
    using Pair = std::pair<std::string, std::string>;
    // One entry for each change of the live camera, made when the blend starts; the end of the
    // blend adds none.
    EXPECT_EQ(activations, (std::vector<Pair>{{"A", ""}, {"B", "A"}}));
}

TEST_F(CameraBrainTest, TheZeroTimeStepOverrideFreezesCamerasAndBlends) {
    VirtualCamera* a = MakeCamera("A", 10, {0, 0, 0});
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    a->follow = target->transform();
    a->body.followOffset = {0, 0, 0};
    a->body.damping = glm::vec3(1.0f);
    Step();
    target->transform()->SetPosition({10, 0, 0});
    // The override is set on the class, not on this brain, so the test puts it back to
    // TIME_STEP_OVERRIDE_NONE further down.
    CameraBrain::SetGlobalTimeStepOverride(0);
    Step(5);
    ExpectNear(RenderPosition(), {0, 0, 0});
    // B becomes live while time stands still: the blend starts, but its weight stays 0 and the
    // view remains at A.
    MakeCamera("B", 20, {0, 10, 0});
    Step(5);
    EXPECT_TRUE(brain->IsBlending());
    ExpectNear(RenderPosition(), {0, 0, 0});
    CameraBrain::SetGlobalTimeStepOverride(CameraBrain::TIME_STEP_OVERRIDE_NONE);
    Step(10);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(RenderPosition(), {0, 10, 0});
    // With a damping of 1 s, the second since the release covers 99 % of the 10 units, so about
    // 9.9 is expected. A is updated although B is the live camera.
    EXPECT_GT(a->transform()->position().x, 9.0f);  // the standby camera moved on again
}

TEST_F(CameraBrainTest, ABlendInterruptedStartsFromTheMixedView) {
    MakeCamera("A", 10, {0, 0, 0});
    Step();
    VirtualCamera* b = MakeCamera("B", 20, {10, 0, 0});
    Step(5);
    ExpectNear(RenderPosition(), {5, 0, 0});
    b->gameObject()->SetActive(false);  // back to A from the middle
    Step();
    EXPECT_TRUE(brain->IsBlending());
    // The way back begins at the mixed 5 and covers a tenth of it in one frame: 5 - 0.5 = 4.5.
    // Starting from B's own place would give 9.
    ExpectNear(RenderPosition(), {4.5f, 0, 0});
    Step(9);
    ExpectNear(RenderPosition(), {0, 0, 0});
}

TEST_F(CameraBrainTest, TheRenderingCameraTakesThePoseAndFieldOfView) {
    VirtualCamera* a = MakeCamera("A", 10, {1, 2, 3});
    a->transform()->SetRotation(glm::angleAxis(0.5f, glm::vec3(0, 1, 0)));
    a->fieldOfView = 33;
    Step();
    ExpectNear(RenderPosition(), {1, 2, 3});
    // The dot product of two unit quaternions is 1 when they are the same rotation with the same
    // sign.
    EXPECT_NEAR(glm::dot(render->transform()->rotation(), a->transform()->rotation()), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(render->fieldOfView, 33);
    EXPECT_FLOAT_EQ(brain->CurrentState().fieldOfView, 33);
}

TEST_F(CameraBrainTest, WithoutLiveCamerasTheViewStays) {
    VirtualCamera* a = MakeCamera("A", 10, {1, 0, 0});
    Step();
    a->SetEnabled(false);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    ExpectNear(RenderPosition(), {1, 0, 0});
    MakeCamera("B", 10, {2, 0, 0});
    // The view jumps to 2 in one frame although the default blend takes 1 s; a blend from the old
    // view would show 1.1.
    Step();  // after no camera, a cut
    ExpectNear(RenderPosition(), {2, 0, 0});
}

}  // namespace
