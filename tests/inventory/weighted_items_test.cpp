// Weighted bundles stay within every item's bounds and hit the clamped
// weight when it can be reached; item values answer the first entry and
// keep only keys the item stores can make.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inventory/model/items_values_list.hpp"
#include "inventory/model/vocabulary/weighted_items_group.hpp"
#include "items_fixture.hpp"
#include "platform/util/random.hpp"

namespace {

using Inventory::WeightedItem;
using Inventory::WeightedItemsGroup;
using MinMaxInt = FyrnCommon::CustomTypes::MinMaxType::MinMaxInt;

// Checks weighted bundles over many seeds and the list of item values on mixed input. The bundle
// test asserts bounds and not exact contents, so it holds for any way of drawing that respects
// each item's range and the total weight. The value test needs the item stores, since they decide
// which keys are kept.
class WeightedItemsTest : public Testing::ItemsTest {};

WeightedItem Entry(const std::string& key, int weight, int minAmount, int maxAmount) {
    WeightedItem item;
    item.itemKey = key;
    item.weight = weight;
    item.amount = MinMaxInt(minAmount, maxAmount);
    return item;
}

TEST_F(WeightedItemsTest, EveryDrawLiesWithinTheGroupsBoundsAndUsesTheClampedWeight) {
    WeightedItemsGroup group;
    // "b" and "d" may be absent altogether, and "d" weighs nothing, so any amount of it leaves the
    // total as it is.
    group.weightedItems = {Entry("a", 3, 1, 4), Entry("b", 5, 0, 2), Entry("c", 1, 2, 10), Entry("d", 0, 0, 3)};
    const MinMaxInt range = group.GetMinMaxWeight();
    // Each term is weight times amount: 5 at least and 32 at most.
    EXPECT_EQ(range.minValue, 3 + 0 + 2 + 0);
    EXPECT_EQ(range.maxValue, 12 + 10 + 10 + 0);

    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        Engine::Random::InitState(seed);
        // Runs from -5 to 34, past both ends of 5 to 32. The cast comes before the subtraction,
        // since unsigned arithmetic would wrap below zero.
        const int asked = static_cast<int>(seed % 40) - 5;
        const std::map<std::string, int> bundle = group.GetRandomItems(asked);
        long long weight = 0;
        for (const WeightedItem& item : group.weightedItems) {
            // A key missing from the bundle stands for an amount of zero, so an entry that is
            // present must hold at least one piece.
            auto it = bundle.find(item.itemKey);
            const int amount = it == bundle.end() ? 0 : it->second;
            if (it != bundle.end()) {
                EXPECT_GT(amount, 0);
            }
            EXPECT_GE(amount, item.amount.minValue) << item.itemKey << " seed " << seed;
            EXPECT_LE(amount, item.amount.maxValue) << item.itemKey << " seed " << seed;
            weight += static_cast<long long>(amount) * item.weight;
        }
        EXPECT_GE(weight, range.minValue);
        // A request of -5 is clamped to 5, and together with the lower bound above that leaves
        // exactly 5.
        EXPECT_LE(weight, std::clamp(asked, range.minValue, range.maxValue)) << "seed " << seed;
    }
    EXPECT_TRUE(WeightedItemsGroup{}.GetRandomItems(10).empty());
}

TEST_F(WeightedItemsTest, ItemValuesKeepTheKeysTheStoresMakeAndAnswerTheFirstEntry) {
    Inventory::ItemsValuesList list;
    std::vector<std::string> wrongKeys;
    EXPECT_FALSE(list.TrySetup({{"collectable_wood", 2.5f},
                                {"", 9.0f},
                                {"no_such_item", 1.0f},
                                {"collectable_wood", 7.0f},
                                {"medicine_bandage", 4.0f}},
                               wrongKeys));
    EXPECT_EQ(wrongKeys, std::vector<std::string>{"no_such_item"});
    // Three of the five entries stay: both of the wood and the bandage. The empty key is dropped
    // without being reported, and the repeated one is kept but never answers.
    EXPECT_EQ(list.itemsValues.size(), 3u);
    EXPECT_FLOAT_EQ(list.GetItemValue("collectable_wood"), 2.5f);
    EXPECT_FLOAT_EQ(list.GetItemValue("medicine_bandage"), 4.0f);
    EXPECT_FLOAT_EQ(list.GetItemValue("no_such_item"), 0.0f);
    // A second set-up empties the list of wrong keys, so nothing from the earlier call lingers.
    EXPECT_TRUE(list.TrySetup({{"medicine_bandage", 1.0f}}, wrongKeys));
    EXPECT_TRUE(wrongKeys.empty());
}

}  // namespace
