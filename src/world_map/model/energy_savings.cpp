/*
 * Reads and writes two records, the energy and the trip, each whole under its own key, so storing
 * one leaves the other's key alone. The getters return by value: to change a single field, get the
 * record, edit the copy and pass it to the setter.
 */
#include "world_map/model/energy_savings.hpp"

#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

WorldMap::EnergySavedData EnergySavings::GetEnergySavedData(const WorldMap::EnergySavedData& energySavedData) const {
    return CustomPrefs::GetObjectValue(ENERGY_SAVE_DATA_KEY, energySavedData, false);
}
void EnergySavings::SetEnergySavedData(const WorldMap::EnergySavedData& savedData) const {
    CustomPrefs::SetObjectValue(ENERGY_SAVE_DATA_KEY, savedData, false, false);
}
WorldMap::RunSavedData EnergySavings::GetRunSavedData(const WorldMap::RunSavedData& runSavedData) const {
    return CustomPrefs::GetObjectValue(RUN_SAVE_DATA_KEY, runSavedData, false);
}
void EnergySavings::SetRunSavedData(const WorldMap::RunSavedData& savedData) const {
    CustomPrefs::SetObjectValue(RUN_SAVE_DATA_KEY, savedData, false, false);
}

}  // namespace Persistence

namespace Persistence {

// The template argument needs its namespace: inside this function the bare name would find the
// function itself, not the class.
Persistence::EnergySavings& SaveManager::EnergySavings() { return Instance<Persistence::EnergySavings>(); }

}  // namespace Persistence
