#pragma once
// MapFogSavings: the saved state of the map fog, handed out by
// Persistence::SaveManager. A savings class keeps no copy of the data: each
// member reads or writes its keys in the store when called. Its members come
// with the feature that owns the keys.
namespace WorldMap {

class MapFogSavings {
public:
    MapFogSavings() = default;
};

}  // namespace WorldMap
