/*
 * Finds display records in the settings asset's two tables, one keyed by location and the other by
 * difficulty. Lookups use find, so a missing key gives null and adds no blank entry to the shared
 * maps.
 */
#include "world_map/model/level_locations_data.hpp"

#include "core/extensions/string_extensions.hpp"

namespace WorldMap {

std::string LocationInfo::LocationNameUpper() const {
    return FyrnCommon::Extensions::StringExtensions::ToUpperInvariant(locationName);
}

const LocationInfo* LevelLocationsData::GetLocationInfo(LocationType locationType) {
    const LevelLocationsData* self = Instance();
    if (self == nullptr) return nullptr;
    auto it = self->locationInfos.find(locationType);
    // The pointer refers to the record inside the map, so it must not outlive that entry.
    return it == self->locationInfos.end() ? nullptr : &it->second;
}

const LocationDifficultyInfo* LevelLocationsData::GetLocationDifficultyInfo(LocationDifficulty difficulty) {
    const LevelLocationsData* self = Instance();
    if (self == nullptr) return nullptr;
    auto it = self->locationDifficultyInfos.find(difficulty);
    return it == self->locationDifficultyInfos.end() ? nullptr : &it->second;
}

// Chains both tables: a location marked Hard yields the Hard entry, and null comes back if either
// step finds nothing.
const LocationDifficultyInfo* LevelLocationsData::GetLocationDifficultyInfo(LocationType locationType) {
    const LocationInfo* info = GetLocationInfo(locationType);
    return info == nullptr ? nullptr : GetLocationDifficultyInfo(info->locationDifficulty);
}

}  // namespace WorldMap
