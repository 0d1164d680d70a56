/*
 * Carries the trip's requests over to the map controller's holders and line controller. The line
 * controller is looked up afresh on each call; while there is none, no line is made or destroyed
 * and no pointer moves. This class keeps just a reference to the line it asked for, and creating a
 * line first destroys the one before.
 */
#include "world_map/map/map_run_display.hpp"

#include "platform/object/game_object.hpp"
#include "windows/level_map_element.hpp"
#include "world_map/map/level_map_element_holder.hpp"
#include "world_map/map/level_map_element_visual.hpp"
#include "world_map/map/line_map_controller.hpp"
#include "world_map/map/map_controller.hpp"

namespace WorldMap {

MapRunDisplay::~MapRunDisplay() = default;

bool MapRunDisplay::HasLocationHolder(LocationType location) const { return map.FindHolder(location) != nullptr; }

void MapRunDisplay::CreateTravelLine(LocationType source, LocationType destination) {
    DestroyTravelLine();
    if (LineMapController* lines = map.GetLineMapController())
        line = Engine::Ref<LineMap>(lines->CreateLine(source, destination));
}

void MapRunDisplay::DestroyTravelLine() {
    // The pointer is read before the reference is reset, since it is still needed to name the line
    // to destroy.
    LineMap* old = line.Get();
    line.Reset();
    if (LineMapController* lines = map.GetLineMapController(); lines != nullptr && old != nullptr)
        lines->DestroyLine(old);
}

void MapRunDisplay::PlaceOnTravelLine(Engine::Transform* pointer, float progress, bool isRotate) {
    if (LineMapController* lines = map.GetLineMapController(); lines != nullptr && pointer != nullptr)
        lines->SetPointerProgress(progress, pointer, isRotate);
}

Engine::Transform* MapRunDisplay::PointerParent() {
    LineMapController* lines = map.GetLineMapController();
    // Without a line controller the pointer hangs under the map controller's own transform.
    return lines != nullptr ? lines->transform() : map.transform();
}

void MapRunDisplay::RefreshMarkers(LocationType destination, bool isSpeedUpShown) {
    for (LevelMapElementHolder* holder : map.AllHolders()) {
        const LevelMapElementVisual* visual = holder->SpawnedVisual();
        Windows::LevelMapElement* marker = holder->SpawnedUiLocationMarker();
        // A holder that has not spawned both its visual and its marker is passed over.
        if (visual == nullptr || marker == nullptr) continue;
        marker->SetSelected(visual->IsSelected());
        marker->SetSpeedUpButtonShown(isSpeedUpShown && holder->GetLocationType() == destination);
    }
}

}  // namespace WorldMap
