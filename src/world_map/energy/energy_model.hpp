#pragma once
// EnergyModel and RunModel: the travel energy and the trip on the map, each
// over its saved record and the remote record. Setters store their value and
// raise OnSaved when asked; the controllers of the energy manager listen and
// write the records, show the refill offer, run the trip and report spending.
#include "platform/events/event.hpp"
#include "platform/time/date_time.hpp"
#include "world_map/model/energy_remote_info.hpp"
#include "world_map/model/energy_saved_data.hpp"
#include "world_map/model/run_saved_data.hpp"

namespace WorldMap {

class EnergyConfig;

class EnergyModel {
public:
    EnergyModel(const EnergyConfig* config, EnergySavedData data, EnergyRemoteInfo remote)
        : config(config), data(data), remote(std::move(remote)) {}

    const EnergyConfig* config;
    EnergySavedData data;
    EnergyRemoteInfo remote;

    int Energy() const { return data.currentEnergy; }
    int MaxEnergy() const { return data.maxEnergy; }
    Engine::DateTime LastTime() const { return data.lastTime; }
    float LostTimeToRefillAttempts() const { return data.lostTimeToRefillAttempts; }
    int RefillAttemptsCount() const { return data.currentRefillAttempts; }

    // Stores the value, raises OnSaved when asked, then always
    // OnEnergyTracked (new, old).
    void SetEnergy(int energy, bool shouldSave);
    void SetLastTime(Engine::DateTime value, bool shouldSave);
    void SetRefillAttemptsCount(int value, bool shouldSave);
    void SetLostTimeToRefill(float value, bool shouldSave);
    void OfferRepair() const { OnRepairOffered.Raise(); }
    void ForceSave() const { OnSaved.Raise(); }

    Engine::Event<> OnRepairOffered;
    Engine::Event<> OnSaved;
    Engine::Event<int, int> OnEnergyTracked;
};

class RunModel {
public:
    RunModel(const EnergyConfig* config, RunSavedData data, EnergyRemoteInfo remote)
        : config(config), data(data), remote(std::move(remote)) {}

    const EnergyConfig* config;
    RunSavedData data;
    EnergyRemoteInfo remote;

    LocationType DestinationLocation() const { return data.destinationLocation; }
    bool IsFast() const { return data.isFast; }
    bool IsStarted() const { return data.isStarted; }
    Engine::DateTime LastTime() const { return data.lastTime; }
    float CurrentTime() const { return data.currentTime; }

    void StartRun(LocationType destination, bool isFast) const { OnRunStarted.Raise(destination, isFast); }
    void SpeedUp() const { OnSpeedUp.Raise(); }
    void RunEnded() const { OnRunEnded.Raise(); }
    void SetLastTime(Engine::DateTime value, bool shouldSave);
    void SetCurrentTime(float value) { data.currentTime = value; }
    void SetStarted(bool value, bool shouldSave);
    void SetFast(bool value, bool shouldSave);
    void SetDestinationLocation(LocationType value, bool shouldSave);
    void ForceSave() const { OnSaved.Raise(); }

    Engine::Event<LocationType, bool> OnRunStarted;
    Engine::Event<> OnRunEnded;
    Engine::Event<> OnSpeedUp;
    Engine::Event<> OnSaved;

private:
    void Saved(bool shouldSave) const {
        if (shouldSave) OnSaved.Raise();
    }
};

}  // namespace WorldMap
