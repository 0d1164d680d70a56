/*
 * Checks delayed calls that either stand still while the update loop is locked or run on in real
 * time. A manager listens to the loop's lock event from Initialize until it is disposed or
 * destroyed; the tests lock and unlock the shared loop and step short frames to see which calls
 * arrive. A manager that stayed subscribed after its end would be called through a dead pointer at
 * the next lock change, so ending it with and without Dispose is tried.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "core/update/paused_delayed_calls_manager.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"

namespace {

class PausedDelayedCallsTest : public Testing::PlatformTest {};

TEST_F(PausedDelayedCallsTest, GameTimeCallsPauseWithTheUpdateLockAndRealTimeCallsDoNot) {
    Core::PausedDelayedCallsManager manager;
    manager.Initialize();
    int paused = 0, free = 0, madeWhileLocked = 0;
    manager.DelayedCall(
        0.3f, [&] { ++paused; }, false);
    manager.DelayedCall(
        0.3f, [&] { ++free; }, true);
    // Only its address matters: it names the holder of the lock, and the same address has to be
    // given to unlock.
    int lock = 0;
    Core::UpdateManager::Instance()->LockUpdate(&lock);
    manager.DelayedCall(
        0.3f, [&] { ++madeWhileLocked; }, false);
    // Five frames of 0.1 make 0.5 seconds, past the delay of 0.3, so only the lock can hold a call
    // back.
    StepFrames(5, 0.1f);
    EXPECT_EQ(paused, 0);
    EXPECT_EQ(madeWhileLocked, 0) << "a call made during the lock waits for the unlock too";
    EXPECT_EQ(free, 1);
    Core::UpdateManager::Instance()->UnlockUpdate(&lock);
    StepFrames(1, 0.1f);
    EXPECT_EQ(madeWhileLocked, 0) << "its whole delay runs from the unlock";
    // With the frame before, 0.4 seconds have passed since the unlock. That is one frame more than
    // the delay needs, which leaves room for rounding.
    StepFrames(3, 0.1f);
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(madeWhileLocked, 1);
    manager.Dispose();
}

TEST_F(PausedDelayedCallsTest, ADestroyedManagerLeavesNoCompletionOrHandlerTouchingIt) {
    for (bool disposed : {true, false}) {
        SCOPED_TRACE(disposed ? "disposed first" : "destroyed without Dispose");
        auto manager = std::make_unique<Core::PausedDelayedCallsManager>();
        manager->Initialize();
        int calls = 0;
        manager->DelayedCall(
            0.3f, [&] { ++calls; }, false);
        if (disposed) manager->Dispose();
        manager.reset();
        int lock = 0;
        // Locking and unlocking raises the event after the manager is gone; a handler left behind
        // would run now.
        Core::UpdateManager::Instance()->LockUpdate(&lock);
        Core::UpdateManager::Instance()->UnlockUpdate(&lock);
        StepFrames(5, 0.1f);
        EXPECT_EQ(calls, 1) << "the call itself still comes";
        EXPECT_TRUE(Core::UpdateManager::OnCanUpdateChange().Empty());
    }
}

}  // namespace

// A manager in static storage that subscribed to the loop's lock first is
// destroyed after the loop's static event at exit; its destruction must not
// reach into the freed event. The child process starts fresh, so the event
// is made only when the manager subscribes.
TEST(PausedDelayedCallsExitTest, AManagerInStaticStorageOutlivingTheLoopsEventExitsCleanly) {
    // This style runs the test program anew for the child, instead of going on from a fork that
    // already holds the parent's static objects.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (bool disposed : {true, false}) {
        SCOPED_TRACE(disposed ? "disposed before exit" : "still subscribed at exit");
        EXPECT_EXIT(
            {
                static Core::PausedDelayedCallsManager manager;
                manager.Initialize();
                if (disposed) manager.Dispose();
                std::exit(0);
            },
            ::testing::ExitedWithCode(0), "");
    }
}
