#pragma once
// MapRunDisplay: the map scene's side of the trip under way (IRunMap), made
// by the map controller over itself and handed to the energy manager for the
// controller's life. The travel line is the line controller's (one at a
// time), the running figure is placed under the line controller, and the
// markers' refresh sets every marker's selection and shows the speed-up
// button on the destination's marker only.
#include "platform/object/object.hpp"
#include "world_map/map/line_map_controller.hpp"
#include "world_map/model/i_run_map.hpp"

namespace WorldMap {

class MapController;

class MapRunDisplay : public IRunMap {
public:
    explicit MapRunDisplay(MapController& map) : map(map) {}
    ~MapRunDisplay() override;
    MapRunDisplay(const MapRunDisplay&) = delete;
    MapRunDisplay& operator=(const MapRunDisplay&) = delete;

    bool HasLocationHolder(LocationType location) const override;
    void CreateTravelLine(LocationType source, LocationType destination) override;
    void DestroyTravelLine() override;
    void PlaceOnTravelLine(Engine::Transform* pointer, float progress, bool isRotate) override;
    Engine::Transform* PointerParent() override;
    void RefreshMarkers(LocationType destination, bool isSpeedUpShown) override;

    LineMap* TravelLine() const { return line.Get(); }

private:
    MapController& map;
    // Owned by the line controller.
    Engine::Ref<LineMap> line;
};

}  // namespace WorldMap
