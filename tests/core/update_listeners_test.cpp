/*
 * Checks that animators and delayed calls stand still while the update loop is locked and go on
 * when it is released. The animator tests lock and unlock the loop and read the speed, which a
 * listener sets to zero and later restores, also when listeners are disabled or destroyed in
 * between. The delayed call tests step frames around a lock and count what fired, and they check
 * that ended calls do not stay in the manager's list.
 */
#include "core/update/update_listeners.hpp"

#include <string>
#include <vector>

#include "core/update/paused_delayed_calls_manager.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/animation/animator.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"

namespace {

using Core::UpdateManager;

class UpdateListenersTest : public Testing::PlatformTest {
protected:
    // Its address names the holder of the lock, so both helpers must pass the same variable.
    int lock = 0;
    void Lock() { UpdateManager::Instance()->LockUpdate(&lock); }
    void Unlock() { UpdateManager::Instance()->UnlockUpdate(&lock); }
};

TEST_F(UpdateListenersTest, AnimatorPausesWithTheLoopAndAStoppedOneStaysStopped) {
    Engine::GameObject* go = Engine::GameObject::Create("Zombie");
    auto* animator = go->AddComponent<Engine::Animator>();
    animator->speed = 1.5f;
    go->AddComponent<Core::AnimatorUpdateListener>();

    Lock();
    EXPECT_EQ(animator->speed, 0.0f);
    Unlock();
    EXPECT_EQ(animator->speed, 1.5f);

    animator->speed = 0.0f;  // stopped by the game itself
    Lock();
    Unlock();
    // The speed restored is the one found at the lock, here 0, and not the 1.5 of the earlier
    // lock.
    EXPECT_EQ(animator->speed, 0.0f);
}

TEST_F(UpdateListenersTest, ADisabledListenerRestoresTheSpeedAndNoLongerFollows) {
    Engine::GameObject* go = Engine::GameObject::Create("Zombie");
    auto* animator = go->AddComponent<Engine::Animator>();
    animator->speed = 2.0f;
    Lock();
    auto* listener = go->AddComponent<Core::AnimatorUpdateListener>();
    EXPECT_EQ(animator->speed, 0.0f) << "enabled while locked: paused at once";
    listener->SetEnabled(false);
    EXPECT_EQ(animator->speed, 2.0f);
    Unlock();
    // A second lock after the listener was disabled would set the speed to 0 again if it were
    // still following.
    Lock();
    EXPECT_EQ(animator->speed, 2.0f);
}

TEST_F(UpdateListenersTest, AListenerDestroyedByAnEarlierHandlerOfTheSameChangeIsNotCalled) {
    Engine::GameObject* go = Engine::GameObject::Create("Zombie");
    go->AddComponent<Engine::Animator>()->speed = 1.0f;
    int heard = 0;
    // Subscribed before the listener is added, so this handler runs first and destroys the
    // listener while the same change is still being announced.
    Engine::Subscription first = UpdateManager::OnCanUpdateChange().Subscribe([&](bool) {
        // Destroys the object on the lock only; the unlock is just counted, as the object is gone
        // by then.
        if (++heard == 1) Engine::DestroyImmediate(go);
    });
    go->AddComponent<Core::AnimatorUpdateListener>();
    Lock();
    Unlock();
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(UpdateManager::OnCanUpdateChange().Count(), 1u) << "the listener left when it was disabled";
}

// Listeners leave from anywhere in the shared list (the last one moves
// into the gap): every listener still enabled follows the lock, and only
// those.
TEST_F(UpdateListenersTest, ListenersLeavingInAnyOrderLeaveTheOthersFollowing) {
    std::vector<Engine::Animator*> animators;
    std::vector<Core::AnimatorUpdateListener*> listeners;
    for (int i = 0; i < 6; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("Zombie" + std::to_string(i));
        animators.push_back(go->AddComponent<Engine::Animator>());
        animators.back()->speed = 1.0f;
        listeners.push_back(go->AddComponent<Core::AnimatorUpdateListener>());
    }
    const std::vector<bool> leaves = {true, false, false, true, false, true};
    // Takes one from the middle, then the first, then the last. Removing 3 moves 5 into its place
    // and removing 0 moves 4 to the front, so 5 must be found at its new position.
    for (int i : {3, 0, 5}) listeners[static_cast<std::size_t>(i)]->SetEnabled(false);
    Lock();
    for (std::size_t i = 0; i < animators.size(); ++i)
        EXPECT_EQ(animators[i]->speed, leaves[i] ? 1.0f : 0.0f) << "animator " << i;
    // The loop is still locked, so this listener pauses its animator at once and the unlock has to
    // restore it with the others.
    listeners[0]->SetEnabled(true);  // back in, at the list's end
    Unlock();
    for (std::size_t i = 0; i < animators.size(); ++i) EXPECT_EQ(animators[i]->speed, 1.0f) << "animator " << i;
    Lock();
    EXPECT_EQ(animators[0]->speed, 0.0f);
    EXPECT_EQ(animators[3]->speed, 1.0f);
    Unlock();
}

TEST_F(UpdateListenersTest, PausedDelayedCallsWaitWhileLocked) {
    Core::PausedDelayedCallsManager manager;
    manager.Initialize();
    int paused = 0, untracked = 0;
    // The last argument tells whether the call ignores the lock: false waits with the loop, true
    // goes on counting.
    manager.DelayedCall(
        0.5f, [&] { ++paused; }, false);
    manager.DelayedCall(
        0.5f, [&] { ++untracked; }, true);
    StepFrames(10, 0.02f);  // 0.2 s
    Lock();
    StepFrames(30, 0.02f);  // 0.6 s locked
    EXPECT_EQ(paused, 0);
    EXPECT_EQ(untracked, 1);
    Unlock();
    // The waiting call had 0.2 s of its 0.5 s behind it at the lock. These 14 frames bring it to
    // 0.48 s, and the two after them to 0.52 s, so the check does not depend on rounding at
    // exactly 0.5.
    StepFrames(14, 0.02f);
    EXPECT_EQ(paused, 0);
    StepFrames(2, 0.02f);
    EXPECT_EQ(paused, 1);
    Lock();  // the finished call is dropped from the list here
    EXPECT_TRUE(manager.ActiveTweens().empty());
    manager.Dispose();
}

TEST_F(UpdateListenersTest, PausedDelayedCallsThatEndedDoNotPileUpWithoutALock) {
    Core::PausedDelayedCallsManager manager;
    manager.Initialize();
    int fired = 0;
    // A routine's waits one after the other, half of them cut short, and
    // never a lock of the loop: the finished and killed calls do not stay.
    for (int i = 0; i < 400; ++i) {
        Engine::TweenPtr call = manager.DelayedCall(
            0.03f, [&] { ++fired; }, false);
        // Killed before a frame is stepped, so the odd half never fires and 200 of the 400 calls
        // remain. Each of those needs both 0.02 s frames to pass its 0.03 s.
        if (i % 2 == 1) call->Kill();
        StepFrames(2, 0.02f);
        ASSERT_LE(manager.ActiveTweens().size(), 4u) << "after call " << i;
    }
    EXPECT_EQ(fired, 200);
    // The ones that still run are followed by the lock.
    int late = 0;
    for (int i = 0; i < 3; ++i)
        manager.DelayedCall(
            0.1f, [&] { ++late; }, false);
    Lock();
    // 0.2 s would be enough for the 0.1 s calls to fire if the lock did not hold them.
    StepFrames(10, 0.02f);
    EXPECT_EQ(late, 0);
    Unlock();
    StepFrames(6, 0.02f);
    EXPECT_EQ(late, 3);
    manager.Dispose();
}

}  // namespace
