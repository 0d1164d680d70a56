/*
 * Checks how a camera maps world points to viewport and screen positions, how it turns viewport
 * points back into rays, and which camera counts as the main one. The tests build their cameras
 * through the fixture on a screen of 1000 by 500, so the expected x values carry an aspect of 2.
 * Most expected values are worked out by hand, but the ray test sends points along a ray back
 * through the projection and so checks the two directions against each other. The test of the main
 * camera depends on the order in which cameras are enabled, not only on their tags.
 */
#include "platform/render/camera.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "fixtures/platform_test.hpp"
#include "platform/device/screen.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"

namespace {

using Engine::Camera;
using Engine::GameObject;

class CameraTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Screen::SetResolution(1000, 500);  // aspect 2
    }

    // The tag is set before the component is added, so the object already carries it when the
    // camera arrives. The default tag makes the camera a candidate for Camera::main(); pass
    // another one to keep it out.
    static Camera* MakeCamera(const char* name, const char* tag = Camera::MAIN_CAMERA_TAG) {
        GameObject* object = GameObject::Create(name);
        object->SetTag(tag);
        return object->AddComponent<Camera>();
    }
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(CameraTest, PerspectiveViewportPointsFromTheLowerLeftWithDepthInWorldUnits) {
    Camera* camera = MakeCamera("Main");
    camera->fieldOfView = 90;  // half-height = depth
    struct Case {
        glm::vec3 world;
        glm::vec3 viewport;
    };
    // At depth 10 the half-height is 10 and the half-width 20, so {10, 5, 10} gives 0.5 + 0.5 * 10
    // / 20 = 0.75 and 0.5 + 0.5 * 5 / 10 = 0.75. A negative depth flips the sign of the quotient,
    // which turns 0.75 into 0.25.
    const Case cases[] = {
        {{0, 0, 10}, {0.5f, 0.5f, 10}},     // centre
        {{0, 10, 10}, {0.5f, 1.0f, 10}},    // top edge
        {{-20, -10, 10}, {0, 0, 10}},       // lower-left corner (half-width = aspect x depth)
        {{10, 5, 10}, {0.75f, 0.75f, 10}},  // inside
        {{0, 0, -10}, {0.5f, 0.5f, -10}},   // behind: mirrored into the view
        {{10, 5, -10}, {0.25f, 0.25f, -10}},
    };
    for (const Case& c : cases) ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport);
}

TEST_F(CameraTest, OrthographicViewportPointsUseTheSizeAndIgnoreDepth) {
    Camera* camera = MakeCamera("Main");
    camera->orthographic = true;
    // The size is half the view's height, so the half-width is 10. An x of 5 gives 0.5 + 0.5 * 5 /
    // 10 = 0.75 even at depth -2: without a division by depth nothing is mirrored behind the
    // camera.
    camera->orthographicSize = 5;
    ExpectNear(camera->WorldToViewportPoint({0, 5, 3}), {0.5f, 1.0f, 3});
    ExpectNear(camera->WorldToViewportPoint({-10, -5, 30}), {0, 0, 30});
    ExpectNear(camera->WorldToViewportPoint({5, 0, -2}), {0.75f, 0.5f, -2});
}

TEST_F(CameraTest, TheProjectionFollowsTheCamerasPose) {
    Camera* camera = MakeCamera("Main");
    camera->fieldOfView = 90;
    camera->transform()->SetPosition({1, 2, 3});
    // Turned to look along +x: world +x is its forward, world -z its right.
    camera->transform()->SetEulerAngles({0, 90, 0});
    ExpectNear(camera->WorldToViewportPoint({11, 2, 3}), {0.5f, 0.5f, 10});
    // From z 3 to z -7 is 10 to the right, half of the half-width of 20 at depth 10, hence 0.75.
    ExpectNear(camera->WorldToViewportPoint({11, 2, -7}), {0.75f, 0.5f, 10});
}

TEST_F(CameraTest, ViewportRaysRunThroughTheViewportPointInBothProjections) {
    Camera* camera = MakeCamera("Main");
    camera->transform()->SetPosition(glm::vec3(1, 2, 3));
    camera->transform()->SetRotation(glm::quat(glm::radians(glm::vec3(30, 40, 0))));
    camera->fieldOfView = 90;
    // Straight ahead in perspective: the camera's forward, from the camera.
    Engine::Ray centre = camera->ViewportPointToRay(glm::vec3(0.5f, 0.5f, 0));
    ExpectNear(centre.origin, glm::vec3(1, 2, 3));
    ExpectNear(centre.direction, camera->transform()->forward());
    // Both projections run under the same tilted pose. The loop ends with the camera orthographic
    // at size 4, and the corner check after it relies on that.
    for (bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        camera->orthographicSize = 4;
        for (const glm::vec3 viewport : {glm::vec3(0, 0, 0), glm::vec3(1, 1, 0), glm::vec3(0, 1, 0), glm::vec3(1, 0, 0),
                                         glm::vec3(0.25f, 0.8f, 0)}) {
            const Engine::Ray ray = camera->ViewportPointToRay(viewport);
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
            // Every point along it projects back to the viewport point.
            for (float distance : {1.0f, 7.5f}) {
                const glm::vec3 back = camera->WorldToViewportPoint(ray.GetPoint(distance));
                // Only x and y are compared: z comes back as the depth of the point, not as the 0
                // that went in.
                EXPECT_NEAR(back.x, viewport.x, 1e-4f) << orthographic;
                EXPECT_NEAR(back.y, viewport.y, 1e-4f) << orthographic;
            }
            if (orthographic) ExpectNear(ray.direction, camera->transform()->forward());
        }
    }
    // The orthographic lower-left corner starts half the view away.
    camera->transform()->SetPosition(glm::vec3(0));
    camera->transform()->SetRotation(glm::quat(1, 0, 0, 0));
    // Half-height 4 times aspect 2 gives half-width 8. The ray starts in the camera's own plane,
    // hence z 0.
    ExpectNear(camera->ViewportPointToRay(glm::vec3(0, 0, 0)).origin, glm::vec3(-8, -4, 0));
}

TEST_F(CameraTest, ScreenPointsArePixelsOfTheScreen) {
    Camera* camera = MakeCamera("Main");
    camera->fieldOfView = 90;
    // The viewport point (0.75, 0.75) times 1000 x 500 pixels; the depth is passed on unscaled.
    ExpectNear(camera->WorldToScreenPoint({10, 5, 10}), {750, 375, 10});
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
}

TEST_F(CameraTest, APointInTheCamerasPlaneProjectsToInfinityOnItsSide) {
    Camera* camera = MakeCamera("Main");
    // Depth 0 leaves a division by zero whose sign comes from the offset. The camera's own
    // position would be 0 / 0, and the last check pins it to the centre instead of NaN.
    const glm::vec3 side = camera->WorldToViewportPoint({1, -1, 0});
    EXPECT_TRUE(std::isinf(side.x) && side.x > 0);
    EXPECT_TRUE(std::isinf(side.y) && side.y < 0);
    ExpectNear(camera->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 0});
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* other = MakeCamera("Other", "Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera("First");
    Camera* second = MakeCamera("Second");
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    first->SetEnabled(true);  // enabled again: after the second
    EXPECT_EQ(Camera::main(), second);
    // The immediate form takes the camera out before the next line asks. With the object of the
    // first then inactive, only the untagged camera is left, and that one never qualifies.
    Engine::DestroyImmediate(second->gameObject());
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    (void)other;
}

}  // namespace
