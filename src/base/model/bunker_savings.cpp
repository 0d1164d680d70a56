/*
 * Stores the bunker record as a whole under one key, so changing one field means reading the
 * record, editing the copy and setting it back; the other fields would otherwise be overwritten.
 */
#include "base/model/bunker_savings.hpp"

#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

Base::BunkerSavedData BunkerSavings::BunkerSavedData() const {
    return CustomPrefs::GetObjectValue(BUNKER_SAVE_KEY, Base::BunkerSavedData{}, true);
}
void BunkerSavings::SetBunkerSavedData(const Base::BunkerSavedData& value) const {
    CustomPrefs::SetObjectValue(BUNKER_SAVE_KEY, value, false, true);
}

}  // namespace Persistence

namespace Persistence {

Persistence::BunkerSavings& SaveManager::BunkerSavings() { return Instance<Persistence::BunkerSavings>(); }

}  // namespace Persistence
