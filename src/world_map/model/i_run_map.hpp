#pragma once
// IRunMap: what the trip under way asks of the map scene it is shown on:
// the travel line between two locations and a place along it, the parent of
// the running figure, whether a location's holder is on the map, and the
// markers' refresh (the current location's selection; the speed-up button
// on the destination's marker). The map scene gives it to the energy
// manager while it exists.
#include "world_map/model/vocabulary/location_type.hpp"

namespace Engine {
class Transform;
}

namespace WorldMap {

class IRunMap {
public:
    virtual ~IRunMap() = default;

    virtual bool HasLocationHolder(LocationType location) const = 0;
    // Replaces the travel line by one from the source to the destination.
    virtual void CreateTravelLine(LocationType source, LocationType destination) = 0;
    virtual void DestroyTravelLine() = 0;
    // Puts the transform at the progress (0 at the source, 1 at the
    // destination) along the travel line, turned along it when asked.
    virtual void PlaceOnTravelLine(Engine::Transform* pointer, float progress, bool isRotate) = 0;
    virtual Engine::Transform* PointerParent() = 0;
    virtual void RefreshMarkers(LocationType destination, bool isSpeedUpShown) = 0;
};

}  // namespace WorldMap
