#include "units/main_character_saving.hpp"

#include "persistence/saving/save_manager.hpp"
#include "persistence/saving/savings/level_savings.hpp"
#include "platform/util/static_reset.hpp"
#include "units/core/player_object_saved_data.hpp"

namespace Units {

MainCharacterSaving& MainCharacterSaving::Instance() {
    static MainCharacterSaving instance;
    static const bool registered = Engine::StaticReset::Register([] { instance = MainCharacterSaving{}; });
    (void)registered;
    return instance;
}

void MainCharacterSaving::Save() const {
    Level::PlayerObjectSavedData record;
    record.healthCount = healthCount > 0 ? healthCount : -1.0f;
    record.healedHealthCount = healedHealthCount;
    Persistence::SaveManager::LevelSavings().SetPlayerObjectSavedData(record);
}

}  // namespace Units
