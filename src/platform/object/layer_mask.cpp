/*
 * Translates between layer names and numbers through one fixed table, and builds bit masks from
 * names.
 */
#include "platform/object/layer_mask.hpp"

#include <array>

namespace Engine {
namespace {

// The position is the layer number. Entries 18 to 31 are not written out and default to empty
// views, which count as unnamed.
constexpr std::array<std::string_view, LayerMask::kLayerCount> kNames = {
    "Default",               // 0
    "TransparentFX",         // 1
    "Ignore Raycast",        // 2
    "",                      // 3
    "Water",                 // 4
    "UI",                    // 5
    "",                      // 6
    "",                      // 7
    "Bullet",                // 8
    "Enemy",                 // 9
    "OcclusionObject",       // 10
    "EnemyBullet",           // 11
    "Weapon",                // 12
    "GroundObejct",          // 13
    "Blackout",              // 14
    "ShowSilhouetteBehind",  // 15
    "OnlyPlayerCollision",   // 16
    "Player",                // 17
};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // An empty name would otherwise match an unnamed entry.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (kNames[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return std::string(kNames[static_cast<std::size_t>(layer)]);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        // "Bullet" (8) and "Enemy" (9) give 256 | 512 = 768. Unknown names must be skipped, since
        // shifting by -1 is undefined; repeated names change nothing.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

}  // namespace Engine
