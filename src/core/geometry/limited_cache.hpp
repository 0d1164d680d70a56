#pragma once
// LimitedCache: a map of at most `capacity` entries that forgets its oldest
// key (first in, first out) to make room for a new one.
#include <algorithm>
#include <deque>
#include <stdexcept>
#include <unordered_map>

namespace Core {

template <class TKey, class TValue>
class LimitedCache {
public:
    static constexpr int kDefaultCapacity = 100;

    explicit LimitedCache(int capacity = kDefaultCapacity) : capacity_(std::max(1, capacity)) {}

    int Capacity() const { return capacity_; }
    int Count() const { return static_cast<int>(values_.size()); }

    // Stores the value; when the cache is full, the oldest key goes first. A
    // key the cache holds already gets the new value and keeps its place.
    void Add(const TKey& key, TValue value) {
        if (auto it = values_.find(key); it != values_.end()) {
            it->second = std::move(value);
            return;
        }
        if (static_cast<int>(values_.size()) >= capacity_) EvictOldest();
        values_.emplace(key, std::move(value));
        order_.push_back(key);
    }

    void Remove(const TKey& key) {
        values_.erase(key);
        order_.erase(std::remove(order_.begin(), order_.end(), key), order_.end());
    }

    void Clear() {
        values_.clear();
        order_.clear();
    }

    // Throws std::invalid_argument below 1; a smaller capacity forgets the
    // oldest keys until the rest fit.
    void Resize(int newCapacity) {
        if (newCapacity < 1) throw std::invalid_argument("newCapacity: capacity cannot be lower than 1");
        while (static_cast<int>(values_.size()) > newCapacity) EvictOldest();
        capacity_ = newCapacity;
    }

    bool HasKey(const TKey& key) const { return values_.contains(key); }
    // The value of a key; throws std::out_of_range for a key it does not hold.
    const TValue& operator[](const TKey& key) const { return values_.at(key); }
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto it = values_.find(key);
        if (it == values_.end()) return false;
        value = it->second;
        return true;
    }

private:
    void EvictOldest() {
        if (order_.empty()) return;
        values_.erase(order_.front());
        order_.pop_front();
    }

    int capacity_;
    std::unordered_map<TKey, TValue> values_;
    std::deque<TKey> order_;  // keys in the order they were added
};

}  // namespace Core
