/*
 * Asks the manager again at each call and caches nothing, so callers have to check for null every
 * time.
 */
#include "level/current_level.hpp"

#include "level/base_level_manager.hpp"
#include "level/level.hpp"

namespace Level {

Level* FindCurrentLevel() {
    return BaseLevelManager::IsInstanceExist() ? BaseLevelManager::Instance()->CurrentLevel() : nullptr;
}

Units::MainCharacter* FindCurrentLevelCharacter() {
    Level* level = FindCurrentLevel();
    return level != nullptr ? level->CurrentCharacter() : nullptr;
}

}  // namespace Level
