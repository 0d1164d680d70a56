#pragma once
// EnergyExtensions: the costs and durations of a trip on the map. The source
// of a trip is the saved current location, its destination the one given
// (else the run's saved one); both are looked up in the remote list, and a
// location without an entry (either end) makes the default record's cost and
// durations apply. A negative coefficient in an entry also makes the default
// record's value apply to what it scales. The two looked-up entries are
// cached and looked up again only when the location wanted changes.
#include <optional>
#include <vector>

#include "world_map/model/energy_remote_info.hpp"

namespace WorldMap {

class RunModel;

class EnergyExtensions {
public:
    static constexpr int ENERGY_DECREASE_AMOUNT_WHILE_INFINITE = 0;

    // Set by the map tutorial while it runs and by the developer menu.
    static bool IsInfiniteEnergy();
    static void SetInfiniteEnergy(bool value);

    // The run cost: 0 with infinite energy; ceil(distance x the
    // destination's energy coefficient) with both entries.
    static int CalculateEnergy(const RunModel& model, std::optional<LocationType> destination = std::nullopt);
    // Seconds of the whole trip, running or walking.
    static float CalculateDuration(const RunModel& model, std::optional<bool> isFast = std::nullopt,
                                   std::optional<LocationType> destination = std::nullopt);
    // The share of the trip still left (1 at the start, 0 on arrival).
    static float CalculateProgress(const RunModel& model, std::optional<bool> isFast = std::nullopt);
    // The cost of turning the walk under way into a run.
    static int CalculateProgressiveEnergy(const RunModel& model);
    static const EnergyLocationRemoteInfo* FindLocation(const std::vector<EnergyLocationRemoteInfo>& list,
                                                        LocationType locationType);
    // Forgets the cached entries (a new remote record).
    static void ClearCache();
};

}  // namespace WorldMap
