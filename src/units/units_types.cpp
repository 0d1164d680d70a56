#include "units/units_types.hpp"

#include "platform/resources/content_reader.hpp"
#include "platform/serialization/record_registration.hpp"
#include "units/health_overriding_data.hpp"
#include "units/main_character.hpp"
#include "units/player_entrance_checker.hpp"

namespace Units {

void RegisterUnitsTypes() {
    Engine::RegisterComponent<MainCharacter>("Units.MainCharacter");
    Engine::RegisterComponent<TriggerPlayerEntranceChecker>("Units.TriggerPlayerEntranceChecker");
    Engine::RegisterComponent<CollisionPlayerEntranceChecker>("Units.CollisionPlayerEntranceChecker");

    // Overriding data of the units' components.
    Engine::RegisterRecord<Character::Components::Health::HealthOverridingData, Level::IOverridingData>(
        "Character.Components.Health.HealthOverridingData");
}

}  // namespace Units
