/*
 * Hands the lower layers the functions they call back into the game with. ConnectSceneServices
 * passes them on; when the scene loader or a level manager calls one, it reads the saved data, the
 * mission state or the current level as they are at that moment. The functions hold no state of
 * their own, and where something they look up is missing they return early, give an empty key or
 * leave the caller's values as they are.
 */
#include "app/scene_services.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "core/runtime/scene_loading/scene_loader.hpp"
#include "level/base_level_manager.hpp"
#include "missions/missions_manager.hpp"
#include "missions/model/mission_chapter_list.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/input/input_script.hpp"
#include "platform/serialization/reflection.hpp"
#include "ui/hud/game_window.hpp"
#include "ui/hud/mission_window.hpp"
#include "ui/hud/universal_window.hpp"
#include "ui/windows/window_manager.hpp"
#include "world_map/level_locations_data_handler.hpp"
#include "world_map/model/level_locations_data.hpp"
#include "world_map/model/loading_hints_data.hpp"

namespace Game {
namespace {

// Fills both structures piece by piece: a location without display data or difficulty data keeps
// what the caller had in those fields, and the hint is looked up even then.
void FillHintWindowContent(Core::LocationInfo& location, Core::HintInfo& hint) {
    const WorldMap::LocationType current = Persistence::SaveManager::LevelSavings().CurrentLocation();
    if (const WorldMap::LocationInfo* info = WorldMap::LevelLocationsData::GetLocationInfo(current)) {
        location.locationName = info->LocationNameUpper();
        location.locationSprite = info->locationImage;
    }
    if (const WorldMap::LocationDifficultyInfo* difficulty =
            WorldMap::LevelLocationsData::GetLocationDifficultyInfo(current)) {
        location.locationDifficulty = difficulty->difficultyName;
        location.locationDifficultyColor = difficulty->difficultyMainColor;
    }
    const WorldMap::LoadingHintsData* hints = WorldMap::LoadingHintsData::Instance();
    if (hints == nullptr) return;
    // A chapter with its own hint key picks that hint; with no current chapter, or an empty key, a
    // random one is taken. A key that finds no entry is not replaced by a random hint: the check
    // below leaves the hint untouched.
    const Missions::MissionChapterInfo* chapter = Missions::MissionsManager::CurrentChapterInfo();
    const WorldMap::HintInfo* entry = chapter != nullptr && !chapter->hintInfoKey.key.empty()
                                          ? hints->GetHintInfoByKey(chapter->hintInfoKey.key)
                                          : hints->GetRandomHintInfo();
    if (entry == nullptr || !entry->hint) return;
    hint.icon = entry->hint->Icon();
    hint.title = entry->hint->Title();
    hint.description = entry->hint->Description();
}

// Adds a location once, in order of first visit: with A saved, a level in B saves A, B, and a
// second level in B writes nothing. A level that belongs to no location is not recorded.
void RecordVisitedLocation(const std::string& levelKey) {
    const WorldMap::LocationType location = WorldMap::LevelLocationsDataHandler::GetLocationByLevel(levelKey);
    if (location == WorldMap::LocationType::None) return;
    const Persistence::LevelSavings& savings = Persistence::SaveManager::LevelSavings();
    // A copy, changed here and then saved as a whole list.
    std::vector<WorldMap::LocationType> visited = savings.VisitedLocations();
    if (std::find(visited.begin(), visited.end(), location) != visited.end()) return;
    visited.push_back(location);
    savings.SetVisitedLocations(visited);
}

// The level's windows: the game window, the overlay and the mission window.
void OpenLevelWindows() {
    UI::WindowManager* windows = UI::WindowManager::Instance();
    if (windows == nullptr) return;
    windows->ShowWindow<UI::GameWindow>();
    windows->ShowWindow<UI::UniversalWindow>();
    windows->ShowWindow<UI::MissionWindow>();
}

#ifdef HF_DEVELOPER_TOOLS
// Gives an empty text for an accepted word; a name that converts to `none` is refused too.
template <class E>
std::string CheckEnumWord(const std::string& word, const char* what, E none) {
    E value{};
    if (!Engine::EnumFromName(word, value) || value == none) return std::string("unknown ") + what + " " + word;
    return {};
}

void RegisterLoadSceneCommand() {
    Engine::InputScript::Command command;
    command.name = "load-scene";
    command.check = [](const std::vector<std::string>& words) -> std::string {
        if (words.size() != 2) return "expected \"<seconds> load-scene <SceneType> <LoadingViewType>\"";
        std::string error = CheckEnumWord(words[0], "SceneType", Core::SceneType::None);
        if (error.empty()) error = CheckEnumWord(words[1], "LoadingViewType", Core::LoadingViewType::None);
        return error;
    };
    // Counts on check having accepted the words, so the conversions' results are not tested again.
    command.run = [](const std::vector<std::string>& words) {
        Core::SceneType scene{};
        Core::LoadingViewType view{};
        Engine::EnumFromName(words[0], scene);
        Engine::EnumFromName(words[1], view);
        Core::SceneLoader::LoadScene(scene, view);
    };
    Engine::InputScript::RegisterCommand(std::move(command));
}
#endif

}  // namespace

void ConnectSceneServices() {
    Core::SceneLoader::Sources sources;
    sources.currentLevelKey = []() -> std::string {
        // The existence test comes first, so Instance is asked only when there is a manager; no
        // manager and no current level both give an empty key.
        if (!Level::BaseLevelManager::IsInstanceExist()) return {};
        const Level::Level* level = Level::BaseLevelManager::Instance()->CurrentLevel();
        return level != nullptr ? level->levelKey : std::string();
    };
    sources.hintWindowContent = &FillHintWindowContent;
    Core::SceneLoader::SetSources(std::move(sources));
    Level::BaseLevelManager::SetVisitedLocationRecorder(&RecordVisitedLocation);
    Level::BaseLevelManager::SetLevelWindowsOpener(&OpenLevelWindows);
#ifdef HF_DEVELOPER_TOOLS
    RegisterLoadSceneCommand();
#endif
}

}  // namespace Game
