#pragma once
// ILocationSavings: the saved location state the location service reads and
// writes (the current location, each location's record and its refresh
// record). The level savings, above the world map, implement it; start-up
// installs them (LevelLocationsDataHandler::SetSavings).
#include <optional>

#include "world_map/model/vocabulary/location_save_info.hpp"
#include "world_map/model/vocabulary/location_type.hpp"
#include "world_map/model/vocabulary/refreshing_location_saved_info.hpp"

namespace WorldMap {

class ILocationSavings {
public:
    virtual ~ILocationSavings() = default;
    virtual LocationType CurrentLocation() const = 0;
    virtual void SetCurrentLocation(LocationType value) = 0;
    virtual LocationSaveInfo GetLocationSaveInfo(LocationType locationType) const = 0;
    virtual void SetLocationSaveInfo(LocationType locationType, const LocationSaveInfo& value) = 0;
    virtual std::optional<RefreshingLocationSavedInfo> GetRefreshingLocationSavedInfo(
        LocationType locationType) const = 0;
    virtual void SetRefreshingLocationSavedInfo(LocationType locationType,
                                                const std::optional<RefreshingLocationSavedInfo>& value) = 0;
};

}  // namespace WorldMap
