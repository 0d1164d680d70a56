/*
 * Checks the components that adjust cameras: scaling the field of view to the screen's shape,
 * copying settings between cameras, zooming by the speed of a target, and hiding objects outside
 * the camera's bounds. Components that read their settings on waking are built on an inactive
 * object, given their fields and then activated. The scaling tests set the static screen
 * resolution first, since the ratio comes from it. The zoom tests share a fixture whose round
 * numbers let the expected values be worked out by hand: movement gives a delta, the curve turns
 * it into a share, and the share picks a point between the minimum and the maximum.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/camera/camera_scaler.hpp"
#include "fixtures/platform_test.hpp"
#include "level/camera/camera_bounds.hpp"
#include "level/camera/camera_zoom_speed_based.hpp"
#include "level/camera/copy_camera_settings.hpp"
#include "level/camera/copy_virtual_camera_settings.hpp"
#include "level/camera/disabled_by_camera_object.hpp"
#include "level/camera/virtual_camera_scale.hpp"
#include "level/model/camera_scaler.hpp"
#include "platform/camera_rig/camera_brain.hpp"
#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/device/screen.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"

namespace {

using Engine::CameraRig::VirtualCamera;
using Level::CameraScaler;
using Level::ScalingMode;

class CameraExtensionsTest : public Testing::PlatformTest {
protected:
    // The camera's object is active when this returns, so a test that needs to add further
    // components before they wake must deactivate it first.
    static VirtualCamera* MakeCamera(const char* name, float fov) {
        auto* camera = Engine::GameObject::Create(name)->AddComponent<VirtualCamera>();
        camera->fieldOfView = fov;
        return camera;
    }
};

TEST_F(CameraExtensionsTest, TheScalerFollowsTheScreensShape) {
    // With a base of 60, the 1920 x 1080 screen has the ratio 0.5625 / 1.7778 = 0.316 and gives
    // about 19 when linear. The 540 x 1920 screen has the ratio 2, and the logarithm gives 60 x (1
    // + 1) = 120.
    struct Case {
        ScalingMode mode;
        int width, height;
        float scaled;
    };
    // Reference 1920 x 1080; the ratio is (height / width) / (16 / 9).
    const Case cases[] = {
        {ScalingMode::Linear, 1920, 1080, 60 * (1080.0f / 1920) / (1920.0f / 1080)},      // wider than the reference
        {ScalingMode::Linear, 1080, 1920, 60 * (1920.0f / 1080) / (1920.0f / 1080)},      // the ratio 1
        {ScalingMode::Logarithm, 1920, 1080, 60},                                         // ratio below 1: unchanged
        {ScalingMode::Logarithm, 1080, 1920, 60},                                         // ln(1) = 0
        {ScalingMode::Logarithm, 540, 1920, 60 * (std::log(2.0f) / std::log(2.0f) + 1)},  // ratio 2, base 2
        {ScalingMode::None, 540, 1920, 60},
        {static_cast<ScalingMode>(7), 540, 1920, 60},
    };
    for (const Case& c : cases) {
        Engine::Screen::SetResolution(c.width, c.height);
        // A new scaler for each case leaves just the mode and the screen to make the difference.
        CameraScaler scaler;
        scaler.scalingMode = c.mode;
        EXPECT_NEAR(scaler.Scale(60), c.scaled, 1e-3f) << static_cast<int>(c.mode) << " " << c.width;
    }
    // The unknown mode 7 in the table counts as no scaling and is not reported as an error.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
    CameraScaler broken;
    broken.scalingMode = ScalingMode::Logarithm;
    // The logarithm to a base is ln(ratio) / ln(base), and ln(1) is 0. The screen is still 540 x
    // 1920 from the last case, so the ratio 2 would divide by zero; the value has to come back
    // unchanged with one error logged.
    broken.logBase = 1;
    EXPECT_FLOAT_EQ(broken.Scale(60), 60);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
}

TEST_F(CameraExtensionsTest, VirtualCamerasAreScaledOnceEach) {
    // The ratio is 2.1667 / 1.7778 = 1.21875, so a field of view of 40 becomes 48.75 and one of 30
    // becomes 36.56.
    Engine::Screen::SetResolution(1080, 2340);  // a tall phone: the ratio (2340 / 1080) / (16 / 9)
    const float ratio = (2340.0f / 1080) / (1920.0f / 1080);
    VirtualCamera* listed = MakeCamera("Listed", 40);
    VirtualCamera* other = MakeCamera("Other", 30);
    Engine::GameObject* object = Engine::GameObject::Create("Scale");
    // Inactive while the list is filled in: the cameras are scaled when the object is activated,
    // and a list set later would miss that.
    object->SetActive(false);
    auto* scale = object->AddComponent<Level::VirtualCameraScale>();
    scale->mainCameras = {{listed, 0}};
    object->SetActive(true);
    EXPECT_NEAR(listed->fieldOfView, 40 * ratio, 1e-3f);
    // The entry started with 0 as its field of view; scaling stores the scaled value there as well
    // as on the camera.
    EXPECT_NEAR(scale->mainCameras[0].fieldOfView, 40 * ratio, 1e-3f);
    // Scaling a second time would give 48.75 x 1.21875 = 59.4.
    scale->SetScaledFov(listed);  // already scaled
    EXPECT_NEAR(listed->fieldOfView, 40 * ratio, 1e-3f);
    // This camera is not in the list, so the first call scales it and must remember it for the
    // second call to leave it alone.
    scale->SetScaledFov(other);
    scale->SetScaledFov(other);
    EXPECT_NEAR(other->fieldOfView, 30 * ratio, 1e-3f);
}

// The virtual cameras' ratio is the rendering cameras' one: (height / width)
// divided by the 16:9 reference, so a portrait screen of the reference shape
// keeps the field of view, a taller one widens it and a landscape one
// narrows it.
TEST_F(CameraExtensionsTest, VirtualCamerasShareTheRenderingCamerasRatio) {
    using FyrnCommon::Camera::ScalingMode;
    struct Case {
        ScalingMode mode;
        int width, height;
        float scaled;
    };
    // In numbers, the taller screen gives 60 x 1.21875 = 73.1, the landscape one about 19 and the
    // logarithm of the ratio 2 gives 120.
    const Case cases[] = {
        {ScalingMode::LinearScaling, 1080, 1920, 60},                                        // the reference: ratio 1
        {ScalingMode::LinearScaling, 1080, 2340, 60 * (2340.0f / 1080) / (1920.0f / 1080)},  // taller
        {ScalingMode::LinearScaling, 1920, 1080, 60 * (1080.0f / 1920) / (1920.0f / 1080)},  // landscape
        {ScalingMode::LogarithmScaling, 1920, 1080, 60},                                     // ratio below 1: unchanged
        {ScalingMode::LogarithmScaling, 540, 1920, 60 * (std::log(2.0f) / std::log(2.0f) + 1)},  // ratio 2, base 2
        {ScalingMode::None, 540, 1920, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Engine::Screen::SetResolution(c.width, c.height);
        // A fresh camera and scale object for each case, because a camera already scaled is not
        // scaled again.
        VirtualCamera* camera = MakeCamera("Camera", 60);
        Engine::GameObject* object = Engine::GameObject::Create("Scale");
        object->SetActive(false);
        auto* scale = object->AddComponent<Level::VirtualCameraScale>();
        scale->scalingMode = c.mode;
        scale->mainCameras = {{camera, 0}};
        object->SetActive(true);
        EXPECT_NEAR(camera->fieldOfView, c.scaled, 1e-3f);
        auto* rendering = Engine::GameObject::Create("Rendering")->AddComponent<Engine::Camera>();
        rendering->fieldOfView = 60;
        // The rendering camera's own object carries the scaler, so it is switched off until the
        // mode and the list are set, as with the virtual camera above.
        rendering->gameObject()->SetActive(false);
        auto* scaler = rendering->gameObject()->AddComponent<FyrnCommon::Camera::CameraScaler>();
        scaler->scalingMode = c.mode;
        scaler->mainCameras = {{rendering, 0}};
        rendering->gameObject()->SetActive(true);
        // Compares the two results with each other, more tightly than the check against the table,
        // so the two scalers cannot drift apart within its tolerance.
        EXPECT_FLOAT_EQ(camera->fieldOfView, rendering->fieldOfView) << "the same factor as the rendering cameras'";
    }
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

// The field names are alike but the direction is not: the rendering copy writes to its original
// camera, the virtual copy writes to its target. Swapping the two in one component to match the
// other would break its users.
TEST_F(CameraExtensionsTest, TheCopiesGoInOppositeDirections) {
    auto* renderA = Engine::GameObject::Create("A")->AddComponent<Engine::Camera>();
    auto* renderB = Engine::GameObject::Create("B")->AddComponent<Engine::Camera>();
    renderA->fieldOfView = 10;
    renderB->fieldOfView = 20;
    auto* copy = Engine::GameObject::Create("Copy")->AddComponent<Level::CopyCameraSettings>();
    copy->originalCamera = renderA;
    copy->targetCamera = renderB;
    VirtualCamera* virtualA = MakeCamera("VA", 30);
    VirtualCamera* virtualB = MakeCamera("VB", 40);
    virtualA->priority = -100;
    virtualB->priority = -100;
    auto* copyVirtual = Engine::GameObject::Create("CopyV")->AddComponent<Level::CopyVirtualCameraSettings>();
    copyVirtual->originalCamera = virtualA;
    copyVirtual->targetCamera = virtualB;
    // One frame is enough for both copies; nothing calls them directly.
    StepFrames(1);
    EXPECT_FLOAT_EQ(renderA->fieldOfView, 20);  // the original takes the target's
    EXPECT_FLOAT_EQ(renderB->fieldOfView, 20);
    EXPECT_FLOAT_EQ(virtualA->fieldOfView, 30);
    EXPECT_FLOAT_EQ(virtualB->fieldOfView, 30);  // the target takes the original's
}

// A camera with a speed-based zoom between a field of view of 50 and 90 and an offset between (0,
// 10, -10) and (0, 20, -20), watching a target that the tests move by hand.
class CameraZoomTest : public CameraExtensionsTest {
protected:
    void SetUp() override {
        CameraExtensionsTest::SetUp();
        Engine::Screen::SetResolution(1080, 1920);
        Engine::GameObject::Create("Brain")->AddComponent<Engine::CameraRig::CameraBrain>();
        camera = MakeCamera("Main", 50);
        // The zoom is added and set up while its object is off, so it wakes with these limits and
        // this curve instead of its defaults.
        camera->gameObject()->SetActive(false);
        zoom = camera->gameObject()->AddComponent<Level::CameraZoomSpeedBased>();
        zoom->dampingCurve = Engine::AnimationCurve::Linear(0, 0.25f, 1, 1);  // rests at 0.25
        zoom->damping = 100;                                                  // the goal at once
        zoom->minFov = 50;
        zoom->maxFov = 90;
        zoom->cameraScaler.scalingMode = ScalingMode::None;
        zoom->minOffset = {0, 10, -10};
        zoom->maxOffset = {0, 20, -20};
        camera->gameObject()->SetActive(true);
        target = Engine::GameObject::Create("Player")->transform();
        zoom->SetTarget(target);
    }

    VirtualCamera* camera = nullptr;
    Level::CameraZoomSpeedBased* zoom = nullptr;
    Engine::Transform* target = nullptr;
};

// The delta is the distance moved since the last sample x 5 x the time step. One metre in a frame
// gives 1 x 5 x 0.1 = 0.5; two metres seen by a physics step give 2 x 5 x 0.02 = 0.2.
TEST_F(CameraZoomTest, SamplingPerFramePerPhysicsStepOrNever) {
    StepFrames(1, 0.1f);  // a frame of 0.1 s; physics steps are 0.02 s
    struct Case {
        Level::UpdateSettings method;
        bool samplesPerFrame, samplesPerStep;
    };
    const Case cases[] = {
        {Level::UpdateSettings::Update, true, false},
        {Level::UpdateSettings::FixedUpdate, false, true},
        {Level::UpdateSettings::None, false, false},
    };
    for (const Case& c : cases) {
        zoom->positionUpdateMethod = c.method;
        // Setting the target again takes a new starting point. Without it the second case would
        // also count the last move of the first one, which no frame had sampled, and measure 3
        // instead of 2.
        zoom->SetTarget(target);
        // The delta left by the previous case is the expected value wherever this case takes no
        // sample.
        float before = zoom->Delta();
        target->SetPosition(target->position() + glm::vec3(1, 0, 0));
        // Update and FixedUpdate are called directly, so that exactly one of each runs between the
        // moves.
        zoom->Update();
        float afterFrame = c.samplesPerFrame ? 1 * 5 * 0.1f : before;
        EXPECT_NEAR(zoom->Delta(), afterFrame, 1e-5f) << static_cast<int>(c.method);
        target->SetPosition(target->position() + glm::vec3(1, 0, 0));
        zoom->FixedUpdate();
        // Per step: the distance since the last sample (the start, unless the frame sampled).
        float afterStep = c.samplesPerStep ? 2 * 5 * 0.02f : afterFrame;
        EXPECT_NEAR(zoom->Delta(), afterStep, 1e-5f) << static_cast<int>(c.method);
    }
}

TEST_F(CameraZoomTest, NeverSampledTheZoomRestsAtTheCurvesValueForZero) {
    zoom->positionUpdateMethod = Level::UpdateSettings::None;
    for (int frame = 0; frame < 5; ++frame) {
        target->SetPosition(target->position() + glm::vec3(3, 0, 0));
        StepFrames(1, 0.1f);
    }
    EXPECT_FLOAT_EQ(zoom->Delta(), 0);
    EXPECT_NEAR(camera->fieldOfView, 60, 1e-3f);  // a quarter of the way from 50 to 90
    EXPECT_NEAR(camera->body.followOffset.y, 12.5f, 1e-3f);
}

TEST_F(CameraZoomTest, MovingFasterZoomsOut) {
    zoom->positionUpdateMethod = Level::UpdateSettings::Update;
    // This curve starts at 0 rather than 0.25, so the result comes from the movement alone; a
    // delta of 1 reaches its end and with it both maximums.
    zoom->dampingCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    for (int frame = 0; frame < 5; ++frame) {
        target->SetPosition(target->position() + glm::vec3(2, 0, 0));  // delta 2 x 5 x 0.1 = 1
        StepFrames(1, 0.1f);
    }
    EXPECT_NEAR(camera->fieldOfView, 90, 1e-3f);
    EXPECT_NEAR(camera->body.followOffset.z, -20, 1e-3f);
}

TEST_F(CameraZoomTest, TheFlagsChooseWhatZooms) {
    zoom->positionUpdateMethod = Level::UpdateSettings::None;
    // The settings are a bit mask; with just the offset bit set, the field of view is left out.
    zoom->zoomSettings = static_cast<int>(Level::ZoomSettings::Offset);
    zoom->minFov = 500;  // kept within 1..maxFov
    zoom->Validate();
    EXPECT_FALSE(zoom->ShouldChangeFov());
    EXPECT_TRUE(zoom->ShouldChangeOffset());
    EXPECT_FLOAT_EQ(zoom->minFov, 90);
    StepFrames(2, 0.1f);
    // Still the value given by MakeCamera, although the minimum is now 90, while the offset moved
    // a quarter of the way from -10 to -20.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 50);
    EXPECT_NEAR(camera->body.followOffset.z, -12.5f, 1e-3f);
}

// The bounds find the component on the collider's object and let it show or hide its list. The
// trigger methods are called directly, so no physics step is needed.
TEST_F(CameraExtensionsTest, CameraBoundsShowAndHideTheObjects) {
    auto* bounds = Engine::GameObject::Create("Bounds")->AddComponent<Level::CameraBounds>();
    Engine::GameObject* shop = Engine::GameObject::Create("Shop");
    shop->SetActive(false);
    auto* disabled = shop->AddComponent<Level::DisabledByCameraObject>();
    auto* collider = shop->AddComponent<Engine::BoxCollider>();
    Engine::GameObject* sign = Engine::GameObject::Create("Sign");
    Engine::GameObject* gone = Engine::GameObject::Create("Gone");
    disabled->triggeredObjects = {sign, gone};
    // Leaves a destroyed object in the list, which the component must skip both on waking and at
    // each trigger.
    Engine::DestroyImmediate(gone);
    shop->SetActive(true);
    EXPECT_FALSE(sign->activeSelf());  // hidden from the start
    bounds->OnTriggerEnter(collider);
    EXPECT_TRUE(sign->activeSelf());
    bounds->OnTriggerExit(collider);
    EXPECT_FALSE(sign->activeSelf());
    // A collider without the component, and no collider at all, must be ignored without touching
    // the objects of others.
    auto* plain = Engine::GameObject::Create("Plain")->AddComponent<Engine::BoxCollider>();
    bounds->OnTriggerEnter(plain);  // no one to tell
    bounds->OnTriggerEnter(nullptr);
    EXPECT_FALSE(sign->activeSelf());
}

}  // namespace
