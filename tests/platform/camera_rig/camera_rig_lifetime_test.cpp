// Cameras and brains destroyed while the brain runs: in its notification,
// by an extension, or in the middle of a blend. Run under the sanitizers.
#include <gtest/gtest.h>

#include "platform/camera_rig/camera_extension.hpp"
#include "platform/camera_rig/camera_rig_fixture.hpp"
#include "platform/object/object_api.hpp"

namespace {

using Engine::CameraRig::CameraBrain;
using Engine::CameraRig::CameraExtension;
using Engine::CameraRig::CameraStage;
using Engine::CameraRig::CameraState;
using Engine::CameraRig::VirtualCamera;
using Engine::CameraRig::VirtualCameraBase;
using Testing::ExpectNear;

class CameraRigLifetimeTest : public Testing::CameraRigTest {};

// B is destroyed inside the very call that announces it, while the brain is still switching to it.
// The 20 frames after that outlast the 1 s default blend, so the view must have settled on A
// again.
TEST_F(CameraRigLifetimeTest, TheIncomingCameraDestroyedByTheNotification) {
    VirtualCamera* a = MakeCamera("A", 10, {1, 0, 0});
    Step();
    auto subscription = brain->OnCameraActivated().Subscribe([](VirtualCameraBase* incoming, VirtualCameraBase*) {
        // The check by name spares A, which may be announced in its turn when the brain goes back
        // to it.
        if (incoming->Name() == "B") Engine::DestroyImmediate(incoming->gameObject());
    });
    MakeCamera("B", 20, {2, 0, 0});
    Step();
    Step(20);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    ExpectNear(RenderPosition(), {1, 0, 0});
}

TEST_F(CameraRigLifetimeTest, TheBrainDestroyedByItsNotification) {
    auto subscription = brain->OnCameraActivated().Subscribe(
        [this](VirtualCameraBase*, VirtualCameraBase*) { Engine::DestroyImmediate(brain->gameObject()); });
    MakeCamera("A", 10);
    Step();
    // One more frame with the brain gone. Both fixture pointers dangle by now, so the test asks
    // the static Camera::main() instead of using them.
    Step();
    EXPECT_EQ(Engine::Camera::main(), nullptr);
}

// Destroys another camera's object in its first update.
class KillerExtension : public CameraExtension {
public:
    Engine::Ref<VirtualCameraBase> victim;
    void PostPipelineStageCallback(VirtualCameraBase&, CameraStage stage, CameraState&, float) override {
        // Finalize is the last stage of an update, so this runs once in each. The test of victim
        // lets the later frames pass when the object is already gone.
        if (stage == CameraStage::Finalize && victim) Engine::DestroyImmediate(victim->gameObject());
    }
};

TEST_F(CameraRigLifetimeTest, ACameraDestroyedByAnotherCamerasExtensionIsSkipped) {
    VirtualCamera* killer = MakeCamera("Killer", 20, {1, 0, 0});
    VirtualCamera* victim = MakeCamera("Victim", 10, {2, 0, 0});
    killer->gameObject()->AddComponent<KillerExtension>()->victim = victim;
    Step(3);
    EXPECT_EQ(brain->ActiveVirtualCamera(), killer);
}

TEST_F(CameraRigLifetimeTest, TheOutgoingCameraDestroyedDuringABlend) {
    VirtualCamera* a = MakeCamera("A", 10, {0, 0, 0});
    Step();
    MakeCamera("B", 20, {10, 0, 0});
    Step(3);
    // The view stands at x = 3 here. The blend keeps its course without A: the next frame gives 4,
    // and six more complete the ten frames of the blend.
    Engine::DestroyImmediate(a->gameObject());
    Step();
    ASSERT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveBlend()->OutgoingCamera(), nullptr);
    ExpectNear(RenderPosition(), {4, 0, 0});  // from A's last state
    Step(6);
    ExpectNear(RenderPosition(), {10, 0, 0});
}

TEST_F(CameraRigLifetimeTest, TheActiveCameraDestroyedLeavesTheViewThenBlendsFromIt) {
    VirtualCamera* a = MakeCamera("A", 20, {3, 0, 0});
    MakeCamera("B", 10, {0, 0, 0});
    Step();
    Engine::DestroyImmediate(a->gameObject());
    // B takes over in the very next frame, so there is no frame without a live camera and the
    // brain blends instead of cutting. One tenth of the way from 3 to 0 gives 2.7.
    Step();
    EXPECT_TRUE(brain->IsBlending());
    ExpectNear(RenderPosition(), {2.7f, 0, 0});
}

}  // namespace
