/*
 * Keeps the latest registered player character by reference; registering null clears it.
 */
#include "units/characters_manager.hpp"

#include "units/main_character.hpp"

namespace Units {

MainCharacter* CharactersManager::GetMainCharacter() const { return mainCharacter.Get(); }
void CharactersManager::SetMainCharacter(MainCharacter* character) { mainCharacter = character; }

}  // namespace Units
