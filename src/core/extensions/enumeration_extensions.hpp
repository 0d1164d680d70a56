#pragma once
// Flag operations over integer-based enums: Add sets the value's bits,
// Remove clears them.
#include <type_traits>

namespace Helper {

class EnumerationExtensions {
public:
    template <class E>
    requires std::is_enum_v<E>
    static E Add(E flags, E value) {
        using U = std::underlying_type_t<E>;
        return static_cast<E>(static_cast<U>(flags) | static_cast<U>(value));
    }
    template <class E>
    requires std::is_enum_v<E>
    static E Remove(E flags, E value) {
        using U = std::underlying_type_t<E>;
        return static_cast<E>(static_cast<U>(flags) & static_cast<U>(~static_cast<U>(value)));
    }
};

}  // namespace Helper
