#pragma once
// List operations of the common library. Random picks use the engine's
// shared random source (integer ranges exclude the upper bound, the unit
// value lies in [0, 1]); the shuffles use a generator of their own, seeded
// from the clock or by the caller. "None" for an element type is its value
// of a default construction: a null pointer, an empty Ref, 0 for numbers and
// enums.
#include <algorithm>
#include <concepts>
#include <string_view>
#include <vector>

#include "core/extensions/none.hpp"
#include "platform/object/object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/util/random.hpp"

namespace FyrnCommon::Extensions {

namespace detail {
// A generator seeded from the clock (two calls in a row get different seeds).
Engine::RandomGenerator ClockSeededGenerator();

template <class T>
bool RemoveFirstEqual(std::vector<T>& list, const T& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}
}  // namespace detail

class ListExtensions {
public:
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return list == nullptr || list->empty();
    }
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>& list) {
        return list.empty();
    }

    // Whether the first element that passes is there and is not none.
    template <class T, std::predicate<const T&> Predicate>
    static bool Contains(const std::vector<T>& list, Predicate predicate) {
        for (const T& element : list)
            if (predicate(element)) return !detail::IsNone(element);
        return false;
    }

    template <class T, class Range>
    static void AddRange(std::vector<T>& collection, const Range& source) {
        for (const auto& element : source) collection.push_back(element);
    }

    // The element at a uniform index; none for an empty list. With
    // isNeedRemoveValue the first element equal to it is removed.
    template <class T>
    static T RandomValue(std::vector<T>& list, bool isNeedRemoveValue = false) {
        if (list.empty()) return T{};
        T value = list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
        if (isNeedRemoveValue) detail::RemoveFirstEqual(list, value);
        return value;
    }

    // Walks the list in order and takes the first element that passes and
    // wins an even chance (unit value below 0.5); none when no element does.
    template <class T, std::predicate<const T&> Predicate>
    static T RandomValue(std::vector<T>& list, Predicate predicate, bool isNeedRemoveValue = false) {
        for (const T& element : list) {
            if (!predicate(element) || Engine::Random::value() >= 0.5f) continue;
            T value = element;
            if (isNeedRemoveValue) detail::RemoveFirstEqual(list, value);
            return value;
        }
        return T{};
    }

    // Up to `count` picks from a copy of the list, stopping when the copy
    // runs out; without repeats each pick leaves the copy.
    template <class T>
    static std::vector<T> RandomValues(const std::vector<T>& list, int count, bool isRepeatAvailable = false) {
        std::vector<T> copy = list;
        std::vector<T> result;
        for (int i = 0; i < count && !copy.empty(); ++i) result.push_back(RandomValue(copy, !isRepeatAvailable));
        return result;
    }

    // The same elements in a random order.
    template <class T>
    static std::vector<T> MixValues(const std::vector<T>& list) {
        return RandomValues(list, static_cast<int>(list.size()), false);
    }

    // In place: for n from the count down to 2, swaps element n - 1 with a
    // uniform k in [0, n).
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Engine::RandomGenerator generator = detail::ClockSeededGenerator();
        ShuffleWith(list, generator);
    }
    // The same walk with a generator seeded with `seed`: the same seed and
    // list give the same order.
    template <class T>
    static void ShuffleWithSeed(std::vector<T>& list, int seed) {
        Engine::RandomGenerator generator(static_cast<std::uint32_t>(seed));
        ShuffleWith(list, generator);
    }

    // Removes the first element equal to the last one (for distinct
    // elements: the last). Nothing for an empty list.
    template <class T>
    static void RemoveLast(std::vector<T>& list) {
        if (list.empty()) return;
        T last = list.back();
        detail::RemoveFirstEqual(list, last);
    }

    // For each element of `excluded` in order, removes its first occurrence;
    // returns the removed elements in that order.
    template <class T>
    static std::vector<T> RemoveSequence(std::vector<T>& list, const std::vector<T>& excluded) {
        std::vector<T> removed;
        for (const T& element : excluded)
            if (detail::RemoveFirstEqual(list, element)) removed.push_back(element);
        return removed;
    }

    // From the last element to the first, destroys the scene object of every
    // component that still exists, then empties the list; nothing for none.
    template <class T>
    static void DestroyAllFromScene(std::vector<Engine::Ref<T>>* list) {
        if (list == nullptr) return;
        for (std::size_t i = list->size(); i-- > 0;)
            if (T* component = (*list)[i].Get()) Engine::Destroy(component->gameObject());
        list->clear();
    }
    template <class T>
    static void DestroyAllFromScene(std::vector<Engine::Ref<T>>& list) {
        DestroyAllFromScene(&list);
    }

    // The integers of the parts of the text between separators, in order. A
    // part that is not an integer is skipped and isSuccess becomes false
    // ("1,x,3" gives 1 and 3, and false; "" gives nothing, and false).
    static std::vector<int> TryGetNumbersByString(std::string_view text, char separator, bool& isSuccess);

private:
    template <class T>
    static void ShuffleWith(std::vector<T>& list, Engine::RandomGenerator& generator) {
        for (int n = static_cast<int>(list.size()); n > 1; --n) {
            int k = generator.Range(0, n);
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n - 1)]);
        }
    }
};

class ArrayExtensions {
public:
    template <class Range>
    static bool IsNullOrEmpty(const Range* array) {
        return array == nullptr || std::empty(*array);
    }
    template <class Range>
    static bool IsNullOrEmpty(const Range& array) {
        return std::empty(array);
    }
    // The first element that passes, or none.
    template <class Range, class Predicate>
    static auto Find(const Range& array, Predicate predicate) {
        using T = std::decay_t<decltype(*std::begin(array))>;
        for (const auto& element : array)
            if (predicate(element)) return T(element);
        return T{};
    }
};

}  // namespace FyrnCommon::Extensions
