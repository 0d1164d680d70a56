/*
 * Takes windows through show, hide and destruction and checks the order of their events, when
 * touch is blocked and when the game is paused. MakeWindow takes the show and hide times in
 * seconds, and a transition without animation completes inside its call. The fixture writes the
 * window's events to a log that the tests compare as a whole. State puts touch, game and shown
 * flag into one string, so one comparison covers all three.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/object/object_api.hpp"
#include "platform/time/time.hpp"
#include "window_test_support.hpp"

namespace {

using namespace Testing;
using Engine::GameObject;
using Log = std::vector<std::string>;

class WindowBaseTest : public WindowFixture {
protected:
    template <class W>
    void Follow(W* window) {
        // The subscriptions are kept in fixture members because they must outlast this call.
        // Following another window replaces them.
        showed = window->OnShowed.Subscribe([this](UI::BaseWindow*) { log.push_back("OnShowed"); });
        hided = window->OnHided.Subscribe(
            [this](UI::BaseWindow*, bool destroy) { log.push_back(destroy ? "OnHided destroy" : "OnHided keep"); });
    }
    // The window's state each frame: touch, game, shown.
    std::string State(TestWindow* window) {
        return std::string(TouchOn() ? "touch" : "no touch") + ", " + (GameRuns() ? "runs" : "paused") + ", " +
               (window->IsShowed() ? "shown" : "not shown");
    }

    Log log;
    Engine::Subscription showed;
    Engine::Subscription hided;
};

TEST_F(WindowBaseTest, AWindowWithoutAnimationsCompletesItsShowAndHideInsideTheCalls) {
    TestWindow* window = MakeWindow();
    window->pausesGame = true;
    window->log = &log;
    Follow(window);
    window->Show();
    EXPECT_EQ(log, (Log{"OnShowed"}));  // before Show returned
    EXPECT_EQ(State(window), "touch, paused, shown");
    EXPECT_TRUE(window->gameObject()->activeSelf());

    int completed = 0;
    // With nothing to animate, the whole hide runs before the call returns. The window's own "hide
    // started" entry therefore comes last, after the completion and the event.
    window->Hide(
        [&] {
            log.push_back("onComplete");
            ++completed;
        },
        true);
    EXPECT_EQ(log, (Log{"OnShowed", "onComplete", "OnHided destroy", "hide started"}));
    EXPECT_EQ(State(window), "touch, runs, not shown");
    // Hiding with destroy leaves the object in place until the end of the frame, so it can still
    // be referred to here.
    Engine::Ref<GameObject> object(window->gameObject());
    Step(1);
    EXPECT_FALSE(object);  // destroyed at the end of the frame
}

TEST_F(WindowBaseTest, TheTouchGateAndTheUpdateLockFollowTheAnimations) {
    TestWindow* window = MakeWindow(0.3f, 0.2f);
    window->pausesGame = true;
    Follow(window);
    window->Show();
    // The first entry is the state right after Show, before any frame. The loop adds the states at
    // 0.1, 0.2 and 0.3 s, and only the last is past the 0.3 s show.
    std::vector<std::string> states{State(window)};
    for (int i = 0; i < 3; ++i) {
        Step(1);
        states.push_back(State(window));
    }
    EXPECT_EQ(states, (Log{"no touch, paused, not shown", "no touch, paused, not shown", "no touch, paused, not shown",
                           "touch, paused, shown"}));
    EXPECT_EQ(log, (Log{"OnShowed"}));

    window->Hide(nullptr, false);
    EXPECT_EQ(State(window), "no touch, runs, not shown");  // the lock goes at once, touch waits for the hide
    Step(1);
    EXPECT_EQ(State(window), "no touch, runs, not shown");
    Step(1);
    EXPECT_EQ(State(window), "touch, runs, not shown");
    EXPECT_EQ(log, (Log{"OnShowed", "OnHided keep"}));

    // Hidden without destroy: it stays and shows again.
    window->Show();
    Step(3);
    EXPECT_EQ(log, (Log{"OnShowed", "OnHided keep", "OnShowed"}));
    // Still 1 from the hide above, as showing again starts no hide.
    EXPECT_EQ(window->hideStarted, 1);
}

TEST_F(WindowBaseTest, WithoutTouchHoldsTouchStaysOnThroughout) {
    TestWindow* window = MakeWindow(0.2f, 0.2f);
    // With both flags off the 0.2 s animations still run, but the window never takes the touch
    // gate.
    window->isNeedDisableTouchOnShow = false;
    window->isNeedDisableTouchOnHide = false;
    window->Show();
    EXPECT_TRUE(TouchOn());
    Step(2);
    window->Hide(nullptr, true);
    EXPECT_TRUE(TouchOn());
    Step(2);
    EXPECT_TRUE(TouchOn());
}

TEST_F(WindowBaseTest, AHideDelayWaitsOnGameTimeAndStandsStillWhileTimeStands) {
    TestWindow* window = MakeWindow(0, 0.2f);
    window->delayForHide = 0.5f;
    window->log = &log;
    Follow(window);
    window->Show();
    Engine::Time::SetTimeScale(0);
    window->Hide(nullptr, true);
    // 2 s of frames pass, four times the delay, but no game time does, so the hide cannot start.
    // Touch is blocked all the same, as the gate is taken when Hide is called and not when the
    // animation begins.
    Step(20);
    EXPECT_EQ(window->hideStarted, 0);
    EXPECT_FALSE(TouchOn());
    Engine::Time::SetTimeScale(1);
    // 0.4 s of game time, one frame short of the delay.
    Step(4);
    EXPECT_EQ(window->hideStarted, 0);
    Step(1);  // 0.5 s of game time
    EXPECT_EQ(window->hideStarted, 1);
    // The 0.2 s of the hide animation. Here "hide started" comes before the event, because the
    // hide spans frames.
    Step(2);
    EXPECT_EQ(log, (Log{"OnShowed", "hide started", "OnHided destroy"}));
    EXPECT_TRUE(TouchOn());
}

TEST_F(WindowBaseTest, AWindowDestroyedMidShowOrMidHideReleasesInputAndTheGame) {
    // 1 s each way, so that destruction falls in the middle of a transition. The gate and the
    // pause are then held by a window that will never finish, and its destruction has to release
    // both.
    TestWindow* window = MakeWindow(1, 1);
    window->pausesGame = true;
    window->Show();
    ASSERT_FALSE(TouchOn());
    ASSERT_FALSE(GameRuns());
    Engine::Destroy(window->gameObject());
    Step(1);
    EXPECT_TRUE(TouchOn());
    EXPECT_TRUE(GameRuns());

    // Shown at once and destroyed during its hide, when the gate is what it still holds.
    TestWindow* second = MakeWindow(0, 1);
    second->Show();
    second->Hide(nullptr, false);
    ASSERT_FALSE(TouchOn());
    Engine::Destroy(second->gameObject());
    Step(1);
    EXPECT_TRUE(TouchOn());
}

TEST_F(WindowBaseTest, TheAnimationListsAreCachedOnFirstUse) {
    TestWindow* window = MakeWindow();
    UI::ScaleAnimation* late = Animation(window->gameObject(), 0.5f, 0.5f, "Late");
    // A list takes in only the animations that are enabled when it is built, and this one is off
    // at the first Show.
    late->SetEnabled(false);
    window->animations.push_back(late);
    window->Show();
    EXPECT_TRUE(window->IsShowed());  // the switched-off animation is not in the show list
    late->SetEnabled(true);
    window->Hide(nullptr, false);  // the hide list is built now, with it
    // The hide list holds the 0.5 s animation, so the hide now lasts five frames and blocks touch
    // meanwhile.
    EXPECT_FALSE(TouchOn());
    Step(5);
    EXPECT_TRUE(TouchOn());
    window->Show();  // the show list stays as it was first built
    // Had the list been built again, this show would take 0.5 s and the window would not be shown
    // yet.
    EXPECT_TRUE(window->IsShowed());
    EXPECT_EQ(window->ShowAnimations().size(), 0u);
    EXPECT_EQ(window->HideAnimations().size(), 1u);
}

TEST_F(WindowBaseTest, ShowedCallbacksRunOnceAtTheEndOfAShowOrAtOnce) {
    TestWindow* window = MakeWindow(0.2f, 0);
    int early = 0, late = 0;
    // Waits for the end of the show, runs and is then dropped. The second show must not run it
    // again.
    window->AddShowedCallback([&] { ++early; });
    window->Show();
    Step(2);
    EXPECT_EQ(early, 1);
    // Runs inside the call and is not kept for the next show either.
    window->AddShowedCallback([&] { ++late; });
    EXPECT_EQ(late, 1);  // the show had ended
    // The hide time is 0, so the hide is complete on return and the window can be shown again
    // directly.
    window->Hide(nullptr, false);
    window->Show();
    Step(2);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 1);
}

TEST_F(WindowBaseTest, TheInfoRecordsCallbacksComeAfterTheWindowsOwnEvents) {
    auto* window = MakeWindow<TestInfoWindow>(0.1f, 0.1f);
    showed = window->OnShowed.Subscribe([this](UI::BaseWindow*) { log.push_back("OnShowed"); });
    // The other value of the flag logs "no", which would break the comparison below.
    hided = window->OnHided.Subscribe([this](UI::BaseWindow*, bool d) { log.push_back(d ? "OnHided true" : "no"); });
    auto info = std::make_shared<UI::BaseWindowInfo>();
    info->onShowed = [this](UI::BaseWindow*) { log.push_back("onShowed"); };
    info->onHided = [this](UI::BaseWindow*, bool d) { log.push_back(d ? "onHided true" : "no"); };
    // At each end the window raises its own event first and then calls the record's callback, so
    // the two appear in pairs.
    window->ShowWithInfo(info);
    EXPECT_EQ(window->WindowInfo(), info);
    Step(1);
    window->Hide(nullptr, true);
    Step(1);
    EXPECT_EQ(log, (Log{"OnShowed", "onShowed", "OnHided true", "onHided true"}));
}

TEST_F(WindowBaseTest, TheShowSoundPlaysThroughTheInjectedManagerAndStopsAfterTheHide) {
    TestWindow* window = MakeWindow(0, 0.1f);
    window->showSoundKey = FYRNCommon::SoundManager::SoundKey("alarm");
    window->Show();
    // The sound starts within Show, before any frame.
    EXPECT_EQ(PlayingSounds(), 1);
    window->Hide(nullptr, true);
    Step(1);
    Step(1);  // the stopped sound leaves the manager a frame later
    EXPECT_EQ(PlayingSounds(), 0);

    // Not injected (no container): no sound, nothing to stop.
    Core::GameExtensions::SetContainer(nullptr);
    TestWindow* silent = MakeWindow();
    silent->showSoundKey = FYRNCommon::SoundManager::SoundKey("alarm");
    silent->Show();
    EXPECT_EQ(PlayingSounds(), 0);
    // The hide has to go through although no sound was ever started.
    silent->Hide(nullptr, true);
}

TEST_F(WindowBaseTest, DestroyHidesAtOnceWithoutAnimation) {
    TestWindow* window = MakeWindow(0, 1);
    Follow(window);
    window->Show();
    Engine::Ref<GameObject> object(window->gameObject());
    // The 1 s hide is skipped and the object is already gone on return. Hide with destroy, in
    // contrast, keeps it until the frame ends.
    window->Destroy();
    EXPECT_EQ(log, (Log{"OnShowed", "OnHided destroy"}));
    EXPECT_FALSE(object);
}

}  // namespace
