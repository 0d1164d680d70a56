#include "level/base_level_manager.hpp"

#include "level/all_levels_settings.hpp"
#include "platform/object/object_api.hpp"
#include "platform/util/static_reset.hpp"

namespace Level {
namespace {

struct ManagerState {
    Engine::Event<Level*> levelCreated;
    BaseLevelManager::VisitedLocationRecorder visitedLocationRecorder;
};

ManagerState& State() {
    static ManagerState state;
    static const bool registered = Engine::StaticReset::Register([] {
        state.levelCreated.Clear();
        state.visitedLocationRecorder = nullptr;
    });
    (void)registered;
    return state;
}

}  // namespace

Engine::Event<Level*>& BaseLevelManager::OnLevelCreated() { return State().levelCreated; }

void BaseLevelManager::SetVisitedLocationRecorder(VisitedLocationRecorder recorder) {
    State().visitedLocationRecorder = std::move(recorder);
}

void BaseLevelManager::CreateLevel() {}

Level* BaseLevelManager::InstantiateLevel(const std::string& levelKey) {
    if (State().visitedLocationRecorder) State().visitedLocationRecorder(levelKey);
    const Level* levelTemplate = AllLevelsSettings::LoadLevel(levelKey);
    if (levelTemplate == nullptr) return nullptr;
    return Engine::Instantiate(levelTemplate, transform());
}

void BaseLevelManager::LevelCreated() { OnLevelCreated().Raise(currentLevel.Get()); }

}  // namespace Level
