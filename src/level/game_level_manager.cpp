/*
 * Decides which level the game scene plays and starts it, with two fallbacks when that fails.
 * CreateLevel asks ChooseLevelKey for a key, saves it, and tries StartLevel with it, then with the
 * first location's level, and at last calls OpenMap. OpenMap may leave a subscription in
 * pendingMap_ until the running scene change has ended, and OnDestroy drops it. The saved data and
 * the debug flag are shared state that outlives the manager.
 */
#include "level/game_level_manager.hpp"

#include <optional>

#include "core/runtime/scene_loading/scene_loader.hpp"
#include "level/completed_levels.hpp"
#include "level/first_level_creation_controller.hpp"
#include "level/model/all_levels_settings.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/util/static_reset.hpp"
#include "units/main_character.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"

namespace Level {
namespace {

using WorldMap::LevelLocationsDataHandler;
using WorldMap::LocationType;

struct GameLevelState {
    bool isTestLevelFromDebug = false;
};

GameLevelState& State() {
    static GameLevelState state;
    static const bool registered = Engine::StaticReset::Register([] { state.isTestLevelFromDebug = false; });
    (void)registered;
    return state;
}

Persistence::LevelSavings& Savings() { return Persistence::SaveManager::LevelSavings(); }

}  // namespace

bool GameLevelManager::IsTestLevelFromDebug() { return State().isTestLevelFromDebug; }
void GameLevelManager::SetIsTestLevelFromDebug(bool value) { State().isTestLevelFromDebug = value; }

void GameLevelManager::Awake() {
    if (IsTestLevel() && testLevel.LevelKey() == AllLevelsSettings::GetPlayerBaseLevelKey())
        LevelToLoadSaveData::SetIsOnBase(true);
}

std::string GameLevelManager::ChooseLevelKey() {
    if (IsTestLevel()) return testLevel.LevelKey();
    std::string key = LevelToLoadSaveData::CurrentGameLevelKey();
    LocationType location = Savings().CurrentLocation();

    // The order of the tests matters: the refresh is attempted only when this is the first
    // creation, because the call on the right is not reached otherwise.
    if (FirstLevelCreationController::IsFirstLevelCreation() &&
        LevelLocationsDataHandler::TryRefreshLocation(location, false)) {
        // A location without a level yields an empty key, which fails the next check and goes on
        // to the corrections below.
        key = LevelLocationsDataHandler::GetCurrentLocationLevelKey(location, false).value_or(std::string());
        if (std::optional<WorldMap::RefreshingLocationSavedInfo> record =
                LevelLocationsDataHandler::GetRefreshingLocationSavedInfo(location)) {
            record->wasLocationVisited = true;
            Savings().SetRefreshingLocationSavedInfo(location, record);
        }
    }
    // All four conditions must hold. A valid key saved with an invalid location is not kept: the
    // location is replaced below and the key is then taken from the new one.
    if (LevelLocationsDataHandler::IsValidLocation(location) && !key.empty() &&
        LevelLocationsDataHandler::IsValidLevel(key) && LevelLocationsDataHandler::IsValidSubLevel(key))
        return key;
    if (!LevelLocationsDataHandler::IsValidLocation(location) || location == LocationType::None) {
        location = LevelLocationsDataHandler::GetFirstLocation();
        Savings().SetCurrentLocation(location);
    }
    // A key gets here with a valid sub-level when another check failed, such as its location. The
    // location may just have been replaced, so the lookup uses the new value.
    if (LevelLocationsDataHandler::IsValidSubLevel(key)) {
        key = LevelLocationsDataHandler::GetCurrentLocationLevelKey(location, true).value_or(std::string());
        return key;
    }
    key = Savings().LastLoadedParentLevelKey();
    if (!LevelLocationsDataHandler::IsValidLevel(key)) {
        location = LevelLocationsDataHandler::GetFirstLocation();
        Savings().SetCurrentLocation(location);
        // The result can still be empty if the first location offers no level; CreateLevel then
        // handles the failed start.
        key = LevelLocationsDataHandler::GetCurrentLocationLevelKey(location, true).value_or(std::string());
    }
    return key;
}

void GameLevelManager::CreateLevel() {
    BaseLevelManager::CreateLevel();
    const std::string key = ChooseLevelKey();
    // The whole record is read, changed and written back, so its other fields keep their saved
    // values.
    LevelToLoadSaveData record = Savings().LevelToLoadSaveData();
    record.currentGameLevelKey = key;
    record.isOnBase = false;
    Savings().SetLevelToLoadSaveData(record);
    // Runs after ChooseLevelKey, which may itself have stored another current location.
    LevelLocationsDataHandler::TryAdjustCurrentLocation(key);
    if (StartLevel(key, mainCharacterTemplate.Get())) return;
    // The catalogue cannot make the level (its error named the entry and
    // the path): the first location's level plays in its place, else the
    // world map opens, so the player is never left in an empty scene. The
    // saved level to load stays as it was.
    if (!IsTestLevel()) {
        const std::string fallback =
            LevelLocationsDataHandler::GetCurrentLocationLevelKey(LevelLocationsDataHandler::GetFirstLocation(), true)
                .value_or(std::string());
        // When the first location's level is the one that just failed, a second attempt is
        // pointless and the map opens directly.
        if (!fallback.empty() && fallback != key) {
            Engine::Log::Warning("GameLevelManager: the level " + Engine::Log::Printable(key) +
                                 " cannot be made; the first location's level " + Engine::Log::Printable(fallback) +
                                 " plays instead");
            if (StartLevel(fallback, mainCharacterTemplate.Get())) return;
        }
    }
    Engine::Log::Warning("GameLevelManager: no level can be made; the world map opens");
    OpenMap();
}

void GameLevelManager::OpenMap() {
    // The change that loaded this scene may still cover it: the map waits
    // until it is over (a change asked for while one runs is refused).
    if (Core::SceneLoader::CurrentLoadingStatus() == Core::CurrentLoadingStatus::VisualHidden) {
        Core::SceneLoader::LoadMapSceneByStart();
        return;
    }
    // The subscription is dropped inside its own callback, so the map is requested once and later
    // scene changes do not trigger it again.
    pendingMap_ = Core::SceneLoader::OnNewSceneShowed().Subscribe([this](Core::SceneType) {
        pendingMap_.Reset();
        Core::SceneLoader::LoadMapSceneByStart();
    });
}

void GameLevelManager::OnDestroy() {
    // The waiting callback captures this manager, so it must not outlive it.
    pendingMap_.Reset();
    BaseLevelManager::OnDestroy();
}

void GameLevelManager::OnCurrentLevelFinished() {
    Level* level = currentLevel.Get();
    if (level == nullptr) return;
    // A copy of the key stays valid for the listeners even if one of them destroys the level.
    const std::string key = level->levelKey;
    // Saved before the event is raised, so listeners already find the level among the completed
    // ones.
    RememberCompletedLevel(key);
    OnLevelCompleted().Raise(key);
}

}  // namespace Level
