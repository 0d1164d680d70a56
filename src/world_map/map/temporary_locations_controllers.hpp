#pragma once
// The five controllers of the time-limited locations, over the model their
// manager owns.
//
// SavingsTemporaryLocationsController: made, it reads the saved record into
// the model; while initialised every OnNeedSave writes it back.
//
// UnlockTemporaryLocationsController: Initialize takes the sequences whose
// unlock mission number is at most the current story mission's number
// (global index + 1) as the model's sequences, in remote order, and follows
// the mission starts while any stays locked. At a start every locked
// sequence that is reached is unlocked in list order: its saved record
// becomes a new one (its key, no spawn point), the save is written and the
// sequence joins the model's list.
//
// DelayedSpawnTemporaryLocationsController: Execute holds back every
// sequence whose delay after the game's start is above 0 s, each on a
// backward timer that counts pauses and clock changes and runs while the
// updates are locked; at its end the sequence is free.
//
// LifeCycleTemporaryLocationsController: the set-up of the sequences once
// per map visit, when the map's holders are set up, refused while a
// non-overlay window is open and tried again at each hidden window; leaving
// the map (a new scene starts loading) stops every life countdown and raises
// OnExitedFromMap. The set-up per sequence:
//  - an appearance over (not kept by the mission) is skipped during its
//    interval; one over while it is the player's current location has its
//    pause start now and stays;
//  - a running appearance, the player's current location, or one kept by
//    the current story mission is shown (kept: the mission's location, its
//    current level's progress deleted once, no countdown); one the mission
//    kept and no longer keeps restarts with a full life;
//  - a due appearance, past the hold-back, within the day's cap (day and
//    year compared) and with a free spawn point, takes the next location of
//    the queue, rotates it to its next level and deletes that level's
//    progress;
//  - every shown appearance not kept by the mission runs a life countdown
//    (OnLocationLifeTimeChanged each step, OnLocationTimeEnded at its end);
// then the record is saved. The mission keeps a sequence whose queue holds
// the location of the current local mission's level, else of a go-to-level
// mission's target level.
//
// SpawnTemporaryLocationsController: places the shown appearances on the
// map's temporary spawn points (a new one on a random free point; with none
// free nothing is placed, and the life cycle tries the appearance again at
// each set-up), each as a time-limited holder on a child of its point with
// the common marker template; announces each appearance once (the
// temporary-location window and "location_restarted"), queued behind open
// non-overlay windows and shown one per hidden window; at a life's end
// removes the holder unless its location is the player's current one;
// leaving the map forgets the holders and the queue.
#include <memory>
#include <string>
#include <vector>

#include "core/architecture/base_controller.hpp"
#include "core/timers/backward_timer.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/time/date_time.hpp"
#include "world_map/model/temporary_locations_model.hpp"

namespace Engine {
class Transform;
}

namespace WorldMap {

class LevelMapElementHolder;

// The spawn point indexes (0..pointCount-1) that no saved record but the one
// of exceptKey holds. A record holds its point while its appearance is shown:
// before its planned end, while the story mission keeps it, or while its
// location is the player's current one (`current`).
std::vector<int> FreeTemporarySpawnPointIndexes(const TemporaryLocationsSequencesSavedData& saved, int pointCount,
                                                const std::string& exceptKey, Engine::DateTime now,
                                                LocationType current);
// The map's temporary spawn points (none without a map).
std::vector<Engine::Transform*> MapTemporarySpawnPoints();

class SavingsTemporaryLocationsController : public Architecture::BaseController<TemporaryLocationsModel*> {
public:
    explicit SavingsTemporaryLocationsController(TemporaryLocationsModel* model);
    void Initialize() override;
    void Dispose() override;

private:
    Engine::Subscription needSave;
};

class UnlockTemporaryLocationsController : public Architecture::BaseController<TemporaryLocationsModel*> {
public:
    using BaseController::BaseController;
    void Initialize() override;
    void Dispose() override;
    std::size_t LockedCount() const { return locked.size(); }

private:
    void OnMissionStarted();

    std::vector<TemporaryLocationsSequence> locked;
    Engine::Subscription missionStarted;
};

class DelayedSpawnTemporaryLocationsController : public Architecture::BaseController<TemporaryLocationsModel*> {
public:
    using BaseController::BaseController;
    ~DelayedSpawnTemporaryLocationsController() override;
    void Initialize() override;
    void Execute() override;
    void Dispose() override;

private:
    std::vector<std::unique_ptr<Core::BackwardTimer>> timers;
};

class LifeCycleTemporaryLocationsController : public Architecture::BaseController<TemporaryLocationsModel*> {
public:
    using BaseController::BaseController;
    ~LifeCycleTemporaryLocationsController() override;
    void Initialize() override;
    void Dispose() override;

    bool IsSetUp() const { return isSetUp; }
    // The life countdown of the location while it runs; none otherwise.
    const Core::BackwardTimer* LifeTimer(LocationType location) const;

private:
    struct LifeCountdown {
        LocationType location = LocationType::None;
        std::unique_ptr<Core::BackwardTimer> timer;
    };

    void OnLevelsHoldersInitialized();
    void OnNewSceneStartLoading();
    bool TrySetUp();
    void SetUpSequence(const TemporaryLocationsSequence& sequence, Engine::DateTime now, LocationType current);
    void StartLifeTimer(LocationType location, float seconds);
    void StopLifeTimers();

    std::vector<LifeCountdown> lifeTimers;
    bool isSetUp = false;
    Engine::Subscription holdersInitialized;
    Engine::Subscription sceneStartLoading;
    Engine::Subscription windowHided;
};

class SpawnTemporaryLocationsController : public Architecture::BaseController<TemporaryLocationsModel*> {
public:
    using BaseController::BaseController;
    void Initialize() override;
    void Dispose() override;

    // The placed holder of the location; none when none is placed.
    LevelMapElementHolder* PlacedHolder(LocationType location) const;
    std::size_t QueuedAnnouncementsCount() const { return queued.size(); }

private:
    struct Placed {
        LocationType location = LocationType::None;
        Engine::Ref<LevelMapElementHolder> holder;
    };
    struct Queued {
        std::string key;
        bool shouldUpdateTimer = false;
    };

    void SpawnCurrentLocation(TemporaryLocationSequenceSavedData& saved, bool shouldUpdateTimer);
    void SpawnNewLocation(TemporaryLocationSequenceSavedData& saved, bool shouldUpdateTimer);
    void Place(TemporaryLocationSequenceSavedData& saved, Engine::Transform* point, bool shouldUpdateTimer);
    void Announce(TemporaryLocationSequenceSavedData& saved, bool shouldUpdateTimer);
    void ShowAnnouncement(TemporaryLocationSequenceSavedData& saved, bool shouldUpdateTimer);
    void OnWindowHided();
    void OnLocationTimeEnded(LocationType location);
    void OnExitedFromMap();

    std::vector<Placed> placed;
    std::vector<Queued> queued;
    Engine::Subscription spawnCurrent;
    Engine::Subscription spawnNew;
    Engine::Subscription timeEnded;
    Engine::Subscription exited;
    Engine::Subscription windowHided;
};

}  // namespace WorldMap
