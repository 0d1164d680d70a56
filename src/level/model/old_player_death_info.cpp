/*
 * Rebuilds a death record in its current form; without a slot list, backpackItems stays empty.
 */
#include "level/model/old_player_death_info.hpp"

#include "level/model/all_levels_settings.hpp"

namespace Core {

PlayerDeathInfo OldPlayerDeathInfo::ConvertToNew() const {
    PlayerDeathInfo info;
    info.deathLevelKey = Level::AllLevelsSettings::GetLevelKeyForFix(deathLevelPath, true);
    info.position = position;
    if (savedObjects) {
        for (const Inventory::BackpackSavedObject& saved : *savedObjects) {
            // The source record is const, so the item is rebuilt inside a copy of the slot.
            Inventory::BackpackSavedObject rebuilt = saved;
            rebuilt.InitializeValueFromJson();
            if (rebuilt.BackpackItem()) info.backpackItems.push_back(rebuilt.BackpackItem());
        }
    }
    return info;
}

}  // namespace Core
