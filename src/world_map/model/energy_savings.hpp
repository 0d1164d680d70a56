#pragma once
// EnergySavings: the travel energy and the trip on the map in progress.
// A savings class keeps no copy of the data: every member reads or writes
// its key in the store when it is called. SaveManager hands out the one
// instance.
#include "persistence/saving/save_manager.hpp"
#include "world_map/model/energy_saved_data.hpp"
#include "world_map/model/run_saved_data.hpp"

namespace Persistence {

class EnergySavings {
public:
    static constexpr const char* ENERGY_SAVE_DATA_KEY = "energy_save_data_key";
    static constexpr const char* RUN_SAVE_DATA_KEY = "run_save_data_key";

    EnergySavings() = default;

    // Package JSON; the record passed in when absent (a new one when none is
    // passed).
    WorldMap::EnergySavedData GetEnergySavedData(const WorldMap::EnergySavedData& energySavedData = {}) const;
    void SetEnergySavedData(const WorldMap::EnergySavedData& savedData) const;
    WorldMap::RunSavedData GetRunSavedData(const WorldMap::RunSavedData& runSavedData = {}) const;
    void SetRunSavedData(const WorldMap::RunSavedData& savedData) const;
};

}  // namespace Persistence

namespace Persistence::SaveManager {
Persistence::EnergySavings& EnergySavings();
}
