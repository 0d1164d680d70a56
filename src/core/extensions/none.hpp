#pragma once
// IsNone: whether an element of a collection stands for "none": a null
// pointer, an empty or destroyed Ref, an empty optional or smart pointer.
// Plain values are never none.
#include <type_traits>

namespace FyrnCommon::Extensions::detail {

template <class T>
bool IsNone(const T& value) {
    if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>)
        return value == nullptr;
    else if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, const T&>)
        return !static_cast<bool>(value);
    else
        return false;
}

}  // namespace FyrnCommon::Extensions::detail
