/*
 * Builds a small camera scene for tests and gives them short helpers to drive it. SetUp wires the
 * brain, two virtual cameras and a controller together, creates a player and four targets, then
 * runs a few frames so that a test starts with the view at rest. Tests then call Show and Step in
 * turn, and read the outcome from the log, which the callbacks of Show fill, and from two counters
 * fed by the controller's change events. Those callbacks and subscriptions capture the fixture
 * itself, so they must not run once it is gone.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "level/camera/game_camera_controller.hpp"
#include "platform/camera_rig/camera_brain.hpp"
#include "platform/camera_rig/camera_noise.hpp"
#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/device/screen.hpp"
#include "platform/object/game_object.hpp"
#include "units/main_character.hpp"
#include "units/playable_character_initializer.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {

// A level's camera: a rendering camera with its brain (blends of 0.5 s), a
// main camera at the origin, a show camera, and the controller over them,
// beside the playable character, set up as a level sets it up. Frames of
// 0.05 s.
class GameCameraTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Screen::SetResolution(1000, 1000);
        Core::UpdateManager::Instance();
        Engine::GameObject* render = Engine::GameObject::Create("Render");
        render->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        camera = render->AddComponent<Engine::Camera>();
        brain = render->AddComponent<Engine::CameraRig::CameraBrain>();
        brain->defaultBlend = {Engine::CameraRig::CameraBlendStyle::Linear, 0.5f, {}};
        mainRig = Engine::GameObject::Create("Main")->AddComponent<Engine::CameraRig::VirtualCamera>();
        // The two rigs get different offsets, (0, 10, -10) here and (0, 5, -5) for the show
        // camera, so the camera's position can tell which one is in charge.
        mainRig->body.followOffset = {0, 10, -10};
        noise = mainRig->gameObject()->AddComponent<Engine::CameraRig::CameraNoise>();
        noise->amplitudeGain = 0;
        showRig = Engine::GameObject::Create("Show")->AddComponent<Engine::CameraRig::VirtualCamera>();
        showRig->body.followOffset = {0, 5, -5};
        Engine::GameObject* object = Engine::GameObject::Create("Cameras");
        // The object stays inactive while the fields are filled, so the controller becomes active
        // with its brain, both cameras and the hold time already set.
        object->SetActive(false);
        controller = object->AddComponent<Level::GameCameraController>();
        controller->brain = brain;
        controller->mainVirtualCamera = mainRig;
        controller->showSomethingCamera = showRig;
        controller->showSomethingHoldTime = 2;
        object->SetActive(true);
        UnitBuilder<Units::MainCharacter> builder("Player");
        player = builder.Finish();
        playable = std::make_unique<Units::PlayableCharacterInitializer>(player);
        // The targets stand apart along x at 10, 20, 30 and 40, so a view of one cannot be
        // mistaken for another.
        for (int i = 0; i < 4; ++i) {
            targets[i] = Engine::GameObject::Create("Target" + std::to_string(i))->transform();
            targets[i]->SetPosition({10.0f * (i + 1), 0, 0});
        }
        mainChanges = Level::GameCameraController::OnCameraChangedOnMain().Subscribe([this] { ++backToMain; });
        additionalChanges =
            Level::GameCameraController::OnCameraChangedOnAdditional().Subscribe([this] { ++onAdditional; });
        Step(0.2);  // settled on the main camera
        // Changes counted while the scene settled are dropped, so a test counts returns to the
        // main camera from zero.
        backToMain = 0;
    }

    void TearDown() override {
        // The initializer was built from the player, so it is released while the platform's
        // objects still exist.
        playable.reset();
        PlatformTest::TearDown();
    }

    void Step(double seconds) { StepSeconds(seconds, 0.05f); }
    // The text is captured by copy, because the returned function runs after the argument may be
    // gone.
    std::function<void()> Record(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }
    void Show(int target, float hold, const std::string& name) {
        controller->ShowTarget(targets[target], hold, Record("start " + name), Record("shown " + name),
                               Record("done " + name));
    }
    // Lock and Unlock pass the same pointer, the fixture, as the owner of the lock, so they work
    // as a pair.
    void Lock() { Core::UpdateManager::Instance()->LockUpdate(this); }
    void Unlock() { Core::UpdateManager::Instance()->UnlockUpdate(this); }
    using Log = std::vector<std::string>;

    Engine::Camera* camera = nullptr;
    Engine::CameraRig::CameraBrain* brain = nullptr;
    Engine::CameraRig::VirtualCamera* mainRig = nullptr;
    Engine::CameraRig::VirtualCamera* showRig = nullptr;
    Engine::CameraRig::CameraNoise* noise = nullptr;
    Level::GameCameraController* controller = nullptr;
    Engine::Transform* targets[4] = {};
    Units::MainCharacter* player = nullptr;
    std::unique_ptr<Units::PlayableCharacterInitializer> playable;
    Log log;
    int backToMain = 0;
    int onAdditional = 0;
    Engine::Subscription mainChanges;
    Engine::Subscription additionalChanges;
};

}  // namespace Testing
