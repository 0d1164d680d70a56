/*
 * Stores the main character first and then raises both events, so listeners already read the new
 * one through Unit.
 */
#include "units/characters_container.hpp"

#include "units/base_character.hpp"

namespace Units {

void CharactersContainer::SetMainCharacter(BaseCharacter* value) {
    // Null equals a destroyed character here, so clearing one raises nothing.
    if (mainCharacter.Get() == value) return;
    mainCharacter = value;
    onNewMainCharacter_.Raise(value);
    onCreated_.Raise(value);
}

IUnit* CharactersContainer::Unit() const { return mainCharacter.Get(); }

IUnitUi* CharactersContainer::UnitUi() const {
    BaseCharacter* character = mainCharacter.Get();
    return character != nullptr ? character->UnitObjectUi() : nullptr;
}

}  // namespace Units
