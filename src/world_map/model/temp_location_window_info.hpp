#pragma once
// TempLocationWindowInfo: the record of the temporary-location window: the
// location's display data, its type and whether its countdown runs.
#include "ui/model/vocabulary/base_window_info.hpp"
#include "world_map/model/level_locations_data.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace WorldMap {

class TempLocationWindowInfo : public UI::BaseWindowInfo {
public:
    LocationInfo locationInfo;
    LocationType locationType = LocationType::None;
    bool shouldUpdateTimer = false;

    TempLocationWindowInfo() = default;
    TempLocationWindowInfo(LocationInfo info, LocationType type, bool shouldUpdateTimer)
        : locationInfo(std::move(info)), locationType(type), shouldUpdateTimer(shouldUpdateTimer) {}
};

}  // namespace WorldMap
