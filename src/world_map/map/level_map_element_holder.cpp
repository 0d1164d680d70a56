/*
 * Ties one map location to its spawned model, its marker, its refresh countdown and its open
 * window. SpawnVisual has to run before Initialize, because the marker is reached through the
 * model and the countdown timer is drawn on it. Frame time, time spent paused and clock shifts all
 * flow into TakeOffCountdown, which updates the marker and the open window and asks for the
 * refresh at zero. Events travel the other way: a tap or a forced refresh on the marker reaches
 * the holder through the model. A holder without a model stays usable, since the calls that need
 * it check for it first.
 */
#include "world_map/map/level_map_element_holder.hpp"

#include "core/architecture/game_extensions.hpp"
#include "core/custom_types/fyrn_date_time.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/device/application.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/time/time.hpp"
#include "ui/windows/window_manager.hpp"
#include "windows/level_map_element.hpp"
#include "world_map/energy_manager.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"
#include "world_map/map/level_map_element_visual.hpp"
#include "world_map/map/line_map_controller.hpp"
#include "world_map/map/location_info_window.hpp"
#include "world_map/map/map_controller.hpp"
#include "world_map/model/level_locations_data.hpp"

namespace WorldMap {

LocationType LevelMapElementHolder::GetLocationType() {
    // The authored type is copied on first use, so a later change of locationType has no effect
    // once a type has been resolved here.
    if (currentLocationType == LocationType::None) currentLocationType = locationType;
    return currentLocationType;
}

void LevelMapElementHolder::SpawnVisual(const Windows::LevelMapElement* locationMarkerTemplate, bool isTimeLimited) {
    // A second call changes nothing, not even the time-limited flag, while the first model exists.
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
    // These handlers capture the bare holder, so their subscriptions are kept in fields and reset
    // in OnDestroy.
    forceRefreshed = visual->OnLocationForceRefreshed.Subscribe([this] { RefreshLocation(true); });
    markerClicked = visual->OnMarkerClicked.Subscribe([this](LocationType clicked) { Marker_OnClicked(clicked); });
}

void LevelMapElementHolder::Awake() {
    isListening = true;
    // Both events outlive the holder and are given a raw pointer to it, so each Add here needs its
    // Remove in StopListening.
    FyrnCommon::CustomTypes::FyrnDateTime::OnDateTimeChanged().Add(this, &LevelMapElementHolder::OnDateTimeChanged);
    Engine::Application::pauseChanged().Add(this, &LevelMapElementHolder::OnApplicationPause);
}

void LevelMapElementHolder::Initialize(float markerScale, bool shouldShowUi) {
    if (LevelMapElementVisual* visual = spawnedVisual.Get())
        visual->InitializeLocationMarker(markerScale, shouldShowUi);
    // The energy manager is looked up on each press, so energy being switched on or off after this
    // point is respected.
    if (Windows::LevelMapElement* marker = SpawnedUiLocationMarker())
        speedUpClicked = marker->OnSpeedUpClicked.Subscribe([] {
            if (EnergyManager* energy = Energy()) energy->TrySpeedUp();
        });
    // This comes after the marker is set up, because the countdown may put its timer on that
    // marker at once.
    StartRefreshCountdown();
}

void LevelMapElementHolder::StartRefreshCountdown() {
    const LocationType location = GetLocationType();
    const RefreshingLocation* refreshing = LevelLocationsDataHandler::IsRefreshingLocation(location);
    if (refreshing == nullptr) return;
    const std::optional<RefreshingLocationSavedInfo> record =
        LevelLocationsDataHandler::GetRefreshingLocationSavedInfo(location);
    // The period counts from a visit, so an unvisited location gets no countdown.
    if (!record || !record->wasLocationVisited) return;
    // With a period of 3600 seconds and 1000 elapsed, 2600 are left and the countdown starts. With
    // 4000 elapsed the result is -400, so the next level is set at once and no timer is created.
    // Exactly 0 still starts a countdown, which the next Update with the flag set brings to its
    // end.
    const double left = refreshing->refreshDuration.GetTotalSeconds() -
                        FyrnCommon::CustomTypes::FyrnDateTime::ElapsedSeconds(
                            record->refreshDateTime, FyrnCommon::CustomTypes::FyrnDateTime::Now());
    if (left < 0) {
        LevelLocationsDataHandler::TrySetNextLevelByLocation(
            location, LevelLocationsDataHandler::GetCurrentLocationLevelKey(location, false).value_or(std::string()));
        return;
    }
    isUpdatingRefreshTime = true;
    refreshTimer = static_cast<float>(left);
    if (LevelMapElementVisual* visual = spawnedVisual.Get()) visual->CreateRefreshingTimer(refreshTimer);
}

void LevelMapElementHolder::Update() {
    if (isUpdatingRefreshTime) TakeOffCountdown(Engine::Time::deltaTime());
}

void LevelMapElementHolder::TakeOffCountdown(double seconds) {
    // The remaining time may drop below zero here, and that value is passed on to the marker and
    // the window before the refresh is requested. A negative argument lengthens the wait.
    refreshTimer -= static_cast<float>(seconds);
    if (LevelMapElementVisual* visual = spawnedVisual.Get()) visual->UpdateRefreshingTimer(refreshTimer);
    if (LocationInfoWindow* window = locationInfoWindow.Get()) window->UpdateTimer(refreshTimer);
    if (refreshTimer <= 0) RefreshLocation(false);
}

void LevelMapElementHolder::OnApplicationPause(bool paused) {
    if (paused) {
        pausedDateTime = FyrnCommon::CustomTypes::FyrnDateTime::Now();
        return;
    }
    // A resume with no recorded pause takes nothing off. The stamp is cleared after use, so one
    // pause is counted only once.
    if (!pausedDateTime) return;
    const double away = FyrnCommon::CustomTypes::FyrnDateTime::ElapsedSeconds(
        *pausedDateTime, FyrnCommon::CustomTypes::FyrnDateTime::Now());
    pausedDateTime.reset();
    // Frame updates do not account for the pause, so it is taken off in one step: with 50 seconds
    // left and 80 away the timer becomes -30 and the refresh is requested immediately.
    if (isUpdatingRefreshTime) TakeOffCountdown(away);
}

void LevelMapElementHolder::OnDateTimeChanged(Engine::TimeSpan change) {
    if (isUpdatingRefreshTime) TakeOffCountdown(change.TotalSeconds());
}

void LevelMapElementHolder::RefreshLocation(bool isByForce) {
    // The flag is cleared before the request, so a refused refresh is not asked for again on every
    // following frame.
    isUpdatingRefreshTime = false;
    if (!LevelLocationsDataHandler::TryRefreshLocation(GetLocationType(), isByForce)) return;
    if (LevelMapElementVisual* visual = spawnedVisual.Get()) visual->HideRefreshTimer();
    if (LocationInfoWindow* window = locationInfoWindow.Get()) window->HideRefreshView();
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

// The tapped location is not used: the window's record comes from the marker itself. Nothing opens
// while there is no marker or no window manager.
void LevelMapElementHolder::Marker_OnClicked(LocationType) {
    Windows::LevelMapElement* marker = SpawnedUiLocationMarker();
    if (marker == nullptr || !UI::WindowManager::IsInstanceExist()) return;
    std::shared_ptr<Windows::LocationInfoWindowInfo> info = marker->CreateLocationInfoWindowInfo();
    // The record may already carry a hide handler, so it is saved and called after the holder's
    // own cleanup instead of being lost.
    std::function<void(UI::BaseWindow*, bool)> previous = info->onHided;
    info->onHided = [this, self = Engine::Ref<LevelMapElementHolder>(this), previous](UI::BaseWindow* window,
                                                                                      bool shouldDestroy) {
        // The window can outlive the holder, so the members are touched only while the holder
        // still exists. The earlier handler runs in either case.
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
    // Gives the window the current time at once instead of leaving it without one until the next
    // countdown step.
    if (isUpdatingRefreshTime) window->UpdateTimer(refreshTimer);
    // The marker is looked up when the window raises the event, since it may have gone by then.
    // The marker's own forced-refresh event comes back through the model to RefreshLocation(true).
    windowRefreshed = window->OnForceRefreshed.Subscribe([this] {
        if (Windows::LevelMapElement* shown = SpawnedUiLocationMarker()) shown->ForceRefresh();
    });
}

EnergyManager* LevelMapElementHolder::Energy() {
    const Engine::DI::DiContainer* container = Core::GameExtensions::Container();
    EnergyManager* energy = container != nullptr ? container->TryResolve<EnergyManager>() : nullptr;
    return energy != nullptr && energy->IsEnabled() ? energy : nullptr;
}

// Covers a holder that is destroyed without OnDestroy having run, which would otherwise leave its
// pointer in the two shared events.
LevelMapElementHolder::~LevelMapElementHolder() { StopListening(); }

void LevelMapElementHolder::StopListening() {
    // Both OnDestroy and the destructor come here, and the flag lets only the first of them remove
    // the handlers. It also skips a holder whose Awake never ran.
    if (!isListening) return;
    isListening = false;
    FyrnCommon::CustomTypes::FyrnDateTime::OnDateTimeChanged().Remove(this, &LevelMapElementHolder::OnDateTimeChanged);
    Engine::Application::pauseChanged().Remove(this, &LevelMapElementHolder::OnApplicationPause);
}

void LevelMapElementHolder::OnDestroy() {
    windowRefreshed.Reset();
    StopListening();
    forceRefreshed.Reset();
    markerClicked.Reset();
    speedUpClicked.Reset();
}

}  // namespace WorldMap
