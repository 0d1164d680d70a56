/*
 * Plays camera sequences and single shows against a running camera brain and checks when the view,
 * the player's input and the callbacks are handed back. A sequence switches the main camera off
 * and holds back touch input, plays its shots, stays a moment, and then lets the brain blend back
 * before it reports the end. Stopping it or destroying its controller takes shorter ways out, and
 * both must release the input. The single shows go either through the game camera controller or
 * through a camera of their own. The tests advance time in steps placed just before and after the
 * expected moments.
 */
#include <gtest/gtest.h>

#include "core/input/touch_manager.hpp"
#include "level/camera/camera_sequence_controller.hpp"
#include "level/camera/game_camera_fixture.hpp"
#include "level/model/show_something_camera_settings.hpp"
#include "platform/camera_rig/blend_list_camera.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/event_system.hpp"

namespace {

using Engine::CameraRig::BlendListCamera;
using Engine::CameraRig::CameraBlendStyle;
using Engine::CameraRig::VirtualCamera;
using Level::CameraSequenceController;
using Level::ShowSomethingCameraSettings;

// Adds to the game camera fixture a list camera with two shots and the component that plays it.
class CameraSequenceTest : public Testing::GameCameraTest {
protected:
    void SetUp() override {
        GameCameraTest::SetUp();
        Engine::GameObject::Create("Events")->AddComponent<Engine::UI::EventSystem>();
        Engine::GameObject* object = Engine::GameObject::Create("Sequence");
        // The list is built while inactive, so it does not become the live camera before a test
        // starts the sequence.
        object->SetActive(false);
        list = object->AddComponent<BlendListCamera>();
        list->priority = 50;
        for (int i = 0; i < 2; ++i) {
            Engine::GameObject* child = Engine::GameObject::Create("Shot" + std::to_string(i));
            child->transform()->SetParent(object->transform(), false);
            child->transform()->SetPosition({0, 0, 10.0f * (i + 1)});
            list->instructions.push_back(
                {child->AddComponent<VirtualCamera>(), {CameraBlendStyle::Linear, 0.2f, {}}, 0.5f});
        }
        settings.camerasList = list;
        // The stay on the last shot once the sequence has played, before the main camera is
        // switched on again.
        settings.delayForDisableAfterEnd = 0.3f;
        sequence = Engine::GameObject::Create("Sequencer")->AddComponent<CameraSequenceController>();
    }

    BlendListCamera* list = nullptr;
    Level::CameraSequenceSettings settings;
    CameraSequenceController* sequence = nullptr;
};

TEST_F(CameraSequenceTest, ASequencePlaysToItsEndThenHandsBackTheCameraAndTheInput) {
    sequence->SetupCamerasSequence(settings, Record("end"));
    // All of this holds before any time passes: the main camera is off and input is held back from
    // the call itself.
    EXPECT_TRUE(sequence->IsStarted());
    EXPECT_FALSE(mainRig->enabled());
    EXPECT_FALSE(Core::TouchManager::Requesters().empty());
    Step(0.4);
    EXPECT_EQ(brain->ActiveVirtualCamera(), list);
    EXPECT_TRUE(sequence->IsStarted());
    Step(0.5);  // the last shot is live and its blend over
    EXPECT_FALSE(sequence->IsStarted());
    // The sequence counts as over here, but its end is not reported until the stay and the blend
    // back are done.
    EXPECT_TRUE(log.empty());
    Step(0.3);  // the stay
    EXPECT_TRUE(mainRig->enabled());
    Step(1.0);  // the brain blends back to the main camera
    EXPECT_EQ(log, (Log{"end"}));
    EXPECT_TRUE(Core::TouchManager::Requesters().empty());
    EXPECT_TRUE(controller->IsCurrentCameraMain());
}

TEST_F(CameraSequenceTest, StopEndsAtOnce) {
    sequence->SetupCamerasSequence(settings, Record("end"));
    Step(0.2);
    // Skips both the stay and the wait for the blend: the callback runs inside this call.
    sequence->StopCameraSequence();
    EXPECT_EQ(log, (Log{"end"}));
    EXPECT_FALSE(list->enabled());
    EXPECT_TRUE(mainRig->enabled());
    EXPECT_TRUE(Core::TouchManager::Requesters().empty());
}

TEST_F(CameraSequenceTest, TheControllerDestroyedMidSequenceReleasesTheInput) {
    sequence->SetupCamerasSequence(settings, Record("end"));
    Step(1.0);
    Engine::DestroyImmediate(sequence->gameObject());
    // Time goes on after the controller is gone, so a timer it left behind would show up as an
    // "end" in the log.
    Step(2.0);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Core::TouchManager::Requesters().empty());
}

// With nothing set the callback runs at once. With a transform the show goes through the
// controller and the callback marks the arrival. With a camera of its own it marks the return.
TEST_F(CameraSequenceTest, TryShowCameraInItsThreeWays) {
    ShowSomethingCameraSettings none;
    none.TryShowCamera(nullptr, Record("at once"));
    EXPECT_EQ(log, (Log{"at once"}));

    ShowSomethingCameraSettings pointer;
    pointer.pointerTransform = targets[0];
    pointer.delayForReturnCamera = 1;
    pointer.TryShowCamera(nullptr, Record("arrived"));
    EXPECT_TRUE(controller->IsShowing());
    // The callback is due at 0.1 + 0.5 = 0.6 s, between this check at 0.55 s and the next at 0.65
    // s.
    Step(0.55);
    EXPECT_EQ(log.size(), 1u);
    Step(0.1);  // 0.1 s and the blend in
    EXPECT_EQ(log.back(), "arrived");
    Step(3.0);
    EXPECT_TRUE(controller->IsCurrentCameraMain());

    auto* own = Engine::GameObject::Create("Own camera")->AddComponent<VirtualCamera>();
    own->transform()->SetPosition({5, 5, 5});
    own->gameObject()->SetActive(false);
    ShowSomethingCameraSettings camera;
    camera.virtualCamera = own;
    camera.delayForReturnCamera = 1;
    Engine::GameObject* door = Engine::GameObject::Create("Door");
    camera.TryShowCamera(door, Record("back"));
    EXPECT_TRUE(own->gameObject()->activeSelf());
    EXPECT_EQ(own->priority, ShowSomethingCameraSettings::SHOW_CAMERA_PRIORITY);
    // The camera is held for 1 s: still live at 0.95 s, switched off with its priority back at 0
    // by 1.05 s.
    Step(0.95);
    EXPECT_EQ(brain->ActiveVirtualCamera(), own);
    Step(0.1);
    EXPECT_FALSE(own->gameObject()->activeSelf());
    EXPECT_EQ(own->priority, 0);
    EXPECT_EQ(log.back(), "arrived");  // waits for the blend away
    Step(1.0);
    EXPECT_EQ(log.back(), "back");
}

TEST_F(CameraSequenceTest, TheCameraReturnsWhenTheLinkedObjectIsDestroyed) {
    auto* own = Engine::GameObject::Create("Own camera")->AddComponent<VirtualCamera>();
    own->gameObject()->SetActive(false);
    ShowSomethingCameraSettings camera;
    camera.virtualCamera = own;
    camera.delayForReturnCamera = 1;
    Engine::GameObject* door = Engine::GameObject::Create("Door");
    camera.TryShowCamera(door, Record("back"));
    Step(0.5);
    // The camera must not be stranded on an object that no longer exists: it is switched off and
    // its priority restored, but the callback is dropped.
    Engine::DestroyImmediate(door);
    Step(1.0);
    EXPECT_FALSE(own->gameObject()->activeSelf());
    EXPECT_EQ(own->priority, 0);
    Step(1.0);
    EXPECT_TRUE(controller->IsCurrentCameraMain());
    EXPECT_TRUE(log.empty());
}

}  // namespace
