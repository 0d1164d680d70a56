/*
 * Turns the two ends of a trip into a cost in energy and a length in seconds. Cost and duration
 * both go through FindEnds, which fetches the saved current location and the destination from a
 * two-slot static cache, and then scale the straight distance by a coefficient of the
 * destination's entry. Progress divides the run's current time by that duration, and the
 * progressive cost multiplies the full cost by that progress.
 */
#include "world_map/energy/energy_extensions.hpp"

#include <cmath>
#include <glm/geometric.hpp>

#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/util/static_reset.hpp"
#include "world_map/energy/energy_model.hpp"

namespace WorldMap {
namespace {

struct Cache {
    bool isInfiniteEnergy = false;
    std::optional<EnergyLocationRemoteInfo> sourceLocationInfo;
    std::optional<EnergyLocationRemoteInfo> destinationLocationInfo;
};

Cache& State() {
    static Cache cache;
    static const bool registered = Engine::StaticReset::Register([] { cache = Cache{}; });
    (void)registered;
    return cache;
}

// Looks the entry up again when none is cached or it is another location's;
// a failed lookup caches nothing.
const EnergyLocationRemoteInfo* Cached(std::optional<EnergyLocationRemoteInfo>& slot,
                                       const std::vector<EnergyLocationRemoteInfo>& list, LocationType type) {
    // The slot holds a copy, so it outlives a replaced list, but it also keeps serving the old
    // entry for the same location until ClearCache empties it.
    if (!slot || slot->locationType != type) {
        slot.reset();
        if (const EnergyLocationRemoteInfo* found = EnergyExtensions::FindLocation(list, type)) slot = *found;
    }
    return slot ? &*slot : nullptr;
}

struct Ends {
    const EnergyLocationRemoteInfo* source = nullptr;
    const EnergyLocationRemoteInfo* destination = nullptr;
    // Reads through both pointers, so callers rule out null before they ask.
    float Distance() const { return glm::distance(source->position, destination->position); }
};

// Source and destination have a slot each, so looking one up leaves the pointer to the other
// intact. The pointers aim into the cache and hold only until a slot is reset or refilled for
// another location, so use them within one calculation.
Ends FindEnds(const RunModel& model, std::optional<LocationType> destination) {
    Cache& cache = State();
    const auto& list = model.remote.energyLocationsRemoteInfos;
    Ends ends;
    ends.source = Cached(cache.sourceLocationInfo, list, Persistence::SaveManager::LevelSavings().CurrentLocation());
    ends.destination = Cached(cache.destinationLocationInfo, list, destination.value_or(model.DestinationLocation()));
    return ends;
}

}  // namespace

bool EnergyExtensions::IsInfiniteEnergy() { return State().isInfiniteEnergy; }
void EnergyExtensions::SetInfiniteEnergy(bool value) { State().isInfiniteEnergy = value; }

void EnergyExtensions::ClearCache() {
    State().sourceLocationInfo.reset();
    State().destinationLocationInfo.reset();
}

const EnergyLocationRemoteInfo* EnergyExtensions::FindLocation(const std::vector<EnergyLocationRemoteInfo>& list,
                                                               LocationType locationType) {
    for (const EnergyLocationRemoteInfo& info : list)
        if (info.locationType == locationType) return &info;
    return nullptr;
}

int EnergyExtensions::CalculateEnergy(const RunModel& model, std::optional<LocationType> destination) {
    if (IsInfiniteEnergy()) return ENERGY_DECREASE_AMOUNT_WHILE_INFINITE;
    const Ends ends = FindEnds(model, destination);
    if (ends.source == nullptr || ends.destination == nullptr || ends.destination->runEnergyCoefficient < 0)
        return model.remote.defaultEnergyLocationRemoteInfo.energyToRun;
    // Rounded up, so a part of a unit costs a whole one: distance 12.5 with coefficient 0.3 gives
    // 3.75 and costs 4.
    return static_cast<int>(std::ceil(ends.Distance() * ends.destination->runEnergyCoefficient));
}

float EnergyExtensions::CalculateDuration(const RunModel& model, std::optional<bool> isFast,
                                          std::optional<LocationType> destination) {
    const bool fast = isFast.value_or(model.IsFast());
    const DefaultEnergyLocationRemoteInfo& defaults = model.remote.defaultEnergyLocationRemoteInfo;
    const float fallback = fast ? defaults.runDuration : defaults.walkDuration;
    const Ends ends = FindEnds(model, destination);
    if (ends.source == nullptr || ends.destination == nullptr) return fallback;
    const float coefficient =
        fast ? ends.destination->runDurationCoefficient : ends.destination->walkDurationCoefficient;
    // Only the coefficient of the chosen pace is tested, so a negative walking value leaves the
    // running duration scaled by distance.
    return coefficient < 0 ? fallback : ends.Distance() * coefficient;
}

float EnergyExtensions::CalculateProgress(const RunModel& model, std::optional<bool> isFast) {
    const float duration = CalculateDuration(model, isFast);
    // A trip of no length is over.
    return duration > 0 ? model.CurrentTime() / duration : 0.0f;
}

int EnergyExtensions::CalculateProgressiveEnergy(const RunModel& model) {
    // With 30 seconds left of 120 and a full cost of 10, progress is 0.25 and 2.5 rounds up to 3.
    // Infinite energy makes the full cost 0, and so this one too.
    return static_cast<int>(std::ceil(CalculateProgress(model) * static_cast<float>(CalculateEnergy(model))));
}

}  // namespace WorldMap
