/*
 * Checks small value types: ranges of ints, floats and vectors, heading angles, coordinates, and a
 * link that shows a component through an interface. Random draws are repeated and checked as a
 * group, since a single draw says little about a range's ends. The link test also destroys the
 * component to see that the link notices.
 */
#include <set>

#include "core/custom_types/coordinate.hpp"
#include "core/custom_types/custom_math.hpp"
#include "core/custom_types/interface_link.hpp"
#include "core/custom_types/min_max_type.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"

namespace {

using namespace FyrnCommon::CustomTypes;
using namespace FyrnCommon::CustomTypes::MinMaxType;

class CustomTypesTest : public Testing::PlatformTest {};

// The upper bound is not drawn, although IsContain accepts it: -2 to 2 gives -2, -1, 0 and 1.
// Equal bounds are the exception and give that one value.
TEST_F(CustomTypesTest, MinMaxIntDrawsFromTheLowerBoundUpToTheUpper) {
    MinMaxInt empty(3, 3);
    EXPECT_EQ(empty.RandomValue(), 3);
    EXPECT_TRUE(empty.IsContain(3));
    MinMaxInt range(-2, 2);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(range.RandomValue());
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1}));
    EXPECT_EQ(range.Delta(), 4);
    EXPECT_EQ(range.Clamp(5), 2);
    EXPECT_EQ(range.Clamp(-5), -2);
    EXPECT_TRUE(range.IsContain(2));
    // Add moves both ends, so -2 and 2 become 8 and 12 and the width stays 4.
    range.Add(10);
    EXPECT_EQ(range.minValue, 8);
    EXPECT_EQ(range.maxValue, 12);
}

TEST_F(CustomTypesTest, MinMaxValueFactorsAndDraws) {
    MinMaxValue flat(2, 2);
    // A range of zero width has no proportion to compute, so the factor is 0 for any of these
    // values.
    EXPECT_EQ(flat.GetFactor(-10), 0.0f);
    EXPECT_EQ(flat.GetFactor(2), 0.0f);
    MinMaxValue range(-1.5f, 2.7f);
    std::set<float> ints;
    // Passing true asks for whole numbers. From -1.5 to 2.7 these are -1, 0 and 1; 2 lies inside
    // the range but is not drawn.
    for (int i = 0; i < 400; ++i) ints.insert(range.RandomValue(true));
    EXPECT_EQ(ints, (std::set<float>{-1.0f, 0.0f, 1.0f}));
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(range.IsContain(range.RandomValue(false)));
    MinMaxValue unit(10, 20);
    EXPECT_FLOAT_EQ(unit.GetFactor(15), 0.5f);
    EXPECT_EQ(unit.GetFactor(5), 0.0f);
    EXPECT_EQ(unit.GetFactor(25), 1.0f);
    // 10 + 0.25 * 10 = 12.5. A factor above 1 is held at 1, so 2.0 gives the upper bound.
    EXPECT_FLOAT_EQ(unit.ValueBetween(0.25f), 12.5f);
    EXPECT_EQ(unit.ValueBetween(2.0f), 20.0f);
    EXPECT_EQ(unit.Clamp(30), 20.0f);
}

TEST_F(CustomTypesTest, MinMaxVector3WorksAxisByAxis) {
    MinMaxVector3 box({0, 0, 0}, {2, 4, 4});
    // The length of the diagonal: the square root of 4 + 16 + 16 is 6.
    EXPECT_FLOAT_EQ(box.Distance(), 6.0f);
    EXPECT_EQ(box.ValueBetween(0.5f), glm::vec3(1, 2, 2));
    EXPECT_EQ(box.ValueBetween(-1), glm::vec3(0, 0, 0));
    for (int i = 0; i < 50; ++i) {
        glm::vec3 p = box.RandomValue();
        EXPECT_TRUE(p.x >= 0 && p.x <= 2 && p.y >= 0 && p.y <= 4 && p.z >= 0 && p.z <= 4);
    }
}

TEST_F(CustomTypesTest, HeadingsAreDegreesFromPlusZTowardPlusX) {
    // The height difference of 5 plays no part; only x and z decide the heading.
    EXPECT_FLOAT_EQ(CustomMath::YAngleBetweenPoints({0, 0, 0}, {1, 5, 0}), 90.0f);
    EXPECT_FLOAT_EQ(CustomMath::YAngleBetweenPoints({1, 0, 1}, {1, 0, 3}), 0.0f);
    EXPECT_FLOAT_EQ(CustomMath::YAngle({-1, 0, 0}), -90.0f);
}

TEST_F(CustomTypesTest, CoordinatesCompareByValue) {
    Coordinate a(2, 3);
    Coordinate b(a);
    EXPECT_TRUE(a.IsEquals(&b));
    EXPECT_FALSE(a.IsEquals(nullptr));
    Coordinate origin;
    EXPECT_FALSE(a.IsEquals(&origin));
    EXPECT_EQ(origin.x, 0);
}

class Speaker {
public:
    virtual ~Speaker() = default;
    virtual int Say() const = 0;
};
class SpeakerComponent : public Engine::Behaviour, public Speaker {
public:
    int Say() const override { return 7; }
};

TEST_F(CustomTypesTest, AnInterfaceLinkSeesItsComponentThroughTheInterfaceUntilTheComponentIsDestroyed) {
    auto* go = Engine::GameObject::Create("Speaker");
    auto* speaker = go->AddComponent<SpeakerComponent>();
    InterfaceLink<Speaker> link;
    EXPECT_TRUE(link.IsNull());
    EXPECT_EQ(link.Value(), nullptr);
    link.linkedComponent = Engine::Ref<Engine::Component>(speaker);
    ASSERT_NE(link.Value(), nullptr);
    EXPECT_EQ(link.Value()->Say(), 7);
    InterfaceLink<Coordinate> wrong;
    wrong.linkedComponent = Engine::Ref<Engine::Component>(speaker);
    // The link does hold a component, but that component is no Coordinate, so Value gives null.
    EXPECT_EQ(wrong.Value(), nullptr);
    Engine::DestroyImmediate(go);
    EXPECT_TRUE(link.IsNull());
    EXPECT_EQ(link.Value(), nullptr);
}

}  // namespace
