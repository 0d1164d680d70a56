#pragma once
// RefreshingLocationSavedInfo: the refresh state of one refreshing location.
#include <boost/describe/class.hpp>

#include "platform/time/date_time.hpp"

namespace WorldMap {

struct RefreshingLocationSavedInfo {
    // Start of the current refresh period.
    Engine::DateTime refreshDateTime;
    // Forced refreshes left; -1 is unlimited.
    int adRefreshesLeft = 0;
    bool isRefreshedByForce = false;
    // The player entered the location since its last refresh.
    bool wasLocationVisited = false;

    bool CanRefreshForceRefresh() const { return adRefreshesLeft > 0 || adRefreshesLeft == -1; }
};
BOOST_DESCRIBE_STRUCT(RefreshingLocationSavedInfo, (),
                      (refreshDateTime, adRefreshesLeft, isRefreshedByForce, wasLocationVisited))

}  // namespace WorldMap
