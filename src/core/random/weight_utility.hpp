#pragma once
// WeightUtility: a weighted pick over any list, on the engine's shared
// random source.
//
// Sum the weights in list order; draw r uniformly between 0 and the sum,
// both included; subtract the weights in order and take the first item at
// which r is at most 0. So an empty list gives none, all-zero weights give
// the first item, a zero weight in first place wins whenever r is 0, and a
// negative weight lowers the sum like any other (a negative sum draws r
// between the sum and 0).
#include <concepts>
#include <utility>
#include <vector>

#include "platform/util/random.hpp"

namespace Core {

class WeightUtility {
public:
    // The index of the picked item, -1 for none.
    template <class WeightOf>
    requires std::invocable<WeightOf&, int>
    static int GetIndexByWeight(int count, WeightOf weightOf) {
        float sum = 0.0f;
        for (int i = 0; i < count; ++i) sum += static_cast<float>(weightOf(i));
        float r = Engine::Random::Range(0.0f, sum);
        for (int i = 0; i < count; ++i) {
            r -= static_cast<float>(weightOf(i));
            if (r <= 0.0f) return i;
        }
        return -1;
    }

    // The picked item, or none (a default value) when there is none. The
    // weight function takes the item's index.
    template <class T, class WeightOf>
    requires std::invocable<WeightOf&, int>
    static T GetItemByWeight(const std::vector<T>& items, WeightOf weightOf) {
        const int index = GetIndexByWeight(static_cast<int>(items.size()), weightOf);
        return index < 0 ? T{} : items[static_cast<std::size_t>(index)];
    }

    // Over (item, weight) pairs; none is a pair of none and 0.
    template <class T, class W>
    static std::pair<T, W> GetItemByWeight(const std::vector<std::pair<T, W>>& items) {
        const int index = GetIndexByWeight(static_cast<int>(items.size()),
                                           [&](int i) { return items[static_cast<std::size_t>(i)].second; });
        return index < 0 ? std::pair<T, W>{T{}, W{}} : items[static_cast<std::size_t>(index)];
    }
};

}  // namespace Core
