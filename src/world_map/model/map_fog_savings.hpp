#pragma once
// MapFogSavings: the saved state of the map fog, handed out by
// Persistence::SaveManager. A savings class keeps no copy of the data: each
// member reads or writes its keys in the store when called. Its members come
// with the feature that owns the keys.
#include "persistence/saving/save_manager.hpp"
namespace WorldMap {

class MapFogSavings {
public:
    static constexpr const char* MAP_FOG_LEVEL = "map_fog_level";
    static constexpr const char* PREVIOUS_MAP_FOG_LEVEL = "previous_map_fog_level";

    MapFogSavings() = default;

    // The 0-based fog level; 0 when absent.
    int MapFogLevel() const;
    void SetMapFogLevel(int value) const;
    // The fog level last shown on the map; 0 when absent.
    int PreviousMapFogLevel() const;
    void SetPreviousMapFogLevel(int value) const;
};

}  // namespace WorldMap

namespace Persistence::SaveManager {
WorldMap::MapFogSavings& MapFogSavings();
}
