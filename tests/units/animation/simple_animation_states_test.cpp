/*
 * Checks the animation states that SimpleAnimationStatesHelper makes from an AnimationType: their
 * flags, entry fades, completion, step callbacks, exit clips and behaviour once the animator is
 * gone. Create() builds a state on layer 0 from the fixture's `info`, so a test fills in its
 * transitions first; after EnterState, each frame updates the state and then steps the animator.
 * Callbacks write into local counters or lists, which shows both when and how often they ran. The
 * table test stands apart: it uses its own animator with the Humanoid controller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/object/object_api.hpp"
#include "units/animation/unit_animation_fixture.hpp"
#include "units/model/animator_state_names.hpp"
#include "units/one_clip_animation_states.hpp"
#include "units/simple_animation_states_helper.hpp"
#include "units/stun_flying_animation_state.hpp"

namespace {

using Testing::kStep;
using Units::AnimationType;
using Units::SimpleAnimationState;
using Units::SimpleAnimationStatesHelper;

int H(std::string_view name) { return Units::AnimatorStateNames::Hash(name); }

class SimpleStatesTest : public Testing::UnitAnimationTest {
protected:
    // Covers layer 0 only; tests for the legs layer call the helper or a state's constructor with
    // Data(1). The result is null when the type has no row or the layer lacks its state.
    std::shared_ptr<SimpleAnimationState> Create(AnimationType type, std::function<void()> completed = nullptr) {
        return SimpleAnimationStatesHelper::CreateAnimationState(type, Data(), std::move(completed));
    }
};

// ---------------------------------------------------------------- the table

struct Row {
    AnimationType type;
    // The clip that plays first. A type with several clips, such as SitLayingEnterExit, is checked
    // by its opening clip only.
    const char* entryState;
    bool interruptible;
    // Separate from `interruptible`: ShowFromBack cannot be interrupted in general, yet movement
    // may interrupt it.
    bool byMovement;
    // Whether reaching the end of the clip is reported. Speaking, for example, goes on until
    // something else ends it.
    bool completes;
    bool legs;
};

// Derives from PlatformTest and not from the scripted fixture, whose controller has no
// GetOutOfCloset and so could not create every row.
class SimpleStatesTableTest : public Testing::PlatformTest, public ::testing::WithParamInterface<Row> {};

TEST_P(SimpleStatesTableTest, EachTypeMakesItsStateWithItsFlags) {
    // The sample controller has every state of the table.
    auto* controller = Engine::Resources::LoadAnimation<Engine::AnimatorController>("Humanoid");
    auto* animator = Engine::GameObject::Create("Unit")->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    const Row& row = GetParam();
    // The empty settings hold no transition for any type, so the states enter with whatever they
    // use by default.
    auto state = SimpleAnimationStatesHelper::CreateAnimationState(row.type, {animator, 0, {}}, nullptr);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->AnimationType(), row.type);
    EXPECT_EQ(state->CanBeInterrupted(), row.interruptible);
    EXPECT_EQ(state->CanBeInterruptedByMovement(), row.byMovement);
    EXPECT_EQ(state->ShouldInvokeAnimationCompletedOnEnd(), row.completes);
    EXPECT_EQ(state->ShouldBlockLegsLayer(), row.legs);
    state->EnterState();
    animator->Step(kStep);
    // During a fade the entered state is still the next one and the current one is what played
    // before, so the hash has to come from the side that matches.
    Engine::AnimatorStateInfo playing =
        animator->IsInTransition(0) ? animator->GetNextAnimatorStateInfo(0) : animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(playing.shortNameHash, H(row.entryState)) << "its first state plays";
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

// The flags are independent of each other and each row spells out all four. The two types that
// block the legs layer, StunFlyingEnterExit and DashEnterExit, are also closed to both kinds of
// interruption. A new type needs its row here and its entry state in the Humanoid controller.
INSTANTIATE_TEST_SUITE_P(
    Rows, SimpleStatesTableTest,
    ::testing::Values(Row{AnimationType::PickingWeapon, "TakeWeapon", true, false, true, false},
                      Row{AnimationType::Interacting, "Interact", true, false, false, false},
                      Row{AnimationType::Dropping, "DropAnimation", true, false, true, false},
                      Row{AnimationType::Speaking, "Speaking", true, true, false, false},
                      Row{AnimationType::ZombieEating, "Eating", true, true, false, false},
                      Row{AnimationType::DiggingOut, "DiggingOut", true, false, true, false},
                      Row{AnimationType::Healing, "Healing", true, false, true, false},
                      Row{AnimationType::GetOutOfCloset, "GetOutOfCloset", true, false, true, false},
                      Row{AnimationType::StunFlyingEnterExit, "StunFlying", false, false, false, true},
                      Row{AnimationType::StunMovement, "StunMovement", true, false, false, false},
                      Row{AnimationType::SitLayingEnterExit, "SitDownLaying", true, true, false, false},
                      Row{AnimationType::StandUpLaying, "StandUpLaying", true, false, true, false},
                      Row{AnimationType::DashEnterExit, "DashEnter", false, false, false, true},
                      Row{AnimationType::ShowFromBack, "ShowFromBack", false, true, true, false},
                      Row{AnimationType::TakeDamage, "TakeDamage", true, false, true, false},
                      Row{AnimationType::DoctorCooking, "DoctorCooking", true, true, false, false}));

TEST_F(SimpleStatesTest, TypesWithoutARowAreLoggedAndGiveNoState) {
    struct Case {
        AnimationType type;
        const char* logged;
    };
    // The last case is a number without an enumerator: the log then shows the number itself in
    // place of a name.
    for (Case c : {Case{AnimationType::None, "None"}, Case{AnimationType::Default, "Default"},
                   Case{AnimationType::Attacking, "Attacking"}, Case{AnimationType::ChangingWeapon, "ChangingWeapon"},
                   Case{static_cast<AnimationType>(19), "19"}}) {
        // Clearing for each case makes the count of 1 belong to this type alone.
        ClearLogs();
        EXPECT_EQ(Create(c.type), nullptr) << c.logged;
        EXPECT_EQ(CountLogsContaining(std::string("Can't find animation state for ") + c.logged), 1) << c.logged;
    }
}

// The layer is checked when the state is created, so the caller gets null at once and not a state
// that fails on entry.
TEST_F(SimpleStatesTest, ATypeWhoseStateTheLayerLacksGivesNoStateAndOneError) {
    EXPECT_EQ(Create(AnimationType::GetOutOfCloset), nullptr);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    EXPECT_EQ(CountLogsContaining("animator controller \"UnitScripted\" has no state \"GetOutOfCloset\" on layer 0"),
              1);
    // Healing exists on layer 0, as other tests here show; what counts is the layer the state is
    // made for, not the controller as a whole.
    auto onLegs = SimpleAnimationStatesHelper::CreateAnimationState(AnimationType::Healing, Data(1), nullptr);
    EXPECT_EQ(onLegs, nullptr);
    EXPECT_EQ(CountLogsContaining("has no state \"Healing\" on layer 1"), 1);
}

// ---------------------------------------------------------------- entry

struct EntryCase {
    const char* name;
    bool hasDefault;
    // Read from the cases below: the first flag means no fade, the second makes the duration a
    // fraction of the clip, and without either the duration is in seconds.
    Units::TransitionInfo transition;
    int framesInTransition;  // after the first frame
};

class EntryTransitionTest : public SimpleStatesTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryTransitionTest, OneClipStatesEnterWithTheirDefaultTransitionElseAQuarterSecond) {
    const EntryCase& c = GetParam();
    if (c.hasDefault) info.defaultTransitions[AnimationType::Healing] = c.transition;
    auto state = Create(AnimationType::Healing);
    state->EnterState();
    int frames = 0;
    Frame(*state);
    // Each step moves the fade on by 0.125 s. A 0.25 s fade is still running after the first frame
    // and ends with the next, giving 1; a 0.5 s fade gives 3. The limit of 100 ends the test if a
    // fade never finishes.
    while (animator->IsInTransition(0) && frames < 100) {
        Frame(*state);
        ++frames;
    }
    EXPECT_EQ(frames, c.framesInTransition) << c.name;
    EXPECT_EQ(PlayingName(), "Healing") << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryTransitionTest,
                         ::testing::Values(EntryCase{"none: 0.25 s in fixed time", false, {}, 1},
                                           EntryCase{"immediate", true, {true, false, 0}, 0},
                                           EntryCase{"half of the 1 s clip", true, {false, true, 0.5f}, 3},
                                           EntryCase{"0.5 s", true, {false, false, 0.5f}, 3}));

TEST_F(SimpleStatesTest, TheFixedTimeCrossFadeConvertsTheNormalizedOffset) {
    auto state = Create(AnimationType::Speaking);
    // PlayAnimation takes any state hash, not just the state's own clip. The 1 s fade is still
    // running after one step, so "Long" is read as the next state. An offset passed on as 0.5 s
    // would read 0.3125 instead.
    state->PlayAnimation(Engine::Animator::StringToHash("Long"), {false, false, 1.0f}, 0.5f);
    animator->Step(kStep);
    // Half of the 2 s clip, then one step of 0.125 s.
    EXPECT_FLOAT_EQ(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.5625f);
}

// ---------------------------------------------------------------- completion

struct CompletionCase {
    AnimationType type;
    // Frame time in seconds. Larger values show that completion asks whether 0.9 was reached or
    // passed, not whether a frame landed on it.
    float delta;
    int frame;  // the frame that completes
};

class CompletionTest : public SimpleStatesTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionTest, ACompletingStateReportsOnceWhenItsTimeFirstReachesNineTenths) {
    const CompletionCase& c = GetParam();
    // With no fade the clip's time starts in frame 1, which makes the expected frames easy to
    // count.
    info.defaultTransitions[c.type] = kImmediate;
    std::vector<int> completedAt;
    int frame = 0;
    auto state = Create(c.type, [&] { completedAt.push_back(frame); });
    state->EnterState();
    // Runs far beyond each expected frame, so a second report would add an entry and fail the
    // comparison.
    for (frame = 1; frame <= 40; ++frame) Frame(*state, c.delta);
    EXPECT_EQ(completedAt, std::vector<int>{c.frame});
}

INSTANTIATE_TEST_SUITE_P(Cases, CompletionTest,
                         ::testing::Values(
                             // The first frame's update reads the old state; the step starts the clip.
                             CompletionCase{AnimationType::Healing, kStep, 9},  // reads 1.0 at frame 9 (0.875 before)
                             CompletionCase{AnimationType::Healing, 0.3f, 4},   // reads 0.9
                             CompletionCase{AnimationType::Healing, 2.0f, 2},   // one frame jumps to 2.0
                             CompletionCase{AnimationType::DiggingOut, kStep,
                                            2},  // a clip of length 0 completes at once
                             // The animator leaves TakeDamage at 0.5 by a transition of its own; when
                             // it no longer plays it, current or next, the state completes.
                             CompletionCase{AnimationType::TakeDamage, kStep, 7}));

TEST_F(SimpleStatesTest, AStateExitedBeforeItsEndNeverCompletes) {
    int completed = 0;
    auto state = Create(AnimationType::Healing, [&] { ++completed; });
    state->EnterState();
    Frames(4, *state);
    state->ExitState();
    // The state still receives updates after its exit, long enough for the clip to pass 0.9;
    // leaving must therefore cancel the completion for good.
    Frames(20, *state);
    EXPECT_EQ(completed, 0);
}

TEST_F(SimpleStatesTest, ACompletionMayDropTheLastReferenceToItsState) {
    info.defaultTransitions[AnimationType::Healing] = kImmediate;
    // Declared before the callback, which captures it by reference and so works on whichever state
    // is current when it runs.
    std::shared_ptr<SimpleAnimationState> current;
    int completed = 0;
    // Runs inside the old state's UpdateState and gives up the only reference to that state.
    // UpdateState therefore has to keep the state and this callback alive until the callback
    // returns, and must not report again afterwards.
    current = Create(AnimationType::Healing, [&] {
        ++completed;
        current->ExitState();
        current = Create(AnimationType::Speaking);  // the layer moves on: the old state dies
        current->EnterState();
    });
    current->EnterState();
    // Written out because Frames() binds one state for the whole run and would go on updating the
    // old one after the swap. Healing completes at frame 9, within the 12.
    for (int i = 0; i < 12; ++i) {
        current->UpdateState(kStep);  // `current` is the only owner, as in a layer
        animator->Step(kStep);
    }
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(PlayingName(), "Speaking");
}

// ---------------------------------------------------------------- steps

TEST_F(SimpleStatesTest, StepCallbacksFireOnceInEveryLoopAlsoAcrossALoopBoundary) {
    // The callbacks read the current state's time. In a fade that would be the time of the clip
    // being left, hence the immediate entry.
    info.defaultTransitions[AnimationType::Speaking] = kImmediate;
    auto state = Create(AnimationType::Speaking);
    std::vector<std::string> fired;
    // Builds a callback that notes its name and the time seen by the update that fired it, so one
    // list proves order, time and number of calls.
    auto step = [&](const char* name) {
        return [&fired, this, name] {
            fired.push_back(std::string(name) + "@" +
                            Testing::FormatTime(animator->GetCurrentAnimatorStateInfo(0).normalizedTime));
        };
    };
    // Positions are fractions of one loop. At time 1.0 the fraction alone is 0, below 0.95, so the
    // end of a loop has to count as passing "c".
    state->SetAnimationStepsCallbacks({{0.25f, step("a")}, {0.75f, step("b")}, {0.95f, step("c")}});
    state->EnterState();
    // Frame 25 reads 3.0 and fires the third "c"; frame 26 reads 3.125, short of the next "a" at
    // 3.25.
    Frames(26, *state);  // the last update reads 3.125
    // With steps of 0.125 the clip goes from 0.875 to 1.0: "c" of each loop
    // fires at the crossing, before the list is refilled.
    EXPECT_EQ(fired, (std::vector<std::string>{"a@0.250", "b@0.750", "c@1.000", "a@1.250", "b@1.750", "c@2.000",
                                               "a@2.250", "b@2.750", "c@3.000"}));
}

TEST_F(SimpleStatesTest, AStepCallbackThatExitsTheStateStopsTheOthers) {
    info.defaultTransitions[AnimationType::Speaking] = kImmediate;
    auto state = Create(AnimationType::Speaking);
    int others = 0;
    // The pending list is walked from the last entry to the first.
    state->SetAnimationStepsCallbacks({{0.25f, [&] { ++others; }}, {0.25f, [&] { state->ExitState(); }}});
    state->EnterState();
    // Twelve frames read up to 1.375, past 0.25 of the second loop as well, so a list refilled
    // after the exit would be noticed too.
    Frames(12, *state);
    EXPECT_FALSE(state->IsEntered);
    EXPECT_EQ(others, 0);
}

// ---------------------------------------------------------------- exits

TEST_F(SimpleStatesTest, AStateWithoutExitClipCompletesItsExitAtOnce) {
    auto state = Create(AnimationType::Speaking);
    state->EnterState();
    std::vector<bool> answers;
    state->ExitStateWithExitClip([&](bool completed) { answers.push_back(completed); }, 0.9f);
    // The answer comes during the call, before any frame, because there is no clip to wait for.
    EXPECT_EQ(answers, std::vector<bool>{true});
    state->ExitState();
    EXPECT_EQ(answers, std::vector<bool>{true}) << "answered once";
}

TEST_F(SimpleStatesTest, TheStunFlightLeavesThroughItsExitClip) {
    info.stunFlyingStateInfo = {kImmediate, kImmediate};
    auto state = Create(AnimationType::StunFlyingEnterExit);
    state->EnterState();
    Frames(3, *state);
    EXPECT_EQ(PlayingName(), "StunFlying");
    std::vector<bool> answers;
    state->ExitStateWithExitClip([&](bool completed) { answers.push_back(completed); }, 0.5f);
    Frames(4, *state);
    EXPECT_EQ(PlayingName(), "StunFlyingExit");
    EXPECT_TRUE(answers.empty()) << "the exit clip reads 0.375";
    // The fifth update reads 0.5, equal to the exit time given: reaching it is enough, passing it
    // is not required.
    Frame(*state);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(SimpleStatesTest, ExitingWhileTheExitClipRunsAnswersFalseOnce) {
    auto state = Create(AnimationType::StunFlyingEnterExit);
    state->EnterState();
    Frames(3, *state);
    std::vector<bool> answers;
    state->ExitStateWithExitClip([&](bool completed) { answers.push_back(completed); }, 0.9f);
    Frames(2, *state);
    // The exit clip is far from 0.9 after two frames. Leaving now answers false, so the caller can
    // tell a broken-off exit from a finished one, and the 20 frames after it bring no second
    // answer.
    state->ExitState();
    Frames(20, *state);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(SimpleStatesTest, AnExitClipTheLayerLacksCompletesTheExitAtOnce) {
    // Built directly because the helper returns null for a layer without the state. The exit is
    // asked for without EnterState, and the answer is still true, so nobody waits for a clip that
    // cannot play.
    Units::StunFlyingAnimationState onLegs(Data(1), nullptr);
    std::vector<bool> answers;
    onLegs.ExitStateWithExitClip([&](bool completed) { answers.push_back(completed); }, 0.9f);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(CountLogsContaining("has no state \"StunFlyingExit\" on layer 1"), 1);
}

// ---------------------------------------------------------------- lifetime

TEST_F(SimpleStatesTest, StatesOutliveTheirAnimatorSafely) {
    int completed = 0;
    auto healing = Create(AnimationType::Healing, [&] { ++completed; });
    auto speaking = Create(AnimationType::Speaking);
    speaking->SetAnimationStepsCallbacks({{0.5f, [] { FAIL() << "no step without an animator"; }}});
    healing->EnterState();
    speaking->EnterState();
    // From here the states hold an animator that no longer exists. The loop calls UpdateState
    // alone, since Frames() would step the destroyed animator.
    Engine::DestroyImmediate(animator->gameObject());
    for (int i = 0; i < 4; ++i) {
        healing->UpdateState(kStep);
        speaking->UpdateState(kStep);
    }
    // Four updates give one completion: the first to report also ends the wait, although the clip
    // never got near 0.9.
    EXPECT_EQ(completed, 1) << "a completion whose animator is gone releases its state";
    std::vector<bool> answers;
    healing->ExitStateWithExitClip([&](bool done) { answers.push_back(done); }, 0.9f);
    // Has nothing to play on and must simply return; the exit request before it still has to be
    // answered.
    healing->PlayAnimation(H("Idle"), 0.25f);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

}  // namespace
