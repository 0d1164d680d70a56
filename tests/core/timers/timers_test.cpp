/*
 * Drives backward and forward timers through stepped frames, directly added time, application
 * pauses and game clock shifts, and compares the values, callbacks and finishes that come out with
 * exact lists or small tolerances. A timer enters the update loop when it starts, so the tests
 * also count the loop's registrations to see when it leaves again. The fixture keeps a frame
 * counter and two recording vectors that the timer callbacks write to. The second fixture adds a
 * fixed device clock and the pause relay, which the tests of time spent in the background need
 * before a pause can reach a timer.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/application/application_events.hpp"
#include "core/custom_types/fyrn_date_time.hpp"
#include "core/timers/backward_timer.hpp"
#include "core/timers/forward_timer.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/device/application.hpp"
#include "platform/object/game_object.hpp"
#include "platform/time/time.hpp"

namespace {

using Core::BackwardTimer;
using Core::ForwardTimer;
using Core::Timer;
using Core::UpdateManager;
using Engine::TimeSpan;
using FyrnCommon::CustomTypes::FyrnDateTime;

class TimerTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Frames of up to one second reach the loop whole.
        Engine::Time::SetMaximumDeltaTime(1.0f);
    }

    // The relay of the application's pause that scene roots create.
    void CreateApplicationEventsRelay() {
        // Timers that follow the background hear of a pause through this object, so a test that
        // closes the application has to create it first.
        Engine::GameObject::Create("ApplicationEvents")->AddComponent<Helper::ApplicationEvents::ApplicationEvents>();
    }

    // Starts the timer recording every announced value and the frame of
    // each finish.
    void StartRecording(Timer& timer, float time) {
        // The finish callback reads the frame counter when it runs, so it stores the frame of the
        // finish. The value callback also gets the value announced by the start itself, which
        // makes the first recorded entry the starting value.
        timer.Start(
            time, [this] { finishFrames.push_back(frame); }, [this](float value) { values.push_back(value); });
    }

    // Steps one frame at a time and raises the counter before the step, so callbacks inside the
    // first frame see 1 and anything called by the start before it sees 0.
    void Frames(int count, float delta) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            StepFrames(1, delta);
        }
    }

    // Counts the objects in the plain update list, which includes a finished backward timer until
    // it is stopped, disposed or destroyed.
    static int RegisteredUpdates() { return UpdateManager::Instance()->UpdatesCount(); }

    int frame = 0;
    std::vector<float> values;
    std::vector<int> finishFrames;
};

// One run of a timer from start to finish, with the values and the finish frame it must produce.
struct FrameCase {
    std::string name;
    bool isBackward;
    float time;
    float delta;
    // More frames than the timer needs to finish, so that a value announced too late or a second
    // finish would show up in the recordings.
    int frames;
    std::vector<float> values;  // announced, the start's first
    // Counted from 1.
    int finishFrame;
};

// A backward timer counts first and then looks for the end, so 3 s in 1 s frames finish in frame
// 3, together with the value 0. A forward timer finishes in the frame after its value reached the
// end: it shows 3 in frame 3, finishes in frame 4 and announces nothing there. The overshoot is
// not clamped: 1 s in 0.4 s frames ends at -0.2 or 1.2.
TEST_F(TimerTest, CountsFramesAndFinishesByItsRule) {
    const std::vector<FrameCase> cases = {
        {"backward, 1 s frames", true, 3, 1.0f, 5, {3, 2, 1, 0}, 3},
        {"forward, 1 s frames", false, 3, 1.0f, 5, {0, 1, 2, 3}, 4},
        {"backward, 0.4 s frames", true, 1, 0.4f, 5, {1, 0.6f, 0.2f, -0.2f}, 3},
        {"forward, 0.4 s frames", false, 1, 0.4f, 5, {0, 0.4f, 0.8f, 1.2f}, 4},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The recordings belong to the fixture and would otherwise carry over from the case
        // before.
        frame = 0;
        values.clear();
        finishFrames.clear();
        std::unique_ptr<Timer> timer;
        if (c.isBackward)
            timer = std::make_unique<BackwardTimer>();
        else
            timer = std::make_unique<ForwardTimer>();
        StartRecording(*timer, c.time);
        Frames(c.frames, c.delta);
        // Stops here when the counts differ, because the loop below indexes both vectors with the
        // same position.
        ASSERT_EQ(values.size(), c.values.size());
        for (std::size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], c.values[i], 1e-5) << "value " << i;
        // Comparing with a one-element list checks the frame and also that the finish came once.
        EXPECT_EQ(finishFrames, std::vector<int>{c.finishFrame});
        EXPECT_FALSE(timer->IsTimerActive());
    }
}

TEST_F(TimerTest, AFinishedBackwardTimerStaysInTheLoopAndAForwardTimerLeavesIt) {
    BackwardTimer backward;
    ForwardTimer forward;
    backward.Start(1);
    forward.Start(1);
    // The backward timer finishes in the first of these frames and the forward one in the second;
    // the third shows what a finished timer does with a further frame.
    StepFrames(3, 1.0f);
    EXPECT_FALSE(backward.IsTimerActive());
    EXPECT_FALSE(forward.IsTimerActive());
    EXPECT_EQ(RegisteredUpdates(), 1) << "only the finished backward timer is still registered";
    EXPECT_FLOAT_EQ(backward.Current(), 0) << "later frames do nothing";
    EXPECT_FLOAT_EQ(backward.Factor(), 1);
    EXPECT_FLOAT_EQ(forward.Factor(), 1);
    EXPECT_FLOAT_EQ(forward.LeftTime(), 0);

    // The timer is still registered from its first run, so this start meets an existing
    // registration.
    backward.Start(2);
    EXPECT_EQ(RegisteredUpdates(), 1) << "a restart does not register twice";
    StepFrames(1, 1.0f);
    EXPECT_FLOAT_EQ(backward.Current(), 1);
    // Half of the 2 s have passed: the factor is the share of the time done, not the share left.
    EXPECT_FLOAT_EQ(backward.Factor(), 0.5f);
}

// The value must move by at least the period since the last call, and the next period is measured
// from the value of that call. With 0.4 s frames from 10, the moves are 0.4, 0.8 and 1.2, so the
// first call comes at 8.8 and then at every third frame. Frame 24 gives the eighth call at 0.4,
// and frame 25 has moved only 0.4 further.
TEST_F(TimerTest, PeriodCallbacksComeWhenTheValueHasMovedByTheirPeriod) {
    BackwardTimer timer;
    timer.Start(10);
    std::vector<float> calls;
    timer.AddPeriodCallback(1, [&](float value) { calls.push_back(value); });
    StepFrames(25, 0.4f);
    const std::vector<float> expected = {8.8f, 7.6f, 6.4f, 5.2f, 4.0f, 2.8f, 1.6f, 0.4f};
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_NEAR(calls[i], expected[i], 1e-4) << "call " << i;
}

// The values are 23, 27 and 28. The jump to 23 covers four whole periods but gives one call, and
// from there 27 has moved 4, which is too little, while 28 has moved exactly 5, which is enough.
TEST_F(TimerTest, AJumpOverSeveralPeriodsCallsOnce) {
    ForwardTimer timer;
    timer.Start(100);
    int calls = 0;
    timer.AddPeriodCallback(5, [&](float) { ++calls; });
    timer.AddTime(23);
    EXPECT_EQ(calls, 1);
    timer.AddTime(4);
    EXPECT_EQ(calls, 1) << "measured from the value of the last call";
    timer.AddTime(1);
    EXPECT_EQ(calls, 2);
}

// A change skips the period callbacks while its value lies in the range in
// which none of them can be due; each call must still come exactly in the
// change whose value has moved by the period, also where float rounding
// decides, at large values, in tiny steps and with odd periods.
TEST_F(TimerTest, PeriodCallbacksFollowTheExactRuleEverywhere) {
    struct Case {
        std::string name;
        // Where the backward timer starts, and the value from which each period is first measured.
        float start;
        std::vector<float> periods;
        // Time passed lowers a backward timer's value, so a negative step raises it.
        float step;  // added each change
        int changes;
    };
    const std::vector<Case> cases = {
        {"steps of exactly the period at a large value", 16777216.0f, {2.0f}, 1.0f, 12},
        {"steps below the float spacing move nothing", 1e7f, {0.5f}, 0.25f, 12},
        {"a period of one float spacing", 1000.0f, {6.103515625e-05f}, 3.0517578125e-05f, 40},
        {"a period just above the steps' sum", 1.0f, {0.3f + 1e-7f}, 0.1f, 30},
        {"crossing zero", 0.35f, {0.2f}, 0.05f, 30},
        {"two periods", 50.0f, {0.7f, 1.1f}, 0.2f, 40},
        {"backwards, against the count", 3.0f, {0.5f}, -0.125f, 30},
        {"a period of zero is due at every change", 5.0f, {0.0f, 1.0f}, 0.3f, 10},
        {"a negative period is due at every change", 5.0f, {-1.0f}, 0.3f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BackwardTimer timer;
        timer.Start(c.start);
        // Pairs of the callback's index and the value it got, so the comparison also covers the
        // order of callbacks that are due in the same change.
        std::vector<std::pair<std::size_t, float>> calls;
        for (std::size_t i = 0; i < c.periods.size(); ++i)
            timer.AddPeriodCallback(c.periods[i], [&calls, i](float value) { calls.emplace_back(i, value); });
        // The rule, in the timer's float arithmetic.
        std::vector<std::pair<std::size_t, float>> expected;
        // One remembered value per period, since callbacks with different periods fall due in
        // different changes.
        std::vector<float> previous(c.periods.size(), c.start);
        float value = c.start;
        for (int k = 0; k < c.changes; ++k) {
            timer.AddTime(c.step);
            // Has to stay a single float subtraction per change: computing the start minus k steps
            // would round differently and could move a call to a neighbouring change.
            value = value - c.step;
            for (std::size_t i = 0; i < c.periods.size(); ++i) {
                // The absolute distance makes the rule work in both directions of the count. It is
                // never below a period of zero or less, so such a callback is due at every change,
                // even one that leaves the value where it was.
                if (std::fabs(value - previous[i]) < c.periods[i]) continue;
                // Changes only when a call is due; otherwise small steps would never add up to a
                // period.
                previous[i] = value;
                expected.emplace_back(i, value);
            }
        }
        // Compares floats without a tolerance, since both sides must go through the same
        // roundings.
        EXPECT_EQ(calls, expected);
    }
}

TEST_F(TimerTest, RemovingPeriodAndChangeCallbacksByEquality) {
    BackwardTimer timer;
    timer.Start(10);
    std::vector<std::string> log;
    // The Actions are kept in variables because the removals below find an entry by comparing it
    // with the Action passed in.
    Engine::Action<float> first = [&](float) { log.push_back("first"); };
    Engine::Action<float> second = [&](float) { log.push_back("second"); };
    Engine::Action<float> changed = [&](float) { log.push_back("changed"); };
    timer.AddPeriodCallback(1, first);
    timer.AddPeriodCallback(1, second);
    timer.AddPeriodCallback(1, first);
    timer.AddOnTimeChangedCallback(changed);
    // The list was first, second, first. Removing one entry from the front leaves second, first,
    // while removing from the back would have left first, second. The change callback is logged
    // ahead of both, although it was added last.
    timer.RemovePeriodCallback(first);
    timer.AddTime(2);
    EXPECT_EQ(log, (std::vector<std::string>{"changed", "second", "first"})) << "the first equal entry went";
    log.clear();
    timer.RemoveOnTimeChangedCallback(changed);
    timer.RemovePeriodCallback(second);
    // Takes out the remaining copy, as the earlier removal dropped one entry and not both.
    timer.RemovePeriodCallback(first);
    timer.AddTime(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(TimerTest, ACallbackMayRemoveItselfOrDisposeTheTimer) {
    BackwardTimer timer;
    timer.Start(10);
    int selfRemoving = 0, after = 0;
    // Declared before it is assigned, because the lambda refers to the variable to name itself in
    // the removal.
    Engine::Action<float> removeMe;
    removeMe = [&](float) {
        ++selfRemoving;
        timer.RemovePeriodCallback(removeMe);
    };
    timer.AddPeriodCallback(1, removeMe);
    timer.AddPeriodCallback(1, [&](float) { ++after; });
    timer.AddTime(1);
    timer.AddTime(1);
    EXPECT_EQ(selfRemoving, 1);
    // The callback behind the one that removed itself ran in that same change too, so the removal
    // did not make the pass skip its neighbour.
    EXPECT_EQ(after, 2);

    // Added last, so in the next change the counting callback still runs before the timer is
    // disposed and brings its count to 3.
    timer.AddPeriodCallback(1, [&](float) { timer.Dispose(); });
    timer.AddTime(1);
    EXPECT_EQ(RegisteredUpdates(), 0);
    timer.AddTime(1);
    EXPECT_EQ(after, 3) << "disposing dropped every callback";
}

// Covers both lists: the first change callback removes the second, and the first period callback
// removes the second. Each victim would have been due in the first change, so a pass over a copy
// of the list taken beforehand would call it.
TEST_F(TimerTest, ACallbackRemovedByAnEarlierOneInTheSameChangeIsNotCalled) {
    BackwardTimer timer;
    timer.Start(10);
    int removed = 0, kept = 0;
    Engine::Action<float> victim = [&](float) { ++removed; };
    Engine::Action<float> changedVictim = [&](float) { ++removed; };
    timer.AddOnTimeChangedCallback([&](float) { timer.RemoveOnTimeChangedCallback(changedVictim); });
    timer.AddOnTimeChangedCallback(changedVictim);
    timer.AddPeriodCallback(1, [&](float) {
        ++kept;
        timer.RemovePeriodCallback(victim);
    });
    timer.AddPeriodCallback(1, victim);
    timer.AddTime(1);
    timer.AddTime(1);
    EXPECT_EQ(kept, 2);
    EXPECT_EQ(removed, 0);
}

// A timer owned through a pointer that one of its callbacks resets, with a
// second timer behind it in the loop that must go on counting.
TEST_F(TimerTest, ATimerMayBeDeletedFromAnyOfItsCallbacks) {
    struct Case {
        const char* name;
        // Chooses the timer's type; true counts up.
        bool forward;
        // Makes the callback that deletes the timer (through `drop`) and
        // hands it to the timer.
        std::function<void(Timer& timer, std::function<void()> drop)> arm;
        // Runs outside a frame, so the timer is deleted while its own AddTime is on the stack and
        // not inside the loop's walk.
        std::function<void(Timer& timer)> trigger;  // none: frames only
    };
    // An empty function, which tests as false, so the cases using it rely on the stepped frames
    // alone.
    auto frames = std::function<void(Timer&)>();
    // The deleting callable of the case that keeps it in its Action (it
    // holds only a pointer to this).
    std::function<void()> dropOfSmallCallable;
    const std::vector<Case> cases = {
        {"time changed, in a frame", false,
         [](Timer& t, auto drop) {
             t.AddOnTimeChangedCallback([drop](float v) {
                 // The first 1 s frame takes the value from 10 to 9, which is below the limit, so
                 // the deletion happens in that frame.
                 if (v < 9.5f) drop();
             });
         },
         frames},
        {"time changed, a callable kept in its action, in a frame", false,
         [&dropOfSmallCallable](Timer& t, auto drop) {
             // Stored outside the timer, so the callback can capture one pointer and the stored
             // function outlives the timer it deletes.
             dropOfSmallCallable = drop;
             t.AddOnTimeChangedCallback([dropping = &dropOfSmallCallable](float v) {
                 if (v < 9.5f) (*dropping)();
             });
         },
         frames},
        {"time changed, by added time", true,
         [](Timer& t, auto drop) {
             t.AddOnTimeChangedCallback([drop](float v) {
                 // Adding 5 s to a forward timer at 0 passes this limit at once.
                 if (v > 4) drop();
             });
         },
         [](Timer& t) { t.AddTime(5); }},
        {"period, in a frame", false, [](Timer& t, auto drop) { t.AddPeriodCallback(1, [drop](float) { drop(); }); },
         frames},
        {"period, by added time", false, [](Timer& t, auto drop) { t.AddPeriodCallback(1, [drop](float) { drop(); }); },
         [](Timer& t) { t.AddTime(2); }},
        {"finish of a backward timer", false, nullptr, frames},
        {"finish of a forward timer", true, nullptr, frames},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Timer> timer;
        if (c.forward)
            timer = std::make_unique<ForwardTimer>();
        else
            timer = std::make_unique<BackwardTimer>();
        int drops = 0;
        // The count goes up before the reset, because the reset destroys the timer whose callback
        // is running, and nothing captured should be read after that.
        auto drop = [&] {
            ++drops;
            timer.reset();
        };
        // Callbacks are armed after the start, since a start replaces the change callbacks added
        // before it. Cases without one delete the timer from its finish instead, with a time of 1
        // s.
        if (c.arm) {
            timer->Start(10, nullptr, nullptr);
            c.arm(*timer, drop);
        } else {
            timer->Start(1, drop, nullptr);
        }
        // Started second, so it stands after the doomed timer in the loop. If the deletion upset
        // the walk, this timer would miss a frame or count one twice.
        BackwardTimer behind;
        behind.Start(100);
        if (c.trigger) c.trigger(*timer);
        // Three frames are enough for both finish cases: the backward timer finishes in the first
        // frame and the forward timer in the second.
        Frames(3, 1.0f);
        EXPECT_EQ(drops, 1);
        EXPECT_EQ(timer, nullptr);
        EXPECT_EQ(behind.Current(), 97.0f) << "the timer behind it counted every frame";
        EXPECT_EQ(RegisteredUpdates(), 1);
    }
}

// The loop's walk tells every timer step through one watch whether the
// step's timer was deleted: a timer deleted outside its own step, a step
// whose callback only stops its timer, and a deletion in a walk run from a
// callback must each be told apart.
TEST_F(TimerTest, TheWalkTellsEachStepOnlyOfItsOwnTimersDeletion) {
    // Calls its action from the loop's walk.
    struct Caller : Core::IUpdate {
        // Has to be set before the object is registered and walked, as an empty std::function
        // throws when called.
        std::function<void()> action;
        void CustomUpdate(float) override { action(); }
        bool IsIndependenceUpdate() const override { return false; }
    };
    {
        SCOPED_TRACE("deleted after its step by a later object, the next timer's change runs whole");
        auto first = std::make_unique<BackwardTimer>();
        first->Start(100);
        Caller deleter;
        // Runs in both frames; the second reset finds a null pointer and does nothing.
        deleter.action = [&first] { first.reset(); };
        UpdateManager::AddToUpdate(&deleter);
        BackwardTimer last;
        int periods = 0, finishes = 0;
        last.Start(
            1.5f, [&finishes] { ++finishes; }, [](float) {});
        last.AddPeriodCallback(1, [&periods](float) { ++periods; });
        // The last timer goes from 1.5 to 0.5 and then to -0.5. Each frame moves it by a whole
        // period, and the second one finishes it.
        Frames(2, 1.0f);
        EXPECT_EQ(first, nullptr);
        EXPECT_EQ(periods, 2);
        EXPECT_EQ(finishes, 1);
        EXPECT_EQ(last.Current(), -0.5f);
        // This object does not leave the loop in a destructor as timers do, so it must be removed
        // before its scope ends or the loop would keep a dangling pointer.
        UpdateManager::RemoveFromUpdate(&deleter);
    }
    // A callback that stops its timer: the period callbacks of that change
    // and the finish still come. The callback is kept in its Action (only a
    // pointer) or held in a shared block (a larger capture).
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "stopped by a held callback" : "stopped by a callback kept in its action");
        BackwardTimer timer;
        int periods = 0, finishes = 0;
        Engine::Action<float> stop;
        if (held)
            stop = [t = &timer, padding = std::array<void*, 4>{}](float v) {
                // The padding is all null, so the value alone decides. The limit keeps the start's
                // announcement of 1 from stopping the timer before it has run.
                if (v <= 0 && padding[0] == nullptr) t->Stop();
            };
        else
            stop = [t = &timer](float v) {
                if (v <= 0) t->Stop();
            };
        timer.Start(
            1, [&finishes] { ++finishes; }, stop);
        timer.AddPeriodCallback(1, [&periods](float) { ++periods; });
        // The first frame brings the value to 0, where the callback stops the timer in the middle
        // of its change; the period callback and the finish still follow.
        Frames(2, 1.0f);
        EXPECT_EQ(periods, 1);
        EXPECT_EQ(finishes, 1);
        EXPECT_FALSE(timer.IsTimerActive());
        EXPECT_EQ(timer.Current(), 0.0f) << "stopped: the second frame did not count";
    }
    {
        SCOPED_TRACE("deleted by a later timer in a walk run from its own callback");
        auto outer = std::make_unique<BackwardTimer>();
        BackwardTimer later;
        bool nested = false;
        outer->Start(100, nullptr, [&nested](float v) {
            // The start announces 100, so the first test keeps the walk from being run during
            // Start, and the second keeps the inner walk from starting yet another one.
            if (v < 100 && !nested) {
                // Set before the inner walk, because that walk calls this callback again and also
                // lets the later timer delete this one.
                nested = true;
                UpdateManager::Instance()->Update();
            }
        });
        later.Start(100, nullptr, [&](float) {
            if (nested) outer.reset();
        });
        // The outer timer goes to 99 and runs the inner walk, which steps it to 98 and the later
        // timer to 99. The later timer then deletes it, while its first step is still waiting on
        // the stack. Back in the outer walk, that step must notice the deletion, and the later
        // timer goes on to 98.
        Frames(1, 1.0f);
        EXPECT_EQ(outer, nullptr);
        EXPECT_EQ(later.Current(), 98.0f) << "stepped in the inner walk and again in the outer one";
        EXPECT_EQ(RegisteredUpdates(), 1);
    }
}

TEST_F(TimerTest, StartReplacesTheChangeCallbacksAddedBefore) {
    ForwardTimer timer;
    int old = 0, fresh = 0;
    timer.AddOnTimeChangedCallback([&](float) { ++old; });
    // The old callback is dropped before the starting value is announced, so only the new one
    // hears it.
    timer.Start(5, nullptr, [&](float) { ++fresh; });
    EXPECT_EQ(old, 0);
    EXPECT_EQ(fresh, 1) << "the start's value is announced";
    timer.Start(5);
    StepFrames(1, 1.0f);
    EXPECT_EQ(fresh, 1) << "a start without a callback leaves none";
}

// The change callbacks keep the order added and the rules of a change
// (one added during a change is called from the next one on) however they
// come and go, alone or several.
TEST_F(TimerTest, ChangeCallbacksKeepTheirOrderAndTheChangeRulesAsTheyComeAndGo) {
    struct Case {
        const char* name;
        // Sets the callbacks up on the timer; each logs its letter.
        std::function<void(BackwardTimer& timer, std::function<Engine::Action<float>(char)> logging)> arrange;
        // The letters logged by the first and by the second added second.
        std::string firstChange, secondChange;
    };
    // Callbacks below hold pointers to these elements, and a deque does not move its elements when
    // it grows at the end.
    std::deque<Engine::Action<float>> kept;  // Actions that name themselves
    // Each: an Action that names itself, and the two it calls and adds.
    std::deque<std::array<Engine::Action<float>, 3>> trios;
    const std::vector<Case> cases = {
        {"one adds another during its call",
         [](BackwardTimer& t, auto logging) {
             Engine::Action<float> b = logging('b');
             Engine::Action<float> a = logging('a');
             t.AddOnTimeChangedCallback([&t, a, b, added = std::make_shared<bool>(false)](float v) {
                 a(v);
                 // The flag is shared through a pointer, so copies of the callback agree on it;
                 // without it another b would be added at each change.
                 if (!*added) t.AddOnTimeChangedCallback(b);
                 *added = true;
             });
         },
         "a", "ab"},
        {"one replaces itself during its call",
         [&kept](BackwardTimer& t, auto logging) {
             Engine::Action<float> b = logging('b');
             Engine::Action<float>* self = &kept.emplace_back();
             *self = [&t, self, a = logging('a'), b](float v) {
                 a(v);
                 t.RemoveOnTimeChangedCallback(*self);
                 // Uses captured values after the callback has removed itself, so a running
                 // callable must outlive its entry in the list.
                 t.AddOnTimeChangedCallback(b);
             };
             t.AddOnTimeChangedCallback(*self);
         },
         "a", "b"},
        {"one kept in its action replaces itself during its call",
         [&trios](BackwardTimer& t, auto logging) {
             auto& trio = trios.emplace_back();
             trio[1] = logging('a');
             trio[2] = logging('b');
             // Two pointers: the callable lives in the Action itself.
             trio[0] = [&t, actions = &trio](float v) {
                 (*actions)[1](v);
                 t.RemoveOnTimeChangedCallback((*actions)[0]);
                 t.AddOnTimeChangedCallback((*actions)[2]);
             };
             // Guards the case itself: if the callable no longer fitted into the Action, the test
             // would silently repeat the case above.
             ASSERT_TRUE(trio[0].CallableInline());
             t.AddOnTimeChangedCallback(trio[0]);
         },
         "a", "b"},
        {"the first of two removed, a third added",
         [](BackwardTimer& t, auto logging) {
             Engine::Action<float> a = logging('a');
             t.AddOnTimeChangedCallback(a);
             t.AddOnTimeChangedCallback(logging('b'));
             t.RemoveOnTimeChangedCallback(a);
             t.AddOnTimeChangedCallback(logging('c'));
         },
         "bc", "bc"},
        {"the only one removed, another added",
         [](BackwardTimer& t, auto logging) {
             Engine::Action<float> a = logging('a');
             t.AddOnTimeChangedCallback(a);
             t.RemoveOnTimeChangedCallback(a);
             t.AddOnTimeChangedCallback(logging('b'));
         },
         "b", "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BackwardTimer timer;
        // Comes before the callbacks are arranged, as a start would drop them, and so its own
        // announcement is not logged.
        timer.Start(10);
        std::string log;
        c.arrange(timer,
                  [&log](char letter) { return Engine::Action<float>([&log, letter](float) { log += letter; }); });
        timer.AddTime(1);
        EXPECT_EQ(log, c.firstChange);
        log.clear();
        timer.AddTime(1);
        EXPECT_EQ(log, c.secondChange);
    }
}

TEST_F(TimerTest, TheLockedLoopHoldsOnlyDependentTimers) {
    BackwardTimer dependent;
    // The second argument makes the timer independent of the lock; the first leaves it not
    // following the background.
    BackwardTimer independent(false, true);
    dependent.Start(10);
    independent.Start(10);
    int lock = 0;
    // The variable's address identifies the holder of the lock; its value is not used.
    UpdateManager::Instance()->LockUpdate(&lock);
    StepFrames(2, 1.0f);
    EXPECT_FLOAT_EQ(dependent.Current(), 10);
    EXPECT_FLOAT_EQ(independent.Current(), 8);
}

TEST_F(TimerTest, StopAndDestructionLeaveTheLoopAndTheClock) {
    CreateApplicationEventsRelay();
    auto timer = std::make_unique<BackwardTimer>(true);
    timer->Start(100);
    timer->Stop();
    EXPECT_EQ(RegisteredUpdates(), 0);
    AppClosedForSeconds(30);
    EXPECT_FLOAT_EQ(timer->Current(), 100) << "a stopped timer follows no pause";

    timer->Start(100);
    EXPECT_EQ(RegisteredUpdates(), 1) << "a start after a stop registers again";
    timer.reset();
    EXPECT_EQ(RegisteredUpdates(), 0) << "a timer dropped without Dispose leaves the loop";
    // No check follows: the pause and the frame are run because a timer still listening to either
    // would be reached here after its deletion.
    AppClosedForSeconds(30);
    StepFrames(1, 1.0f);
}

// ---------------------------------------------------------------- real time

class CheckingTimerTest : public TimerTest {
protected:
    void SetUp() override {
        TimerTest::SetUp();
        // A set clock makes the time away depend only on what a test advances.
        DeviceClock().SetUtcNow(Engine::DateTime(2024, 3, 31, 0, 30, 0, Engine::DateTimeKind::Utc));
        CreateApplicationEventsRelay();
    }
};

TEST_F(CheckingTimerTest, TimeInTheBackgroundIsAddedInOneStep) {
    BackwardTimer timer(true);
    std::vector<float> periods;
    StartRecording(timer, 100);
    timer.AddPeriodCallback(10, [&](float value) { periods.push_back(value); });
    // Drops the starting value of 100, which the start has already announced.
    values.clear();
    AppClosedForSeconds(30);
    EXPECT_EQ(values, std::vector<float>{70}) << "one announced change";
    EXPECT_EQ(periods, std::vector<float>{70}) << "the due period callback once";
    EXPECT_TRUE(timer.IsTimerActive()) << "the pause itself finishes nothing";

    ForwardTimer forward(true);
    forward.Start(100);
    AppClosedForSeconds(30);
    EXPECT_FLOAT_EQ(forward.Current(), 30);
    EXPECT_FLOAT_EQ(timer.Current(), 40);
}

TEST_F(CheckingTimerTest, BackgroundTimeOverTheEndFinishesInTheNextFrame) {
    BackwardTimer timer(true);
    StartRecording(timer, 10);
    // Takes the value from 10 to -15. A pause adds time without looking for the end; that happens
    // in the next frame, which counts to -15.1 and then finishes.
    AppClosedForSeconds(25);
    EXPECT_FLOAT_EQ(timer.Current(), -15);
    EXPECT_TRUE(finishFrames.empty());
    Frames(1, 0.1f);
    EXPECT_EQ(finishFrames, std::vector<int>{1});

    AppClosedForSeconds(5);
    EXPECT_FLOAT_EQ(timer.Current(), -20.1f) << "a finished timer still hears pauses until it is stopped";
}

TEST_F(CheckingTimerTest, OnlyTimersMadeToCheckFollowTheBackground) {
    BackwardTimer plain;
    plain.Start(100);
    AppClosedForSeconds(30);
    EXPECT_FLOAT_EQ(plain.Current(), 100);
}

TEST_F(CheckingTimerTest, ADeviceClockSetBackWhileAwayGivesNoTime) {
    BackwardTimer backward(true);
    ForwardTimer forward(true);
    backward.Start(100);
    forward.Start(100);
    // Gives the forward timer progress to lose; at 0 a clamp to zero would look the same as
    // ignoring the negative time.
    forward.AddTime(50);
    AppClosedForSeconds(-3600);
    EXPECT_FLOAT_EQ(backward.Current(), 100) << "no time gained by setting the clock back";
    EXPECT_FLOAT_EQ(forward.Current(), 50) << "no progress lost either";
}

TEST_F(CheckingTimerTest, ATimeZoneOrDaylightSavingChangeWhileAwayMovesNothing) {
    BackwardTimer timer(true);
    timer.Start(1000);
    Engine::Application::SetPaused(true);
    // Summer time starts: local clocks jump an hour ahead; 40 real seconds pass.
    DeviceClock().SetUtcOffset(TimeSpan(1, 0, 0));
    // The local clock is now 3640 s ahead of the pause and the universal one 40 s. Only the 40 s
    // may count, which gives 1000 - 40 = 960.
    DeviceClock().Advance(TimeSpan(0, 0, 40));
    Engine::Application::SetPaused(false);
    EXPECT_FLOAT_EQ(timer.Current(), 960);
}

TEST_F(CheckingTimerTest, AResumeWithoutAPauseSeenAddsNothing) {
    Engine::Application::SetPaused(true);
    // It did not exist when the pause was announced, so it has no moment to measure the resume
    // from.
    BackwardTimer timer(true);  // made while in the background
    timer.Start(100);
    DeviceClock().Advance(TimeSpan(0, 0, 30));
    Engine::Application::SetPaused(false);
    EXPECT_FLOAT_EQ(timer.Current(), 100);
}

// Unlike the time away, a shift of the game clock counts in both directions: 20 s forward, 20 s
// back and 5 s forward leave 95 and 5.
TEST_F(CheckingTimerTest, AGameClockShiftMovesTheValueBothWays) {
    BackwardTimer backward(true);
    ForwardTimer forward(true);
    backward.Start(100);
    forward.Start(100);
#ifdef HF_DEVELOPER_TOOLS
    FyrnDateTime::AddTime(TimeSpan(0, 0, 20));
    FyrnDateTime::SetTime(FyrnDateTime::Now());  // back by the 20 s shifted before, and by nothing else
    FyrnDateTime::AddTime(TimeSpan(0, 0, 5));
#else
    FyrnDateTime::OnDateTimeChanged().Raise(TimeSpan(0, 0, 20));
    FyrnDateTime::OnDateTimeChanged().Raise(-TimeSpan(0, 0, 20));
    FyrnDateTime::OnDateTimeChanged().Raise(TimeSpan(0, 0, 5));
#endif
    EXPECT_FLOAT_EQ(backward.Current(), 95);
    EXPECT_FLOAT_EQ(forward.Current(), 5);

    backward.Stop();
    // Raised directly in both builds, so the event is sure to be sent and the unchanged value
    // shows that the stop ended the subscription.
    FyrnDateTime::OnDateTimeChanged().Raise(TimeSpan(0, 0, 50));
    EXPECT_FLOAT_EQ(backward.Current(), 95) << "a stopped timer follows no shift";
}

// A stop ends the subscription to pauses as well as the place in the loop, so a new start has to
// restore both.
TEST_F(CheckingTimerTest, AStartedAgainTimerFollowsTheClockAgain) {
    BackwardTimer timer(true);
    timer.Start(100);
    timer.Stop();
    timer.Start(100);
    AppClosedForSeconds(10);
    EXPECT_FLOAT_EQ(timer.Current(), 90);
}

}  // namespace
