/*
 * Plays attacks through the attack state frame by frame and compares a text log of its three
 * callbacks with the exact expected sequence. Play() starts an attack with recording callbacks,
 * Run() advances the frames, and each entry carries the frame number at which it arrived. Each
 * frame moves an attack by 0.125 of its clip, and the first frame after a start reports nothing.
 * An attack started after frame s therefore reads (n - s - 1) * 0.125 at frame n.
 */
#include "units/attack_animation_state.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/serialization/reflection.hpp"
#include "units/animation/unit_animation_fixture.hpp"

namespace {

using Units::AnimationAttackType;
using Units::AttackAnimationClipUpdateInfo;
using Units::AttackAnimationState;

std::string Describe(const AttackAnimationClipUpdateInfo& info) {
    return std::string(Engine::EnumName(info.animationAttackType)) + "@" + Testing::FormatTime(info.normalizedTime) +
           (info.isInTransition ? "*" : "");
}

// Attacks cross-fade in a quarter of their 1 s clip. The recorder lists,
// per frame, the reports: "f<frame> <main> <transition>" and
// "f<frame> exit <ended>" (a "*" marks a report in transition).
class AttackStateTest : public Testing::UnitAnimationTest {
protected:
    void SetUp() override {
        UnitAnimationTest::SetUp();
        // Set before the state is built from Data(), so that the state starts out with these
        // transition settings.
        info.attackStateInfo.playAttackTransitionInfo = {false, true, 0.25f};
        attack = std::make_shared<AttackAnimationState>(Data());
        attack->EnterState();
    }

    // The name appears only in exit entries, so "exit2" tells which of two equal attacks ended. It
    // is captured as a bare pointer and must outlive the callback, as string literals do.
    void Play(AnimationAttackType type, const char* name = "") {
        attack->PlayAttackAnimation(
            type,
            [this](AttackAnimationClipUpdateInfo main, AttackAnimationClipUpdateInfo transition) {
                reports.push_back("f" + std::to_string(frame) + " " + Describe(main) + " " + Describe(transition));
            },
            [this, name](bool ended) {
                reports.push_back("f" + std::to_string(frame) + " exit" + name + " " + (ended ? "true" : "false"));
            },
            [this] { reports.push_back("f" + std::to_string(frame) + " changed"); });
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the frame runs, so reports made during it carry its own number. A
            // Play() between two runs logs under the last finished frame.
            ++frame;
            Frame(*attack);
        }
    }

    std::shared_ptr<AttackAnimationState> attack;
    std::vector<std::string> reports;
    int frame = 0;
};

TEST_F(AttackStateTest, AnAttackReportsItsProgressAndEndsOnceAtNineTenths) {
    Play(AnimationAttackType::FirstHit);
    // Frame 8 reads 0.875, still under 0.9, so the end comes at frame 9 with a reading of 1.0,
    // after that frame's progress report. The three spare frames show that nothing follows.
    Run(12);
    EXPECT_EQ(reports,
              (std::vector<std::string>{
                  // The frame after the start only waits.
                  "f2 FirstHit@0.125 None@0.000", "f3 FirstHit@0.250 None@0.000", "f4 FirstHit@0.375 None@0.000",
                  "f5 FirstHit@0.500 None@0.000", "f6 FirstHit@0.625 None@0.000", "f7 FirstHit@0.750 None@0.000",
                  "f8 FirstHit@0.875 None@0.000", "f9 FirstHit@1.000 None@0.000", "f9 exit true"}));
}

TEST_F(AttackStateTest, TheSameAttackAgainCrossFadesIntoASecondInstanceAndEndsOnce) {
    Play(AnimationAttackType::FirstHit);
    Run(7);  // the first instance reads 0.875 after this frame's step
    reports.clear();
    // A repeat goes into the transition slot and the first instance stays the main attack. Once
    // the repeat is promoted, the first instance's exit is never called.
    Play(AnimationAttackType::FirstHit, "2");
    EXPECT_EQ(attack->TransitionAttack().attackType, AnimationAttackType::FirstHit);
    Run(9);
    EXPECT_EQ(reports,
              (std::vector<std::string>{
                  // f8 waits; f9 reads both instances and promotes the repeat at
                  // 0.9 of the first.
                  "f9 FirstHit@1.000 FirstHit@0.125*", "f10 FirstHit@0.250 None@0.000", "f11 FirstHit@0.375 None@0.000",
                  "f12 FirstHit@0.500 None@0.000", "f13 FirstHit@0.625 None@0.000", "f14 FirstHit@0.750 None@0.000",
                  "f15 FirstHit@0.875 None@0.000", "f16 FirstHit@1.000 None@0.000", "f16 exit2 true"}));
}

TEST_F(AttackStateTest, ARepeatPromotedWhenItsCrossFadeEnds) {
    Play(AnimationAttackType::FirstHit);
    Run(3);  // 0.375 after the step
    reports.clear();
    Play(AnimationAttackType::FirstHit, "2");
    // The cross-fade takes 0.25 of the clip, which is two frames. The repeat becomes the main
    // attack at frame 6, although the first instance is still well short of 0.9.
    Run(3);
    EXPECT_EQ(reports, (std::vector<std::string>{"f5 FirstHit@0.500 FirstHit@0.125*", "f6 FirstHit@0.250 None@0.000"}));
    EXPECT_EQ(attack->TransitionAttack().attackType, AnimationAttackType::None);
}

TEST_F(AttackStateTest, ADifferentAttackReplacesTheMainOneAndItsExitIsNeverCalled) {
    Play(AnimationAttackType::FirstHit, "1");
    Run(8);  // FirstAttack reads 1.0 after this frame's step, not yet seen
    reports.clear();
    // The change is reported inside this call, hence under frame 8. The first attack has already
    // played out by then, but no update has seen it, so its exit is lost.
    Play(AnimationAttackType::SecondHit, "2");
    Run(10);
    EXPECT_EQ(reports.front(), "f8 changed");
    EXPECT_EQ(reports[1], "f10 SecondHit@0.125 None@0.000") << "nothing in the frame after the start";
    EXPECT_EQ(reports.back(), "f17 exit2 true");
    for (const std::string& r : reports) EXPECT_EQ(r.find("exit1"), std::string::npos) << r;
}

TEST_F(AttackStateTest, LeavingTheStateCutsTheAttackOffOnce) {
    Play(AnimationAttackType::FirstHit);
    Run(4);
    reports.clear();
    attack->ExitState();
    // The second call finds no attack left to end, so it adds no second exit.
    attack->ExitState();
    Run(10);
    EXPECT_EQ(reports, std::vector<std::string>{"f4 exit false"});
}

TEST_F(AttackStateTest, AfterDisposeAttacksStillEndButReportNoProgress) {
    Play(AnimationAttackType::FirstHit);
    // Drops only the progress callback. The exit still arrives at frame 9, as in an undisturbed
    // attack.
    attack->Dispose();
    Run(12);
    EXPECT_EQ(reports, std::vector<std::string>{"f9 exit true"});
}

TEST_F(AttackStateTest, AnAttackTheAnimatorLeavesByItselfIsCutOff) {
    // ThirdAttack leaves for Idle at 0.5 (0.25 s): from then on it reads 0.
    Play(AnimationAttackType::ThirdHit);
    // Frames 5 and 6 fall into the 0.25 s transition to Idle and read 0. The attack counts as cut
    // off only at frame 7, when that transition is over.
    Run(10);
    EXPECT_EQ(reports, (std::vector<std::string>{"f2 ThirdHit@0.125 None@0.000", "f3 ThirdHit@0.250 None@0.000",
                                                 "f4 ThirdHit@0.375 None@0.000", "f5 ThirdHit@0.000 None@0.000",
                                                 "f6 ThirdHit@0.000 None@0.000", "f7 exit false"}));
    EXPECT_EQ(attack->MainAttack().attackType, AnimationAttackType::None);
}

TEST_F(AttackStateTest, AnAttackWithoutAnimatorStateIsAnsweredAtOnceAndPlaysNothing) {
    for (AnimationAttackType type : {AnimationAttackType::None, AnimationAttackType::TenthHit}) {
        reports.clear();
        // The answer comes before Play() returns, so it is logged under frame 0.
        Play(type);
        EXPECT_EQ(reports, std::vector<std::string>{"f0 exit false"});
    }
    Run(2);
    EXPECT_EQ(PlayingName(), "Idle");
    Play(AnimationAttackType::FirstHit, "1");
    Run(3);
    reports.clear();
    // The refusal must leave the running attack alone: started after frame 2, it still ends at
    // frame 11.
    Play(AnimationAttackType::TenthHit, "10");
    Run(8);
    EXPECT_EQ(reports.front(), "f5 exit10 false");
    EXPECT_EQ(reports.back(), "f11 exit1 true") << "the running attack goes on";
}

TEST_F(AttackStateTest, CallbacksMayForgetTheUpdatesAndDropTheState) {
    int updates = 0;
    int exits = 0;
    attack->PlayAttackAnimation(
        AnimationAttackType::FirstHit,
        [&](AttackAnimationClipUpdateInfo, AttackAnimationClipUpdateInfo) {
            ++updates;
            // Forgets the update callback while it is running. One update is therefore counted,
            // and the attack still goes on to its exit.
            attack->Dispose();
        },
        [&](bool) {
            ++exits;
            attack.reset();  // the last owner lets the state go inside its own update
        },
        nullptr);
    // Watches the state without owning it, so an expired pointer at the end proves that nothing
    // else keeps it alive.
    std::weak_ptr<AttackAnimationState> watch = attack;
    // The exit callback empties the pointer, so it is tested before each dereference.
    for (int i = 0; i < 12 && attack; ++i) Frame(*attack);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
