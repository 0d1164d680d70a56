#pragma once
// TemporaryLocationsModel: the state the time-limited locations' controllers
// share and the events between them and the map: the remote settings, the
// common settings, the saved record, the unlocked sequences (in remote
// order) and the keys of the sequences still held back after the game's
// start. Each method only raises its event.
//
// The spawn events carry the sequence's saved record (an element of
// SavedData, valid during the raise) and whether the appearance counts down
// (false while the current story mission keeps it). The life events carry
// the location and, for a change, the seconds left. The holder events carry
// the map holder placed for, or removed from, a time-limited location.
#include <memory>
#include <string>
#include <vector>

#include "platform/events/event.hpp"
#include "world_map/model/temporary_locations_remote_info.hpp"
#include "world_map/model/temporary_locations_saved_data.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace WorldMap {

class LevelMapElementHolder;
class TemporaryLocationsCommonData;

class TemporaryLocationsModel {
public:
    std::shared_ptr<TemporaryLocationsRemoteInfo> RemoteInfo;
    const TemporaryLocationsCommonData* CommonData = nullptr;
    TemporaryLocationsSequencesSavedData SavedData;
    std::vector<TemporaryLocationsSequence> LocationsSequences;
    std::vector<std::string> DelayedLocationsSequencesKeys;

    Engine::Event<> OnNeedSave;
    Engine::Event<TemporaryLocationSequenceSavedData&, bool> OnSpawnCurrentLocation;
    Engine::Event<TemporaryLocationSequenceSavedData&, bool> OnSpawnNewLocation;
    Engine::Event<LocationType> OnLocationTimeEnded;
    Engine::Event<LocationType, float> OnLocationLifeTimeChanged;
    Engine::Event<LevelMapElementHolder*> OnTemporaryLocationSpawned;
    Engine::Event<LevelMapElementHolder*> OnTemporaryLocationDestroyed;
    Engine::Event<> OnExitedFromMap;

    void Save() { OnNeedSave.Raise(); }
    void SpawnCurrentLocation(TemporaryLocationSequenceSavedData& saved, bool shouldUpdateTimer) {
        OnSpawnCurrentLocation.Raise(saved, shouldUpdateTimer);
    }
    void SpawnNewLocation(TemporaryLocationSequenceSavedData& saved, bool shouldUpdateTimer) {
        OnSpawnNewLocation.Raise(saved, shouldUpdateTimer);
    }
    void LocationTimeEnded(LocationType location) { OnLocationTimeEnded.Raise(location); }
    void LocationLifeTimeChanged(LocationType location, float secondsLeft) {
        OnLocationLifeTimeChanged.Raise(location, secondsLeft);
    }
    void TemporaryLocationSpawned(LevelMapElementHolder* holder) { OnTemporaryLocationSpawned.Raise(holder); }
    void TemporaryLocationDestroyed(LevelMapElementHolder* holder) { OnTemporaryLocationDestroyed.Raise(holder); }
    void ExitedFromMap() { OnExitedFromMap.Raise(); }

    bool IsDelayed(const std::string& sequenceKey) const {
        for (const std::string& key : DelayedLocationsSequencesKeys)
            if (key == sequenceKey) return true;
        return false;
    }
};

}  // namespace WorldMap
