/*
 * Follows the chain from level manager to level, character and health component, and answers false
 * at the first missing link.
 */
#include "inventory/storage/first_aid_kit_use_controller.hpp"

#include "level/base_level_manager.hpp"
#include "level/level.hpp"
#include "units/base_object.hpp"
#include "units/health_unit_component.hpp"

namespace Inventory {

bool FirstAidKitUseController::CanUseAidKit() {
    if (!Level::BaseLevelManager::IsInstanceExist()) return false;
    const Level::Level* level = Level::BaseLevelManager::Instance()->CurrentLevel();
    Units::BaseObject* character = level != nullptr ? level->currentCharacter.Get() : nullptr;
    if (character == nullptr) return false;
    const auto* health = character->GetUnitComponent<Units::HealthUnitComponent>();
    // Strictly below 1: a factor of 0.99 allows the kit, 1.0 does not.
    return health != nullptr && character->IsAlive && health->CurrentHealthFactor() < 1.0f;
}

}  // namespace Inventory
