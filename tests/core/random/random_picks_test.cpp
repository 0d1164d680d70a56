/*
 * Tests two ways of drawing at random. Weighted picks take their weights from a function or from
 * the items themselves, and are checked by counting many draws or with lists that allow one
 * answer. Ranged draws go through an object that uses the engine's shared generator or, once
 * marked as seeded, a generator kept in a static holder under an identifier. That holder outlives
 * the objects that use it, so the tests use different identifiers or clear it.
 */
#include <map>
#include <string>
#include <vector>

#include "core/random/random_objects.hpp"
#include "core/random/random_value_info.hpp"
#include "core/random/weight_utility.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/util/random.hpp"

namespace {

using Core::RandomObject;
using Core::RandomObjects;
using Core::RandomValueInfo;
using Core::WeightUtility;

class RandomPicksTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Random::InitState(20240601);
    }
};

// The expected shares agree with a draw between 0 and the sum of the weights that stops at the
// first index whose running total is at least the draw. For {-2, -1} the sum is -3 and the first
// total is -2, so one draw in three falls at or below -2 and gives index 0; the rest give none.
// For {-1, 2} the sum is 1 and the totals are -1 and 1, so index 1 wins.
TEST_F(RandomPicksTest, WeightedPickFrequencies) {
    // -1 stands for none.
    struct Case {
        const char* name;
        std::vector<float> weights;
        std::map<int, double> frequencies;
    };
    const Case cases[] = {
        {"empty", {}, {{-1, 1.0}}},
        {"all zero gives the first", {0, 0, 0}, {{0, 1.0}}},
        {"proportional", {1, 3}, {{0, 0.25}, {1, 0.75}}},
        {"zero weights are skipped", {0, 2, 0, 2}, {{1, 0.5}, {3, 0.5}}},
        {"a negative weight lowers the sum", {-1, 2}, {{1, 1.0}}},
        {"a negative weight after a large one", {2, -1}, {{0, 1.0}}},
        {"a negative sum mostly gives none", {-2, -1}, {{0, 1.0 / 3.0}, {-1, 2.0 / 3.0}}},
    };
    // With 20000 draws a share of 0.5 has a standard deviation of about 0.0035, so the tolerance
    // of 0.02 is more than five of them wide.
    constexpr int kDraws = 20000;
    for (const Case& c : cases) {
        std::map<int, int> counts;
        for (int i = 0; i < kDraws; ++i)
            ++counts[WeightUtility::GetIndexByWeight(static_cast<int>(c.weights.size()),
                                                     [&](int k) { return c.weights[static_cast<std::size_t>(k)]; })];
        for (const auto& [index, frequency] : c.frequencies)
            EXPECT_NEAR(static_cast<double>(counts[index]) / kDraws, frequency, 0.02) << c.name << " index " << index;
        int expectedKinds = static_cast<int>(c.frequencies.size());
        // Reading counts[index] above adds a zero entry for an expected index that was not drawn,
        // so a larger size here means that an unlisted index came up.
        EXPECT_EQ(static_cast<int>(counts.size()), expectedKinds) << c.name;
    }
}

TEST_F(RandomPicksTest, WeightedPickOfItemsAndPairs) {
    const std::vector<std::string> items{"wood", "nails", "glue"};
    const std::vector<float> weights{0, 0, 5};
    EXPECT_EQ(WeightUtility::GetItemByWeight(items, [&](int i) { return weights[static_cast<std::size_t>(i)]; }),
              "glue");
    EXPECT_EQ(WeightUtility::GetItemByWeight(std::vector<std::string>{}, [](int) { return 1.0f; }), "");
    const std::vector<std::pair<std::string, float>> pairs{{"a", 0}, {"b", 0}};
    EXPECT_EQ(WeightUtility::GetItemByWeight(pairs).first, "a");
    const auto none = WeightUtility::GetItemByWeight(std::vector<std::pair<std::string, float>>{});
    EXPECT_EQ(none.first, "");
    EXPECT_EQ(none.second, 0.0f);
}

TEST_F(RandomPicksTest, RandomObjectsWithAndWithoutFilter) {
    RandomObjects<std::string> objects;
    objects.randomObjects = {{5, "a"}, {5, "b"}, {1, "c"}};
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(objects.GetRandomObject([](const std::string&, int index) { return index == 2; }), "c");
    EXPECT_EQ(objects.GetRandomObject([](const std::string&, int) { return false; }), "");
    std::map<std::string, int> seen;
    for (int i = 0; i < 2000; ++i) ++seen[objects.GetRandomObject()];
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_GT(seen["a"], seen["c"]);

    RandomObjects<int> zeros;
    zeros.randomObjects = {{0, 7}, {0, 8}};
    EXPECT_EQ(zeros.GetRandomObject(), 7);
    // The rule that all-zero weights give the first object applies to what the filter lets
    // through, so 8 is picked although 7 stands before it.
    EXPECT_EQ(zeros.GetRandomObject([](const int& v, int) { return v == 8; }), 8);
    EXPECT_EQ(RandomObjects<int>{}.GetRandomObject(), 0);
}

TEST_F(RandomPicksTest, UnseededRangesUseTheSharedSource) {
    RandomValueInfo info;
    Engine::Random::InitState(5);
    const float expectedReal = Engine::Random::Range(2.0f, 4.0f);
    const int expectedInt = Engine::Random::Range(1, 10);
    // Seeding with 5 again rewinds the shared generator. The draws below must keep the order used
    // above, float then int, because each one moves the state on.
    Engine::Random::InitState(5);
    EXPECT_EQ(info.Range("ignored", 2.0f, 4.0f), expectedReal);
    EXPECT_EQ(info.Range("ignored", 1, 10), expectedInt);
    EXPECT_TRUE(info.userId.empty());
}

TEST_F(RandomPicksTest, SeededRangesShareOneSequencePerIdentifier) {
    // The sequence of one object alone...
    RandomValueInfo alone;
    alone.isSetSeed = true;
    alone.seed = 11;
    std::vector<int> expected;
    for (int i = 0; i < 4; ++i) expected.push_back(alone.Range("Alone", 0, 1000));
    EXPECT_EQ(alone.userId, "Alone");

    // ...is the sequence two objects with different seeds draw together, the
    // first to ask choosing the seed.
    RandomValueInfo first;
    first.isSetSeed = true;
    first.seed = 11;
    RandomValueInfo second;
    second.isSetSeed = true;
    second.seed = 99;
    // Both objects use the generator kept under "Shared", which the first draw made with seed 11,
    // so the seed 99 has no effect. The identifier has to differ from "Alone", or these draws
    // would carry on that sequence.
    std::vector<int> shared;
    shared.push_back(first.Range("Shared", 0, 1000));
    shared.push_back(second.Range("Shared", 0, 1000));
    shared.push_back(first.Range("Shared", 0, 1000));
    shared.push_back(second.Range("Shared", 0, 1000));
    EXPECT_EQ(shared, expected);

    RandomValueInfo real;
    real.isSetSeed = true;
    real.seed = 3;
    for (int i = 0; i < 100; ++i) {
        const float value = real.Range("Real", -1.0f, 1.0f);
        EXPECT_GE(value, -1.0f);
        EXPECT_LT(value, 1.0f);
    }
    EXPECT_EQ(Core::RandomSeedsHolder::GetRandomInstance("Shared", 1),
              Core::RandomSeedsHolder::GetRandomInstance("Shared", 2));
}

// A new run forgets the seeded generators: a fresh object under the same
// identifier draws the sequence from its start again, not the rest of the
// earlier run's.
TEST(RandomValueInfoTest, AClearedHolderStartsEachSequenceAnew) {
    // Each call builds a new object, so whatever carries on from one call to the next is kept
    // outside it, in the holder.
    auto draw = [] {
        RandomValueInfo info;
        info.isSetSeed = true;
        info.seed = 7;
        std::vector<int> values;
        for (int i = 0; i < 3; ++i) values.push_back(info.Range("Run", 0, 1000));
        return values;
    };
    const std::vector<int> first = draw();
    EXPECT_NE(draw(), first) << "within a run the sequence goes on";
    Core::RandomSeedsHolder::Clear();
    EXPECT_EQ(draw(), first);
}

}  // namespace
