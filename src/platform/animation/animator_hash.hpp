#pragma once
// The name hash of animator states, layers and parameters: 32-bit FNV-1a
// over the UTF-8 bytes of the name (offset basis 2166136261, prime
// 16777619), read as a signed 32-bit integer. It is fixed: hashes may be
// computed at compile time, stored in settings and compared across runs.
// A state's full path hash is the hash of "<layer name>.<state name>".
#include <cstdint>
#include <string_view>

namespace Engine {

constexpr int AnimatorNameHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace Engine
