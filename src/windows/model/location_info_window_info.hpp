#pragma once
// LocationInfoWindowInfo: the record a location's marker builds for the
// location window when it is tapped: the location and its display data,
// whether its level is opened (else the text that says why not), its
// difficulty, its level keys, whether it is the base or a time-limited
// location (and whether that countdown runs), and its refreshing settings
// (none for a location that does not refresh).
#include <optional>
#include <string>
#include <vector>

#include "ui/model/vocabulary/base_window_info.hpp"
#include "world_map/model/level_locations_data.hpp"
#include "world_map/model/refreshing_locations_settings.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace Windows {

class LocationInfoWindowInfo : public UI::BaseWindowInfo {
public:
    WorldMap::LocationType locationType = WorldMap::LocationType::None;
    WorldMap::LocationInfo locationInfo;
    bool isLevelOpened = false;
    std::string closedLevelText;
    WorldMap::LocationDifficulty locationDifficulty = WorldMap::LocationDifficulty::None;
    std::vector<std::string> levelsKeys;
    bool isBase = false;
    bool isTimeLimited = false;
    bool shouldUpdateTimeLimitedTimer = false;
    std::optional<WorldMap::RefreshingLocation> refreshingLocation;
};

}  // namespace Windows
