#pragma once
// IDeathPointerMap: what the death pointer asks of the map scene: to mark a
// location's spawned holder as the place of the player's last death and to
// give the point its screen-edge pointer aims at. The map scene's
// controller implements it and hands itself over when it asks for the
// pointer.
#include "world_map/model/vocabulary/location_type.hpp"

namespace Engine {
class Transform;
}

namespace WorldMap {

class IDeathPointerMap {
public:
    virtual ~IDeathPointerMap() = default;

    // False, changing nothing, when the map spawned no holder for the
    // location; else the holder shows its death view and markerPoint is its
    // marker point (none when its model has none).
    virtual bool TryEnableDeathView(LocationType location, Engine::Transform*& markerPoint) = 0;
};

}  // namespace WorldMap
