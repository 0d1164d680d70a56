#pragma once
// Dictionary operations of the common library.
#include <iterator>

#include "core/extensions/list_extensions.hpp"

namespace FyrnCommon::Extensions {

class DictionaryExtensions {
public:
    // Up to `count` entries drawn from a copy of the map with a clock-seeded
    // generator, each at a uniform position of the copy's order, stopping
    // when the copy runs out; without repeats (the default) a drawn key
    // leaves the copy. With repeats a key drawn twice is kept once.
    template <class Map>
    static Map RandomValues(const Map& target, int count, bool isRepeatAvailable = false) {
        Engine::RandomGenerator generator = detail::ClockSeededGenerator();
        Map copy = target;
        Map result;
        for (int i = 0; i < count && !copy.empty(); ++i) {
            auto it = std::next(copy.begin(), generator.Range(0, static_cast<int>(copy.size())));
            result.insert(*it);
            if (!isRepeatAvailable) copy.erase(it);
        }
        return result;
    }
};

}  // namespace FyrnCommon::Extensions
