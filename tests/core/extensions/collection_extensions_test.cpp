/*
 * Checks the list, array and dictionary helpers for picking, shuffling, removing, searching and
 * clearing. Random results are judged by what must hold for any draw, such as size, membership or
 * sorted content, and not by exact picks. The engine's random generator is seeded before each
 * test. A search or pick that finds nothing gives the default value of the element type, so the
 * int tests keep 0 out of their lists.
 */
#include <algorithm>
#include <map>
#include <set>

#include "core/extensions/dictionary_extensions.hpp"
#include "core/extensions/list_extensions.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/util/random.hpp"

namespace {

using FyrnCommon::Extensions::ArrayExtensions;
using FyrnCommon::Extensions::DictionaryExtensions;
using FyrnCommon::Extensions::ListExtensions;

class CollectionExtensionsTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Random::InitState(1234);
    }
    // Takes a copy, so the caller's list keeps its order while the contents are compared
    // regardless of order.
    static std::vector<int> Sorted(std::vector<int> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
};

class Marker : public Engine::Behaviour {};

TEST_F(CollectionExtensionsTest, RandomValueOfAnEmptyListIsNone) {
    std::vector<int> numbers;
    // None means 0 for numbers, nullptr for pointers and an empty Ref. For numbers a caller cannot
    // tell it from a picked 0.
    EXPECT_EQ(ListExtensions::RandomValue(numbers), 0);
    std::vector<Marker*> objects;
    EXPECT_EQ(ListExtensions::RandomValue(objects), nullptr);
    std::vector<Engine::Ref<Marker>> refs;
    EXPECT_FALSE(ListExtensions::RandomValue(refs));
    EXPECT_EQ(ListExtensions::RandomValue(numbers, [](int) { return true; }), 0);
}

TEST_F(CollectionExtensionsTest, RandomValueCanRemoveThePick) {
    std::vector<int> numbers{5, 6, 7};
    std::set<int> picked;
    // Three removing picks from three elements must give each one once; a repeat would leave the
    // set short.
    for (int i = 0; i < 3; ++i) picked.insert(ListExtensions::RandomValue(numbers, true));
    EXPECT_TRUE(numbers.empty());
    EXPECT_EQ(picked, (std::set<int>{5, 6, 7}));

    std::vector<int> kept{1, 2, 3};
    int value = ListExtensions::RandomValue(kept);
    EXPECT_EQ(kept.size(), 3u);
    EXPECT_NE(std::find(kept.begin(), kept.end(), value), kept.end());
}

TEST_F(CollectionExtensionsTest, RandomValueWithAPredicateTakesOnlyPassingElements) {
    std::vector<int> numbers{1, 2, 3, 4, 5, 6};
    int seenNone = 0;
    // With an expected miss rate of 1 in 8, 200 draws give about 25 misses. The bounds of 5 and 60
    // lie well to either side of that.
    for (int i = 0; i < 200; ++i) {
        int value = ListExtensions::RandomValue(numbers, [](int v) { return v % 2 == 0; });
        if (value == 0)
            ++seenNone;
        else
            EXPECT_EQ(value % 2, 0);
    }
    // Each passing element gets an even chance in turn: none of three wins 1 time in 8.
    EXPECT_GT(seenNone, 5);
    EXPECT_LT(seenNone, 60);
    EXPECT_EQ(ListExtensions::RandomValue(numbers, [](int v) { return v > 10; }), 0);

    std::vector<int> removable{2, 4};
    int taken = 0;
    // Even when all elements pass, a pick can come back empty, for two elements 1 time in 4. The
    // loop repeats until one is taken, and the size check shows that the misses removed nothing.
    while (taken == 0)
        taken = ListExtensions::RandomValue(
            removable, [](int) { return true; }, true);
    EXPECT_EQ(removable.size(), 1u);
}

TEST_F(CollectionExtensionsTest, RandomValuesWithAndWithoutRepeats) {
    const std::vector<int> three{1, 2, 3};
    // Without repeats, asking for 5 of 3 gives each element once and no more.
    EXPECT_EQ(Sorted(ListExtensions::RandomValues(three, 5)), three);
    // With repeats the full 5 are returned, so some value must occur twice.
    std::vector<int> repeated = ListExtensions::RandomValues(three, 5, true);
    ASSERT_EQ(repeated.size(), 5u);
    for (int v : repeated) EXPECT_TRUE(v >= 1 && v <= 3);
    EXPECT_EQ(ListExtensions::RandomValues(three, 2).size(), 2u);
    EXPECT_EQ(Sorted(ListExtensions::MixValues(three)), three);
}

TEST_F(CollectionExtensionsTest, ShufflesKeepTheElements) {
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    ListExtensions::Shuffle(list);
    EXPECT_EQ(Sorted(list), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> b = a;
    ListExtensions::ShuffleWithSeed(a, 42);
    ListExtensions::ShuffleWithSeed(b, 42);
    EXPECT_EQ(a, b);
    std::vector<int> c{1, 2, 3, 4, 5, 6, 7, 8};
    ListExtensions::ShuffleWithSeed(c, 43);
    // Only the contents are compared, since two seeds may happen to give the same order.
    EXPECT_EQ(Sorted(c), Sorted(a));
}

TEST_F(CollectionExtensionsTest, Removals) {
    std::vector<int> list{1, 2, 2, 3};
    // Each entry of the sequence removes one match: the first 2 takes one, 4 finds nothing and is
    // skipped, the second 2 takes the other. The removed values are returned.
    EXPECT_EQ(ListExtensions::RemoveSequence(list, {2, 4, 2}), (std::vector<int>{2, 2}));
    EXPECT_EQ(list, (std::vector<int>{1, 3}));

    std::vector<int> withRepeat{7, 1, 7};
    ListExtensions::RemoveLast(withRepeat);  // the first 7 goes
    EXPECT_EQ(withRepeat, (std::vector<int>{1, 7}));
    std::vector<int> empty;
    ListExtensions::RemoveLast(empty);
    EXPECT_TRUE(empty.empty());
}

TEST_F(CollectionExtensionsTest, ContainsFindAndEmptiness) {
    auto* go = Engine::GameObject::Create("A");
    Marker* marker = go->AddComponent<Marker>();
    std::vector<Marker*> withNull{nullptr, marker};
    // Null elements are passed over, so even a predicate that asks for null finds none.
    EXPECT_FALSE(ListExtensions::Contains(withNull, [](Marker* m) { return m == nullptr; }));
    EXPECT_TRUE(ListExtensions::Contains(withNull, [](Marker* m) { return m != nullptr; }));
    std::vector<int> numbers{3, 4};
    EXPECT_TRUE(ListExtensions::Contains(numbers, [](int v) { return v == 4; }));
    EXPECT_FALSE(ListExtensions::Contains(numbers, [](int v) { return v == 5; }));

    EXPECT_EQ(ArrayExtensions::Find(numbers, [](int v) { return v > 3; }), 4);
    EXPECT_EQ(ArrayExtensions::Find(numbers, [](int v) { return v > 9; }), 0);
    const std::vector<int>* none = nullptr;
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(none));
    EXPECT_TRUE(ArrayExtensions::IsNullOrEmpty(none));
    EXPECT_FALSE(ListExtensions::IsNullOrEmpty(numbers));
    ListExtensions::AddRange(numbers, std::vector<int>{5, 6});
    EXPECT_EQ(numbers, (std::vector<int>{3, 4, 5, 6}));
}

TEST_F(CollectionExtensionsTest, DestroyAllFromSceneSkipsDestroyedAndEmpties) {
    auto* a = Engine::GameObject::Create("A")->AddComponent<Marker>();
    auto* b = Engine::GameObject::Create("B")->AddComponent<Marker>();
    // These watch the objects themselves, because the list is emptied by the call under test.
    Engine::Ref<Engine::GameObject> aObject(a->gameObject());
    Engine::Ref<Engine::GameObject> bObject(b->gameObject());
    std::vector<Engine::Ref<Marker>> list{a, b, nullptr};
    // The list now holds a live, a destroyed and a null entry.
    Engine::DestroyImmediate(b->gameObject());
    ListExtensions::DestroyAllFromScene(list);
    EXPECT_TRUE(list.empty());
    StepFrames(1);
    EXPECT_FALSE(aObject);
    std::vector<Engine::Ref<Marker>>* none = nullptr;
    ListExtensions::DestroyAllFromScene(none);
}

TEST_F(CollectionExtensionsTest, DictionaryRandomValues) {
    const std::map<std::string, int> offers{{"a", 1}, {"b", 2}, {"c", 3}};
    auto one = DictionaryExtensions::RandomValues(offers, 1);
    ASSERT_EQ(one.size(), 1u);
    // The pick must keep its own value, not one belonging to another key.
    EXPECT_EQ(offers.at(one.begin()->first), one.begin()->second);
    EXPECT_EQ(DictionaryExtensions::RandomValues(offers, 5), offers);
    // The ten draws land in a map where equal keys merge, so between 1 and 3 entries remain.
    auto repeated = DictionaryExtensions::RandomValues(offers, 10, true);
    EXPECT_GE(repeated.size(), 1u);
    EXPECT_LE(repeated.size(), 3u);
    EXPECT_TRUE(DictionaryExtensions::RandomValues(std::map<int, int>{}, 2).empty());
}

}  // namespace
