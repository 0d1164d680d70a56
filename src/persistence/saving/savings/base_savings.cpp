/*
 * Loads and stores the building map under one key and repairs older data during a read when a flag
 * asks for it. The map is not cached, so each read goes back to the store. The repairs run in a
 * fixed order, since the one for parts works on the saved form that the first one produces.
 */
#include "persistence/saving/savings/base_savings.hpp"

#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/savings/building_save_forms.hpp"

namespace Persistence {

using Buildings = std::map<Base::BuildingType, Base::BuildingSaveData>;

Buildings BaseSavings::Read() const { return CustomPrefs::GetObjectValue(BUILDINGS_UPGRADE_KEYS, Buildings{}, false); }

Buildings BaseSavings::BuildingsSaveData() {
    if (ShouldFixBuildingSaveData) {
        // Entries already in the saved form (a conversion that ran before)
        // are kept; an unreadable value is left as it is.
        std::string text = CustomPrefs::GetString(BUILDINGS_UPGRADE_KEYS);
        std::optional<std::set<std::string>> converted = BuildingSaveForms::KeysInSavedForm(text);
        if (converted) {
            auto old = FyrnJson::GetFromJson(text, std::map<Base::BuildingType, Base::BuildingData>{}, false);
            Buildings buildings = Read();
            // Keys are compared as the enum's number in text: for type 3, a set holding "3" keeps
            // the entry from Read, otherwise the old entry is converted and put in its place.
            for (const auto& [type, data] : old)
                if (converted->count(std::to_string(static_cast<int>(type))) == 0)
                    buildings[type] = Base::BuildingSaveData(data);
            SetBuildingsSaveData(buildings);
        }
        // Lowered after the write, so an exception before this point leaves the conversion due. An
        // unreadable value lowers it too.
        ShouldFixBuildingSaveData = false;
    }
    if (ShouldFixBuildPartInSaveData) {
        // Tests only that the text is a JSON object; an optional holding an empty set still counts
        // as true.
        if (BuildingSaveForms::KeysInSavedForm(CustomPrefs::GetString(BUILDINGS_UPGRADE_KEYS))) {
            Buildings buildings = Read();
            for (auto& [type, building] : buildings)
                for (Base::BuildingPart& part : building.buildingParts) {
                    part.buildingType = type;
                    part.buildingLevel = building.buildingLevel;
                }
            SetBuildingsSaveData(buildings);
        }
        ShouldFixBuildPartInSaveData = false;
    }
    return Read();
}

void BaseSavings::SetBuildingsSaveData(const Buildings& value) const {
    CustomPrefs::SetObjectValue(BUILDINGS_UPGRADE_KEYS, value, false, false);
}

}  // namespace Persistence
