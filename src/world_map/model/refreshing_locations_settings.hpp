#pragma once
// RefreshingLocationsSettings: the locations whose content stays as the
// player left it until a refresh ("refreshing_locations_settings"), with the
// refresh period, the ad and paid refreshes, and the forced refreshes a
// period allows (-1: unlimited).
#include <boost/describe/class.hpp>
#include <vector>

#include "core/timers/duration_settings.hpp"
#include "inventory/model/currency_item.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace WorldMap {

struct RefreshingLocation {
    LocationType locationType = LocationType::None;
    Core::DurationSettings refreshDuration;
    bool canRefreshByAds = true;
    Inventory::CurrencyItem refreshCurrency;
    int refreshesCount = 2;
};
BOOST_DESCRIBE_STRUCT(RefreshingLocation, (),
                      (locationType, refreshDuration, canRefreshByAds, refreshCurrency, refreshesCount))

struct RefreshingLocationsSettings {
    std::vector<RefreshingLocation> refreshingLocations;
};
BOOST_DESCRIBE_STRUCT(RefreshingLocationsSettings, (), (refreshingLocations))

}  // namespace WorldMap
