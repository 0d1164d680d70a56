/*
 * Checks a record of tween settings by reading back its duration and delay and by passing live
 * tweens through Setup. Overrides, a random delay range and the extra delay of Setup are each
 * tried, and a tween is stepped where its progress matters.
 */
#include <gtest/gtest.h>

#include "platform/tween/value_tween.hpp"
#include "platform/util/random.hpp"
#include "ui_test_support.hpp"

namespace {

using UI::TweenAnimationInfo;

class TweenAnimationInfoTest : public Testing::UiFrameworkTest {};

TEST_F(TweenAnimationInfoTest, AFreshRecordLastsAFifthOfASecondAndEasesLinearly) {
    TweenAnimationInfo info;
    EXPECT_FLOAT_EQ(info.Duration(), 0.2f);
    EXPECT_FLOAT_EQ(info.Delay(), 0);
    EXPECT_EQ(info.ease, Engine::Ease::Custom);
    float v = 0;
    auto t = Engine::TweenTo<float>([&] { return v; }, [&](const float& x) { v = x; }, 1, 1.0f);
    info.Setup(t);
    EXPECT_EQ(t->GetEase(), Engine::Ease::Custom);
    // Three frames of 0.1 s are 0.3 of the 1 s tween, so a value running from 0 to 1 stands at 0.3
    // if progress is linear.
    StepFrames(3, 0.1f);
    EXPECT_NEAR(v, 0.3f, 1e-4);
}

TEST_F(TweenAnimationInfoTest, RandomDelayIsDrawnOnEveryReadUntilOverridden) {
    // A fixed seed makes the draws the same on each run.
    Engine::Random::InitState(7);
    TweenAnimationInfo info;
    info.isRandomDelay = true;
    info.minMaxDelay = {0.1f, 0.5f};
    bool differed = false;
    float first = info.Delay();
    for (int i = 0; i < 20; ++i) {
        float d = info.Delay();
        EXPECT_GE(d, 0.1f);
        EXPECT_LE(d, 0.5f);
        // One differing draw is enough, since a single repeat may come up by chance.
        differed = differed || d != first;
    }
    EXPECT_TRUE(differed);
    info.SetDelay(0.3f);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(info.Delay(), 0.3f);
}

TEST_F(TweenAnimationInfoTest, OverridesLeaveTheAuthoredValues) {
    TweenAnimationInfo info;
    info.SetDuration(1);
    EXPECT_FLOAT_EQ(info.Duration(), 1);
    EXPECT_FLOAT_EQ(info.duration, 0.2f);
}

TEST_F(TweenAnimationInfoTest, SetupAddsTheExtraDelayAndAppliesTimeModeLinkAndId) {
    TweenAnimationInfo info(1, 0.25f);
    info.isNeedIgnoreTimeScale = true;
    info.ease = Engine::Ease::OutBack;
    info.curve = Engine::AnimationCurve::Constant(0, 1, 5);  // ignored: the ease is not the custom one
    Engine::GameObject* owner = Engine::GameObject::Create("Owner");
    int id = 0;
    auto t = Engine::TweenTo<float>([] { return 0.0f; }, [](const float&) {}, 1, info.Duration());
    info.Setup(t, owner, 0.5f);
    // 0.25 s from the record plus the 0.5 s passed to Setup.
    EXPECT_FLOAT_EQ(t->Delay(), 0.75f);
    EXPECT_TRUE(t->IgnoresTimeScale());
    EXPECT_EQ(t->GetEase(), Engine::Ease::OutBack);
    EXPECT_FALSE(t->EaseCurve());
    auto u = Engine::TweenTo<float>([] { return 0.0f; }, [](const float&) {}, 1, 1);
    info.Setup(u, Engine::TweenId(&id));
    // The tag is the address of id, and one tween, u, was set up with it.
    EXPECT_EQ(Engine::Tweens::Kill(&id), 1);
    // Setup linked t to owner, so t must end with it.
    Engine::DestroyImmediate(owner);
    EXPECT_FALSE(t->IsActive());
}

}  // namespace
