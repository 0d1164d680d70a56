/*
 * Drives coroutine tasks by stepping frames and checks when they resume, how results and
 * exceptions reach an awaiting task, and how cancelling ends them. A task runs at once up to its
 * first wait; later parts run as StepFrames advances the frame count and game time. The coroutines
 * report through references to the test's locals, so those locals have to outlive the tasks.
 */
#include "platform/async/task.hpp"

#include <stdexcept>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/time/time.hpp"

namespace {

using Engine::Delay;
using Engine::NextFrame;
using Engine::Task;
using Engine::WaitUntil;

class TaskTest : public Testing::PlatformTest {};

Task<> Steps(std::vector<int>& log) {
    log.push_back(Engine::Time::frameCount());
    co_await NextFrame();
    log.push_back(Engine::Time::frameCount());
    co_await Delay(0.5);
    log.push_back(Engine::Time::frameCount());
}

TEST_F(TaskTest, ResumesOnTheFramesItWaitsFor) {
    std::vector<int> log;
    Task<> t = Steps(log);
    EXPECT_EQ(log, (std::vector<int>{0})) << "a task runs at once up to its first wait";
    StepFrames(1);
    EXPECT_EQ(log, (std::vector<int>{0, 1}));
    StepFrames(10, 0.1f);  // frames 2..11, game time 0.1 s each
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2], 6) << "0.5 s after frame 1 is reached at frame 6";
    EXPECT_TRUE(t.IsCompleted());
}

Task<int> Answer(bool& go) {
    // The condition reads the caller's flag through a reference, so setting it in the test is seen
    // at the next frame's check.
    co_await WaitUntil([&] { return go; });
    co_return 42;
}

Task<> Outer(bool& go, int& result) { result = co_await Answer(go); }

TEST_F(TaskTest, AwaitsOtherTasksAndTheirResults) {
    bool go = false;
    int result = 0;
    Task<> t = Outer(go, result);
    StepFrames(3);
    EXPECT_EQ(result, 0);
    go = true;
    StepFrames(1);
    EXPECT_EQ(result, 42);
    EXPECT_TRUE(t.IsCompleted());
}

Task<> Throws() {
    co_await NextFrame();
    throw std::runtime_error("routine failed");
}

Task<> CatchesChild(bool& caught) {
    try {
        co_await Throws();
    } catch (const std::runtime_error&) {
        caught = true;
    }
}

TEST_F(TaskTest, ExceptionsReachTheAwaiterOrAreLogged) {
    bool caught = false;
    Task<> a = CatchesChild(caught);
    Task<> b = Throws();
    StepFrames(2);
    EXPECT_TRUE(caught);
    EXPECT_TRUE(b.IsFaulted());
    EXPECT_EQ(CountLogsContaining("routine failed"), 1) << "only the unobserved one is logged";
}

// Sets the flag from its destructor, which shows the test that the locals of a suspended coroutine
// were destroyed.
struct Guard {
    bool* destroyed;
    ~Guard() { *destroyed = true; }
};

Task<> Forever(bool& destroyed, int& ticks) {
    Guard g{&destroyed};
    while (true) {
        ++ticks;
        co_await NextFrame();
    }
}

Task<> AwaitsForever(bool& destroyed, int& ticks) { co_await Forever(destroyed, ticks); }

TEST_F(TaskTest, CancelEndsAWaitingTaskAndTheTasksAroundIt) {
    bool destroyed = false;
    int ticks = 0;
    Task<> outer = AwaitsForever(destroyed, ticks);
    StepFrames(2);
    // The count rises before the wait: once when the task is created and once in each of the two
    // frames, so 3.
    EXPECT_EQ(ticks, 3);
    outer.Cancel();
    EXPECT_TRUE(destroyed) << "the inner task's locals are destroyed";
    EXPECT_TRUE(outer.IsCancelled());
    StepFrames(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(Engine::Scheduler::WaitingCount(), 0u);
}

class Owner : public Engine::Behaviour {};

TEST_F(TaskTest, RoutinesOfABehaviourStopWhenItIsDisabledOrDestroyed) {
    auto* owner = Engine::GameObject::Create("Owner")->AddComponent<Owner>();
    bool d1 = false, d2 = false;
    int t1 = 0, t2 = 0;
    Task<> r1 = Forever(d1, t1);
    // Ties the task to the behaviour, so that disabling or destroying the behaviour cancels it.
    owner->AddRoutine(r1.State());
    owner->SetEnabled(false);
    // No frame has passed since the disabling, so the routine ends within that call.
    EXPECT_TRUE(d1);
    // Enabled again so that the second routine's end comes from the destruction and not from the
    // earlier disabling.
    owner->SetEnabled(true);
    Task<> r2 = Forever(d2, t2);
    owner->AddRoutine(r2.State());
    Engine::Destroy(owner->gameObject());
    StepFrames(1);
    EXPECT_TRUE(d2);
    EXPECT_TRUE(r2.IsCancelled());
}

Task<> CancelsItself(Task<>& self, bool& afterCancel) {
    // The first wait is needed: self refers to the variable that receives this task, and it is
    // assigned only once the call has returned.
    co_await NextFrame();
    self.Cancel();
    afterCancel = true;  // still runs: a running task stops at its next wait
    co_await NextFrame();
    afterCancel = false;
}

TEST_F(TaskTest, ATaskCancelledWhileRunningStopsAtItsNextWait) {
    bool afterCancel = false;
    Task<> t;
    t = CancelsItself(t, afterCancel);
    StepFrames(3);
    // Still true, because the line after the second wait never ran.
    EXPECT_TRUE(afterCancel);
    EXPECT_TRUE(t.IsCancelled());
}

}  // namespace
