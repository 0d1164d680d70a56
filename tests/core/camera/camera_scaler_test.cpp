/*
 * Tests a component that fits cameras to the screen's shape when it becomes active. It takes
 * height / width, divides it by NORMAL_RESOLUTION and scales the field of view of perspective
 * cameras or the size of orthographic ones, linearly or by a logarithm. The resulting field of
 * view is stored beside each camera, and later multipliers start from that stored value.
 */
#include "core/camera/camera_scaler.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "fixtures/platform_test.hpp"
#include "platform/device/screen.hpp"
#include "platform/object/game_object.hpp"

namespace {

using FyrnCommon::Camera::CameraScaler;
using FyrnCommon::Camera::ScalingMode;

class CameraScalerTest : public Testing::PlatformTest {
protected:
    Engine::Camera* MakeCamera(bool orthographic, float fieldOfView = 60, float size = 5) {
        auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->orthographic = orthographic;
        camera->fieldOfView = fieldOfView;
        camera->orthographicSize = size;
        return camera;
    }
    CameraScaler* MakeScaler(ScalingMode mode, std::vector<Engine::Camera*> cameras, float logBase = 2) {
        Engine::GameObject* go = Engine::GameObject::Create("Scaler");
        // The object is inactive while the fields are set, so the scaler does its work at
        // SetActive(true), with the mode, base and cameras in place. The 0 beside each camera is
        // the stored field of view, which the scaler fills in.
        go->SetActive(false);
        auto* scaler = go->AddComponent<CameraScaler>();
        scaler->scalingMode = mode;
        scaler->logBase = logBase;
        for (Engine::Camera* c : cameras) scaler->mainCameras.push_back({c, 0});
        go->SetActive(true);
        return scaler;
    }
};

TEST_F(CameraScalerTest, CamerasAreScaledByTheScreensAspectInEachMode) {
    const float portrait = 2340.0f / 1080.0f / CameraScaler::NORMAL_RESOLUTION;  // about 1.219
    // 0.5625 / 1.778 is about 0.316, so linear scaling takes 60 degrees down to about 19 and a
    // size of 5 to about 1.58.
    const float landscape = 1080.0f / 1920.0f / CameraScaler::NORMAL_RESOLUTION;
    struct Case {
        int width, height;
        ScalingMode mode;
        float logBase;
        float fov;   // the perspective camera's, from 60
        float size;  // the orthographic camera's, from 5
    };
    // The logarithm of 1.219 to base 2 is about 0.285, so the factor is 1.285: 60 becomes 77.1 and
    // 5 becomes 6.43, against 73.1 and 6.09 in linear mode.
    const float logFactor = 1 + std::log(portrait) / std::log(2.0f);
    // Four cases expect no change for a special reason: a landscape screen in logarithmic mode,
    // where 1 + log2(0.316) would be about -0.66; the normal shape, with a factor of 1; an unknown
    // mode; and base 1, whose logarithm of 0 would be the divisor.
    const Case cases[] = {
        {1080, 2340, ScalingMode::LinearScaling, 2, 60 * portrait, 5 * portrait},
        {1080, 2340, ScalingMode::LogarithmScaling, 2, 60 * logFactor, 5 * logFactor},
        {1080, 2340, ScalingMode::None, 2, 60, 5},
        {1920, 1080, ScalingMode::LinearScaling, 2, 60 * landscape, 5 * landscape},
        {1920, 1080, ScalingMode::LogarithmScaling, 2, 60, 5},
        {1080, 1920, ScalingMode::LinearScaling, 2, 60, 5},
        {1080, 2340, static_cast<ScalingMode>(7), 2, 60, 5},
        {1080, 2340, ScalingMode::LogarithmScaling, 1, 60, 5},
    };
    for (const Case& c : cases) {
        Engine::Screen::SetResolution(c.width, c.height);
        Engine::Camera* perspective = MakeCamera(false);
        Engine::Camera* orthographic = MakeCamera(true);
        // Drops the messages of earlier cases, so the count below belongs to this scaler alone.
        ClearLogs();
        CameraScaler* scaler = MakeScaler(c.mode, {perspective, orthographic}, c.logBase);
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + " mode " +
                                 std::to_string(static_cast<int>(c.mode)) + " base " + std::to_string(c.logBase);
        EXPECT_NEAR(perspective->fieldOfView, c.fov, 1e-3f) << what;
        EXPECT_NEAR(orthographic->orthographicSize, c.size, 1e-4f) << what;
        EXPECT_FLOAT_EQ(orthographic->fieldOfView, 60) << what;
        EXPECT_FLOAT_EQ(scaler->mainCameras[0].fieldOfView, perspective->fieldOfView) << what;
        // For an orthographic camera the stored value is its untouched field of view; what was
        // scaled is its size.
        EXPECT_FLOAT_EQ(scaler->mainCameras[1].fieldOfView, 60) << what;
        const bool unknown = static_cast<int>(c.mode) == 7;
        // The unknown mode is reported once for each of the two cameras.
        EXPECT_EQ(CountLogsContaining("There is no realization for this mode"), unknown ? 2 : 0) << what;
    }
}

TEST_F(CameraScalerTest, ThePortraitPhoneOfTheExampleGetsAbout77DegreesInLogarithmicMode) {
    Engine::Screen::SetResolution(1080, 2340);
    Engine::Camera* camera = MakeCamera(false);
    MakeScaler(ScalingMode::LogarithmScaling, {camera});
    EXPECT_NEAR(camera->fieldOfView, 77.1f, 0.05f);
}

// The stored values are already scaled: 60 * 1.219 = 73.1 and 40 * 1.219 = 48.75. A multiplier of
// 1.5 gives 109.7 and 73.1, and going back to 1 restores the stored values, so multipliers do not
// build up on each other.
TEST_F(CameraScalerTest, TheMultiplierWorksFromTheStoredFieldOfViewAndSetScaledFovScalesTheGivenOne) {
    Engine::Screen::SetResolution(1080, 2340);
    Engine::Camera* first = MakeCamera(false, 60);
    Engine::Camera* second = MakeCamera(false, 40);
    CameraScaler* scaler = MakeScaler(ScalingMode::LinearScaling, {first, second});
    const float stored0 = scaler->mainCameras[0].fieldOfView;
    const float stored1 = scaler->mainCameras[1].fieldOfView;
    scaler->SetScaleMultiplier(1.5f);
    EXPECT_FLOAT_EQ(first->fieldOfView, stored0 * 1.5f);
    EXPECT_FLOAT_EQ(second->fieldOfView, stored1 * 1.5f);
    scaler->SetScaleMultiplier(1);
    EXPECT_FLOAT_EQ(first->fieldOfView, stored0);
    EXPECT_FLOAT_EQ(second->fieldOfView, stored1);

    const float ratio = 2340.0f / 1080.0f / CameraScaler::NORMAL_RESOLUTION;
    // Scales the value passed in, not the stored one: 50 * 1.219 is about 60.9.
    scaler->SetScaledFov(first, 50);
    EXPECT_NEAR(first->fieldOfView, 50 * ratio, 1e-4f);
    scaler->SetScaledFov(nullptr, 50);  // no camera: nothing
}

}  // namespace
