// The animator mixer over the scripted unit controller (its clips Loop1,
// Once1, Half, Loop2 and Zero): overrides accumulating over several
// controllers, constant clips, the clip-overridden callback, and the blended
// form on the animator's graph: its weights, its early finish, its kill and
// its take-down.
#include "units/animator_mixer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animator_override_controller.hpp"
#include "platform/object/object_api.hpp"
#include "platform/tween/tween.hpp"
#include "units/animation/unit_animation_fixture.hpp"

namespace {

using Engine::AnimationClip;
using Engine::AnimationClipPair;
using Engine::AnimatorOverrideController;
using Units::AnimatorMixer;

// Runs one mixer against the fixture's animator and judges it by two things: the name of the clip
// that plays in place of a base clip, and an ordered log of the applied callbacks. Tests build
// small override controllers, hand them to the mixer and then read both. Passing true to
// SetOverride applies a controller during the call, while false starts a blend on the animator's
// graph that needs stepped frames, or an interruption, to finish. The clips and controllers are
// owned by the fixture and passed around as raw pointers, so they must stay alive while the mixer
// and animator use them.
class AnimatorMixerTest : public Testing::UnitAnimationTest {
protected:
    void SetUp() override {
        UnitAnimationTest::SetUp();
        controller = Engine::Resources::LoadAnimation<Engine::AnimatorController>("UnitScripted");
        loop1 = Clip("clips/Loop1");
        once1 = Clip("clips/Once1");
        half = Clip("clips/Half");
        mixer = std::make_unique<AnimatorMixer>(animator, 0.5f);
    }
    // A test may already have destroyed the mixer, and resetting an empty pointer is harmless. The
    // animator, however, is dereferenced here, so a test that destroys its object has to put a
    // live one back.
    void TearDown() override {
        // The animator goes back to its own controller before the mixer's dies.
        animator->SetRuntimeAnimatorController(controller);
        mixer.reset();
        UnitAnimationTest::TearDown();
    }

    static AnimationClip* Clip(const std::string& path) {
        return Engine::Resources::LoadAnimation<AnimationClip>(path);
    }
    // The fixture owns the clip. The returned pointer stays valid when the vector grows, because
    // only the unique_ptr moves and not the clip. Passing true for empty makes a clip that the
    // mixer treats as no override.
    AnimationClip* Made(const std::string& name, bool empty = false) {
        auto clip = std::make_unique<AnimationClip>();
        clip->SetName(name);
        clip->length = 1.0f;
        clip->empty = empty;
        made.push_back(std::move(clip));
        return made.back().get();
    }
    // Each call builds a separate controller holding only the given pairs, so whatever survives
    // from an earlier call was kept by the mixer. The newest controller is at the back of the
    // list, which the blend test relies on.
    AnimatorOverrideController* Override(std::vector<std::pair<AnimationClip*, AnimationClip*>> pairs) {
        auto over = std::make_unique<AnimatorOverrideController>(controller);
        for (auto [original, clip] : pairs) EXPECT_TRUE(over->SetClip(original, clip));
        overrides.push_back(std::move(over));
        return overrides.back().get();
    }
    // The clip the animator now plays in place of `original`.
    std::string Plays(const AnimationClip* original) const {
        // With a plain controller assigned the cast gives null and the base clip itself is the
        // answer. "Loop1" can therefore mean that no override controller is assigned, or that one
        // is assigned and leaves Loop1 alone.
        auto* assigned = dynamic_cast<AnimatorOverrideController*>(animator->runtimeAnimatorController());
        const AnimationClip* clip = assigned != nullptr ? (*assigned)[original] : original;
        return clip != nullptr ? clip->name() : "none";
    }
    // Two pairs come out as "Loop1>X, Once1>Y". Both clips are dereferenced unchecked, so the list
    // must hold complete pairs.
    static std::string Names(const std::vector<AnimationClipPair>& pairs) {
        std::string text;
        for (const AnimationClipPair& pair : pairs) {
            if (!text.empty()) text += ", ";
            text += pair.originalClip->name() + ">" + pair.overrideClip->name();
        }
        return text;
    }
    // The label is copied into the callback, but the fixture is captured by pointer, so the
    // callback must not run after the fixture is gone.
    AnimatorMixer::AppliedCallback Record(const std::string& label) {
        return [this, label](const std::vector<AnimationClipPair>& applied) {
            events.push_back(label + ": " + Names(applied));
        };
    }

    Engine::AnimatorController* controller = nullptr;
    AnimationClip* loop1 = nullptr;
    AnimationClip* once1 = nullptr;
    AnimationClip* half = nullptr;
    std::unique_ptr<AnimatorMixer> mixer;
    std::vector<std::unique_ptr<AnimationClip>> made;
    // Declared after the clips and so destroyed before them, since members go in reverse order.
    std::vector<std::unique_ptr<AnimatorOverrideController>> overrides;
    std::vector<std::string> events;
};

// Over the three calls Loop1 plays X, X, Z and Once1 plays Once1, Y, Y.
TEST_F(AnimatorMixerTest, OverridesAccumulateOverSeveralControllers) {
    AnimationClip* x = Made("X");
    AnimationClip* y = Made("Y");
    AnimationClip* z = Made("Z");
    EXPECT_EQ(animator->runtimeAnimatorController(), controller) << "nothing is assigned before a change";
    mixer->SetOverride(Override({{loop1, x}}), true, Record("first"));
    // Hollow is marked empty, so it is missing from the "second" event as well: the callback lists
    // the pairs that were applied, not the pairs that were asked for.
    mixer->SetOverride(Override({{once1, y}, {half, Made("Hollow", true)}}), true, Record("second"));
    EXPECT_EQ(animator->runtimeAnimatorController(), mixer->CurrentOverrideController());
    EXPECT_EQ(Plays(loop1), "X") << "a pair without an override keeps the earlier clip";
    EXPECT_EQ(Plays(once1), "Y");
    EXPECT_EQ(Plays(half), "Half") << "an empty clip overrides nothing";
    mixer->SetOverride(Override({{loop1, z}}), true, Record("third"));
    EXPECT_EQ(Plays(loop1), "Z");
    EXPECT_EQ(Plays(once1), "Y");
    EXPECT_EQ(events, (std::vector<std::string>{"first: Loop1>X", "second: Once1>Y", "third: Loop1>Z"}));
}

TEST_F(AnimatorMixerTest, AConstantClipSurvivesEveryLaterOverride) {
    AnimationClip* constant = Made("Constant");
    // Constant clips take effect during this call, with no SetOverride needed.
    mixer->SetConstantClips({{loop1, constant}});
    EXPECT_EQ(Plays(loop1), "Constant");
    // Loop1 is held, so its pair with X is dropped and only the Once1 pair is applied and
    // reported.
    mixer->SetOverride(Override({{loop1, Made("X")}, {once1, Made("Y")}}), true, Record("override"));
    EXPECT_EQ(Plays(loop1), "Constant");
    EXPECT_EQ(Plays(once1), "Y");
    EXPECT_EQ(events, (std::vector<std::string>{"override: Once1>Y"})) << "the constant clip is not applied";

    // A null override does not release the hold. The base clip returns, yet Loop1 stays in the
    // constant set and still refuses the next override.
    mixer->SetConstantClips({{loop1, nullptr}});
    EXPECT_EQ(Plays(loop1), "Loop1") << "an absent constant override gives the base clip back";
    mixer->SetOverride(Override({{loop1, Made("Later")}}), true, nullptr);
    EXPECT_EQ(Plays(loop1), "Loop1") << "still held as a constant clip";

    // Dispose is what releases the holds. The mixer stays usable afterwards, as the following
    // override shows.
    mixer->Dispose();
    EXPECT_TRUE(mixer->ConstantClips().empty());
    mixer->SetOverride(Override({{loop1, Made("AfterDispose")}}), true, nullptr);
    EXPECT_EQ(Plays(loop1), "AfterDispose");
}

TEST_F(AnimatorMixerTest, TheClipOverriddenCallbackRunsOncePerChangeOfAListedClip) {
    int calls = 0;
    // The list names base clips, not the clips that replace them.
    mixer->SetClipOverridenCallback(Units::ClipOverridenCallback([&calls] { ++calls; }, {loop1, once1}));
    mixer->SetOverride(Override({{loop1, Made("X")}, {once1, Made("Y")}}), true, nullptr);
    EXPECT_EQ(calls, 1) << "two listed clips, one call";
    mixer->SetOverride(Override({{half, Made("H")}}), true, nullptr);
    EXPECT_EQ(calls, 1) << "no listed clip replaced";
    // Constant clips count as a change too, and replacing both listed clips in one call raises the
    // count by one, from 1 to 2.
    mixer->SetConstantClips({{once1, Made("C")}, {loop1, Made("D")}});
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(Units::ClipOverridenCallback().ContainsClip(loop1)) << "an empty list holds nothing";
}

TEST_F(AnimatorMixerTest, APairWhoseBaseClipTheControllerDoesNotPlayIsSkippedWithOneError) {
    // An override controller made over another controller, which plays Loop1
    // too and a clip of its own.
    auto* other = Engine::Resources::LoadAnimation<Engine::AnimatorController>("OtherScripted");
    ASSERT_NE(other, nullptr);
    AnimatorOverrideController foreign(other);
    ASSERT_TRUE(foreign.SetClip(loop1, Made("X")));
    ASSERT_TRUE(foreign.SetClip(Clip("clips/Other"), Made("Y")));
    foreign.SetName("Foreign");
    // Starts the log counts from zero, so that the setup above cannot add to them.
    ClearLogs();
    mixer->SetOverride(&foreign, true, Record("foreign"));
    EXPECT_EQ(events, (std::vector<std::string>{"foreign: Loop1>X"}));
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    EXPECT_EQ(CountLogsContaining("does not play the clip \"Other\"; the pair is skipped"), 1);

    // Both pairs are refused, one for a base clip this controller does not play and one for a null
    // base clip. Each logs its own error, which takes the count from 1 to 3.
    mixer->SetConstantClips({{Clip("clips/Other"), Made("Z")}, {nullptr, Made("W")}});
    EXPECT_TRUE(mixer->ConstantClips().empty());
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 3);
}

// ---------------------------------------------------------------- blends

TEST_F(AnimatorMixerTest, ABlendFadesTheNewControllerInOnTheGraphAndThenAppliesIt) {
    const Engine::AnimationGraph& graph = animator->graph();
    // False starts a blend, so both the callback and the assignment wait for its end.
    mixer->SetOverride(Override({{loop1, Made("X")}}), false, Record("blend"));
    EXPECT_TRUE(mixer->IsMixing());
    Engine::PlayableOutputHandle output = graph.FindOutput(AnimatorMixer::PLAYABLE_OUTPUT_NAME);
    ASSERT_TRUE(graph.IsValid(output));
    Engine::PlayableHandle blend = graph.GetSourcePlayable(output);
    EXPECT_EQ(graph.GetKind(blend), Engine::PlayableKind::Mixer);
    // Input 0 is for what the output played before and input 1 for the new controller. Input 0
    // starts with the full weight even though nothing is connected to it here.
    EXPECT_EQ(graph.GetInputCount(blend), 2);
    EXPECT_FALSE(graph.IsValid(graph.GetInput(blend, 0))) << "a new output had no source";
    EXPECT_EQ(graph.GetKind(graph.GetInput(blend, 1)), Engine::PlayableKind::ControllerPlayer);
    EXPECT_EQ(graph.GetController(graph.GetInput(blend, 1)), overrides.back().get());
    EXPECT_EQ(graph.GetInputWeight(blend, 0), 1.0f);
    EXPECT_EQ(Plays(loop1), "Loop1") << "not applied while blending";

    StepFrames(2, Testing::kStep);
    // Only the range and the sum are checked, so the test does not depend on the exact progress
    // after two steps. A weight of 0.25 on the new input would require 0.75 on the old one.
    float w = graph.GetInputWeight(blend, 1);
    EXPECT_GT(w, 0.0f);
    EXPECT_LT(w, 1.0f);
    EXPECT_FLOAT_EQ(graph.GetInputWeight(blend, 0), 1.0f - w);
    EXPECT_TRUE(events.empty());

    StepFrames(4, Testing::kStep);
    EXPECT_FALSE(mixer->IsMixing());
    EXPECT_EQ(events, (std::vector<std::string>{"blend: Loop1>X"}));
    EXPECT_EQ(Plays(loop1), "X");
    EXPECT_EQ(graph.PlayableCount(), 0) << "the blend is taken down";
    EXPECT_EQ(graph.OutputCount(), 0);
}

TEST_F(AnimatorMixerTest, ASecondOverrideFinishesARunningBlendFirst) {
    mixer->SetOverride(Override({{loop1, Made("X")}}), false, Record("first"));
    StepFrames(1, Testing::kStep);
    // The running blend is completed inside this call, before the new pairs are merged, which is
    // why "first" is logged ahead of "second" and X is still playing afterwards.
    mixer->SetOverride(Override({{once1, Made("Y")}}), true, Record("second"));
    EXPECT_EQ(events, (std::vector<std::string>{"first: Loop1>X", "second: Once1>Y"}));
    EXPECT_FALSE(mixer->IsMixing());
    EXPECT_EQ(Plays(loop1), "X");
    EXPECT_EQ(animator->graph().PlayableCount(), 0);
    StepFrames(8, Testing::kStep);
    EXPECT_EQ(events.size(), 2u) << "the finished blend's tween calls nothing more";
}

TEST_F(AnimatorMixerTest, ABlendWhoseObjectGoesAwayIsAppliedWithoutItsCallback) {
    mixer->SetOverride(Override({{loop1, Made("X")}}), false, Record("blend"));
    StepFrames(1, Testing::kStep);
    // The old animator must not be used after this, so the result is read from the mixer's own
    // controller instead of through Plays().
    Engine::DestroyImmediate(animator->gameObject());
    StepFrames(8, Testing::kStep);
    EXPECT_FALSE(mixer->IsMixing());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ((*mixer->CurrentOverrideController())[loop1]->name(), "X") << "the controller is applied";
    animator = Engine::GameObject::Create("Again")->AddComponent<Engine::Animator>();  // for TearDown
}

TEST_F(AnimatorMixerTest, AKilledBlendIsAppliedWithoutItsCallback) {
    mixer->SetOverride(Override({{loop1, Made("X")}}), false, Record("blend"));
    StepFrames(1, Testing::kStep);
    // The kill is handled inside this call, so the checks below need no further frame.
    Engine::Tweens::KillAll();
    EXPECT_FALSE(mixer->IsMixing());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Plays(loop1), "X");
    EXPECT_EQ(animator->graph().PlayableCount(), 0);
}

TEST_F(AnimatorMixerTest, DisposingOrDestroyingTheMixerTakesTheBlendDownWithoutApplyingIt) {
    mixer->SetOverride(Override({{loop1, Made("X")}}), false, Record("disposed"));
    // Unlike a killed blend, a disposed one is dropped: Loop1 keeps its base clip and no callback
    // runs.
    mixer->Dispose();
    EXPECT_FALSE(mixer->IsMixing());
    EXPECT_EQ(animator->graph().PlayableCount(), 0);
    EXPECT_EQ(Plays(loop1), "Loop1");

    mixer->SetOverride(Override({{once1, Made("Y")}}), false, Record("destroyed"));
    // Same order as in TearDown: the animator lets go of the mixer's controller before the mixer
    // is destroyed.
    animator->SetRuntimeAnimatorController(controller);
    mixer.reset();
    EXPECT_EQ(animator->graph().PlayableCount(), 0);
    StepFrames(8, Testing::kStep);  // the blend's tween would call into the freed mixer
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

TEST_F(AnimatorMixerTest, ABlendCallbackMayDestroyTheMixer) {
    mixer->SetOverride(Override({{loop1, Made("X")}}), false, [this](const std::vector<AnimationClipPair>&) {
        events.push_back("first done");
        // The callback has to detach the animator first, because the next line frees the
        // controller it may be playing.
        animator->SetRuntimeAnimatorController(controller);
        mixer.reset();
    });
    // The member pointer becomes null in the middle of the next call, so the call goes through a
    // plain copy. That copy dangles once the call returns and must not be used again.
    AnimatorMixer* raw = mixer.get();
    // Finishing the blend runs its callback, which frees the mixer while this call is still on the
    // stack. The call must then return without touching its members, so "never" is not logged.
    raw->SetOverride(Override({{once1, Made("Y")}}), true, Record("never"));
    EXPECT_EQ(events, (std::vector<std::string>{"first done"}));
    EXPECT_EQ(mixer, nullptr);
}

}  // namespace
