// The small level utilities: an object facing the game camera (no, fixed
// and seeded random extra turns), the hologram material switch and back,
// and a world canvas given the world-UI camera when it starts.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "fixtures/platform_test.hpp"
#include "level/camera/single_camera_controller.hpp"
#include "level/hologram_controller.hpp"
#include "level/look_at_camera.hpp"
#include "level/world_camera_ui_connector.hpp"
#include "platform/object/game_object.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/util/random.hpp"

namespace {

// Each test builds just the objects it needs. The camera controller is not made in the set-up,
// because one test checks what happens without it.
class LevelUtilitiesTest : public Testing::PlatformTest {
protected:
    // The scene's camera controller with a main camera turned as given, and
    // a separate world-UI camera.
    void MakeCameras(const glm::vec3& cameraEuler) {
        auto* controller = Engine::GameObject::Create("Cameras")->AddComponent<Level::SingleCameraController>();
        auto* main = Engine::GameObject::Create("Main")->AddComponent<Engine::Camera>();
        main->transform()->SetEulerAngles(cameraEuler);
        auto* worldUi = Engine::GameObject::Create("WorldUi")->AddComponent<Engine::Camera>();
        // The main and the world-UI camera are two different objects, so a test can tell which of
        // them a component took.
        controller->mainCamera = Engine::Ref<Engine::Camera>(main);
        controller->worldUiCamera = Engine::Ref<Engine::Camera>(worldUi);
        mainCamera = main;
        worldUiCamera = worldUi;
    }
    // The default random range is zero on every axis, so it matters only to callers that pass
    // isRandom as true.
    Level::LookAtCamera* MakeLabel(bool isRandom, const glm::vec3& fixed, const glm::vec3& randomMin = glm::vec3(0.0f),
                                   const glm::vec3& randomMax = glm::vec3(0.0f)) {
        auto* label = Engine::GameObject::Create("Label");
        // The object stays inactive until all fields are set. Activating it lets the component
        // wake with its final settings, which matters for the random turn, drawn while this method
        // runs.
        label->SetActive(false);
        auto* look = label->AddComponent<Level::LookAtCamera>();
        look->isRandomAngle = isRandom;
        look->additionalEulerAngles = fixed;
        look->additionalRandomEulerAngles.minValue = randomMin;
        look->additionalRandomEulerAngles.maxValue = randomMax;
        label->SetActive(true);
        return look;
    }
    // The angle in degrees of the turn that leads from a to b, near zero when they agree. The
    // product is normalised first, because the angle is read from a unit quaternion.
    static float Angle(const glm::quat& a, const glm::quat& b) {
        return glm::degrees(glm::angle(glm::normalize(glm::inverse(a) * b)));
    }

    Engine::Camera* mainCamera = nullptr;
    Engine::Camera* worldUiCamera = nullptr;
};

TEST_F(LevelUtilitiesTest, WithoutExtraTurnAnObjectTakesExactlyTheCamerasRotation) {
    MakeCameras(glm::vec3(50.0f, 30.0f, 0.0f));
    Level::LookAtCamera* look = MakeLabel(false, glm::vec3(0.0f));
    StepFrames(1);
    const glm::quat camera = mainCamera->transform()->rotation();
    const glm::quat object = look->transform()->rotation();
    // Compared exactly, without a tolerance. Taking the rotation apart into angles and building it
    // again would bring in rounding, so with no extra turn the camera's rotation has to be taken
    // over as it is.
    EXPECT_EQ(object.w, camera.w);
    EXPECT_EQ(object.x, camera.x);
    EXPECT_EQ(object.y, camera.y);
    EXPECT_EQ(object.z, camera.z);
    // It follows the camera as it turns.
    mainCamera->transform()->SetEulerAngles(glm::vec3(10.0f, 90.0f, 0.0f));
    StepFrames(1);
    EXPECT_LT(Angle(look->transform()->rotation(), mainCamera->transform()->rotation()), 1e-3f);
}

TEST_F(LevelUtilitiesTest, AFixedExtraTurnIsAddedToTheCamerasAngles) {
    MakeCameras(glm::vec3(0.0f, 30.0f, 0.0f));
    Level::LookAtCamera* look = MakeLabel(false, glm::vec3(0.0f, 0.0f, 15.0f));
    StepFrames(1);
    // The extra turn is added angle by angle before the rotation is built: (0, 30, 0) and (0, 0,
    // 15) give (0, 30, 15). The path through angles rounds, hence the tolerance.
    const glm::quat expected = Engine::EulerToQuaternion(glm::vec3(0.0f, 30.0f, 15.0f));
    EXPECT_LT(Angle(look->transform()->rotation(), expected), 1e-2f);
}

TEST_F(LevelUtilitiesTest, ARandomExtraTurnStaysInItsRangesAndRepeatsForOneSeed) {
    MakeCameras(glm::vec3(0.0f));
    const glm::vec3 low(-10.0f, 0.0f, 5.0f);
    const glm::vec3 high(10.0f, 0.0f, 25.0f);
    // The seed is set again before the second label, so both draw the same numbers. Without the
    // second call the draws would go on from where the first label stopped.
    Engine::Random::InitState(7);
    // The fixed turn of 99 lies outside the range of every axis, so the range checks would fail if
    // it were used in random mode. The y range is 0 to 0 and must give exactly 0.
    Level::LookAtCamera* first = MakeLabel(true, glm::vec3(99.0f), low, high);
    Engine::Random::InitState(7);
    Level::LookAtCamera* second = MakeLabel(true, glm::vec3(99.0f), low, high);
    const glm::vec3 angle = first->CurrentAngle();
    EXPECT_EQ(angle, second->CurrentAngle());
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(angle[axis], low[axis]);
        EXPECT_LE(angle[axis], high[axis]);
    }
}

// No cameras are made here. The label has a fixed turn of 15 degrees, and even that is not
// applied: the rotation stays the identity.
TEST_F(LevelUtilitiesTest, WithoutACameraControllerNothingTurns) {
    Level::LookAtCamera* look = MakeLabel(false, glm::vec3(0.0f, 0.0f, 15.0f));
    StepFrames(2);
    EXPECT_EQ(look->transform()->rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(LevelUtilitiesTest, TheHologramSwitchFillsEverySlotAndGivesTheNormalMaterialsBack) {
    // The test owns the three materials and the components hold Refs to them, so they have to live
    // until the last check.
    auto normalA = std::make_unique<Engine::Material>();
    auto normalB = std::make_unique<Engine::Material>();
    auto hologram = std::make_unique<Engine::Material>();
    auto* object = Engine::GameObject::Create("Crate");
    object->SetActive(false);
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    // Two slots with different materials, so that giving them back in the wrong order, or one of
    // them twice, would be noticed.
    renderer->sharedMaterials = {Engine::Ref<Engine::Material>(normalA.get()),
                                 Engine::Ref<Engine::Material>(normalB.get())};
    auto* controller = object->AddComponent<Level::HologramController>();
    controller->mainRenderer = Engine::Ref<Engine::MeshRenderer>(renderer);
    controller->hologramMaterial = Engine::Ref<Engine::Material>(hologram.get());
    // Remembers what the slots hold now, so it has to run before the switch. Called after it, the
    // hologram would be stored as the normal material and given back later.
    controller->SetNormalMaterials();
    controller->isEnabledOnStart = true;
    object->SetActive(true);
    StepFrames(1);  // Start
    ASSERT_EQ(renderer->sharedMaterials.size(), 2u);
    EXPECT_EQ(renderer->sharedMaterials[0].Get(), hologram.get());
    EXPECT_EQ(renderer->sharedMaterials[1].Get(), hologram.get());
    // The slots are filled from the remembered list, each with its own material and with the
    // number of slots unchanged.
    controller->DisableHologramMaterials();
    ASSERT_EQ(renderer->sharedMaterials.size(), 2u);
    EXPECT_EQ(renderer->sharedMaterials[0].Get(), normalA.get());
    EXPECT_EQ(renderer->sharedMaterials[1].Get(), normalB.get());
}

TEST_F(LevelUtilitiesTest, AWorldCanvasTakesTheWorldUiCameraWhenItStarts) {
    MakeCameras(glm::vec3(0.0f));
    auto* object = Engine::GameObject::Create("Sign");
    object->SetActive(false);
    auto* canvas = object->AddComponent<Engine::UI::Canvas>();
    canvas->renderMode = Engine::UI::RenderMode::WorldSpace;
    auto* connector = object->AddComponent<Level::WorldCameraUiConnector>();
    // Finds the canvas on the same object. It is called by hand here, as nothing else in the test
    // sets that field.
    connector->Reset();
    EXPECT_EQ(connector->canvas.Get(), canvas);
    object->SetActive(true);
    StepFrames(1);
    // The camera is set during the first frame, and it must be the world-UI camera although a main
    // camera exists as well.
    EXPECT_EQ(canvas->worldCamera.Get(), worldUiCamera);
}

}  // namespace
