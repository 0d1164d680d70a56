/*
 * Plays a camera list through whole activations and checks, frame by frame, which child is live
 * and where the view stands. SetUp puts three children 10 units apart under an inactive list
 * object, so each test starts the playback itself by activating it. Both tests make the brain cut
 * to the list, which leaves the list's own blends as the movement seen in the view.
 */
#include "platform/camera_rig/blend_list_camera.hpp"

#include <gtest/gtest.h>

#include "platform/camera_rig/camera_rig_fixture.hpp"
#include "platform/object/object_api.hpp"

namespace {

using Engine::CameraRig::BlendListCamera;
using Engine::CameraRig::CameraBlendStyle;
using Engine::CameraRig::VirtualCamera;
using Testing::ExpectNear;

class BlendListCameraTest : public Testing::CameraRigTest {
protected:
    void SetUp() override {
        CameraRigTest::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create("List");
        // Inactive before the component is added, or the Step at the end of SetUp would already
        // play the list's first frame.
        object->SetActive(false);
        list = object->AddComponent<BlendListCamera>();
        list->priority = 50;
        for (int i = 0; i < 3; ++i) {
            children[i] = MakeCamera("Child" + std::to_string(i), 10, {10.0f * i, 0, 0}, object->transform());
            list->instructions.push_back({children[i], {CameraBlendStyle::Linear, 0.5f, {}}, 1.0f});
        }
        MakeCamera("Main", 10, {0, 0, -10});
        Step();
    }

    BlendListCamera* list = nullptr;
    VirtualCamera* children[3] = {};
};

TEST_F(BlendListCameraTest, ChildrenPlayInOrderWithTheirBlendsAndTheLastStays) {
    brain->defaultBlend = {CameraBlendStyle::Cut, 0, {}};
    list->gameObject()->SetActive(true);
    struct Frame {
        int steps;
        int live;
        bool blending;
        float x;
    };
    // Hold 1 s at each child (at least its blend-in), blends of 0.5 s.
    const Frame frames[] = {
        {1, 0, false, 0},  {9, 0, false, 0}, {1, 1, true, 2},   {4, 1, false, 10},
        {5, 1, false, 10}, {1, 2, true, 12}, {4, 2, false, 20}, {30, 2, false, 20},
    };
    // Counted from the activation, child 0 holds for frames 1 to 10. Frame 11 is already 0.1 s
    // into the 0.5 s blend, so x is 2; frame 15 ends it at 10, and frame 21 starts the next one at
    // 12.
    for (const Frame& f : frames) {
        Step(f.steps);
        EXPECT_EQ(list->LiveChild(), children[f.live]) << f.x;
        EXPECT_EQ(list->IsBlending(), f.blending) << f.x;
        ExpectNear(RenderPosition(), {f.x, 0, 0}, 1e-3f);
    }
    EXPECT_EQ(brain->ActiveVirtualCamera(), list);
}

TEST_F(BlendListCameraTest, EachActivationStartsAgainAndAMissingChildIsSkipped) {
    brain->defaultBlend = {CameraBlendStyle::Cut, 0, {}};
    list->gameObject()->SetActive(true);
    Step(25);
    EXPECT_EQ(list->LiveChild(), children[2]);
    list->gameObject()->SetActive(false);
    Step();
    // The instruction for this child stays in the list, so playback has to step over it: on frame
    // 11 the list blends from child 0 straight to child 2.
    Engine::DestroyImmediate(children[1]->gameObject());
    list->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(list->LiveChild(), children[0]);
    Step(10);
    EXPECT_EQ(list->LiveChild(), children[2]);
    EXPECT_TRUE(list->IsBlending());
    EXPECT_EQ(list->ChildCameras().size(), 2u);
}

}  // namespace
