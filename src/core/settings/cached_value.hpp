#pragma once
// CachedValue<T>: a value computed on first read and kept. T is a nullable
// type (a pointer, a Ref, a shared pointer or an optional): a computation
// that gives none is not kept, and the next read computes again.
#include <functional>
#include <utility>

namespace Core {

template <class T>
class CachedValue {
public:
    CachedValue() = default;
    explicit CachedValue(std::function<T()> function) : function_(std::move(function)) {}

    const T& Value() {
        if (!value_ && function_) value_ = function_();
        return value_;
    }

private:
    T value_{};
    std::function<T()> function_;
};

}  // namespace Core
