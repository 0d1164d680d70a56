#include "platform/animation/animator.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/animation/animator_override_controller.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"

namespace {

using Engine::Animator;
using Engine::AnimatorController;
using Engine::AnimatorOverrideController;
using Engine::Resources;

constexpr float kStep = 0.125f;  // exact in binary, so times compare exactly

int H(const char* name) { return Animator::StringToHash(name); }

// The scripted controller (tests/fixtures/content_animation/animation/):
// layer Base: A (clip 2 s, looping, speed parameter Speed), B (1 s, not
// looping, speed 2), C (0.5 s, looping), D (a clip of length 0), E (no
// clip); A -> B on the trigger Jump (0.25 s); B -> C at exit time 0.5 when
// Grounded (half of C's length, offset 0.2); C -> A at exit time 0.5 when
// Count equals 3 (at once); any state -> D when Blend > 0.5 (at once).
// Layer Upper (weight 0.5): U1 (clip A), U2 (clip B).
class AnimatorTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Resources::SetContentRoot(Testing::FixturesDir() / "content_animation");
        controller = Resources::LoadAnimation<AnimatorController>("Scripted");
        ASSERT_NE(controller, nullptr);
        animator = Engine::GameObject::Create("Unit")->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) animator->Step(kStep);
    }
    Engine::AnimatorStateInfo Current(int layer = 0) const { return animator->GetCurrentAnimatorStateInfo(layer); }
    Engine::AnimatorStateInfo Next(int layer = 0) const { return animator->GetNextAnimatorStateInfo(layer); }

    AnimatorController* controller = nullptr;
    Animator* animator = nullptr;
};

TEST(AnimatorHash, IsThirtyTwoBitFnv1aOfTheUtf8Name) {
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(0x811C9DC5u));
    EXPECT_EQ(Animator::StringToHash("a"), static_cast<int>(0xE40C292Cu));
    EXPECT_EQ(Animator::StringToHash("foobar"), static_cast<int>(0xBF9CF968u));
    static_assert(Animator::StringToHash("Idle") == Animator::StringToHash(std::string_view("Idle")),
                  "computed at compile time");
    EXPECT_NE(Animator::StringToHash("Base.A"), Animator::StringToHash("A"));
}

TEST_F(AnimatorTest, BindsTheDefaultsOfTheController) {
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(Current(0).shortNameHash, H("A"));
    EXPECT_EQ(Current(0).fullPathHash, H("Base.A"));
    EXPECT_EQ(Current(0).length, 2.0f);
    EXPECT_EQ(Current(1).fullPathHash, H("Upper.U1"));
    EXPECT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.5f);
    animator->SetLayerWeight(1, 0.75f);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.75f);
    EXPECT_EQ(animator->GetInteger("Count"), 2);
    ASSERT_EQ(animator->parameterCount(), 5);
    EXPECT_EQ(animator->parameters()[1].name, "Jump");
    EXPECT_EQ(animator->parameters()[1].nameHash, H("Jump"));
    EXPECT_EQ(animator->parameters()[1].type, Engine::AnimatorControllerParameterType::Trigger);
}

struct TimeCase {
    const char* state;
    float animatorSpeed;
    float speedParameter;
    int steps;
    float expected;
};

class AnimatorTimeTest : public AnimatorTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(AnimatorTimeTest, NormalizedTimeGrowsByDeltaTimesTheSpeedsOverTheLength) {
    const TimeCase& c = GetParam();
    animator->speed = c.animatorSpeed;
    animator->SetFloat("Speed", c.speedParameter);
    animator->Play(H(c.state), 0);
    Steps(c.steps);
    EXPECT_EQ(Current().shortNameHash, H(c.state));
    EXPECT_FLOAT_EQ(Current().normalizedTime, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, AnimatorTimeTest,
                         ::testing::Values(TimeCase{"A", 1, 1, 8, 0.5f},      // 1 s of a 2 s clip
                                           TimeCase{"A", 2, 1, 8, 1.0f},      // the animator's speed
                                           TimeCase{"A", 1, 0.5f, 8, 0.25f},  // the state's speed parameter
                                           TimeCase{"A", 1, 1, 20, 1.25f},    // a completed loop
                                           TimeCase{"B", 1, 1, 8, 2.0f},      // speed 2; past 1 though it does not loop
                                           TimeCase{"C", 1, 1, 10, 2.5f},     // loops counted in the integer part
                                           TimeCase{"A", 0, 1, 8, 0.0f},      // speed 0 holds
                                           TimeCase{"D", 1, 1, 1, 1.0f},      // length 0: complete at once
                                           TimeCase{"D", 1, 1, 8, 1.0f},      //   and stays there
                                           TimeCase{"E", 1, 1, 3, 1.0f},      // no clip: length 0
                                           TimeCase{"D", 0, 1, 3, 0.0f}));    // length 0 with time held

TEST_F(AnimatorTest, PlayStartsAtZeroUnlessTheStateIsCurrent) {
    Steps(4);  // A at 0.25
    animator->Play(H("A"), 0);
    Steps(1);
    EXPECT_FLOAT_EQ(Current().normalizedTime, 0.3125f) << "the current state goes on";
    animator->Play(H("C"), 0);
    EXPECT_EQ(Current().shortNameHash, H("A")) << "a request shows after the next step";
    Steps(1);
    EXPECT_EQ(Current().shortNameHash, H("C"));
    EXPECT_FLOAT_EQ(Current().normalizedTime, 0.25f);
    animator->Play(H("Base.A"), 0, 0.5f);
    Steps(1);
    EXPECT_FLOAT_EQ(Current().normalizedTime, 0.5625f) << "with a time it starts there";
}

struct CrossFadeCase {
    const char* target;
    bool fixedTime;
    float duration;
    float offset;  // normalized, or seconds in fixed time
    int steps;
    bool inTransition;
    const char* current;
    float currentTime;
    float nextTime;
};

class AnimatorCrossFadeTest : public AnimatorTest, public ::testing::WithParamInterface<CrossFadeCase> {};

TEST_P(AnimatorCrossFadeTest, RunsBothStatesUntilTheNextBecomesCurrent) {
    const CrossFadeCase& c = GetParam();
    if (c.fixedTime)
        animator->CrossFadeInFixedTime(H(c.target), c.duration, 0, c.offset);
    else
        animator->CrossFade(H(c.target), c.duration, 0, c.offset);
    EXPECT_FALSE(animator->IsInTransition(0));
    Steps(c.steps);
    EXPECT_EQ(animator->IsInTransition(0), c.inTransition);
    EXPECT_EQ(Current().shortNameHash, H(c.current));
    EXPECT_FLOAT_EQ(Current().normalizedTime, c.currentTime);
    if (c.inTransition) {
        EXPECT_EQ(Next().shortNameHash, H(c.target));
        EXPECT_FLOAT_EQ(Next().normalizedTime, c.nextTime);
    } else {
        EXPECT_EQ(Next().fullPathHash, 0) << "no next state out of a transition";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AnimatorCrossFadeTest,
                         ::testing::Values(
                             // Half of B's 1 s length: 0.5 s; B starts at 0.25 and runs at speed 2.
                             CrossFadeCase{"B", false, 0.5f, 0.25f, 1, true, "A", 0.0625f, 0.5f},
                             CrossFadeCase{"B", false, 0.5f, 0.25f, 3, true, "A", 0.1875f, 1.0f},
                             CrossFadeCase{"B", false, 0.5f, 0.25f, 4, false, "B", 1.25f, 0},
                             // 0.25 s; an offset of 0.5 s in B's 1 s.
                             CrossFadeCase{"B", true, 0.25f, 0.5f, 1, true, "A", 0.0625f, 0.75f},
                             CrossFadeCase{"B", true, 0.25f, 0.5f, 2, false, "B", 1.0f, 0},
                             // An offset of 0.25 s in C's 0.5 s is half of it.
                             CrossFadeCase{"C", true, 1.0f, 0.25f, 1, true, "A", 0.0625f, 0.75f},
                             // A duration of 0 switches at once.
                             CrossFadeCase{"C", false, 0.0f, 0.5f, 1, false, "C", 0.75f, 0}));

TEST_F(AnimatorTest, ACrossFadeIntoTheCurrentStateMakesASecondInstance) {
    Steps(4);                               // A at 0.25
    animator->CrossFade(H("A"), 0.25f, 0);  // a quarter of 2 s
    Steps(1);
    ASSERT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(Current().shortNameHash, H("A"));
    EXPECT_EQ(Next().shortNameHash, H("A"));
    EXPECT_FLOAT_EQ(Current().normalizedTime, 0.3125f) << "the old instance goes on";
    EXPECT_FLOAT_EQ(Next().normalizedTime, 0.0625f) << "the new one started at 0";
    Steps(3);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_FLOAT_EQ(Current().normalizedTime, 0.25f) << "the new instance is current";
}

TEST_F(AnimatorTest, ACrossFadeDuringATransitionReplacesTheNextState) {
    animator->CrossFade(H("B"), 1.0f, 0);
    Steps(1);
    animator->CrossFade(H("C"), 1.0f, 0);  // 0.5 s
    Steps(1);
    EXPECT_EQ(Current().shortNameHash, H("A"));
    EXPECT_EQ(Next().shortNameHash, H("C"));
    EXPECT_FLOAT_EQ(Next().normalizedTime, 0.25f);
    animator->Play(H("C"), 0);  // the next state: it becomes current with its time
    Steps(1);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(Current().shortNameHash, H("C"));
    EXPECT_FLOAT_EQ(Current().normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, ATriggerTransitionConsumesItsTrigger) {
    animator->SetTrigger("Jump");
    EXPECT_TRUE(animator->GetBool("Jump"));
    Steps(1);
    ASSERT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(Next().shortNameHash, H("B"));
    EXPECT_FALSE(animator->GetBool("Jump")) << "consumed by the transition";
    Steps(2);
    EXPECT_EQ(Current().shortNameHash, H("B"));
}

TEST_F(AnimatorTest, ATriggerNoTransitionTakesStaysSet) {
    animator->Play(H("C"), 0);
    animator->SetTrigger("Jump");
    Steps(3);
    EXPECT_TRUE(animator->GetBool("Jump"));
    EXPECT_EQ(Current().shortNameHash, H("C"));
    animator->ResetTrigger("Jump");
    EXPECT_FALSE(animator->GetBool("Jump"));
}

struct ExitTimeCase {
    const char* name;
    const char* start;
    float startTime;
    bool grounded;
    int count;
    int steps;
    const char* current;  // after the steps
    const char* next;     // "" when not in transition
    float nextTime;
};

class AnimatorExitTimeTest : public AnimatorTest, public ::testing::WithParamInterface<ExitTimeCase> {};

TEST_P(AnimatorExitTimeTest, ExitTimeTransitionsWaitForTheirTimeAndConditions) {
    const ExitTimeCase& c = GetParam();
    animator->SetBool("Grounded", c.grounded);
    animator->SetInteger("Count", c.count);
    animator->Play(H(c.start), 0, c.startTime);
    Steps(c.steps);
    EXPECT_EQ(Current().shortNameHash, H(c.current)) << c.name;
    EXPECT_EQ(animator->IsInTransition(0), *c.next != '\0') << c.name;
    if (*c.next != '\0') {
        EXPECT_EQ(Next().shortNameHash, H(c.next)) << c.name;
        EXPECT_FLOAT_EQ(Next().normalizedTime, c.nextTime) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AnimatorExitTimeTest,
                         ::testing::Values(
                             // B runs 0.25 a step: exit time 0.5 after two steps; C starts at its offset.
                             ExitTimeCase{"before the exit time", "B", 0, true, 2, 1, "B", "", 0},
                             ExitTimeCase{"at the exit time", "B", 0, true, 2, 2, "B", "C", 0.2f},
                             ExitTimeCase{"the conditions fail", "B", 0, false, 2, 6, "B", "", 0},
                             // B does not loop: once past the exit time a later condition still takes it.
                             ExitTimeCase{"a clip that does not loop, past the time", "B", 1.5f, true, 2, 1, "B", "C",
                                          0.2f},
                             // C loops: in every loop at 0.5 of it; a step into the next loop counts.
                             ExitTimeCase{"a looping clip before the time", "C", 0.0f, false, 3, 1, "C", "", 0},
                             ExitTimeCase{"a looping clip at the time", "C", 0.0f, false, 3, 2, "A", "", 0},
                             ExitTimeCase{"a looping clip crossing a loop", "C", 0.875f, false, 3, 1, "A", "", 0},
                             ExitTimeCase{"a looping clip, the condition fails", "C", 0.0f, false, 2, 8, "C", "", 0}));

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndSkipTheCurrentState) {
    animator->SetFloat("Blend", 0.75f);
    animator->SetTrigger("Jump");
    Steps(1);
    EXPECT_EQ(Current().shortNameHash, H("D")) << "the any-state transition wins over A -> B";
    EXPECT_TRUE(animator->GetBool("Jump")) << "the trigger is not its condition";
    Steps(3);
    EXPECT_EQ(Current().shortNameHash, H("D"));
    EXPECT_FALSE(animator->IsInTransition(0)) << "no transition from D into itself";
}

TEST_F(AnimatorTest, HasStateTakesShortAndFullPathHashesOfItsLayer) {
    EXPECT_TRUE(animator->HasState(0, H("A")));
    EXPECT_TRUE(animator->HasState(0, H("Base.A")));
    EXPECT_FALSE(animator->HasState(0, H("Upper.A")));
    EXPECT_FALSE(animator->HasState(0, H("U1")));
    EXPECT_TRUE(animator->HasState(1, H("U1")));
    EXPECT_TRUE(animator->HasState(1, H("Upper.U1")));
    EXPECT_FALSE(animator->HasState(2, H("A")));
    EXPECT_FALSE(animator->HasState(-1, H("A")));
}

TEST_F(AnimatorTest, LayerMinusOneFindsTheFirstLayerWithTheState) {
    animator->Play(H("U2"));
    Steps(1);
    EXPECT_EQ(Current(1).shortNameHash, H("U2"));
    EXPECT_EQ(Current(0).shortNameHash, H("A"));
}

TEST_F(AnimatorTest, OverridePairsListTheControllersClipsInOrder) {
    auto* authored = Resources::LoadAnimation<AnimatorOverrideController>("ScriptedOverride");
    ASSERT_NE(authored, nullptr);
    auto* a = Resources::LoadAnimation<Engine::AnimationClip>("clips/A");
    auto* a2 = Resources::LoadAnimation<Engine::AnimationClip>("clips/A2");
    auto* b = Resources::LoadAnimation<Engine::AnimationClip>("clips/B");
    auto* b2 = Resources::LoadAnimation<Engine::AnimationClip>("clips/B2");
    EXPECT_EQ(authored->runtimeAnimatorController(), controller);

    std::vector<Engine::AnimationClipPair> pairs;
    authored->GetOverrides(pairs);
    std::vector<std::string> listed;
    for (const auto& pair : pairs)
        listed.push_back(pair.originalClip->name() + ">" + (pair.overrideClip ? pair.overrideClip->name() : "-"));
    EXPECT_EQ(listed, (std::vector<std::string>{"A>A2", "B>-", "C>-", "Zero>-"}));
    EXPECT_EQ((*authored)[a], a2);
    EXPECT_EQ((*authored)[b], b) << "no override reads as the base clip";
    EXPECT_EQ((*authored)[b2], nullptr) << "a clip the controller does not play";

    // Made over an override controller: the same authored controller, a
    // copy of the overrides.
    AnimatorOverrideController made(authored);
    EXPECT_EQ(made.runtimeAnimatorController(), controller);
    EXPECT_EQ(made[a], a2);
    EXPECT_TRUE(made.SetClip(b, b2));
    EXPECT_EQ(made[b], b2);
    EXPECT_EQ((*authored)[b], b) << "the source keeps its own";
    EXPECT_FALSE(made.SetClip(b2, a));
    made.SetClip(b, nullptr);
    EXPECT_EQ(made[b], b);
}

TEST_F(AnimatorTest, AnOverrideChangesLengthsAndASwapKeepsTheTimes) {
    Steps(8);  // A at 0.5 of 2 s
    animator->Play(H("U2"), 1);
    Steps(1);
    auto* authored = Resources::LoadAnimation<AnimatorOverrideController>("ScriptedOverride");
    animator->SetRuntimeAnimatorController(authored);
    EXPECT_EQ(Current().shortNameHash, H("A"));
    EXPECT_FLOAT_EQ(Current().normalizedTime, 0.5625f);
    EXPECT_EQ(Current().length, 4.0f) << "A2 plays in A";
    EXPECT_EQ(Current(1).shortNameHash, H("U2"));
    Steps(8);
    EXPECT_FLOAT_EQ(Current().normalizedTime, 0.8125f) << "1 s of a 4 s clip";

    AnimatorOverrideController made(controller);
    made.SetClip(Resources::LoadAnimation<Engine::AnimationClip>("clips/A"),
                 Resources::LoadAnimation<Engine::AnimationClip>("clips/C"));
    animator->SetRuntimeAnimatorController(&made);
    EXPECT_EQ(Current().length, 0.5f);
    EXPECT_FLOAT_EQ(Current().normalizedTime, 0.8125f);
}

TEST_F(AnimatorTest, ADestroyedControllerHoldsTheStatesUntilAnotherComes) {
    Steps(4);
    {
        AnimatorOverrideController made(controller);
        animator->SetRuntimeAnimatorController(&made);
    }
    EXPECT_EQ(animator->runtimeAnimatorController(), nullptr);
    Steps(4);
    EXPECT_EQ(Current().fullPathHash, 0) << "nothing plays";
    EXPECT_FALSE(animator->HasState(0, H("A")));
    animator->SetRuntimeAnimatorController(controller);
    EXPECT_FLOAT_EQ(Current().normalizedTime, 0.25f) << "the states waited";
}

TEST_F(AnimatorTest, AnotherAuthoredControllerStartsFromItsDefaults) {
    Steps(4);
    animator->SetFloat("Speed", 3.0f);
    AnimatorController* humanoid = nullptr;
    Resources::SetContentRoot(Testing::ContentDir());
    humanoid = Resources::LoadAnimation<AnimatorController>("Humanoid");
    ASSERT_NE(humanoid, nullptr);
    animator->SetRuntimeAnimatorController(humanoid);
    EXPECT_EQ(Current().shortNameHash, H("Idle"));
    EXPECT_EQ(Current().normalizedTime, 0.0f);
    animator->SetRuntimeAnimatorController(controller);
    EXPECT_EQ(Current().shortNameHash, H("A"));
    EXPECT_EQ(Current().normalizedTime, 0.0f);
    EXPECT_EQ(animator->GetFloat("Speed"), 1.0f) << "parameters back at their defaults";
}

TEST_F(AnimatorTest, AnimatorsStepOnceAFrameAfterThePerFrameCallbacks) {
    animator->CrossFade(H("B"), 1.0f, 0);
    StepFrames(1, 0.125f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_FLOAT_EQ(Next().normalizedTime, 0.25f);
    animator->SetEnabled(false);
    StepFrames(2, 0.125f);
    EXPECT_FLOAT_EQ(Next().normalizedTime, 0.25f) << "a disabled animator holds";
    animator->SetEnabled(true);
    StepFrames(1, 0.125f);
    EXPECT_FLOAT_EQ(Next().normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, ATemplateNamesItsControllerAndCopiesKeepIt) {
    Engine::GameObject* copy = Engine::Instantiate(Resources::LoadTemplate("Animated"));
    auto* a = copy->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->speed, 2.0f);
    EXPECT_EQ(a->runtimeAnimatorController(), Resources::LoadAnimationAsset("ScriptedOverride"));
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 4.0f);
}

TEST_F(AnimatorTest, BadRequestsAreLoggedAndPlayNothing) {
    animator->Play(H("Nowhere"), 0);
    animator->CrossFade(H("A"), 0.5f, 7);
    animator->CrossFadeInFixedTime(H("Nowhere"), 0.5f);
    animator->SetLayerWeight(3, 1.0f);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 4);
    EXPECT_EQ(CountLogsContaining("controller \"Scripted\" has no state with hash"), 2);
    animator->SetFloat("Nope", 1.0f);
    animator->SetFloat("Jump", 1.0f);
    EXPECT_EQ(animator->GetInteger("Speed"), 0);
    EXPECT_EQ(CountLogs(Engine::LogType::Warning), 3);
    Steps(1);
    EXPECT_EQ(Current().shortNameHash, H("A"));
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(9).fullPathHash, 0) << "reads out of range are empty";
    EXPECT_EQ(animator->GetLayerWeight(9), 0.0f);

    Animator* bare = Engine::GameObject::Create("Bare")->AddComponent<Animator>();
    ClearLogs();
    bare->Play(H("A"), 0);
    bare->Step(kStep);
    EXPECT_EQ(CountLogsContaining("no controller to play"), 1);
    EXPECT_EQ(bare->layerCount(), 0);
    EXPECT_TRUE(bare->parameters().empty());
}

struct BadFile {
    const char* file;
    const char* expected;  // a part of the error text
};

class AnimatorContentErrorTest : public Testing::PlatformTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(AnimatorContentErrorTest, BadControllersAreContentErrorsNamingTheFile) {
    Resources::SetContentRoot(Testing::FixturesDir() / "content_animation");
    const BadFile& c = GetParam();
    try {
        Resources::LoadAnimationAsset(std::string("bad/") + c.file);
        FAIL() << "no error for " << c.file;
    } catch (const Engine::ContentError& e) {
        EXPECT_EQ(e.file(), std::string("animation/bad/") + c.file + ".json");
        EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
    EXPECT_EQ(Resources::LoadAnimation<AnimatorController>("Scripted")->layers.size(), 2u) << "others still load";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorContentErrorTest,
    ::testing::Values(BadFile{"UnknownParameter", "conditions/0/parameter: unknown parameter Fly"},
                      BadFile{"UnknownState", "transitions/0/destinationState: unknown state Nowhere"},
                      BadFile{"UnknownDefaultState", "defaultState: unknown state Nowhere"},
                      BadFile{"UnknownClip", "states/0/clip: animation asset not found: clips/Missing"},
                      BadFile{"NotAClip", "states/0/clip: the referenced object is not a Engine.AnimationClip"},
                      BadFile{"SpeedParameterNotFloat", "speedParameter: the speed parameter Fast is not a float"},
                      BadFile{"ConditionOfWrongType", "the condition If does not suit the Float parameter Blend"},
                      BadFile{"TransitionWithoutCondition",
                              "anyStateTransitions/0: a transition without exit time needs a condition"},
                      BadFile{"StateNamedTwice", "the state A is named twice"},
                      BadFile{"NoLayer", "a controller needs a layer"},
                      BadFile{"OverrideOfAnotherClip",
                              "overrides/0/originalClip: the controller does not play the clip B2"},
                      BadFile{"UnknownField", "states/0/speeed: unknown field"}));

}  // namespace
