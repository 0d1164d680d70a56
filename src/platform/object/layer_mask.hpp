#pragma once
// The 32 object layers and their names. The table holds the engine's
// built-in names and the program's own names exactly as the program spells
// them ("GroundObejct" included).
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    // The layer of a name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or "" when it has none (or is out of range).
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);

    LayerMask() = default;
    constexpr LayerMask(int value) : value_(value) {}  // NOLINT: converts like the engine's mask
    constexpr int value() const { return value_; }
    constexpr operator int() const { return value_; }  // NOLINT
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value_ & (1 << layer)) != 0; }

private:
    int value_ = 0;
};

}  // namespace Engine
