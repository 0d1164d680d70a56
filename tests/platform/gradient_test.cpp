// Colour gradients, 8-bit colours and the uniform point in the unit
// sphere.
#include "platform/util/gradient.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "platform/util/color32.hpp"
#include "platform/util/random.hpp"

namespace {

using Engine::Color;
using Engine::Gradient;
using Engine::GradientMode;

void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// Black at 0.2 to red at 0.6 (given out of order), alpha 1 to 0 over 0..1.
Gradient Heat(GradientMode mode) {
    Gradient g;
    g.colorKeys = {{Color(1, 0, 0, 1), 0.6f}, {Color(0, 0, 0, 1), 0.2f}};
    g.alphaKeys = {{1.0f, 0.0f}, {0.0f, 1.0f}};
    g.mode = mode;
    return g;
}

TEST(GradientTest, EvaluatesBetweenAndBeyondItsKeys) {
    struct Case {
        GradientMode mode;
        float time;
        Color expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case& c : {
             Case{GradientMode::Blend, 0.0f, Color(0, 0, 0, 1)},        // before the first key
             Case{GradientMode::Blend, 0.4f, Color(0.5f, 0, 0, 0.6f)},  // halfway
             Case{GradientMode::Blend, 0.6f, Color(1, 0, 0, 0.4f)},     // on a key
             Case{GradientMode::Blend, 0.9f, Color(1, 0, 0, 0.1f)},     // after the last key
             Case{GradientMode::Blend, 7.0f, Color(1, 0, 0, 0)},        // clamped to 1
             Case{GradientMode::Blend, -3.0f, Color(0, 0, 0, 1)},       // clamped to 0
             Case{GradientMode::Blend, nan, Color(0, 0, 0, 1)},         // NaN reads as 0
             Case{GradientMode::Fixed, 0.4f, Color(1, 0, 0, 0)},        // the next key
             Case{GradientMode::Fixed, 0.2f, Color(0, 0, 0, 0)},
             Case{GradientMode::PerceptualBlend, 0.4f, Color(0.5f, 0, 0, 0.6f)},
         }) {
        SCOPED_TRACE(c.time);
        ExpectColor(Heat(c.mode).Evaluate(c.time), c.expected);
    }
}

TEST(GradientTest, WithoutKeysItIsOpaqueWhiteAndCopiesAreDeep) {
    ExpectColor(Gradient().Evaluate(0.5f), Color(1, 1, 1, 1));
    Gradient bad;
    bad.colorKeys = {{Color(0, 1, 0, 1), std::numeric_limits<float>::infinity()}};
    ExpectColor(bad.Evaluate(0.5f), Color(1, 1, 1, 1));  // a key at no finite time is skipped

    Gradient original = Heat(GradientMode::Blend);
    Gradient copy = original;
    copy.colorKeys[0].color = Color(0, 0, 1, 1);
    copy.mode = GradientMode::Fixed;
    EXPECT_EQ(original.colorKeys[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(original.mode, GradientMode::Blend);
    EXPECT_FALSE(copy == original);
}

TEST(GradientTest, EightBitColoursClampAndRoundHalfToEven) {
    // Ties go to the even neighbour: 127.5 to 128, 2.5 to 2.
    const Engine::Color32 c = Engine::Color32::FromColor(Color(0.5f, 2.5f / 255.0f, -1.0f, 7.0f));
    EXPECT_EQ(c.r, 128);
    EXPECT_EQ(c.g, 2);
    EXPECT_EQ(c.b, 0);
    EXPECT_EQ(c.a, 255);
    const Engine::Color32 n = Engine::Color32::FromColor(Color(std::nanf(""), 1, 0, 1));
    EXPECT_EQ(n.r, 0);
    EXPECT_EQ(Engine::Color32::FromColor(Color::red()), (Engine::Color32{255, 0, 0, 255}));
}

TEST(GradientTest, PointsInTheUnitSphereFillItEvenly) {
    Engine::RandomGenerator generator(7);
    int inner = 0;
    glm::vec3 sum(0.0f);
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const glm::vec3 p = generator.InsideUnitSphere();
        ASSERT_LE(glm::length(p), 1.0f + 1e-5f);
        if (glm::length(p) <= 0.5f) ++inner;
        sum += p;
    }
    // The inner half radius holds an eighth of the volume.
    EXPECT_NEAR(static_cast<float>(inner) / kDraws, 0.125f, 0.01f);
    EXPECT_LT(glm::length(sum / static_cast<float>(kDraws)), 0.02f) << "no direction is favoured";
}

}  // namespace
