/*
 * Restores a level object from its saved record: an enabled one gets its health factor back, a
 * disabled one is switched off, and no record changes nothing.
 */
#include "units/level_object.hpp"

#include "platform/object/game_object.hpp"
#include "units/health_unit_component.hpp"

namespace Units {

std::shared_ptr<Level::LevelObjectSavedData> LevelObject::GetDefaultData() const {
    return std::make_shared<Level::LevelObjectSavedData>(saveKey, true, 1.0f);
}

void LevelObject::SetupSavedData(const Level::LevelObjectSavedData* savedObjectData, Level::LevelSaver* levelSaver) {
    (void)levelSaver;
    if (savedObjectData == nullptr) return;
    if (savedObjectData->isEnabled) {
        // If the health component is not alive yet, it holds the factor until it initialises.
        if (auto* health = GetUnitComponent<HealthUnitComponent>())
            health->SetHealthFactor(savedObjectData->healthFactor);
        return;
    }
    gameObject()->SetActive(false);
    IsAlive = false;
}

}  // namespace Units
