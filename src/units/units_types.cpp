/*
 * Registers six component classes and one settings asset under "Units." keys, in one function
 * without state of its own. EnemySkins goes through RegisterSettingsAsset rather than
 * RegisterComponent, so a new type here needs the call that matches its kind as well as a key.
 */
#include "units/units_types.hpp"

#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"
#include "units/enemy.hpp"
#include "units/level_object.hpp"
#include "units/main_character.hpp"
#include "units/model/enemy_skins.hpp"
#include "units/player_entrance_checker.hpp"
#include "units/unit_model.hpp"

namespace Units {

void RegisterUnitsTypes() {
    Engine::RegisterComponent<TriggerPlayerEntranceChecker>("Units.TriggerPlayerEntranceChecker");
    Engine::RegisterComponent<CollisionPlayerEntranceChecker>("Units.CollisionPlayerEntranceChecker");
    Engine::RegisterComponent<MainCharacter>("Units.MainCharacter");
    Engine::RegisterComponent<Enemy>("Units.Enemy");
    Engine::RegisterComponent<LevelObject>("Units.LevelObject");
    Engine::RegisterComponent<UnitModel>("Units.UnitModel");
    Engine::RegisterSettingsAsset<EnemySkins>("Units.EnemySkins");
}

}  // namespace Units
