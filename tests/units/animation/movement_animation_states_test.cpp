/*
 * Plays the idle, walking, dash, sit-and-lie and weapon-change states on a scripted animator and
 * checks which clip runs in which frame. Settings go into `info` before a state is built from
 * Data(), then EnterState is called and frames are driven. A frame updates the state first and
 * steps the animator afterwards, so an update sees the time left by the frame before: with steps
 * of 0.125 s, a 1 s clip started at once reads 1.0 in the update of frame 9. Changes() turns such
 * a run into frame numbers and clip names, which are compared exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "units/animation/unit_animation_fixture.hpp"
#include "units/change_weapon_state.hpp"
#include "units/dash_animation_state.hpp"
#include "units/idle_animation_state.hpp"
#include "units/sit_laying_animation_state.hpp"
#include "units/walking_animation_state.hpp"

namespace {

using Testing::kStep;
using Units::DashAnimationState;
using Dashing = Units::DashAnimationState::DashingStates;

class MovementStatesTest : public Testing::UnitAnimationTest {
protected:
    // Runs frames and lists (frame, state that counts) at every change.
    std::vector<std::pair<int, std::string>> Changes(Units::AnimationState& state, int frames, int layer = 0) {
        std::vector<std::pair<int, std::string>> changes;
        // The clip that plays before the first frame is the starting point, so a state that simply
        // goes on with it adds no entry. Frames count from 1 at each call, not from EnterState.
        std::string last = PlayingName(layer);
        for (int frame = 1; frame <= frames; ++frame) {
            Frame(state);
            std::string now = PlayingName(layer);
            if (now != last) changes.emplace_back(frame, now);
            last = now;
        }
        return changes;
    }
};

// ---------------------------------------------------------------- idle

struct IdleCase {
    const char* name;
    int layer;
    bool prepareFight;
    // An empty list means that the clip stayed the same for all 60 frames.
    std::vector<std::pair<int, std::string>> changes;
};

class ExtendedIdleTest : public MovementStatesTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(ExtendedIdleTest, TheExtendedIdleFollowsTheSetNumberOfIdleLoops) {
    const IdleCase& c = GetParam();
    // The immediate transition keeps fades out of the count: the update of frame 25 reads 24 steps
    // of 0.125 s, exactly 3.0.
    info.idleStateInfo = {3, kImmediate};
    Units::IdleAnimationState idle(Data(c.layer));
    idle.SetPrepareFightIdleAnimationState(c.prepareFight);
    idle.EnterState();
    EXPECT_EQ(Changes(idle, 60, c.layer), c.changes) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtendedIdleTest,
                         ::testing::Values(
                             // Idle (1 s) reads 3.0 at frame 25; the extended idle (1 s) reads 1.0
                             // at frame 33; Idle starts again from 0 and reaches 3.0 at frame 57.
                             IdleCase{
                                 "three loops", 0, false, {{25, "IdleExtended"}, {33, "Idle"}, {57, "IdleExtended"}}},
                             IdleCase{"the prepare-fight pose", 0, true, {{1, "PrepareFightIdle"}}},
                             IdleCase{"no extended idle on the legs layer", 1, false, {}}));

// The prepare-fight pose replaces the extended clip before it ends, so its end is never seen. The
// state still counts it as playing, and that mark alone keeps Idle from starting it again until
// ResetExtendedPlaying clears it.
TEST_F(MovementStatesTest, APoseSwitchDuringTheExtendedIdleKeepsItCountedAsExtended) {
    info.idleStateInfo = {3, kImmediate};
    Units::IdleAnimationState idle(Data());
    idle.EnterState();
    Frames(26, idle);
    ASSERT_EQ(PlayingName(), "IdleExtended");
    idle.SetPrepareFightIdleAnimationState(true);
    Frame(idle);
    EXPECT_EQ(PlayingName(), "PrepareFightIdle");
    idle.SetPrepareFightIdleAnimationState(false);
    EXPECT_TRUE(idle.IsExtendedPlaying());
    EXPECT_EQ(Changes(idle, 60), (std::vector<std::pair<int, std::string>>{{1, "Idle"}}))
        << "the extended idle does not start again";
    // After those 60 frames Idle reads 7.5, well past the 3 loops set, so the extended idle is due
    // as soon as the mark is gone.
    idle.ResetExtendedPlaying();
    EXPECT_FALSE(idle.IsExtendedPlaying());
    EXPECT_EQ(Changes(idle, 3), (std::vector<std::pair<int, std::string>>{{1, "IdleExtended"}}))
        << "Idle's loops went on: the next update starts it";
}

// ---------------------------------------------------------------- walking

class WalkingPhaseTest : public MovementStatesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WalkingPhaseTest, ReenteringTheWalkDuringTheFadeOutKeepsTheStepPhase) {
    bool keepPhase = GetParam();
    info.walkingStateInfo = {keepPhase, {false, false, 0.25f}};
    // A count of 100 loops keeps the extended idle out of this test. The 0.5 s fade takes four
    // steps, so the walk is still fading out when it is entered again.
    info.idleStateInfo = {100, {false, false, 0.5f}};
    Units::WalkingAnimationState walk(Data());
    Units::IdleAnimationState idle(Data());
    walk.EnterState();
    Frames(6, walk);
    EXPECT_EQ(Playing(), "Walking@0.750");
    walk.ExitState();
    idle.EnterState();
    Frame(idle);
    EXPECT_EQ(Playing(), "Walking@0.875 > Idle@0.125") << "fading out of the walk";
    idle.ExitState();
    // The idle's fade is cut off after one step, with the walk still at 0.875. Without the kept
    // phase the incoming walk starts at 0 and shows 0.125 after the step.
    walk.EnterState();
    Frame(walk);
    // With the phase kept: 0.875 + the 0.25 s transition, then a step.
    EXPECT_EQ(Playing(), keepPhase ? "Walking@1.000 > Walking@1.250" : "Walking@1.000 > Walking@0.125");
}

INSTANTIATE_TEST_SUITE_P(KeptOrNot, WalkingPhaseTest, ::testing::Bool());

// ---------------------------------------------------------------- dash

class DashTest : public MovementStatesTest {
protected:
    // Leaves each test one frame into the dash, with DashEnter at 0.125; the frame numbers in the
    // tests count on from there.
    void SetUp() override {
        MovementStatesTest::SetUp();
        info.dashStateInfo = {kImmediate, kImmediate, kImmediate, kImmediate};
        dash = std::make_shared<DashAnimationState>(Data(), nullptr);
        dash->EnterState();
        Frame(*dash);
    }
    std::shared_ptr<DashAnimationState> dash;
};

TEST_F(DashTest, TheDashGoesFromEnterToIdleToMoveAndBack) {
    EXPECT_EQ(PlayingName(), "DashEnter");
    struct Move {
        bool isMoving;
        float distance;
        Dashing expected;
    };
    // While DashEnter runs, a move of 0.05 is too small to cut it short and standing still changes
    // nothing. The next test shows that 0.2 is enough.
    for (Move m : {Move{true, 0.05f, Dashing::Enter}, Move{false, 0, Dashing::Enter}}) {
        dash->HandleMove(m.isMoving, m.distance);
        EXPECT_EQ(dash->dashingState(), m.expected);
    }
    Frames(8, *dash);  // DashEnter reads 1.0 at the eighth
    EXPECT_EQ(dash->dashingState(), Dashing::Idle);
    Frame(*dash);
    EXPECT_EQ(PlayingName(), "DashIdle");
    // Once the entry is over the distance no longer matters: a move of 0 switches to Move just as
    // a move of 1 does, and only the moving flag leads back to Idle.
    for (Move m : {Move{false, 0, Dashing::Idle}, Move{true, 0, Dashing::Move}, Move{true, 1, Dashing::Move},
                   Move{false, 0, Dashing::Idle}, Move{true, 0.01f, Dashing::Move}}) {
        dash->HandleMove(m.isMoving, m.distance);
        EXPECT_EQ(dash->dashingState(), m.expected);
        Frame(*dash);
        EXPECT_EQ(PlayingName(), m.expected == Dashing::Move ? "DashMove" : "DashIdle");
    }
    EXPECT_EQ(Playing(), "DashMove@0.125") << "each switch starts its clip anew";
}

TEST_F(DashTest, AFastMoveBeforeTheEnterEndsSwitchesToMoveAtOnce) {
    dash->HandleMove(true, 0.2f);
    EXPECT_EQ(dash->dashingState(), Dashing::Move);
    // Twelve frames run past the eighth, where DashEnter would have read 1.0 and led to Idle.
    Frames(12, *dash);
    EXPECT_EQ(dash->dashingState(), Dashing::Move) << "the end of DashEnter no longer counts";
    EXPECT_EQ(PlayingName(), "DashMove");
}

TEST_F(DashTest, TheExitPlaysTheExitClipAndCompletesAtItsTime) {
    std::vector<bool> answers;
    // The 0.9 is a fraction of the exit clip, not seconds. A step is 0.25 of this 0.5 s clip, so
    // the updates read 0.75 and then 1.0, the first value to reach it.
    dash->ExitStateWithExitClip([&](bool completed) { answers.push_back(completed); }, 0.9f);
    EXPECT_EQ(dash->dashingState(), Dashing::Exit);
    Frames(4, *dash);  // DashExit (0.5 s) reads 0.75 in the fourth frame
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(PlayingName(), "DashExit");
    Frame(*dash);
    EXPECT_EQ(answers, std::vector<bool>{true});
    dash->HandleMove(true, 1.0f);
    EXPECT_EQ(dash->dashingState(), Dashing::Exit) << "moves no longer count";
}

// ---------------------------------------------------------------- sit and lie

TEST_F(MovementStatesTest, SittingDownTurnsIntoLyingAtNineTenths) {
    info.sitLayingStateInfo = {kImmediate, kImmediate, kImmediate};
    auto sit = std::make_shared<Units::SitLayingAnimationState>(Data(), nullptr);
    sit->EnterState();
    // Frame 8 reads 0.875, still below 0.9; frame 9 reads 1.0 and starts Laying.
    EXPECT_EQ(Changes(*sit, 12), (std::vector<std::pair<int, std::string>>{{1, "SitDownLaying"}, {9, "Laying"}}));
}

TEST_F(MovementStatesTest, StandingUpBeforeLyingSkipsTheLying) {
    info.sitLayingStateInfo = {kImmediate, kImmediate, kImmediate};
    auto sit = std::make_shared<Units::SitLayingAnimationState>(Data(), nullptr);
    sit->EnterState();
    Frames(3, *sit);
    std::vector<bool> answers;
    sit->ExitStateWithExitClip([&](bool completed) { answers.push_back(completed); }, 0.5f);
    // The count starts again at the exit. Twenty frames would be enough for sitting down to reach
    // Laying, so its absence shows that the exit ended that sequence.
    EXPECT_EQ(Changes(*sit, 20), (std::vector<std::pair<int, std::string>>{{1, "StandUpLaying"}}));
    EXPECT_EQ(answers, std::vector<bool>{true});
}

// ---------------------------------------------------------------- weapon change

TEST_F(MovementStatesTest, TheWeaponChangeReportsOnceAtNineTenths) {
    info.changeWeaponStateInfo = {kImmediate};
    std::vector<int> changedAt;
    int frame = 0;
    Units::ChangeWeaponState change(Data(), [&] { changedAt.push_back(frame); });
    change.EnterState();
    // The counter is declared outside the loop because the callback captures it by reference and
    // records the frame it runs in. Going on to frame 10 would reveal a second report.
    for (frame = 1; frame <= 10; ++frame) Frame(change);
    EXPECT_EQ(changedAt, std::vector<int>{5}) << "the 0.5 s clip reads 1.0 in the fifth frame";
}

TEST_F(MovementStatesTest, AWeaponChangeOnALayerWithoutItsStateReportsAtTheFirstUpdate) {
    int changed = 0;
    // Layer 1 has only Idle and Walking, so no clip time can ever reach 0.9 here. Reporting all
    // the same keeps the caller from waiting for a weapon change that cannot end.
    Units::ChangeWeaponState change(Data(1), [&] { ++changed; });
    change.EnterState();
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    EXPECT_EQ(CountLogsContaining("has no state \"ChangeWeapon\" on layer 1"), 1);
    Frames(3, change);
    EXPECT_EQ(changed, 1);
}

}  // namespace
