// The bundle drawing of WeightedItemsGroup (inventory/weighted_items_group.hpp).
#include "inventory/model/vocabulary/weighted_items_group.hpp"

#include <algorithm>
#include <limits>

#include "platform/util/random.hpp"

namespace Inventory {
namespace {

int Saturate(long long value) {
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// Sums in long long, since amount times weight can exceed int, and pins the totals to the int
// range at the end.
FyrnCommon::CustomTypes::MinMaxType::MinMaxInt WeightedItemsGroup::GetMinMaxWeight() const {
    long long minWeight = 0;
    long long maxWeight = 0;
    for (const WeightedItem& item : weightedItems) {
        minWeight += static_cast<long long>(item.amount.minValue) * item.weight;
        maxWeight += static_cast<long long>(item.amount.maxValue) * item.weight;
    }
    return {Saturate(minWeight), Saturate(maxWeight)};
}

// Gives each entry its minimum, then spends the weight left over in random order. With weights 2
// and 3, amounts 0 to 10 and weight 12, the first entry may draw 4 of at most 6; the last then
// takes 4 / 3 = 1, for a total of 11.
std::map<std::string, int> WeightedItemsGroup::GetRandomItems(int weight) const {
    const FyrnCommon::CustomTypes::MinMaxType::MinMaxInt range = GetMinMaxWeight();
    // An upper bound below the lower one is undefined for std::clamp, hence the max.
    const int clamped = std::clamp(weight, range.minValue, std::max(range.minValue, range.maxValue));

    std::vector<std::size_t> order(weightedItems.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    for (std::size_t n = order.size(); n >= 2; --n)
        std::swap(order[n - 1], order[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(n)))]);

    long long remaining = static_cast<long long>(clamped) - range.minValue;
    std::vector<int> amounts(weightedItems.size(), 0);
    for (std::size_t position = 0; position < order.size(); ++position) {
        const WeightedItem& item = weightedItems[order[position]];
        const long long span = std::max(0LL, static_cast<long long>(item.amount.maxValue) - item.amount.minValue);
        long long extra = item.weight > 0 ? std::max(0LL, remaining) / item.weight : 0;
        extra = std::min(extra, span);
        // Range excludes its upper bound, so + 1 lets the full extra be drawn. The last entry
        // draws nothing and takes all that fits.
        if (position + 1 < order.size()) extra = Engine::Random::Range(0, static_cast<int>(extra) + 1);
        amounts[order[position]] = Saturate(item.amount.minValue + extra);
        remaining -= extra * item.weight;
    }

    // Entries sharing a key are added together; amounts of 0 or less are left out.
    std::map<std::string, int> result;
    for (std::size_t i = 0; i < weightedItems.size(); ++i)
        if (amounts[i] > 0) result[weightedItems[i].itemKey] += amounts[i];
    return result;
}

}  // namespace Inventory
