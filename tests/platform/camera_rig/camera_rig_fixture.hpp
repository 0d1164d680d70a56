/*
 * Builds the scene the camera rig tests share: one object that carries both the rendering camera
 * and the brain, with a linear default blend of 1 s. Tests add virtual cameras through MakeCamera,
 * advance time with Step and read the result from the rendering camera's transform. At 0.1 s a
 * frame, that default blend takes exactly ten frames, and the expected positions in the tests rest
 * on this.
 */
#pragma once
// A scene with a rendering camera and its brain, and virtual cameras made
// on demand, for the camera rig's tests. Frames are stepped at 0.1 s.
#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <string>

#include "fixtures/platform_test.hpp"
#include "platform/camera_rig/camera_brain.hpp"
#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/camera.hpp"

namespace Testing {

class CameraRigTest : public PlatformTest {
protected:
    static constexpr float kStep = 0.1f;

    void SetUp() override {
        PlatformTest::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create("Render");
        object->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        render = object->AddComponent<Engine::Camera>();
        brain = object->AddComponent<Engine::CameraRig::CameraBrain>();
        brain->defaultBlend = {Engine::CameraRig::CameraBlendStyle::Linear, 1.0f, {}};
    }

    // A camera standing at `position` (no targets), looking along +z.
    static Engine::CameraRig::VirtualCamera* MakeCamera(const std::string& name, int priority,
                                                        const glm::vec3& position = glm::vec3(0.0f),
                                                        Engine::Transform* parent = nullptr) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        if (parent != nullptr) object->transform()->SetParent(parent, false);
        // Placed after the parenting, so that taking on the parent's transform cannot shift the
        // camera away from the requested position.
        object->transform()->SetPosition(position);
        auto* camera = object->AddComponent<Engine::CameraRig::VirtualCamera>();
        camera->priority = priority;
        return camera;
    }

    void Step(int frames = 1) { StepFrames(frames, kStep); }
    glm::vec3 RenderPosition() const { return render->transform()->position(); }

    // Plain pointers to components that belong to the scene. A test that destroys one of them must
    // not call RenderPosition or use the pointer until it has set it anew.
    Engine::Camera* render = nullptr;
    Engine::CameraRig::CameraBrain* brain = nullptr;
};

// Each axis is checked by itself, so a failure names the axis. A coordinate that is not a number
// fails too, since no comparison with it holds.
inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace Testing
