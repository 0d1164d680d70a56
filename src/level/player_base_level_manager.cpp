/*
 * Starts the player-base level and, once it is finished, updates the saved progress and leaves for
 * the map.
 */
#include "level/player_base_level_manager.hpp"

#include "core/runtime/scene_loading/scene_loader.hpp"
#include "level/completed_levels.hpp"
#include "level/model/all_levels_settings.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "units/main_character.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"

namespace Level {

void PlayerBaseLevelManager::CreateLevel() {
    BaseLevelManager::CreateLevel();
    const std::string key = AllLevelsSettings::GetPlayerBaseLevelKey();
    // The location and the on-base flag are set before StartLevel, so code run by the start
    // already sees them.
    WorldMap::LevelLocationsDataHandler::TryAdjustCurrentLocation(key);
    LevelToLoadSaveData::SetIsOnBase(true);
    StartLevel(key, mainCharacterTemplate.Get());
}

void PlayerBaseLevelManager::OnCurrentLevelFinished() {
    if (Level* level = currentLevel.Get()) RememberCompletedLevel(level->levelKey);
    // With no game level saved, the flag stays set and the player still counts as on the base.
    if (!LevelToLoadSaveData::CurrentGameLevelKey().empty()) LevelToLoadSaveData::SetIsOnBase(false);
    Core::SceneLoader::LoadScene(Core::SceneType::Map, Core::LoadingViewType::Hint);
}

}  // namespace Level
