#include "world_map/world_map_types.hpp"

#include "platform/resources/content_registration.hpp"
#include "world_map/energy_manager.hpp"
#include "world_map/go_to_collider.hpp"
#include "world_map/linked_ui/base_world_position_linked_ui_element.hpp"
#include "world_map/linked_ui/world_position_linked_ui_elements.hpp"
#include "world_map/model/level_locations_data.hpp"
#include "world_map/model/loading_hints_data.hpp"
#include "world_map/model/temporary_locations_common_data.hpp"

namespace WorldMap {

void RegisterWorldMapTypes() {
    Engine::RegisterComponent<BaseWorldPositionLinkedUiElement>("WorldMap.BaseWorldPositionLinkedUiElement");
    Engine::RegisterComponent<WorldPositionLinkedUiElements>("WorldMap.WorldPositionLinkedUiElements");
    Engine::RegisterComponent<GoToMapCollider>("WorldMap.GoToMapCollider");
    Engine::RegisterComponent<ExitGameLevelCollider>("WorldMap.ExitGameLevelCollider");
    Engine::RegisterSettingsAsset<LoadingHintsData>("WorldMap.LoadingHintsData");
    Engine::RegisterContentRecord<CustomHint, IHint>("WorldMap.CustomHint");
    Engine::RegisterSettingsAsset<EnergyConfig>("WorldMap.EnergyConfig");
    Engine::RegisterSettingsAsset<LevelLocationsData>("WorldMap.LevelLocationsData");
    Engine::RegisterSettingsAsset<TemporaryLocationsCommonData>("WorldMap.TemporaryLocationsCommonData");
}

}  // namespace WorldMap
