/*
 * Pins down two ways of shaping a 0 to 1 progress value: the named eases and the keyframe curves.
 * The eases are checked from a table of known points, with separate tests for how the enum is
 * numbered and what an unknown number does. The curve tests work from closed-form values, then
 * compare different routes to the same curve with each other: keys listed out of order against
 * sorted ones, and the short unit smooth step against the full evaluation. No state is shared
 * between tests.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "platform/serialization/reflection.hpp"
#include "platform/tween/animation_curve.hpp"
#include "platform/tween/ease.hpp"

namespace {

using namespace Engine;

// One row of the table. The overshoot's meaning depends on the ease: the Flash rows at t = 1
// expect 0 with 2 but 1 with 3, so there it sets how often the value swings between the ends.
struct EasePoint {
    Ease ease;
    float t;
    float expected;
    float overshoot = kDefaultEaseOvershoot;
};

class EaseTable : public ::testing::TestWithParam<EasePoint> {};

// The expected literals are rounded to about seven decimals, so the comparison allows 1e-5. The
// ease's name and t go into the message because a parameterised case is otherwise known only by
// its index.
TEST_P(EaseTable, KnownPoints) {
    const EasePoint& p = GetParam();
    EXPECT_NEAR(EvaluateEase(p.ease, p.t, p.overshoot), p.expected, 1e-5) << EnumName(p.ease) << " at " << p.t;
}

// In and Out rows mirror each other as Out(t) = 1 - In(1 - t): OutBounce at 0.5 is 0.765625 and
// InBounce is 0.234375. InOut halves the In form over the first half, so InOutBounce at 0.25 is
// 0.234375 / 2 = 0.1171875. The last rows hold the edges: Zero is finished at once, Unset gives
// the OutQuad value, and times outside 0..1 are clamped.
INSTANTIATE_TEST_SUITE_P(
    Eases, EaseTable,
    ::testing::Values(EasePoint{Ease::Linear, 0.3f, 0.3f}, EasePoint{Ease::InSine, 0.5f, 0.2928932f},
                      EasePoint{Ease::OutSine, 0.5f, 0.7071068f}, EasePoint{Ease::InOutSine, 0.25f, 0.1464466f},
                      EasePoint{Ease::InQuad, 0.5f, 0.25f}, EasePoint{Ease::OutQuad, 0.5f, 0.75f},
                      EasePoint{Ease::InOutQuad, 0.25f, 0.125f}, EasePoint{Ease::InOutQuad, 0.75f, 0.875f},
                      EasePoint{Ease::InCubic, 0.5f, 0.125f}, EasePoint{Ease::OutCubic, 0.5f, 0.875f},
                      EasePoint{Ease::InOutCubic, 0.25f, 0.0625f}, EasePoint{Ease::InQuart, 0.5f, 0.0625f},
                      EasePoint{Ease::OutQuart, 0.5f, 0.9375f}, EasePoint{Ease::InQuint, 0.5f, 0.03125f},
                      EasePoint{Ease::OutQuint, 0.5f, 0.96875f}, EasePoint{Ease::InExpo, 0.5f, 0.03125f},
                      EasePoint{Ease::OutExpo, 0.5f, 0.96875f}, EasePoint{Ease::InExpo, 0.0f, 0.0f},
                      EasePoint{Ease::InOutExpo, 0.25f, 0.015625f}, EasePoint{Ease::InCirc, 0.5f, 0.1339746f},
                      EasePoint{Ease::OutCirc, 0.5f, 0.8660254f}, EasePoint{Ease::InBack, 0.5f, -0.0876975f},
                      EasePoint{Ease::OutBack, 0.5f, 1.0876975f}, EasePoint{Ease::InOutBack, 0.0f, 0.0f},
                      EasePoint{Ease::InOutBack, 1.0f, 1.0f}, EasePoint{Ease::OutBounce, 0.5f, 0.765625f},
                      EasePoint{Ease::InBounce, 0.5f, 0.234375f}, EasePoint{Ease::InOutBounce, 0.25f, 0.1171875f},
                      EasePoint{Ease::OutBounce, 1.0f, 1.0f}, EasePoint{Ease::OutElastic, 0.5f, 1.015625f, 1.0f},
                      EasePoint{Ease::InElastic, 0.5f, -0.015625f, 1.0f}, EasePoint{Ease::OutElastic, 1.0f, 1.0f},
                      EasePoint{Ease::InOutElastic, 0.0f, 0.0f}, EasePoint{Ease::Flash, 0.5f, 1.0f, 2.0f},
                      EasePoint{Ease::Flash, 1.0f, 0.0f, 2.0f}, EasePoint{Ease::Flash, 1.0f, 1.0f, 3.0f},
                      EasePoint{Ease::InFlash, 0.0f, 0.0f, 3.0f}, EasePoint{Ease::OutFlash, 1.0f, 1.0f, 3.0f},
                      EasePoint{Ease::Zero, 0.1f, 1.0f}, EasePoint{Ease::Unset, 0.5f, 0.75f},
                      EasePoint{Ease::InQuad, 1.5f, 1.0f}, EasePoint{Ease::InQuad, -1.0f, 0.0f}));

// A number no ease has (content may write one) eases linearly.
TEST(EaseNumbering, AnUnknownNumberEasesLinearly) {
    EXPECT_FLOAT_EQ(EvaluateEase(static_cast<Ease>(99), 0.25f), 0.25f);
    // The linear fallback clamps its time as well: 1.5 gives 1, not 1.5.
    EXPECT_FLOAT_EQ(EvaluateEaseFormula(static_cast<Ease>(-3), 1.5f, kDefaultEaseOvershoot, 0.0f), 1.0f);
}

TEST(EaseNumbering, TheCustomCurveIsThirtySeven) {
    // Content may write an ease as its number, so inserting or reordering enumerators would change
    // what existing content plays.
    EXPECT_EQ(static_cast<int>(Ease::Custom), 37);
    EXPECT_EQ(static_cast<int>(Ease::Linear), 1);
    EXPECT_EQ(static_cast<int>(Ease::OutBack), 27);
    EXPECT_EQ(static_cast<int>(Ease::InOutFlash), 35);
    // Starts at the zero value, which is not Custom, so the equality below holds only if the
    // lookup wrote its result.
    Ease e{};
    EXPECT_TRUE(EnumFromName("Custom", e));
    EXPECT_EQ(e, Ease::Custom);
}

TEST(AnimationCurveTest, LinearCurveIsTheIdentityAndClampsOutside) {
    AnimationCurve c = AnimationCurve::Linear(0, 0, 1, 1);
    for (float t : {0.0f, 0.25f, 0.5f, 0.9f}) EXPECT_NEAR(c.Evaluate(t), t, 1e-6);
    // Outside the keys the curve holds the value of the nearest end key; it does not carry the
    // slope on.
    EXPECT_FLOAT_EQ(c.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(2), 1);
}

TEST(AnimationCurveTest, HermiteBetweenKeys) {
    // Flat tangents: the smooth step 3t^2 - 2t^3.
    AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6);
    // A pulse that rises and falls: keys (0,0) (0.5,1) (1,0), flat at the top.
    AnimationCurve pulse({Keyframe(0, 0, 2, 2), Keyframe(0.5f, 1, 0, 0), Keyframe(1, 0, -2, -2)});
    EXPECT_FLOAT_EQ(pulse.Evaluate(0.5f), 1);
    // The outer slopes are 2 and -2 and the top is flat, so the two halves are mirror images; both
    // sides come to 0.625.
    EXPECT_NEAR(pulse.Evaluate(0.25f), pulse.Evaluate(0.75f), 1e-6);
    // h00*0 + h10*dt*2 + h01*1 + h11*dt*0 at t=0.5 of the first half
    EXPECT_NEAR(pulse.Evaluate(0.25f), 0.125f * 0.5f * 2 + 0.5f, 1e-6);
    // A curve with no keys evaluates to 0 instead of failing.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 3).Evaluate(0.7f), 3);
}

// Keys listed out of order (content may write them so) evaluate as the
// sorted curve, also before the key listed first and after the one listed
// last.
TEST(AnimationCurveTest, KeysOutOfOrderEvaluateAsTheSortedCurve) {
    AnimationCurve listed;
    // Assigned straight to the field, so neither the constructor nor AddKey gets a chance to order
    // the keys.
    listed.keys = {Keyframe(1, 1, 1, 1), Keyframe(0, 0, 1, 1), Keyframe(0.5f, 0.25f, 1, 1)};
    const AnimationCurve sorted(listed.keys);
    for (float t : {-0.5f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.5f})
        EXPECT_FLOAT_EQ(listed.Evaluate(t), sorted.Evaluate(t)) << t;
    // Two keys are the smallest list that can be out of order; each end must still give its own
    // key's value.
    AnimationCurve two;
    two.keys = {Keyframe(1, 4), Keyframe(0, 2)};
    EXPECT_FLOAT_EQ(two.Evaluate(0.0f), 2.0f);
    EXPECT_FLOAT_EQ(two.Evaluate(1.0f), 4.0f);
}

// The smooth step over 0..1 has a short form of its own (the tweens' steady
// frames evaluate it so); only that curve is taken for it, and the short
// form gives the very bits of the full one, down to the tiny and the
// subnormal times whose square rounds to 0.
TEST(AnimationCurveTest, OnlyTheUnitSmoothStepTakesItsShortFormWhichGivesTheSameBits) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        bool unit;
    } cases[] = {
        {"the smooth step", AnimationCurve::EaseInOut(0, 0, 1, 1), true},
        {"its keys listed the other way", AnimationCurve({Keyframe(1, 1), Keyframe(0, 0)}), true},
        {"a slope at its start", AnimationCurve({Keyframe(0, 0, 0, 0.001f), Keyframe(1, 1)}), false},
        {"a slope at its end", AnimationCurve({Keyframe(0, 0), Keyframe(1, 1, 0.001f, 0)}), false},
        {"starting at -0", AnimationCurve::EaseInOut(0, -0.0f, 1, 1), false},
        {"ending at 2", AnimationCurve::EaseInOut(0, 0, 1, 2), false},
        {"two seconds long", AnimationCurve::EaseInOut(0, 0, 2, 1), false},
        {"a third key", AnimationCurve({Keyframe(0, 0), Keyframe(0.5f, 0.5f), Keyframe(1, 1)}), false},
        {"one key", AnimationCurve({Keyframe(0, 0)}), false},
        {"no key", AnimationCurve(), false},
    };
    // Each false row departs from the unit smooth step in one respect, so a check dropped from the
    // test for it shows up under that row's name.
    for (const Case& c : cases) EXPECT_EQ(c.curve.IsUnitEaseInOut(), c.unit) << c.name;

    const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Compares bit patterns because == treats 0 and -0 as equal.
    auto sameBits = [&](float t) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(AnimationCurve::EvaluateUnitEaseInOut(t)),
                  std::bit_cast<std::uint32_t>(smooth.EvaluateSorted(t)))
            << "at " << t;
    };
    // Every 4096th float from 0 to just past 1, and their negatives.
    for (std::uint32_t bits = 0; bits <= std::bit_cast<std::uint32_t>(1.0f) + 8; bits += 4096) {
        // Counting through bit patterns visits floats in rising order and most densely near 0. The
        // pattern of 1.0f is a multiple of 4096, so 1 itself is visited.
        sameBits(std::bit_cast<float>(bits));
        sameBits(-std::bit_cast<float>(bits));
    }
    // 1e-45 is itself subnormal, 1e-30 squares to 0, and 3e-23 and 4e-23 square to about the
    // smallest subnormal. 2 lies past the last key.
    for (float t : {1e-45f, 1e-30f, 3e-23f, 4e-23f, 1e-20f, 0.5f, 0.99999994f, 1.0f, 2.0f}) sameBits(t);
}

TEST(AnimationCurveTest, AddKeyKeepsTimeOrder) {
    AnimationCurve c;
    c.AddKey(Keyframe(1, 1, 1, 1));
    // Added second but earlier in time, so it has to land in front of the first key.
    c.AddKey(Keyframe(0, 0, 1, 1));
    ASSERT_EQ(c.length(), 2);
    EXPECT_FLOAT_EQ(c.keys[0].time, 0);
    EXPECT_NEAR(c.Evaluate(0.5f), 0.5f, 1e-6);
}

}  // namespace
