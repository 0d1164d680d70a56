/*
 * Keeps the whole record of the time-limited locations as one stored value under one key. The
 * getter returns its own copy, so a change made to it reaches the store only when the record is
 * passed back to the setter.
 */
#include "world_map/model/temporary_locations_savings.hpp"

#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"

namespace WorldMap {

TemporaryLocationsSequencesSavedData TemporaryLocationsSavings::GetTemporaryLocationsSequencesSavedData() const {
    // A new record has no sequences, a count of 0, and -1 for both day and year.
    return Persistence::CustomPrefs::GetObjectValue(TEMPORARY_LOCATIONS_SEQUENCES_SAVED_DATA,
                                                    TemporaryLocationsSequencesSavedData{}, true);
}

void TemporaryLocationsSavings::SetTemporaryLocationsSequencesSavedData(
    const TemporaryLocationsSequencesSavedData& value) const {
    Persistence::CustomPrefs::SetObjectValue(TEMPORARY_LOCATIONS_SEQUENCES_SAVED_DATA, value, false, true);
}

}  // namespace WorldMap

namespace Persistence {

WorldMap::TemporaryLocationsSavings& SaveManager::TemporaryLocationsSavings() {
    return Instance<WorldMap::TemporaryLocationsSavings>();
}

}  // namespace Persistence
