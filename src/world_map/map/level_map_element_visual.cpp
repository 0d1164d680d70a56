/*
 * Places a location's marker among the world-linked UI elements and stands between it and the
 * model's owner. Calls from the owner go down to the marker, while the marker's refresh requests
 * and taps are raised again as this class's own events. Initialize stores the location and creates
 * the marker, and InitializeLocationMarker then sets it up from those stored values, so they have
 * to run in that order. If no marker could be placed, the forwarding calls do nothing.
 */
#include "world_map/map/level_map_element_visual.hpp"

#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/object/game_object.hpp"
#include "windows/level_map_element.hpp"
#include "world_map/linked_ui/world_position_linked_ui_elements.hpp"

namespace WorldMap {

void LevelMapElementVisual::SpawnLocationMarker(const Windows::LevelMapElement* locationMarkerTemplate) {
    if (spawnedUiLocationMarker || locationMarkerTemplate == nullptr) return;
    // The marker is registered under uiTransform, or under the model's own transform when that is
    // unset. RemoveLocationMarker makes the same choice, so the two must stay in step and
    // uiTransform must not change in between.
    Engine::Transform* anchor = uiTransform ? uiTransform.Get() : transform();
    Windows::LevelMapElement* marker = nullptr;
    // The reference is stored only when the element was added, so after a refusal a later call can
    // try again.
    if (WorldPositionLinkedUiElements::Instance()->TryAddUiElement(anchor, locationMarkerTemplate, marker))
        spawnedUiLocationMarker = Engine::Ref<Windows::LevelMapElement>(marker);
}

void LevelMapElementVisual::Initialize(const Windows::LevelMapElement* locationMarkerTemplate, LocationType location,
                                       bool isTimeLimited) {
    locationType = location;
    isTimeLimitedLocation = isTimeLimited;
    SpawnLocationMarker(locationMarkerTemplate);
}

void LevelMapElementVisual::InitializeLocationMarker(float markerScale, bool shouldShowUi) {
    Windows::LevelMapElement* marker = spawnedUiLocationMarker.Get();
    if (marker == nullptr) return;
    marker->Initialize(locationType, markerScale, downUiElementsOffset, isTimeLimitedLocation);
    // Selection is worked out here from the saved location. This class does not pass later changes
    // of that location on to the marker.
    marker->SetSelected(IsSelected());
    marker->SetShownImmediately(shouldShowUi);
    // Applies a death view that was requested before the marker was set up. EnableDeathView keeps
    // the flag and also tells an existing marker directly, so the request may come before or after
    // this call.
    if (isDeathLevel) marker->EnableDeathView();
    markerRefreshed = marker->OnLocationForceRefreshed.Subscribe([this] { OnLocationForceRefreshed.Raise(); });
    markerClicked = marker->OnClicked.Subscribe([this](LocationType location) { OnMarkerClicked.Raise(location); });
}

void LevelMapElementVisual::CreateRefreshingTimer(float seconds) {
    if (Windows::LevelMapElement* marker = spawnedUiLocationMarker.Get()) marker->CreateRefreshingTimer(seconds);
}

void LevelMapElementVisual::UpdateRefreshingTimer(float seconds) {
    if (Windows::LevelMapElement* marker = spawnedUiLocationMarker.Get()) marker->UpdateRefreshingTimer(seconds);
}

void LevelMapElementVisual::HideRefreshTimer() {
    if (Windows::LevelMapElement* marker = spawnedUiLocationMarker.Get()) marker->HideRefreshTimer();
}

void LevelMapElementVisual::CreateTimeLimitedLocationTimer() {
    if (Windows::LevelMapElement* marker = spawnedUiLocationMarker.Get()) marker->CreateTimeLimitedLocationTimer();
}

void LevelMapElementVisual::ShowUi() {
    if (Windows::LevelMapElement* marker = spawnedUiLocationMarker.Get()) {
        // The object is activated first, so that Show runs on an active marker.
        marker->gameObject()->SetActive(true);
        marker->Show();
    }
}

void LevelMapElementVisual::EnableDeathView() {
    isDeathLevel = true;
    if (Windows::LevelMapElement* marker = spawnedUiLocationMarker.Get()) marker->EnableDeathView();
}

bool LevelMapElementVisual::IsSelected() const {
    return Persistence::SaveManager::LevelSavings().CurrentLocation() == locationType;
}

Windows::LevelMapElement* LevelMapElementVisual::SpawnedUiLocationMarker() const {
    return spawnedUiLocationMarker.Get();
}

void LevelMapElementVisual::RemoveLocationMarker() {
    // Ends the subscriptions first, so nothing the marker raises while it is being removed reaches
    // this model's listeners.
    markerRefreshed.Reset();
    markerClicked.Reset();
    Windows::LevelMapElement* marker = spawnedUiLocationMarker.Get();
    // Cleared before the early return, so a repeated call finds no marker and does nothing, even
    // if the UI elements were already gone the first time.
    spawnedUiLocationMarker.Reset();
    if (marker == nullptr || !WorldPositionLinkedUiElements::IsInstanceExist()) return;
    Engine::Transform* anchor = uiTransform ? uiTransform.Get() : transform();
    WorldPositionLinkedUiElements::Instance()->TryRemoveElement(anchor, marker);
}

// When the owner has already removed the marker, this finds none and has no effect.
void LevelMapElementVisual::OnDestroy() { RemoveLocationMarker(); }

}  // namespace WorldMap
