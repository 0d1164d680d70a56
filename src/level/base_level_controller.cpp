/*
 * Stores what a controller works with; the character stays null without a level or when it is of
 * another class.
 */
#include "level/base_level_controller.hpp"

#include "level/level.hpp"
#include "units/main_character.hpp"

namespace Level {

void BaseLevelController::Initialize(Level* level, LevelSaver* levelSaver) {
    this->level = level;
    this->levelSaver = levelSaver;
    attachedCharacter = level != nullptr ? dynamic_cast<Units::MainCharacter*>(level->currentCharacter.Get()) : nullptr;
}

}  // namespace Level
