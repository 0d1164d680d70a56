// The map camera: moving over a location, showing another camera and coming
// back, a show asked during another waiting its turn, a drag ending a show,
// and the blend lookup with the wildcard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/camera_rig/camera_brain.hpp"
#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/render/camera.hpp"
#include "world_map/map/map_camera_controller.hpp"

namespace {

using Engine::GameObject;
using WorldMap::MapCameraController;

// Drives a MapCameraController over a render camera with its brain, a main virtual camera and a
// show camera that starts inactive, and advances time by stepping frames or simulated seconds. The
// callbacks given to a show append text to one shared list, so comparing that list checks order
// and count together. The step lengths in the tests are worked out from the fixture's blend times,
// 1 second into "Show" and 0.5 seconds otherwise, so the two have to change together.
class MapCameraTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        GameObject* render = GameObject::Create("Render");
        render->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        render->AddComponent<Engine::Camera>();
        brain = render->AddComponent<Engine::CameraRig::CameraBrain>();
        brain->defaultBlend.time = 0.5f;
        Engine::CameraRig::CameraCustomBlend toShow;
        // The wildcard applies this rule whichever camera is being left. The way back, from "Show"
        // to "Main", does not match it and takes the default 0.5 seconds.
        toShow.from = Engine::CameraRig::ANY_CAMERA;
        toShow.to = "Show";
        toShow.blend.time = 1.0f;
        brain->customBlends.push_back(toShow);

        main = GameObject::Create("Main")->AddComponent<Engine::CameraRig::VirtualCamera>();
        main->transform()->SetPosition({0, 20, 0});
        GameObject* showObject = GameObject::Create("Show");
        show = showObject->AddComponent<Engine::CameraRig::VirtualCamera>();
        // Inactive until a show turns it on, so the main camera is the live one at the start.
        showObject->SetActive(false);

        GameObject* rig = GameObject::Create("MapCamera");
        // The rig stays inactive until the references and the offset are set, so the controller
        // first becomes active with all of them in place.
        rig->SetActive(false);
        camera = rig->AddComponent<MapCameraController>();
        camera->mainVirtualCamera = Engine::Ref<Engine::CameraRig::VirtualCamera>(main);
        camera->brain = Engine::Ref<Engine::CameraRig::CameraBrain>(brain);
        camera->showSomethingVirtualCamera = Engine::Ref<Engine::CameraRig::VirtualCamera>(show);
        // The 100 in y must not turn up in any expected position, because a move keeps the
        // camera's own height.
        camera->cameraOffsetFromMapLocation = {1, 100, -2};
        rig->SetActive(true);
        StepFrames(1);
    }
    // Records each callback of a show under its name.
    MapCameraController::Callback Note(const std::string& what) {
        return [this, what] { notes.push_back(what); };
    }
    void Show(const std::string& name, bool shouldReturn = true, float hold = 1) {
        camera->ShowCamera(show, shouldReturn, hold, Note(name + " start"), Note(name + " shown"), Note(name + " done"),
                           Note(name + " back"));
    }

    Engine::CameraRig::CameraBrain* brain = nullptr;
    Engine::CameraRig::VirtualCamera* main = nullptr;
    Engine::CameraRig::VirtualCamera* show = nullptr;
    MapCameraController* camera = nullptr;
    std::vector<std::string> notes;
};

TEST_F(MapCameraTest, AMoveKeepsTheHeightAndTakesTheHorizontalOffset) {
    GameObject* shop = GameObject::Create("Shop");
    shop->transform()->SetPosition({10, 3, 10});
    camera->SetCameraToLocation(shop->transform(), std::nullopt);
    // x is 10 + 1 and z is 10 - 2. y stays 20 whatever the shop's height of 3 and the offset's
    // 100.
    EXPECT_EQ(main->transform()->position(), glm::vec3(11, 20, 8));

    shop->transform()->SetPosition({0, 0, 0});
    // With a zoom info the move takes its duration; with nullopt, as above, it is complete when
    // the call returns.
    WorldMap::CameraZoomInfo zoom;
    zoom.duration = 1.0f;
    camera->SetCameraToLocation(shop->transform(), zoom);
    EXPECT_TRUE(camera->IsBlending());
    StepSeconds(1.2);
    EXPECT_FALSE(camera->IsBlending());
    EXPECT_NEAR(main->transform()->position().x, 1, 1e-3);
    EXPECT_NEAR(main->transform()->position().z, -2, 1e-3);
    EXPECT_NEAR(main->transform()->position().y, 20, 1e-3);
    // A null location has to be accepted and leave the camera where it is; the last check of x
    // covers this call too.
    camera->SetCameraToLocation(nullptr, std::nullopt);

    // If this switch were ignored, the next move would put x at 51.
    camera->CanSetCameraToLocation = false;
    shop->transform()->SetPosition({50, 0, 50});
    camera->SetCameraToLocation(shop->transform(), std::nullopt);
    EXPECT_NEAR(main->transform()->position().x, 1, 1e-3);
}

TEST_F(MapCameraTest, AShowBlendsInHoldsAndComesBack) {
    Show("a");
    // The start callback runs inside the ShowCamera call, before any frame.
    EXPECT_EQ(notes, std::vector<std::string>{"a start"});
    EXPECT_TRUE(show->gameObject()->activeSelf());
    StepSeconds(0.1 + 1.0 + 0.05);  // the start delay, then the blend to "Show"
    EXPECT_EQ(notes, (std::vector<std::string>{"a start", "a shown"}));
    StepSeconds(1.0);  // the hold
    EXPECT_EQ(notes, (std::vector<std::string>{"a start", "a shown", "a done"}));
    // The show camera goes off when the hold ends, at about 2.1 seconds. The back callback waits
    // for the 0.5 second blend, until about 2.6.
    EXPECT_FALSE(show->gameObject()->activeSelf());
    // Already false with the return blend still ahead, so this flag does not cover the way back.
    EXPECT_FALSE(camera->IsBlending());
    StepSeconds(0.6);  // the default blend back
    EXPECT_EQ(notes, (std::vector<std::string>{"a start", "a shown", "a done", "a back"}));
}

TEST_F(MapCameraTest, AMoveDuringAShowIsIgnored) {
    GameObject* shop = GameObject::Create("Shop");
    shop->transform()->SetPosition({10, 0, 10});
    Show("a");
    camera->SetCameraToLocation(shop->transform(), std::nullopt);
    EXPECT_EQ(main->transform()->position(), glm::vec3(0, 20, 0));
}

// A show asked while another plays waits its turn: its callbacks all run,
// after the first show's.
TEST_F(MapCameraTest, AShowDuringAShowIsQueued) {
    Show("a");
    Show("b");
    // The show being played is not counted, only the one waiting.
    EXPECT_EQ(camera->QueuedShowsCount(), 1u);
    EXPECT_EQ(notes, std::vector<std::string>{"a start"});
    // The first show is done at about 2.1 seconds, and the next starts right then without waiting
    // for the first one's return.
    StepSeconds(2.2);
    EXPECT_EQ(notes, (std::vector<std::string>{"a start", "a shown", "a done", "b start"}));
    // "a back" falls at about 2.6 seconds, while "b" is still blending in, hence its place between
    // "b start" and "b shown".
    StepSeconds(4);
    EXPECT_EQ(notes, (std::vector<std::string>{"a start", "a shown", "a done", "b start", "a back", "b shown", "b done",
                                               "b back"}));
    EXPECT_EQ(camera->QueuedShowsCount(), 0u);
}

TEST_F(MapCameraTest, ADragEndsTheShowAndRunsItsRemainingCallbacks) {
    Show("a");
    StepSeconds(1.3);  // into the hold
    ASSERT_EQ(notes, (std::vector<std::string>{"a start", "a shown"}));
    camera->TryInterruptCurrentShowTarget();
    // The remaining callbacks run in order within the interrupting call, with no frame in between.
    EXPECT_EQ(notes, (std::vector<std::string>{"a start", "a shown", "a done", "a back"}));
    EXPECT_FALSE(camera->IsBlending());
    EXPECT_FALSE(show->gameObject()->activeSelf());
    // Long enough for the interrupted show's hold and return to have run out, so a leftover timer
    // would add a fifth note.
    StepSeconds(3);
    EXPECT_EQ(notes.size(), 4u) << "nothing runs twice";

    // Before the camera arrived: the shown callback runs too, then the
    // queued show starts.
    notes.clear();
    Show("b");
    Show("c");
    // Halfway through the blend, which lasts from 0.1 to 1.1 seconds.
    StepSeconds(0.5);
    camera->TryInterruptCurrentShowTarget();
    EXPECT_EQ(notes, (std::vector<std::string>{"b start", "b shown", "b done", "b back", "c start"}));

    // While the fog rise forbids it, a drag changes nothing.
    notes.clear();
    // The show "c" started above is the one that has to go on playing.
    camera->CanInterruptCurrentShowTarget = false;
    camera->TryInterruptCurrentShowTarget();
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(camera->IsShowing());
}

TEST_F(MapCameraTest, ShowTargetAimsTheShowCameraWithTheDefaultHold) {
    GameObject* target = GameObject::Create("Target");
    camera->showSomethingHoldTime = 0.5f;
    // The negative hold selects showSomethingHoldTime: arrival at about 1.1 seconds, done at about
    // 1.6.
    camera->ShowTarget(target->transform(), -1, Note("start"), Note("shown"), Note("done"));
    EXPECT_EQ(show->follow.Get(), target->transform());
    EXPECT_EQ(show->lookAt.Get(), target->transform());
    StepSeconds(1.15);
    EXPECT_EQ(notes, (std::vector<std::string>{"start", "shown"}));
    StepSeconds(0.5);
    EXPECT_EQ(notes, (std::vector<std::string>{"start", "shown", "done"}));
}

TEST_F(MapCameraTest, TheBlendLookupMatchesTheWildcard) {
    EXPECT_FLOAT_EQ(camera->GetCameraBlendDefinition("Main", "Show").time, 1.0f);
    EXPECT_FLOAT_EQ(camera->GetCameraBlendDefinition("Other", "Show").time, 1.0f);
    EXPECT_FLOAT_EQ(camera->GetCameraBlendDefinition("Show", "Main").time, 0.5f) << "the default";
}

// The controller destroyed during a show calls nothing more.
TEST_F(MapCameraTest, DestroyedDuringAShowItCallsNothing) {
    Show("a");
    Show("b");
    // Still blending in, so the first show has three callbacks left and the queued one has all
    // four.
    StepSeconds(0.5);
    Engine::DestroyImmediate(camera->gameObject());
    // Longer than both shows would have needed together, about 4.7 seconds from the start.
    StepSeconds(5);
    EXPECT_EQ(notes, std::vector<std::string>{"a start"});
}

}  // namespace
