/*
 * Keeps the record in a lazily filled optional, applies it to characters by pointer and hands it
 * to the level savings on Save.
 */
#include "units/main_character_saving.hpp"

#include <optional>

#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/util/static_reset.hpp"
#include "units/main_character.hpp"

namespace Units {

MainCharacterSaving& MainCharacterSaving::Instance() {
    static std::optional<MainCharacterSaving> instance;
    // Emptying the optional makes the next Instance call read the record again; a reference
    // obtained before that must not be used afterwards.
    static const bool registered = Engine::StaticReset::Register([] { instance.reset(); });
    (void)registered;
    if (!instance)
        instance.emplace(MainCharacterSaving(Persistence::SaveManager::LevelSavings().PlayerObjectSavedData()));
    return *instance;
}

void MainCharacterSaving::ApplySavedDataToCharacter(MainCharacter* character) const {
    if (character != nullptr) character->SetupSavedData(&playerSavedData, nullptr);
}

void MainCharacterSaving::Save() {
    // The record in memory changes too: 0 becomes -1, while 12 stays 12.
    if (playerSavedData.healthCount <= 0) playerSavedData.healthCount = -1.0f;
    Persistence::SaveManager::LevelSavings().SetPlayerObjectSavedData(playerSavedData);
}

}  // namespace Units
