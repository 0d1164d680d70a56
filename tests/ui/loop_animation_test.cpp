/*
 * Drives the looping UI animations through whole cycles and checks how they start, end, stop and
 * reset. One step is 0.1 s, so the expected values follow from the number of steps. Objects get
 * their settings first and are activated after, and a loop normally begins by itself in Start, on
 * the first step. The timing tests count cycles through the start and end events, while the others
 * read the place, angle, alpha or sprite that the animation leaves behind.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/time/time.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/sprite.hpp"
#include "ui/animations/flare_ui_animation.hpp"
#include "ui/animations/loop_fade_animation.hpp"
#include "ui/animations/loop_local_move_ui_animation.hpp"
#include "ui/animations/loop_press_image_button_animation.hpp"
#include "ui/animations/loop_rotation_ui_animation.hpp"
#include "ui/animations/loop_scale_button_animation.hpp"
#include "ui/animations/timer_arrow_rotate_animation.hpp"
#include "ui_test_support.hpp"

namespace {

using Engine::GameObject;
using Testing::RectOf;
using namespace UI;

class LoopAnimationTest : public Testing::UiFrameworkTest {
protected:
    // Start has not run when this returns, so a test can still change beginOnStart or subscribe
    // before the first cycle.
    template <class T>
    T* Loop(float duration, float delay, bool loop = true) {
        GameObject* go = Element("Looping");
        auto* a = go->template AddComponent<T>();
        a->animationInfo = Timing(duration, delay);
        a->shouldLoopAnimation = loop;
        go->SetActive(true);
        return a;
    }
    struct Events {
        int started = 0;
        int ended = 0;
        std::vector<float> startTimes;
        Engine::Subscription a, b;
    };
    // The handlers keep a reference to e, so it must stay in place and alive as long as the loop
    // can raise its events.
    void Follow(BaseLoopAnimation* loop, Events& e) {
        e.a = loop->OnStarted.Subscribe([&e] {
            ++e.started;
            e.startTimes.push_back(Engine::Time::time());
        });
        e.b = loop->OnEnded.Subscribe([&e] { ++e.ended; });
    }
};

TEST_F(LoopAnimationTest, APeriodIsTheDelayPlusTheDuration) {
    auto* loop = Loop<LoopScaleButtonAnimation>(1.0f, 0.5f);
    loop->beginOnStart = false;
    Events e;
    Follow(loop, e);
    loop->StartAnimation();
    // 45 steps are 4.5 s and a period is 1.5 s, so the third cycle ends and the fourth begins in
    // the last step.
    Step(45);
    ASSERT_EQ(e.started, 4);  // at 0, 1.5, 3.0 and 4.5 s
    EXPECT_EQ(e.ended, 3);
    EXPECT_NEAR(e.startTimes[1] - e.startTimes[0], 1.5f, 1e-4);
    EXPECT_NEAR(e.startTimes[2] - e.startTimes[1], 1.5f, 1e-4);
}

TEST_F(LoopAnimationTest, ANonLoopingAnimationPlaysOneCycle) {
    auto* loop = Loop<LoopScaleButtonAnimation>(0.3f, 0, false);
    Events e;
    Follow(loop, e);
    Step(1);  // Start: begins on start
    // Two seconds would leave room for six more cycles of 0.3 s, and none may come.
    Step(20);
    EXPECT_EQ(e.ended, 1);
    EXPECT_TRUE(loop->IsAnimationStopped());
    EXPECT_EQ(e.started, 1);
}

TEST_F(LoopAnimationTest, StartingARunningLoopChangesNothing) {
    auto* loop = Loop<LoopScaleButtonAnimation>(1.0f, 0);
    Step(1);
    Events e;
    // Listening begins after the loop has started, so a start counted here would be a restart.
    Follow(loop, e);
    loop->StartAnimation();
    EXPECT_EQ(e.started, 0);
    loop->StopAnimation(false);
    EXPECT_TRUE(loop->IsAnimationStopped());
    Step(20);
    EXPECT_EQ(e.ended, 0);
}

TEST_F(LoopAnimationTest, StopWithCompletionEndsTheCycle) {
    auto* loop = Loop<LoopScaleButtonAnimation>(1.0f, 0);
    Step(3);
    Events e;
    Follow(loop, e);
    // The end is raised inside the call, and the 2 s that follow must not add another.
    loop->StopAnimation(true);
    EXPECT_EQ(e.ended, 1);
    EXPECT_TRUE(loop->IsAnimationStopped());
    Step(20);
    EXPECT_EQ(e.ended, 1);
}

TEST_F(LoopAnimationTest, AStartDelayWaitsBeforeTheFirstCycle) {
    GameObject* go = Element();
    auto* loop = go->AddComponent<LoopFadeAnimation>();
    go->AddComponent<Engine::UI::Image>();
    loop->animationInfo = Timing(1.0f);
    loop->startDelay = 0.5f;
    go->SetActive(true);
    // While the delay runs, the loop still reports itself as stopped: 0.4 s is short of 0.5 s, and
    // 0.6 s is past it.
    Step(4);
    EXPECT_TRUE(loop->IsAnimationStopped());
    Step(2);
    EXPECT_FALSE(loop->IsAnimationStopped());
}

TEST_F(LoopAnimationTest, CachedTweensAreRestartedAndReplacedOnceDead) {
    GameObject* go = Element();
    auto* loop = go->AddComponent<LoopScaleButtonAnimation>();
    loop->animationInfo = Timing(0.5f, 0.5f);
    loop->shouldUseCachedTween = true;
    go->SetActive(true);
    Events e;
    Follow(loop, e);
    // A period is 0.5 s of delay and 0.5 s of play, so 3.1 s hold three full cycles. The 1 s after
    // the restart adds the fourth.
    Step(31);
    EXPECT_EQ(e.ended, 3);
    loop->StopAnimation(false);
    loop->StartAnimation();  // the kept tween was killed: a new one runs
    Step(10);
    EXPECT_EQ(e.ended, 4);
}

TEST_F(LoopAnimationTest, FadeFollowsTheProgress) {
    GameObject* go = Element();
    auto* image = go->AddComponent<Engine::UI::Image>();
    auto* loop = go->AddComponent<LoopFadeAnimation>();
    loop->animationInfo = Timing(1.0f);
    loop->beginFade = 0.8f;
    go->SetActive(true);
    Step(5);  // started on the first frame, which plays too: 0.5 s
    // Half the duration leaves half of beginFade: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(image->color().a, 0.4f, 1e-3);
    loop->ResetAnimation();
    EXPECT_FLOAT_EQ(image->color().a, 0.8f);
}

TEST_F(LoopAnimationTest, LocalMoveDriftsByTheOffsetPerCycle) {
    GameObject* go = Element();
    auto* loop = go->AddComponent<LoopLocalMoveUiAnimation>();
    loop->animationInfo = Timing(0.5f);
    // The offset is added to the place reached so far, not to the first one, so two cycles give 10
    // + 10.
    loop->offset = {10, 0};
    go->SetActive(true);
    Step(10);  // two cycles; the second starts on the frame after the first ends
    EXPECT_NEAR(RectOf(go)->anchoredPosition().x, 20, 1e-3);
}

TEST_F(LoopAnimationTest, ASpinTurnsPerCycleFromWhereTheLastEnded) {
    GameObject* go = Element();
    auto* loop = go->AddComponent<LoopRotationUIAnimation>();
    loop->animationInfo = Timing(1.0f);
    loop->speed = 90;
    loop->durationForPinPongAnimation = 1;
    go->SetActive(true);
    Step(10);
    // 90 degrees a second for 1 s. After four cycles the sum is 360, which reads as 0.
    EXPECT_NEAR(go->transform()->eulerAngles().z, 90, 1e-2);
    Step(10);
    EXPECT_NEAR(go->transform()->eulerAngles().z, 180, 1e-2);
    Step(20);
    EXPECT_NEAR(go->transform()->eulerAngles().z, 0, 1e-2);
}

TEST_F(LoopAnimationTest, ASwingGoesTowardsTheMaxAngle) {
    GameObject* go = Element();
    auto* loop = go->AddComponent<LoopRotationUIAnimation>();
    loop->animationInfo = Timing(1.0f);
    loop->isPinPongAnimation = true;
    loop->shouldSetInitialAngle = true;
    loop->initialAngle = 10;
    loop->maxAngle = 30;
    go->SetActive(true);
    Step(5);  // from the initial 10 degrees, half way to 30
    EXPECT_NEAR(go->transform()->eulerAngles().z, 20, 1e-2);
}

TEST_F(LoopAnimationTest, LockingAFlareCompletesAndStopsItAndUnlockingRestartsIt) {
    GameObject* parent = Element("Button");
    GameObject* flareObject = Element("Flare", parent->transform());
    flareObject->SetActive(true);
    auto* flare = parent->AddComponent<FlareUiAnimation>();
    flare->flareRectTransform = RectOf(flareObject);
    flare->minMaxPositionX = {-100, 100};
    flare->minMaxPositionY = {0, 10};
    flare->animationInfo = Timing(1.0f, 0.5f);
    parent->SetActive(true);
    Step(1);
    EXPECT_FALSE(flare->IsAnimationStopped());
    int lockEvents = 0;
    auto s = flare->OnLockStateChanged().Subscribe([&](bool) { ++lockEvents; });
    // The lock jumps to the cycle's end at the maximum corner. Since the loop was running, Unlock
    // begins a new cycle at the minimum corner.
    flare->Lock();
    EXPECT_TRUE(flare->IsAnimationStopped());
    EXPECT_EQ(RectOf(flareObject)->anchoredPosition(), glm::vec2(100, 10));  // the cycle completed
    flare->Unlock();
    EXPECT_FALSE(flare->IsAnimationStopped());
    EXPECT_EQ(RectOf(flareObject)->anchoredPosition(), glm::vec2(-100, 0));
    // A loop that was stopped before the lock stays stopped after it.
    flare->StopAnimation(false);
    flare->Lock();
    flare->Unlock();
    EXPECT_TRUE(flare->IsAnimationStopped());
    flare->Lock();
    // A start asked for under the lock is held back and carried out by Unlock.
    flare->StartAnimation();
    EXPECT_TRUE(flare->IsAnimationStopped());
    flare->Unlock();
    EXPECT_FALSE(flare->IsAnimationStopped());
    EXPECT_EQ(lockEvents, 6);
}

TEST_F(LoopAnimationTest, TimerArrowTicksAQuarterTurnPerStep) {
    GameObject* go = Element("Arrow");
    auto* arrow = go->AddComponent<TimerArrowRotateAnimation>();
    arrow->rotationAngles = {{0, 0, -90}, {0, 0, -180}, {0, 0, -270}, {0, 0, 0}};
    arrow->rotationAnimationInfo = Timing(0.2f, 0.3f);
    arrow->animationInfo = Timing(1.0f, 0.1f);
    go->SetActive(true);
    // Adding 360 before the remainder brings negative angles into the range from 0 to 360, so -90
    // reads as 270.
    auto z = [&] { return std::fmod(go->transform()->localEulerAngles().z + 360.0f, 360.0f); };
    Step(1);  // Start
    Step(3);  // first step: 0.1 s delay, then 0.2 s turning
    EXPECT_NEAR(z(), 270, 1e-2);
    Step(5);  // 0.3 s delay, 0.2 s turning
    EXPECT_NEAR(z(), 180, 1e-2);
    // Two steps of 0.5 s each: through -270 to 0, the end of the list.
    Step(10);
    EXPECT_NEAR(z(), 0, 1e-2);
    Step(5);  // the next pass: every step waits its own delay
    EXPECT_NEAR(z(), 270, 1e-2);
    // Stopping keeps the arrow where it is; the reset below takes it back to 0.
    arrow->StopAnimation(false);
    Step(20);
    EXPECT_NEAR(z(), 270, 1e-2);
    arrow->ResetAnimation();
    EXPECT_NEAR(z(), 0, 1e-2);
}

TEST_F(LoopAnimationTest, StoppingAPressingImageReturnsItToRest) {
    GameObject* go = Element("Cta");
    auto* image = go->AddComponent<Engine::UI::Image>();
    auto* loop = go->AddComponent<LoopPressImageButtonAnimation>();
    Engine::Sprite normal, pressed;
    loop->buttonImage = image;
    loop->normalSprite = &normal;
    loop->pressedSprite = &pressed;
    loop->yPressedOffset = -5;
    loop->animationInfo = Timing(0.5f, 0.3f);
    // Set before the activation, as the pressed offset and the return to rest are measured from
    // here: 40 - 5 = 35.
    RectOf(go)->SetAnchoredPosition({0, 40});
    go->SetActive(true);
    Step(5);  // Start, delay 0.3, then normal
    EXPECT_EQ(image->sprite.Get(), &normal);
    Step(5);
    EXPECT_EQ(image->sprite.Get(), &pressed);
    EXPECT_EQ(RectOf(go)->anchoredPosition(), glm::vec2(0, 35));
    // Stopped while pressed, so both the sprite and the position have to be put back, even without
    // completion.
    loop->StopAnimation(false);
    EXPECT_EQ(image->sprite.Get(), &normal);
    EXPECT_EQ(RectOf(go)->anchoredPosition(), glm::vec2(0, 40));
}

}  // namespace
