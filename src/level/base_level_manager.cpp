#include "level/base_level_manager.hpp"

#include "level/model/all_levels_settings.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/object_api.hpp"
#include "platform/util/static_reset.hpp"

namespace Level {
namespace {

struct ManagerState {
    Engine::Event<Level*> levelCreated;
    Engine::Event<const std::string&> levelCompleted;
    BaseLevelManager::VisitedLocationRecorder visitedLocationRecorder;
    std::function<void()> levelWindowsOpener;
};

ManagerState& State() {
    static ManagerState state;
    static const bool registered = Engine::StaticReset::Register([] {
        state.levelCreated.Clear();
        state.levelCompleted.Clear();
        state.visitedLocationRecorder = nullptr;
        state.levelWindowsOpener = nullptr;
    });
    (void)registered;
    return state;
}

}  // namespace

Engine::Event<Level*>& BaseLevelManager::OnLevelCreated() { return State().levelCreated; }
Engine::Event<const std::string&>& BaseLevelManager::OnLevelCompleted() { return State().levelCompleted; }

void BaseLevelManager::SetVisitedLocationRecorder(VisitedLocationRecorder recorder) {
    State().visitedLocationRecorder = std::move(recorder);
}

void BaseLevelManager::SetLevelWindowsOpener(std::function<void()> opener) {
    State().levelWindowsOpener = std::move(opener);
}

void BaseLevelManager::CreateLevel() {
    if (State().levelWindowsOpener) State().levelWindowsOpener();
}

Level* BaseLevelManager::InstantiateLevel(const std::string& levelKey) {
    if (State().visitedLocationRecorder) State().visitedLocationRecorder(levelKey);
    const Level* levelTemplate = AllLevelsSettings::LoadLevel(levelKey);
    if (levelTemplate == nullptr) return nullptr;
    return Engine::Instantiate(levelTemplate, transform());
}

void BaseLevelManager::LevelCreated() { OnLevelCreated().Raise(currentLevel.Get()); }

bool BaseLevelManager::StartLevel(const std::string& levelKey, const Units::MainCharacter* mainCharacterTemplate) {
    StopFollowingLevel();
    currentLevel = Engine::Ref<Level>(InstantiateLevel(levelKey));
    Level* level = currentLevel.Get();
    if (level == nullptr) return false;
    level->Initialize(mainCharacterTemplate);
    level->OnLevelFinished().Add(this, &BaseLevelManager::CurrentLevel_OnLevelFinished);
    Persistence::AnalyticManager::TrackLocationEnter(*level);
    Engine::Log::Info("Level created: " + Engine::Log::Printable(levelKey));
    LevelCreated();
    return true;
}

void BaseLevelManager::CurrentLevel_OnLevelFinished() {
    StopFollowingLevel();
    OnCurrentLevelFinished();
}

void BaseLevelManager::StopFollowingLevel() {
    if (Level* level = currentLevel.Get())
        level->OnLevelFinished().Remove(this, &BaseLevelManager::CurrentLevel_OnLevelFinished);
}

void BaseLevelManager::OnDestroy() { StopFollowingLevel(); }

}  // namespace Level
