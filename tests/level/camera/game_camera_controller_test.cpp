/*
 * Tests the controller that lends the camera to targets and brings it back to the main camera. A
 * show runs through a short delay of 0.1 s, a blend of 0.5 s and a hold, reporting its start, its
 * arrival and its end; further requests wait in a queue. The fixture logs these callbacks in
 * order, and most expected times follow from the sum of the three. Around this the tests cover
 * pausing with the game's updates, the change, shake and fade callbacks, the choice of the main
 * camera and the destruction of the controller in the middle of a show.
 */
#include "level/camera/game_camera_controller.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/update/update_manager.hpp"
#include "core/visual/blackout.hpp"
#include "fixtures/platform_test.hpp"
#include "level/camera/camera_zoom_speed_based.hpp"
#include "level/camera/game_camera_fixture.hpp"
#include "level/controllers/player_movement_level_controller.hpp"
#include "level/presets/occlusion_field.hpp"
#include "platform/camera_rig/camera_brain.hpp"
#include "platform/camera_rig/camera_noise.hpp"
#include "platform/camera_rig/camera_overlay_image.hpp"
#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/device/screen.hpp"
#include "platform/input/input.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/tween/tween.hpp"
#include "windows/floating_joystick.hpp"

namespace {

using Engine::CameraRig::CameraBrain;
using Engine::CameraRig::VirtualCamera;
using Level::GameCameraController;

using Testing::GameCameraTest;

// Two show cameras exist, the scene's and the one made for the queue, so that one target can blend
// straight into the next. Both are off at rest.
TEST_F(GameCameraTest, CreationMakesTheQueueCameraAndThePointAndRestsOnTheMainCamera) {
    ASSERT_NE(controller->ShowSomethingCameraForQueue(), nullptr);
    EXPECT_EQ(controller->ShowSomethingCameraForQueue()->gameObject()->name(), "ShowSomethingCameraForQueue");
    EXPECT_FALSE(showRig->gameObject()->activeSelf());
    EXPECT_FALSE(controller->ShowSomethingCameraForQueue()->gameObject()->activeSelf());
    EXPECT_EQ(controller->ShowSomethingPoint()->parent(), controller->transform());
    EXPECT_EQ(controller->CurrentMainVirtualCamera(), mainRig);
    EXPECT_EQ(controller->CurrentActiveVirtualCamera(), mainRig);
    EXPECT_TRUE(controller->IsCurrentCameraMain());
    EXPECT_FALSE(controller->IsBlending());
    EXPECT_EQ(GameCameraController::CameraInstance(), controller);
}

TEST_F(GameCameraTest, TwoRequestsInARowGoStraightFromOneTargetToTheNext) {
    Show(0, 1, "A");
    Show(1, 1, "B");
    // The first request is taken up at once and does not count as queued.
    EXPECT_EQ(controller->QueuedShowsCount(), 1);
    bool mainBetween = false;
    // 66 frames of 0.05 s are 3.3 s, just past the 3.2 s that both shows take.
    for (int frame = 0; frame < 66; ++frame) {  // 0.1 + 0.5 + 1, twice
        Step(0.05);
        bool over = !log.empty() && log.back() == "done B";
        // The first frames are left out because the main camera is still live during the delay,
        // and so is the time after B, when going back to it is right.
        if (frame > 2 && !over && brain->ActiveVirtualCamera() == mainRig) mainBetween = true;
    }
    EXPECT_FALSE(mainBetween);
    EXPECT_EQ(log, (Log{"start A", "shown A", "done A", "start B", "shown B", "done B"}));
    // The blend back has begun but not ended, so the return has not been told yet.
    EXPECT_EQ(backToMain, 0);
    Step(1.0);
    EXPECT_TRUE(controller->IsCurrentCameraMain());
    EXPECT_EQ(backToMain, 1);
}

// Samples the rendering camera every 0.5 s for 8 s and compares it with fixed positions, so a
// change in timing or blending shows up even when the callbacks keep their order.
TEST_F(GameCameraTest, TwoShowsAndAnInterruptedThirdGiveTheGoldenPoses) {
    Show(0, 1, "A");
    Show(1, 1, "B");
    std::vector<glm::vec3> poses;
    for (int half = 1; half <= 16; ++half) {
        // C is asked for at 3.5 s, during the blend back from B, and interrupted at 4.0 s. The
        // pose before it, (6, 1.5, -1.5), has 0.3 of the way from B's (20, 5, -5) to the main
        // camera's origin left to go.
        if (half == 8) Show(2, 1, "C");  // after B: C starts at 3.2 s
        if (half == 9) controller->TryInterruptCurrentShowTarget();
        Step(0.5);
        poses.push_back(camera->transform()->position());
    }
    const glm::vec3 golden[] = {
        {10, 5, -5},                               // at A, after the 0.5 s blend
        {10, 5, -5}, {10, 5, -5}, {19, 5, -5},     // straight on to B
        {20, 5, -5}, {20, 5, -5}, {6, 1.5, -1.5},  // on the way back to the main camera when C is asked
        {30, 5, -5},                               // at C
        {0, 0, 0},                                 // interrupted: back on the main camera
        {0, 0, 0},   {0, 0, 0},   {0, 0, 0},      {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
    };
    // The real positions as source text, shown when a check fails, so that they can be compared
    // with the table or copied into it.
    std::string printed;
    for (const glm::vec3& p : poses)
        printed +=
            "        {" + std::to_string(p.x) + "f, " + std::to_string(p.y) + "f, " + std::to_string(p.z) + "f},\n";
    // Must stop the test on a mismatch, because the loop below uses the same index for both lists.
    ASSERT_EQ(poses.size(), std::size(golden)) << printed;
    for (std::size_t i = 0; i < poses.size(); ++i) {
        EXPECT_NEAR(poses[i].x, golden[i].x, 1e-3f) << i << "\n" << printed;
        EXPECT_NEAR(poses[i].y, golden[i].y, 1e-3f) << i;
        EXPECT_NEAR(poses[i].z, golden[i].z, 1e-3f) << i;
    }
    // C was interrupted 0.5 s after it was asked for, before its arrival at 0.6 s, and its two
    // outstanding callbacks still ran.
    EXPECT_EQ(log,
              (Log{"start A", "shown A", "done A", "start B", "shown B", "done B", "start C", "shown C", "done C"}));
}

TEST_F(GameCameraTest, AQueuedRequestForTheSameTargetRunsItsCallbacksAtOnce) {
    Show(0, 1, "A1");
    Show(0, 1, "A2");
    // 1.55 s is just before the end of the first show at 0.1 + 0.5 + 1 = 1.6 s.
    Step(1.55);
    EXPECT_EQ(log, (Log{"start A1", "shown A1"}));
    Step(0.1);
    // The camera is already at the target, so the second request gets no start callback and no
    // hold of its own; its other two callbacks follow the end of the first show directly.
    EXPECT_EQ(log, (Log{"start A1", "shown A1", "done A1", "shown A2", "done A2"}));
    EXPECT_FALSE(controller->IsShowing());
}

TEST_F(GameCameraTest, ANegativeHoldTimeHoldsForTheDefault) {
    // A negative time stands for the default hold of 2 s, so it is neither skipped nor endless.
    Show(0, -1, "A");
    Step(2.5);  // 0.1 + 0.5 + 2 = 2.6
    EXPECT_EQ(log, (Log{"start A", "shown A"}));
    Step(0.2);
    EXPECT_EQ(log.back(), "done A");
}

TEST_F(GameCameraTest, ThePlayerCannotMoveDuringAShow) {
    // The scene's stick held: a show releases it as a lifted finger would.
    auto* stick = Engine::GameObject::Create("Joystick")->AddComponent<Windows::FloatingJoystick>();
    Engine::InputInjection::PointerDown(glm::vec2(200.0f));
    // The stick needs a frame to take up the press before the show can release it.
    Step(0.05);
    ASSERT_TRUE(stick->IsInputActive());
    Show(0, 1, "A");
    // Movement is blocked by the request itself, not by the arrival, so the player cannot walk
    // during the delay or the blend.
    EXPECT_FALSE(player->CanMove);
    EXPECT_FALSE(stick->IsInputActive());
    Step(1.0);
    EXPECT_FALSE(player->CanMove);
    // 2 s in total, past the show's 1.6 s, so control has been given back.
    Step(1.0);
    EXPECT_TRUE(player->CanMove);
    Show(1, 1, "B");
    EXPECT_FALSE(player->CanMove);
    controller->TryInterruptCurrentShowTarget();
    // An interrupt gives control back within the call, without waiting for the camera to return.
    EXPECT_TRUE(player->CanMove);
}

TEST_F(GameCameraTest, AnInterruptWithThreeQueuedRunsOnlyTheCurrentCallbacks) {
    Show(0, 1, "A");
    Show(1, 1, "B");
    Show(2, 1, "C");
    Show(3, 1, "D");
    // The camera is still on its way to A, so "shown A" and "done A" in the next log come from the
    // interrupt, which completes the current show's callbacks. Code that waits for them is not
    // left hanging.
    Step(0.3);
    controller->TryInterruptCurrentShowTarget();
    EXPECT_EQ(log, (Log{"start A", "shown A", "done A"}));
    EXPECT_FALSE(controller->IsShowing());
    // The queued requests are dropped without a callback: B, C and D do not appear in the log, not
    // even after three more seconds.
    EXPECT_EQ(controller->QueuedShowsCount(), 0);
    EXPECT_FALSE(showRig->gameObject()->activeSelf());
    Step(3.0);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_TRUE(controller->IsCurrentCameraMain());
    controller->TryInterruptCurrentShowTarget();  // nothing to interrupt
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(GameCameraTest, AnIndependentOwnerKeepsItsShowRunningThroughAPause) {
    int owner = 0;
    // The owner is known by its address alone, so a local variable serves as one.
    controller->EnableIndependentUpdate(&owner);
    Show(0, 1, "A");
    Lock();
    Step(2.0);
    EXPECT_EQ(log, (Log{"start A", "shown A", "done A"}));
    // A negative override means that the brain runs on its normal time; 0 freezes it.
    EXPECT_LT(CameraBrain::GlobalTimeStepOverride(), 0);
    // Giving up the last ownership while updates are locked freezes the camera at once, not at the
    // next lock.
    controller->DisableIndependentUpdate(&owner);
    EXPECT_FLOAT_EQ(CameraBrain::GlobalTimeStepOverride(), 0);  // frozen with the game now
    Unlock();
    EXPECT_LT(CameraBrain::GlobalTimeStepOverride(), 0);
}

TEST_F(GameCameraTest, WithoutIndependenceTheShowAndTheCameraFreezeUntilUpdatesResume) {
    Show(0, 1, "A");
    Step(0.3);
    Lock();
    glm::vec3 frozen = camera->transform()->position();
    Step(3.0);
    EXPECT_EQ(log, (Log{"start A"}));
    EXPECT_EQ(camera->transform()->position(), frozen);
    Unlock();
    // 0.3 s before the pause and 1.5 s after it make 1.8 s, past the 1.6 s needed. Had the show
    // started over, 1.5 s would not be enough.
    Step(1.5);
    EXPECT_EQ(log, (Log{"start A", "shown A", "done A"}));
}

TEST_F(GameCameraTest, IndependenceCountsOwnersAndDoesNotThawAFrozenCamera) {
    int a = 0;
    controller->EnableIndependentUpdate(&a);
    controller->EnableIndependentUpdate(&a);
    // The same owner asked twice, so one release still leaves the controller independent.
    controller->DisableIndependentUpdate(&a);
    EXPECT_FALSE(controller->ShouldPauseWithUpdateManager());
    controller->DisableIndependentUpdate(&a);
    EXPECT_TRUE(controller->ShouldPauseWithUpdateManager());
    // One release too many must not take the count below zero, or the next request would have no
    // effect.
    controller->DisableIndependentUpdate(&a);  // no owner left: nothing
    EXPECT_TRUE(controller->ShouldPauseWithUpdateManager());
    Lock();
    EXPECT_FLOAT_EQ(CameraBrain::GlobalTimeStepOverride(), 0);
    // Independence is looked at when updates are locked, so asking for it during a lock leaves
    // that pause as it is and takes effect from the following one.
    controller->EnableIndependentUpdate(&a);  // already locked: stays frozen
    EXPECT_FLOAT_EQ(CameraBrain::GlobalTimeStepOverride(), 0);
    Unlock();
    Lock();  // independent now: no freeze at the next lock
    EXPECT_LT(CameraBrain::GlobalTimeStepOverride(), 0);
    Unlock();
}

TEST_F(GameCameraTest, AShowAskedWhileLockedIsShownWhenUpdatesResume) {
    Lock();
    Show(0, 1, "A");
    Show(1, 1, "B");  // queued behind the waiting one
    Step(2.0);
    EXPECT_TRUE(log.empty());
    // A show that waits for updates does not count as running, and its start callback has not been
    // called either.
    EXPECT_FALSE(controller->IsShowing());
    Unlock();
    // The two shows need 3.2 s from the moment of unlocking; the 2 s spent locked do not count.
    Step(4.0);
    EXPECT_EQ(log, (Log{"start A", "shown A", "done A", "start B", "shown B", "done B"}));
}

TEST_F(GameCameraTest, AShowForADestroyedTargetEndsAtOnce) {
    Engine::DestroyImmediate(targets[0]->gameObject());
    // The fixture's pointer would dangle after the destruction, so it is cleared and the request
    // is made with null.
    targets[0] = nullptr;
    Show(0, 1, "A");
    // All three callbacks run inside the call. A caller that chains its next step to the end of
    // the show goes on as usual.
    EXPECT_EQ(log, (Log{"start A", "shown A", "done A"}));
    EXPECT_FALSE(controller->IsShowing());
    EXPECT_TRUE(player->CanMove);
}

TEST_F(GameCameraTest, ChangeCallbacksRegisteredAtRestRunAtTheEndOfTheNextChange) {
    // How often the end of a change is told (the camera field fits itself then).
    int fitted = 0;
    Engine::Subscription ended = GameCameraController::OnCameraChangeEnded().Subscribe([&] { ++fitted; });
    int changed = 0;
    int toMain = 0;
    // Both callbacks are used up by one call: the first by the end of any change, the second by a
    // change that ends on the main camera.
    GameCameraController::AddCameraChangedCallback([&] { ++changed; });
    GameCameraController::AddCameraChangedToMainCallback([&] { ++toMain; });
    Step(0.5);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(toMain, 0);
    EXPECT_EQ(fitted, 0);  // no change at rest
    Show(0, 1, "A");
    // The blend ends at 0.6 s; this check is at 0.45 s and the next one at 0.65 s.
    Step(0.45);  // the blend to the show camera is still running
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(fitted, 0);
    Step(0.2);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(toMain, 0);
    EXPECT_GE(fitted, 1);
    int additionalBefore = onAdditional;
    int fittedBefore = fitted;
    Step(0.5);
    EXPECT_GE(onAdditional - additionalBefore, 9);  // every frame while resting away from the main camera
    // The end event and the fixture's additional-camera count rise together for as long as the
    // view rests on the show camera.
    EXPECT_EQ(fitted - fittedBefore, onAdditional - additionalBefore);
    Step(2.0);
    EXPECT_EQ(toMain, 1);
    // The way back was a change too, but the first callback had already been spent on the way out.
    EXPECT_EQ(changed, 1);
    fittedBefore = fitted;
    Step(0.5);
    EXPECT_EQ(fitted, fittedBefore);  // back on the main camera: left alone
}

TEST_F(GameCameraTest, TheCameraFieldFitsItselfToTheViewWhenAChangeEnds) {
    Level::OcclusionField* field = Engine::GameObject::Create("Field")->AddComponent<Level::OcclusionField>();
    field->gameCamera = camera;
    Step(0.1);
    const glm::vec3 atRest = field->OcclusionHalfSize();
    // The show moves the view; at the end of the change the field's box is
    // the new view's, before any later frame.
    int fittedAtEnd = 0;
    glm::vec3 seenAtEnd(0.0f);
    Engine::Subscription ended = GameCameraController::OnCameraChangeEnded().Subscribe([&] {
        ++fittedAtEnd;
        // The box is read inside the event, not after the step, so a field that fitted itself one
        // frame later would still show the old size here.
        seenAtEnd = field->OcclusionHalfSize();
    });
    Show(0, 1, "A");
    Step(0.7);
    ASSERT_GE(fittedAtEnd, 1);
    EXPECT_NE(seenAtEnd, atRest) << "fitted to the show camera's view";
    // The handler reads the field, so it has to go before the field is destroyed.
    ended.Reset();
    Engine::DestroyImmediate(field->gameObject());
    // The camera is still at the target, so the end event goes on being raised with no field left
    // to fit.
    Step(0.5);  // a change that ends without a field
    EXPECT_FALSE(Level::OcclusionField::IsInstanceExist());
}

// The second shake starts at 0.5 s and lasts until 1.5 s. At 1.2 s the first would have ended, yet
// the amplitude is the new one and the callback has not run; by 1.7 s both have finished.
TEST_F(GameCameraTest, ABaseShakeReplacedEndsOnceAtTheEndOfTheNewOne) {
    int ended = 0;
    controller->ShakeCurrentCamera(1.0f, 2.0f, 0.0f);
    EXPECT_TRUE(controller->IsShakeWorking());
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 2);
    controller->AddShakeEndedCallback([&] { ++ended; });
    Step(0.5);
    controller->ShakeCurrentCamera(1.0f, 3.0f, 0.0f);
    Step(0.7);  // past the first shake's end
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 3);
    EXPECT_EQ(ended, 0);
    Step(0.5);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0);
    EXPECT_FALSE(controller->IsShakeWorking());
    EXPECT_EQ(ended, 1);
}

// A callback added while no shake runs (the mission action registers its
// haptic stop before it shakes) waits for the end of the next shake and runs
// once; a base shake on a main camera without a noise component does
// nothing and runs none.
TEST_F(GameCameraTest, AShakeEndedCallbackWaitsForTheEndOfAShake) {
    controller->AddShakeEndedCallback(Record("ended"));
    EXPECT_TRUE(log.empty()) << "no shake runs: the callback waits";
    controller->ShakeCurrentCamera(1.0f, 2.0f, 0.0f);
    Step(0.5);
    EXPECT_TRUE(log.empty());
    Step(0.7);
    EXPECT_EQ(log, (Log{"ended"}));
    // A second complete shake shows that the callback was removed after its first run.
    controller->ShakeCurrentCamera(0.5f, 2.0f, 0.0f);
    Step(1.0);
    EXPECT_EQ(log, (Log{"ended"})) << "once";

    controller->AddShakeEndedCallback(Record("after a shake without noise"));
    // The shake works through the noise component, so without it no shake starts and the waiting
    // callback stays waiting.
    Engine::DestroyImmediate(noise);
    controller->ShakeCurrentCamera(0.5f, 2.0f, 0.0f);
    EXPECT_FALSE(controller->IsShakeWorking());
    Step(1.0);
    EXPECT_EQ(log, (Log{"ended"}));
}

// The call without a third argument runs as a tween under a fixed id. That id lets a reset find
// and stop it long before its 5 s are over; stopping must also clear the amplitude, or the camera
// would go on shaking.
TEST_F(GameCameraTest, TheGameShakeCarriesItsIdAndEndsOnReset) {
    controller->ShakeCurrentCamera(5.0f, 1.5f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 1.5f);
    EXPECT_TRUE(Engine::Tweens::IsTweening(GameCameraController::SHAKE_ID));
    controller->ResetCamera();
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0);
    EXPECT_FALSE(Engine::Tweens::IsTweening(GameCameraController::SHAKE_ID));
    controller->ShakeCurrentCamera(0.5f, 1.0f);
    Step(0.6);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0);
}

TEST_F(GameCameraTest, TheFadeDrivesTheMainCamerasOverlayAndTheBlackout) {
    auto* overlay = mainRig->gameObject()->AddComponent<Engine::CameraRig::CameraOverlayImage>();
    Engine::GameObject* cover = Engine::GameObject::Create("Cover");
    // The blackout is made from this template, so it must be set before the fade reaches full
    // black.
    Core::Blackout::SetTemplate(cover);
    controller->SetCameraFade(true, Record("faded in"));
    // The fade lasts about a second: half a second in, the overlay is partly opaque and nothing
    // has been reported.
    Step(0.5);
    EXPECT_GT(overlay->Alpha(), 0.1f);  // under way
    EXPECT_LT(overlay->Alpha(), 0.9f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Core::Blackout::Current(), nullptr);
    Step(0.6);
    EXPECT_FLOAT_EQ(overlay->Alpha(), 1);
    EXPECT_EQ(log, (Log{"faded in"}));
    EXPECT_NE(Core::Blackout::Current(), nullptr);          // shown once black
    controller->SetCameraFade(true, Record("already in"));  // at its goal: at once
    EXPECT_EQ(log.back(), "already in");
    controller->SetCameraFade(false, Record("faded out"));
    // The cover goes away within the call, because it would otherwise hide the fading overlay.
    EXPECT_EQ(Core::Blackout::Current(), nullptr);  // hidden as the fade out starts
    Step(1.1);
    EXPECT_FLOAT_EQ(overlay->Alpha(), 0);
    EXPECT_EQ(log.back(), "faded out");
    // Turning off always starts from black, even when the view is clear.
    controller->SetCameraFade(false, Record("out again"));
    // The overlay was clear and jumps to 1 here, so the callback has to wait for a whole fade
    // again. Turning the fade on differs: at its goal it reports at once.
    EXPECT_FLOAT_EQ(overlay->Alpha(), 1);
    EXPECT_EQ(log.back(), "faded out");
    Step(1.1);
    EXPECT_EQ(log.back(), "out again");
    EXPECT_FLOAT_EQ(overlay->Alpha(), 0);
    // The template is static and would otherwise reach into the tests that follow.
    Core::Blackout::SetTemplate(nullptr);
}

TEST_F(GameCameraTest, TheMainCharacterGoesToTheMainCamerasZoom) {
    auto* zoom = mainRig->gameObject()->AddComponent<Level::CameraZoomSpeedBased>();
    controller->SetMainCharacter(targets[0]);
    EXPECT_EQ(zoom->Target(), targets[0]);
    auto* next = Engine::GameObject::Create("Next")->AddComponent<VirtualCamera>();
    auto* nextZoom = next->gameObject()->AddComponent<Level::CameraZoomSpeedBased>();
    Engine::CameraRig::VirtualCamera* announced = nullptr;
    auto subscription =
        GameCameraController::OnMainCameraChanged().Subscribe([&](VirtualCamera* camera) { announced = camera; });
    // Switches the old main camera off and announces the new one. A character set later goes to
    // the new camera's zoom, while the old zoom keeps the target it had.
    controller->SetMainVirtualCamera(next);
    EXPECT_EQ(announced, next);
    EXPECT_FALSE(mainRig->gameObject()->activeSelf());
    controller->SetMainCharacter(targets[1]);
    EXPECT_EQ(nextZoom->Target(), targets[1]);
    EXPECT_EQ(zoom->Target(), targets[0]);
}

TEST_F(GameCameraTest, CameraBoundsAreStrict) {
    camera->transform()->SetPosition({0, 0, 0});
    camera->transform()->SetRotation(glm::quat(1, 0, 0, 0));
    camera->orthographic = true;
    camera->orthographicSize = 5;  // the view spans -5..5 on both axes
    struct Case {
        glm::vec3 point;
        bool inside;
    };
    // A point at 5 lies exactly on the edge of the view and counts as outside, so the comparison
    // is strict on both axes.
    const Case cases[] = {
        {{0, 0, 1}, true}, {{4.9f, -4.9f, 1}, true}, {{5, 0, 1}, false}, {{0, -5, 1}, false}, {{6, 0, 1}, false}};
    mainRig->SetEnabled(false);  // the brain leaves the rendering camera where it is
    Step(0.05);
    // The frame just stepped may have moved the camera before the brain let go of it, so it is put
    // back to the origin.
    camera->transform()->SetPosition({0, 0, 0});
    for (const Case& c : cases) EXPECT_EQ(controller->IsInCameraBounds(c.point), c.inside) << c.point.x;
    // The second argument gives the lower and upper corners as shares of the view: 0.4 to 0.6 is
    // -1 to 1 in the world. The point at x = 2 lies at (2 + 5) / 10 = 0.7 and is outside.
    EXPECT_TRUE(controller->IsInCameraBounds({0, 0, 1}, {0.4f, 0.4f, 0.6f, 0.6f}));
    EXPECT_FALSE(controller->IsInCameraBounds({2, 0, 1}, {0.4f, 0.4f, 0.6f, 0.6f}));
}

TEST_F(GameCameraTest, WatchAndChangeOfCamera) {
    auto* group = Engine::GameObject::Create("Group")->AddComponent<Engine::CameraRig::CameraTargetGroup>();
    controller->targetGroup = group;
    controller->AddToCameraWatch(targets[0], 1, 0);
    EXPECT_EQ(group->FindMember(targets[0]), 0);
    controller->RemoveFromCameraWatch(targets[0]);
    EXPECT_TRUE(group->targets.empty());
    controller->target = targets[1];
    auto* other = Engine::GameObject::Create("Other")->AddComponent<VirtualCamera>();
    other->SetEnabled(false);
    // Switches the first camera off and the second on, gives the second the controller's target to
    // follow and returns it.
    EXPECT_EQ(controller->ChangeVirtualCamera(mainRig, other), other);
    EXPECT_FALSE(mainRig->enabled());
    EXPECT_TRUE(other->enabled());
    EXPECT_EQ(other->follow.Get(), targets[1]);
    EXPECT_EQ(controller->CurrentActiveVirtualCamera(), other);
    // With the same camera on both sides it is simply returned.
    EXPECT_EQ(controller->ChangeVirtualCamera(other, other), other);
}

#if HF_DEVELOPER_TOOLS
TEST_F(GameCameraTest, TheDebugCamerasTakeTurnsWithTheMainCamera) {
    // A controller with two presets and a player whose movement is recorded.
    Engine::DestroyImmediate(controller->gameObject());
    mainRig->gameObject()->SetActive(true);
    // An unusual priority, so the presets can be seen to take it from the main camera.
    mainRig->priority = 7;
    auto* near = Engine::GameObject::Create("Near")->AddComponent<VirtualCamera>();
    auto* far = Engine::GameObject::Create("Far")->AddComponent<VirtualCamera>();
    Engine::GameObject* object = Engine::GameObject::Create("DebugCameras");
    // The cameras and presets must be in place before the controller wakes, since waking switches
    // the presets off and sets their priorities.
    object->SetActive(false);
    controller = object->AddComponent<GameCameraController>();
    controller->brain = brain;
    controller->mainVirtualCamera = mainRig;
    controller->showSomethingCamera = showRig;
    // After the camera come whether it follows the player, whether movement is local to the view,
    // and the turning speed, where 0 keeps the player's own.
    controller->debugCameraPresets = {{near, false, true, 30}, {nullptr, false, false, 0}, {far, true, false, 0}};
    object->SetActive(true);
    EXPECT_FALSE(near->gameObject()->activeSelf());
    EXPECT_FALSE(far->gameObject()->activeSelf());
    EXPECT_EQ(near->priority, 7);
    EXPECT_EQ(far->priority, 7);

    // The playable character and the level's movement controller.
    player->SetRotationSpeed(12);
    auto* movement = Engine::GameObject::Create("Movement")->AddComponent<Level::PlayerMovementLevelController>();
    VirtualCamera* announced = nullptr;
    auto subscription =
        GameCameraController::OnMainCameraChanged().Subscribe([&](VirtualCamera* camera) { announced = camera; });

    struct Turn {
        int index;
        VirtualCamera* main;
        bool isLocal;
        float rotationSpeed;
    };
    const Turn turns[] = {
        {0, near, true, 30},       // the first preset, with its own turning speed
        {1, near, true, 30},       // a preset without a camera leaves the view as it is
        {2, far, false, 12},       // follows the player, at the player's normal speed
        {-1, mainRig, false, 12},  // past the last: the scene's main camera
        {0, near, true, 30},       // and round again
    };
    // Each call moves on by one. The index runs 0, 1, 2 and then -1 for the scene's main camera,
    // so the fifth call is back at the first preset.
    for (const Turn& turn : turns) {
        controller->ChangeOnNextDebugOrMainCamera();
        EXPECT_EQ(controller->DebugCameraIndex(), turn.index);
        EXPECT_EQ(controller->CurrentMainVirtualCamera(), turn.main) << turn.index;
        EXPECT_EQ(announced, turn.main) << turn.index;
        EXPECT_TRUE(turn.main->gameObject()->activeSelf()) << turn.index;
        EXPECT_EQ(movement->IsLocalMovement(), turn.isLocal) << turn.index;
        // A preset's speed must not stick: after 30 on the near camera the player is back at 12 on
        // the far one.
        EXPECT_FLOAT_EQ(player->RotationSpeed(), turn.rotationSpeed) << turn.index;
    }
    EXPECT_FALSE(mainRig->gameObject()->activeSelf());
    EXPECT_EQ(far->follow.Get(), player->transform());
    EXPECT_EQ(far->lookAt.Get(), player->transform());
    // This preset does not follow the player, and the turns through the far camera must not have
    // changed that.
    EXPECT_EQ(near->follow.Get(), nullptr);
}
#endif

TEST_F(GameCameraTest, TheControllerDestroyedDuringAShowCallsNothingMore) {
    Show(0, 1, "A");
    Show(1, 1, "B");
    Step(0.3);
    Engine::DestroyImmediate(controller->gameObject());
    Step(5.0);
    // A had not arrived at 0.3 s, and neither its remaining callbacks nor the queued B may run
    // once their controller is gone.
    EXPECT_EQ(log, (Log{"start A"}));
    // The brain outlives the controller, so its time must not be left frozen.
    EXPECT_LT(CameraBrain::GlobalTimeStepOverride(), 0);
}

// The callback destroys the controller that is calling it. The controller must not go on to the
// final callback or the queued show afterwards, as both would use an object that no longer exists.
TEST_F(GameCameraTest, TheControllerDestroyedByAShowsCallback) {
    controller->ShowTarget(
        targets[0], 1, nullptr, [this] { Engine::DestroyImmediate(controller->gameObject()); }, Record("done"));
    Show(1, 1, "B");
    Step(5.0);
    EXPECT_TRUE(log.empty());
}

}  // namespace
