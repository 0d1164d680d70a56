#include "units/main_character.hpp"

#include "units/health_unit_component.hpp"

namespace Units {

bool MainCharacter::TrySetTargetMoveDirection(const glm::vec3& direction) {
    targetMoveDirection = direction;
    return true;
}

void MainCharacter::SetupSavedData(const Level::PlayerObjectSavedData* savedObjectData, Level::LevelSaver* levelSaver) {
    (void)levelSaver;
    // No health saved (or saved at or after a death): full health, whatever
    // was healed since.
    if (savedObjectData == nullptr || savedObjectData->healthCount <= 0) return;
    if (auto* health = GetUnitComponent<HealthUnitComponent>())
        health->SetHealth(savedObjectData->healthCount + savedObjectData->healedHealthCount);
}

}  // namespace Units
