/*
 * Registers two member callbacks with the link manager on construction and hands back the same
 * pair on disposal. In between, they keep one flag in step with the levels that come and go. A
 * null manager is accepted: nothing is registered, and the condition stays unpassed.
 */
#include "core/game/needed_levels_condition.hpp"

#include "level/current_level_link_manager.hpp"
#include "level/level.hpp"

namespace Game::Conditions {

NeededLevelsCondition::NeededLevelsCondition(Level::CurrentLevelLinkManager* manager, std::vector<std::string> keys)
    : levelKeys(std::move(keys)), currentLevelLinkManager(manager) {
    if (currentLevelLinkManager != nullptr)
        currentLevelLinkManager->AddActionsOnEveryLevelCreatedDestroyed(
            {this, &NeededLevelsCondition::OnLevelCreated}, {this, &NeededLevelsCondition::OnLevelDestroyed});
}

// A condition that is dropped without Dispose still leaves the manager's
// lists, so the manager never calls into a destroyed object.
NeededLevelsCondition::~NeededLevelsCondition() { Dispose(); }

// Keeps the manager pointer, so a Dispose followed by the destructor asks for the removal twice.
// isPassed also stays as it was, and no longer follows the levels.
void NeededLevelsCondition::Dispose() {
    if (currentLevelLinkManager != nullptr)
        currentLevelLinkManager->RemoveActionsOnEveryLevelCreatedDestroyed(
            {this, &NeededLevelsCondition::OnLevelCreated}, {this, &NeededLevelsCondition::OnLevelDestroyed});
}

Level::Level* NeededLevelsCondition::CurrentLevel() const {
    return currentLevelLinkManager != nullptr ? currentLevelLinkManager->CurrentLevel() : nullptr;
}

void NeededLevelsCondition::OnLevelCreated(Level::Level* level) {
    if (level == nullptr) return;
    for (const std::string& key : levelKeys) {
        if (key == level->levelKey) {
            // Set before raising, so a listener that asks IsPassed already gets true.
            isPassed = true;
            onPassed.Raise(this);
            // Stops at the first match, so a key listed twice still raises once per level.
            return;
        }
    }
}

void NeededLevelsCondition::OnLevelDestroyed(Level::Level* /*level*/) { isPassed = false; }

}  // namespace Game::Conditions
