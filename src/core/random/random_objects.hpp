#pragma once
// RandomObjects: an authored weighted list of values with an optional
// filter. GetRandomObject sums the integer weights of the entries the filter
// admits (every entry without a filter), draws r as a real number between 0
// and that sum, both included, and walks the admitted entries in order,
// subtracting their weights, until r is at most 0; it returns that entry's
// value, or none (a default value) when no entry is admitted.
#include <boost/describe/class.hpp>
#include <functional>
#include <vector>

#include "platform/util/random.hpp"

namespace Core {

template <class T>
struct RandomObject {
    int weight = 0;
    T value{};

    RandomObject() = default;
    RandomObject(int weightValue, T valueValue) : weight(weightValue), value(std::move(valueValue)) {}

    BOOST_DESCRIBE_CLASS(RandomObject, (), (weight, value), (), ())
};

template <class T>
struct RandomObjects {
    std::vector<RandomObject<T>> randomObjects;

    using Filter = std::function<bool(const T& value, int index)>;

    T GetRandomObject(const Filter& filter = {}) const {
        auto admitted = [&](int i) { return !filter || filter(randomObjects[static_cast<std::size_t>(i)].value, i); };
        const int count = static_cast<int>(randomObjects.size());
        int sum = 0;
        bool any = false;
        for (int i = 0; i < count; ++i) {
            if (!admitted(i)) continue;
            any = true;
            sum += randomObjects[static_cast<std::size_t>(i)].weight;
        }
        if (!any) return T{};
        float r = Engine::Random::Range(0.0f, static_cast<float>(sum));
        for (int i = 0; i < count; ++i) {
            if (!admitted(i)) continue;
            r -= static_cast<float>(randomObjects[static_cast<std::size_t>(i)].weight);
            if (r <= 0.0f) return randomObjects[static_cast<std::size_t>(i)].value;
        }
        return T{};
    }

    BOOST_DESCRIBE_CLASS(RandomObjects, (), (randomObjects), (), ())
};

}  // namespace Core
