#include "units/units_types.hpp"

#include "platform/resources/content_reader.hpp"
#include "units/main_character.hpp"
#include "units/player_entrance_checker.hpp"

namespace Units {

void RegisterUnitsTypes() {
    Engine::RegisterComponent<MainCharacter>("Units.MainCharacter");
    Engine::RegisterComponent<TriggerPlayerEntranceChecker>("Units.TriggerPlayerEntranceChecker");
    Engine::RegisterComponent<CollisionPlayerEntranceChecker>("Units.CollisionPlayerEntranceChecker");
}

}  // namespace Units
