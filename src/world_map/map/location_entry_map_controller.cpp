/*
 * Turns the choice of a location into saved state and, if asked, a scene load. TryGoToLevel writes
 * the visit and the current location first, then looks up the level, stores the flags and loads
 * the scene last, so the scene being loaded finds all of them in place.
 */
#include "world_map/map/location_entry_map_controller.hpp"

#include <optional>
#include <string>

#include "core/custom_types/fyrn_date_time.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "level/model/all_levels_settings.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/log/log.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"

namespace WorldMap {

void LocationEntryMapController::TryGoToLevel(LocationType location, bool shouldLoadScene) {
    Persistence::LevelSavings& savings = Persistence::SaveManager::LevelSavings();
    if (std::optional<RefreshingLocationSavedInfo> record =
            LevelLocationsDataHandler::GetRefreshingLocationSavedInfo(location);
        record && !record->wasLocationVisited) {
        record->wasLocationVisited = true;
        record->refreshDateTime = FyrnCommon::CustomTypes::FyrnDateTime::Now();
        // The changes were made to a local record and reach the savings only through this call. It
        // precedes the event so that a listener reading the savings already sees the visit.
        savings.SetRefreshingLocationSavedInfo(location, record);
        OnLocationRefreshed.Raise(location, *record);
    }
    savings.SetCurrentLocation(location);
    const std::string key = LevelLocationsDataHandler::GetCurrentLocationLevelKey(location, false).value_or("");
    if (key.empty())
        Engine::Log::Warning("The map enters the location " + std::to_string(static_cast<int>(location)) +
                             ", which has no level; the game scene chooses one");
    const bool isOnBase = !key.empty() && key == Level::AllLevelsSettings::GetPlayerBaseLevelKey();
    Level::LevelToLoadSaveData::SetIsOnBase(isOnBase);
    // Entering the base leaves the stored game level key as it was. A location without a level is
    // not the base, so it does overwrite the key, with an empty one.
    if (!isOnBase) Level::LevelToLoadSaveData::SetCurrentGameLevelKey(key);
    Engine::Log::Info("The map enters the location " + std::to_string(static_cast<int>(location)) + ": level " +
                      Engine::Log::Printable(key) + (isOnBase ? " (the base)" : ""));
    if (!shouldLoadScene) return;
    Core::SceneLoader::LoadScene(isOnBase ? Core::SceneType::PlayerBase : Core::SceneType::Game,
                                 Core::LoadingViewType::Hint);
}

}  // namespace WorldMap
