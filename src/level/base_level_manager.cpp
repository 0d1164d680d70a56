/*
 * Starts a level and follows it until it finishes, announcing it through events shared by all
 * managers. StartLevel drops the previous level's subscription, creates and initialises the new
 * level, subscribes to its finish and then raises the created event. The finish handler
 * unsubscribes before it calls the derived class's hook. The two events live in static state, so
 * they can be subscribed to before a manager exists.
 */
#include "level/base_level_manager.hpp"

#include <algorithm>
#include <vector>

#include "level/model/all_levels_settings.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/object_api.hpp"
#include "platform/util/static_reset.hpp"
#include "ui/hud/game_window.hpp"
#include "ui/hud/mission_window.hpp"
#include "ui/hud/universal_window.hpp"
#include "ui/windows/window_manager.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"

namespace Level {
namespace {

struct ManagerState {
    Engine::Event<Level*> levelCreated;
    Engine::Event<const std::string&> levelCompleted;
};

// Both statics are set up on the first call, so the reset callback is registered once. A static
// reset clears the subscribers but keeps the event objects, so references to them stay valid.
ManagerState& State() {
    static ManagerState state;
    static const bool registered = Engine::StaticReset::Register([] {
        state.levelCreated.Clear();
        state.levelCompleted.Clear();
    });
    (void)registered;
    return state;
}

// The level's location joins the saved visited locations once.
void RecordVisitedLocation(const std::string& levelKey) {
    const WorldMap::LocationType location = WorldMap::LevelLocationsDataHandler::GetLocationByLevel(levelKey);
    if (location == WorldMap::LocationType::None) return;
    const Persistence::LevelSavings& savings = Persistence::SaveManager::LevelSavings();
    std::vector<WorldMap::LocationType> visited = savings.VisitedLocations();
    // Keeps each location in the saved list once and avoids a write when nothing changes.
    if (std::find(visited.begin(), visited.end(), location) != visited.end()) return;
    visited.push_back(location);
    savings.SetVisitedLocations(visited);
}

}  // namespace

Engine::Event<Level*>& BaseLevelManager::OnLevelCreated() { return State().levelCreated; }
Engine::Event<const std::string&>& BaseLevelManager::OnLevelCompleted() { return State().levelCompleted; }

void BaseLevelManager::CreateLevel() {
    // Checked first because asking for the instance is not a test of whether one exists.
    if (!UI::WindowManager::IsInstanceExist()) return;
    UI::WindowManager* windows = UI::WindowManager::Instance();
    windows->ShowWindow<UI::GameWindow>();
    windows->ShowWindow<UI::UniversalWindow>();
    windows->ShowWindow<UI::MissionWindow>();
}

Level* BaseLevelManager::InstantiateLevel(const std::string& levelKey) {
    RecordVisitedLocation(levelKey);
    const Level* levelTemplate = AllLevelsSettings::LoadLevel(levelKey);
    if (levelTemplate == nullptr) return nullptr;
    return Engine::Instantiate(levelTemplate, transform());
}

void BaseLevelManager::LevelCreated() { OnLevelCreated().Raise(currentLevel.Get()); }

bool BaseLevelManager::StartLevel(const std::string& levelKey, const Units::MainCharacter* mainCharacterTemplate) {
    // Must come before currentLevel is overwritten, since the old level can no longer be reached
    // afterwards.
    StopFollowingLevel();
    currentLevel = Engine::Ref<Level>(InstantiateLevel(levelKey));
    Level* level = currentLevel.Get();
    // On failure currentLevel is already empty, so the previous level is not current any more.
    if (level == nullptr) return false;
    level->Initialize(mainCharacterTemplate);
    level->OnLevelFinished().Add(this, &BaseLevelManager::CurrentLevel_OnLevelFinished);
    Persistence::AnalyticManager::TrackLocationEnter(*level);
    Engine::Log::Info("Level created: " + Engine::Log::Printable(levelKey));
    // Comes last, so subscribers receive a level that is initialised and already followed.
    LevelCreated();
    return true;
}

void BaseLevelManager::CurrentLevel_OnLevelFinished() {
    // Unsubscribes before the hook, which may start another level and so replace currentLevel.
    StopFollowingLevel();
    OnCurrentLevelFinished();
}

void BaseLevelManager::StopFollowingLevel() {
    if (Level* level = currentLevel.Get())
        level->OnLevelFinished().Remove(this, &BaseLevelManager::CurrentLevel_OnLevelFinished);
}

// Without this, a level that outlives the manager would still hold a handler pointing to it.
void BaseLevelManager::OnDestroy() { StopFollowingLevel(); }

}  // namespace Level
