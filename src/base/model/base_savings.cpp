#include "base/model/base_savings.hpp"

#include "base/model/building_save_forms.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

using Buildings = std::map<Base::BuildingType, Base::BuildingSaveData>;

Buildings BaseSavings::Read() const { return CustomPrefs::GetObjectValue(BUILDINGS_UPGRADE_KEYS, Buildings{}, false); }

// The two fixes run in this order because the second reads what the first stored: parts can be
// stamped only once the buildings are in the current form.
Buildings BaseSavings::BuildingsSaveData() {
    if (ShouldFixBuildingSaveData) {
        if (std::optional<Buildings> buildings = BuildingSaveForms::WithOldEntriesConverted<Base::BuildingType>(
                CustomPrefs::GetString(BUILDINGS_UPGRADE_KEYS)))
            SetBuildingsSaveData(*buildings);
        // Cleared even when there was nothing to convert, so the attempt is made once per time the
        // flag is set.
        ShouldFixBuildingSaveData = false;
    }
    if (ShouldFixBuildPartInSaveData) {
        if (BuildingSaveForms::KeysInSavedForm(CustomPrefs::GetString(BUILDINGS_UPGRADE_KEYS))) {
            Buildings buildings = Read();
            for (auto& [type, building] : buildings)
                for (Base::BuildingPart& part : building.buildingParts) {
                    // The map key and the building's level are copied into its parts. For a
                    // building at level 3 with two parts, both parts end at level 3, whatever they
                    // held before.
                    part.buildingType = type;
                    part.buildingLevel = building.buildingLevel;
                }
            SetBuildingsSaveData(buildings);
        }
        ShouldFixBuildPartInSaveData = false;
    }
    // Reads the store again, so the result includes anything the fixes above have just written.
    return Read();
}

void BaseSavings::SetBuildingsSaveData(const Buildings& value) const {
    CustomPrefs::SetObjectValue(BUILDINGS_UPGRADE_KEYS, value, false, false);
}

}  // namespace Persistence

namespace Persistence {

Persistence::BaseSavings& SaveManager::BaseSavings() { return Instance<Persistence::BaseSavings>(); }

}  // namespace Persistence
