#include "world_map/map/map_types.hpp"

#include "platform/render/line_renderer.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "windows/level_map_element.hpp"
#include "world_map/map/go_to_collider.hpp"
#include "world_map/map/level_map_element_holder.hpp"
#include "world_map/map/level_map_element_visual.hpp"
#include "world_map/map/line_map_controller.hpp"
#include "world_map/map/map_camera_controller.hpp"
#include "world_map/map/map_controller.hpp"
#include "world_map/map/map_windows.hpp"
#include "world_map/model/level_locations_data.hpp"

namespace WorldMap {

void RegisterMapTypes() {
    Engine::RegisterComponent<GoToMapCollider>("WorldMap.GoToMapCollider");
    Engine::RegisterComponent<ExitGameLevelCollider>("WorldMap.ExitGameLevelCollider");
    Engine::RegisterComponent<LevelMapElementVisual>("WorldMap.LevelMapElementVisual");
    Engine::RegisterComponent<LevelMapElementHolder>("WorldMap.LevelMapElementHolder");
    Engine::RegisterComponent<MapLevel>("WorldMap.MapLevel");
    Engine::RegisterComponent<MapController>("WorldMap.MapController");
    Engine::RegisterComponent<MapCameraController>("WorldMap.MapCameraController");
    Engine::RegisterComponent<LineMap>("WorldMap.LineMap");
    Engine::RegisterComponent<LineMapController>("WorldMap.LineMapController");
    Engine::RegisterComponent<MapWindow>("WorldMap.MapWindow");
    Engine::RegisterComponent<MapHudWindow>("WorldMap.MapHudWindow");
    Engine::RegisterSettingsAsset<LevelLocationsData>("WorldMap.LevelLocationsData");
}

}  // namespace WorldMap
