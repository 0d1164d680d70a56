#pragma once
// TemporaryLocationsSavings: the saved state of the time-limited locations, handed out by
// Persistence::SaveManager. A savings class keeps no copy of the data: each
// member reads or writes its keys in the store when called.
//
// TemporaryLocationsSequencesSavedData: engine JSON under
// "temporary_locations_sequences_saved_data"; absent reads as a new record,
// and a stored text that does not read gives a new record with one error
// line (the text stays stored until the next write).
#include "persistence/saving/save_manager.hpp"
#include "world_map/model/temporary_locations_saved_data.hpp"

namespace WorldMap {

class TemporaryLocationsSavings {
public:
    static constexpr const char* TEMPORARY_LOCATIONS_SEQUENCES_SAVED_DATA = "temporary_locations_sequences_saved_data";

    TemporaryLocationsSavings() = default;

    TemporaryLocationsSequencesSavedData GetTemporaryLocationsSequencesSavedData() const;
    void SetTemporaryLocationsSequencesSavedData(const TemporaryLocationsSequencesSavedData& value) const;
};

}  // namespace WorldMap

namespace Persistence::SaveManager {
WorldMap::TemporaryLocationsSavings& TemporaryLocationsSavings();
}
