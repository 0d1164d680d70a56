/*
 * Keeps the player's level, the experience table and two events in one static state made on first
 * use. Making it also registers a reset, which replaces the values and the events together.
 */
#include "progression/experience_manager.hpp"

#include "platform/util/static_reset.hpp"

namespace Progression {
namespace {

struct ExperienceState {
    int level = 0;
    bool initialized = false;
    std::vector<LevelToExperience> levels;
    Engine::Event<int> newLevel;
    Engine::Event<> initialized_;
};

ExperienceState& State() {
    static ExperienceState state;
    static const bool registered = Engine::StaticReset::Register([] { state = ExperienceState{}; });
    (void)registered;
    return state;
}

}  // namespace

Engine::Event<int>& ExperienceManager::OnNewLevel() { return State().newLevel; }
Engine::Event<>& ExperienceManager::OnInitialized() { return State().initialized_; }

void ExperienceManager::Initialize(std::vector<LevelToExperience> levels) {
    State().levels = std::move(levels);
    State().initialized = true;
    // Raised last, so a handler already finds the table and the flag set.
    OnInitialized().Raise();
}

void ExperienceManager::Dispose() {
    // The level and both events stay as they are.
    State().levels.clear();
    State().initialized = false;
}

bool ExperienceManager::IsInitialized() { return State().initialized; }
const std::vector<LevelToExperience>& ExperienceManager::Levels() { return State().levels; }

int ExperienceManager::CurrentLevel() { return State().level; }
void ExperienceManager::SetCurrentLevel(int level) {
    // An unchanged level raises nothing, which includes setting 0 on a fresh state.
    if (State().level == level) return;
    State().level = level;
    OnNewLevel().Raise(level);
}

}  // namespace Progression
