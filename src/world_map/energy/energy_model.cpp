/*
 * Stores each new value in the record first and raises events afterwards, so a listener that reads
 * the model already sees the change. A caller changing several fields can pass false for all but
 * the last and so raise OnSaved once.
 */
#include "world_map/energy/energy_model.hpp"

namespace WorldMap {

void EnergyModel::SetEnergy(int energy, bool shouldSave) {
    // Kept before the overwrite because the tracking event carries both values: going from 5 to 3
    // raises (3, 5), after any OnSaved.
    const int old = data.currentEnergy;
    data.currentEnergy = energy;
    if (shouldSave) OnSaved.Raise();
    OnEnergyTracked.Raise(energy, old);
}
void EnergyModel::SetLastTime(Engine::DateTime value, bool shouldSave) {
    data.lastTime = value;
    if (shouldSave) OnSaved.Raise();
}
void EnergyModel::SetRefillAttemptsCount(int value, bool shouldSave) {
    data.currentRefillAttempts = value;
    if (shouldSave) OnSaved.Raise();
}
void EnergyModel::SetLostTimeToRefill(float value, bool shouldSave) {
    data.lostTimeToRefillAttempts = value;
    if (shouldSave) OnSaved.Raise();
}

void RunModel::SetLastTime(Engine::DateTime value, bool shouldSave) {
    data.lastTime = value;
    Saved(shouldSave);
}
void RunModel::SetStarted(bool value, bool shouldSave) {
    data.isStarted = value;
    Saved(shouldSave);
}
void RunModel::SetFast(bool value, bool shouldSave) {
    data.isFast = value;
    Saved(shouldSave);
}
void RunModel::SetDestinationLocation(LocationType value, bool shouldSave) {
    data.destinationLocation = value;
    Saved(shouldSave);
}

}  // namespace WorldMap
