/*
 * Ties each class of the map folder that content can name to a fixed string, in one function that
 * holds no state and makes no objects. Components and the one settings asset go through different
 * registration calls.
 */
#include "world_map/map/map_types.hpp"

#include "platform/render/line_renderer.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/grid_layout_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/animations/pressed_button_animation.hpp"
#include "ui/animations/rect_size_animation.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/widgets/custom_group_container.hpp"
#include "ui/widgets/local_drag_controller.hpp"
#include "windows/level_map_element.hpp"
#include "world_map/map/go_to_collider.hpp"
#include "world_map/map/level_item_element.hpp"
#include "world_map/map/level_map_element_holder.hpp"
#include "world_map/map/level_map_element_visual.hpp"
#include "world_map/map/line_map_controller.hpp"
#include "world_map/map/local_touch_controller.hpp"
#include "world_map/map/location_cleared_window.hpp"
#include "world_map/map/location_difficulty_warning_panel.hpp"
#include "world_map/map/location_info_window.hpp"
#include "world_map/map/map_camera_controller.hpp"
#include "world_map/map/map_controller.hpp"
#include "world_map/map/map_fog_controller.hpp"
#include "world_map/map/map_windows.hpp"
#include "world_map/map/refresh_location_views.hpp"
#include "world_map/map/temp_location_info_window.hpp"
#include "world_map/map/time_limited_location_view.hpp"
#include "world_map/map/timer_view.hpp"
#include "world_map/model/level_locations_data.hpp"

namespace WorldMap {

// Headers such as map_windows.hpp only forward-declare the types of some described fields, for
// instance LocalDragController, so the platform and ui headers included above bring in the
// definitions for the registration templates. Base classes named in the describe macros, such as
// UI::BaseWindow, are not registered here.
void RegisterMapTypes() {
    // Each string is "WorldMap." followed by the class name, but the compiler does not compare the
    // two. Renaming a class therefore leaves its string as it was, and changing a string changes
    // the name the type is registered under.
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
    // The HUD looks up an EnergyPanelView on its energy panel; that type belongs to the energy
    // folder and is not among these registrations.
    Engine::RegisterComponent<MapHudWindow>("WorldMap.MapHudWindow");
    Engine::RegisterComponent<TimerView>("WorldMap.TimerView");
    Engine::RegisterComponent<TimeLimitedLocationView>("WorldMap.TimeLimitedLocationView");
    Engine::RegisterComponent<TempLocationInfoWindow>("WorldMap.TempLocationInfoWindow");
    Engine::RegisterComponent<MapFogController>("WorldMap.MapFogController");
    Engine::RegisterComponent<LocalTouchController>("WorldMap.LocalTouchController");
    Engine::RegisterComponent<LevelItemElement>("WorldMap.LevelItemElement");
    Engine::RegisterComponent<LocationDifficultyWarningPanel>("WorldMap.LocationDifficultyWarningPanel");
    // The next three share one header. RefreshLimitText from the same header is left out because
    // it is a plain struct with a static helper, not a component.
    Engine::RegisterComponent<RefreshingLocationView>("WorldMap.RefreshingLocationView");
    Engine::RegisterComponent<RefreshLocationAdButton>("WorldMap.RefreshLocationAdButton");
    Engine::RegisterComponent<RefreshLocationCurrencyButton>("WorldMap.RefreshLocationCurrencyButton");
    Engine::RegisterComponent<LocationInfoWindow>("WorldMap.LocationInfoWindow");
    Engine::RegisterComponent<LocationClearedWindow>("WorldMap.LocationClearedWindow");
    // This is display data and not a component on an object, hence the settings asset call.
    Engine::RegisterSettingsAsset<LevelLocationsData>("WorldMap.LevelLocationsData");
}

}  // namespace WorldMap
