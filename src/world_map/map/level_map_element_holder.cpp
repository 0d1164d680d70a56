#include "world_map/map/level_map_element_holder.hpp"

#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "ui/windows/window_manager.hpp"
#include "windows/level_map_element.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"
#include "world_map/map/level_map_element_visual.hpp"
#include "world_map/map/line_map_controller.hpp"
#include "world_map/map/location_info_window.hpp"
#include "world_map/map/map_controller.hpp"
#include "world_map/model/level_locations_data.hpp"

namespace WorldMap {

LocationType LevelMapElementHolder::GetLocationType() {
    if (currentLocationType == LocationType::None) currentLocationType = locationType;
    return currentLocationType;
}

void LevelMapElementHolder::SpawnVisual(const Windows::LevelMapElement* locationMarkerTemplate, bool isTimeLimited) {
    if (spawnedVisual) return;
    isTimeLimitedLocation = isTimeLimited;
    const LocationType location = GetLocationType();
    const LocationInfo* info = LevelLocationsData::GetLocationInfo(location);
    if (info == nullptr || !info->mapElementVisual) {
        Engine::Log::Warning("Map holder " + Engine::Log::Printable(gameObject()->name()) + ": the location " +
                             std::to_string(static_cast<int>(location)) + " has no map model; it stays empty");
        return;
    }
    LevelMapElementVisual* visual = Engine::Instantiate(info->mapElementVisual.Get(), transform());
    spawnedVisual = Engine::Ref<LevelMapElementVisual>(visual);
    visual->Initialize(locationMarkerTemplate, location, isTimeLimited);
    forceRefreshed = visual->OnLocationForceRefreshed.Subscribe([this] { RefreshLocation(true); });
    markerClicked = visual->OnMarkerClicked.Subscribe([this](LocationType clicked) { Marker_OnClicked(clicked); });
}

void LevelMapElementHolder::Initialize(float markerScale, bool shouldShowUi) {
    if (LevelMapElementVisual* visual = spawnedVisual.Get())
        visual->InitializeLocationMarker(markerScale, shouldShowUi);
}

void LevelMapElementHolder::RefreshLocation(bool isByForce) {
    if (!LevelLocationsDataHandler::TryRefreshLocation(GetLocationType(), isByForce)) return;
    if (LevelMapElementVisual* visual = spawnedVisual.Get()) visual->HideRefreshTimer();
}

void LevelMapElementHolder::ShowUi() {
    if (LevelMapElementVisual* visual = spawnedVisual.Get()) visual->ShowUi();
}

void LevelMapElementHolder::EnableDeathView() {
    if (LevelMapElementVisual* visual = spawnedVisual.Get()) visual->EnableDeathView();
}

void LevelMapElementHolder::CreateTimeLimitedLocationTimer() {
    if (LevelMapElementVisual* visual = spawnedVisual.Get()) visual->CreateTimeLimitedLocationTimer();
}

Windows::LevelMapElement* LevelMapElementHolder::SpawnedUiLocationMarker() const {
    const LevelMapElementVisual* visual = spawnedVisual.Get();
    return visual != nullptr ? visual->SpawnedUiLocationMarker() : nullptr;
}

Engine::Transform* LevelMapElementHolder::MarkerPoint() const {
    const LevelMapElementVisual* visual = spawnedVisual.Get();
    return visual != nullptr ? visual->markerPoint.Get() : nullptr;
}

void LevelMapElementHolder::Marker_OnClicked(LocationType) {
    Windows::LevelMapElement* marker = SpawnedUiLocationMarker();
    if (marker == nullptr || !UI::WindowManager::IsInstanceExist()) return;
    std::shared_ptr<Windows::LocationInfoWindowInfo> info = marker->CreateLocationInfoWindowInfo();
    std::function<void(UI::BaseWindow*, bool)> previous = info->onHided;
    info->onHided = [this, self = Engine::Ref<LevelMapElementHolder>(this), previous](UI::BaseWindow* window,
                                                                                      bool shouldDestroy) {
        if (self) {
            windowRefreshed.Reset();
            locationInfoWindow = {};
        }
        if (previous) previous(window, shouldDestroy);
    };
    LocationInfoWindow* window =
        UI::WindowManager::Instance()->ShowWindowWithInfo<LocationInfoWindow, Windows::LocationInfoWindowInfo>(info);
    if (window == nullptr) return;
    locationInfoWindow = Engine::Ref<LocationInfoWindow>(window);
    windowRefreshed = window->OnForceRefreshed.Subscribe([this] {
        if (Windows::LevelMapElement* shown = SpawnedUiLocationMarker()) shown->ForceRefresh();
    });
}

void LevelMapElementHolder::OnDestroy() {
    windowRefreshed.Reset();
    forceRefreshed.Reset();
    markerClicked.Reset();
}

}  // namespace WorldMap
