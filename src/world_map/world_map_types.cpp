/*
 * Ties the C++ types of the world map to the text names they are registered under, in one function
 * that has to run before those names are looked up. Components, settings assets and content
 * records each go through their own registration call, so a new type needs the call that fits its
 * kind.
 */
#include "world_map/world_map_types.hpp"

#include "platform/resources/content_registration.hpp"
#include "ui/animations/base_animation.hpp"
#include "windows/level_map_element.hpp"
#include "world_map/energy/energy_config.hpp"
#include "world_map/energy/energy_map_pointer.hpp"
#include "world_map/energy/energy_panel_view.hpp"
#include "world_map/energy/energy_refill_window.hpp"
#include "world_map/energy/run_progress_map_element.hpp"
#include "world_map/linked_ui/animated_base_world_position_linked_ui_element.hpp"
#include "world_map/linked_ui/base_world_position_linked_ui_element.hpp"
#include "world_map/linked_ui/world_position_linked_ui_elements.hpp"
#include "world_map/locations/test_auto_loot_behaviour.hpp"
#include "world_map/model/loading_hints_data.hpp"
#include "world_map/model/temporary_locations_common_data.hpp"

namespace WorldMap {

void RegisterWorldMapTypes() {
    // The names are plain literals and do not follow the class names: renaming a class leaves its
    // registered name as it was, while editing the literal changes the name that content has to
    // use.
    Engine::RegisterComponent<BaseWorldPositionLinkedUiElement>("WorldMap.BaseWorldPositionLinkedUiElement");
    Engine::RegisterComponent<WorldPositionLinkedUiElements>("WorldMap.WorldPositionLinkedUiElements");
    Engine::RegisterComponent<AnimatedBaseWorldPositionLinkedUiElement>(
        "WorldMap.AnimatedBaseWorldPositionLinkedUiElement");
    Engine::RegisterSettingsAsset<LoadingHintsData>("WorldMap.LoadingHintsData");
    // Hints are registered together with the interface IHint, under which the different kinds are
    // held; a further kind of hint needs its own line here.
    Engine::RegisterContentRecord<CustomHint, IHint>("WorldMap.CustomHint");
    Engine::RegisterContentRecord<BuildingInfoHint, IHint>("WorldMap.BuildingInfoHint");
    Engine::RegisterContentRecord<CraftItemHint, IHint>("WorldMap.CraftItemHint");
    Engine::RegisterContentRecord<LocationHint, IHint>("WorldMap.LocationHint");
    Engine::RegisterContentRecord<UpgradeBuildingHint, IHint>("WorldMap.UpgradeBuildingHint");
    Engine::RegisterSettingsAsset<EnergyConfig>("WorldMap.EnergyConfig");
    Engine::RegisterComponent<EnergyPanelView>("WorldMap.EnergyPanelView");
    Engine::RegisterComponent<EnergyRefillWindow>("WorldMap.EnergyRefillWindow");
    Engine::RegisterComponent<EnergyMapPointer>("WorldMap.EnergyMapPointer");
    Engine::RegisterComponent<RunProgressMapElement>("WorldMap.RunProgressMapElement");
    Engine::RegisterSettingsAsset<TemporaryLocationsCommonData>("WorldMap.TemporaryLocationsCommonData");
#if HF_DEVELOPER_TOOLS
    // Registered only where HF_DEVELOPER_TOOLS is non-zero; in other builds this name is unknown,
    // though the header is still included.
    Engine::RegisterComponent<TestAutoLootBehaviour>("WorldMap.TestAutoLootBehaviour");
#endif
}

}  // namespace WorldMap
