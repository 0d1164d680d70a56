/*
 * Runs time-limited map locations through five controllers that never call one another: they share
 * one TemporaryLocationsModel and talk through its lists, its saved records and its events. The
 * life cycle controller decides on each map visit which appearances are shown and raises spawn
 * events; the spawn controller answers them by placing holders and announcing them, and hears the
 * end of a life the same way. Saved records are passed by reference and changed in place, and
 * model->Save() asks the savings controller to write them. The spawn controller must therefore be
 * subscribed before the first set-up runs.
 */
#include "world_map/map/temporary_locations_controllers.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/custom_types/fyrn_date_time.hpp"
#include "core/logging/custom_debug.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "missions/missions_manager.hpp"
#include "missions/model/go_to_level_mission.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/util/random.hpp"
#include "ui/windows/window_manager.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"
#include "world_map/map/level_map_element_holder.hpp"
#include "world_map/map/map_controller.hpp"
#include "world_map/map/temp_location_info_window.hpp"
#include "world_map/model/level_locations_data.hpp"
#include "world_map/model/temporary_locations_common_data.hpp"
#include "world_map/model/temporary_locations_savings.hpp"

namespace WorldMap {
namespace {

// Gives null when the scene has no window manager, which the callers read as no window being open
// or no window to show.
UI::WindowManager* SceneWindowManager() {
    return UI::WindowManager::IsInstanceExist() ? UI::WindowManager::Instance() : nullptr;
}

bool IsNonOverlayWindowOpen() {
    const UI::WindowManager* windows = SceneWindowManager();
    return windows != nullptr && windows->IsAnyNonOverlayWindowActive();
}

// A saved date-time; a stored value that is no date-time reads as the
// earliest one (long ago).
Engine::DateTime ReadDateTime(std::int64_t binary) {
    Engine::DateTime value;
    if (!Engine::DateTime::TryFromBinary(binary, value)) return Engine::DateTime::FromBinary(0);
    return value;
}

// The result is negative while the stored moment still lies ahead: a closing time 40 s from now
// gives -40. A value that is no date-time gives a huge age, so it counts as long past.
double SecondsSince(Engine::DateTime now, std::int64_t binary) { return (now - ReadDateTime(binary)).TotalSeconds(); }

// None is refused first, so a mission without a location can't match a queue entry by accident.
bool QueueHolds(const TemporaryLocationsSequence& sequence, LocationType location) {
    return location != LocationType::None && std::find(sequence.locationsQueue.begin(), sequence.locationsQueue.end(),
                                                       location) != sequence.locationsQueue.end();
}

// The location the current story mission keeps on the map for the
// sequence; none when it keeps none.
std::optional<LocationType> MissionConnection(const TemporaryLocationsSequence& sequence) {
    // Both candidates start as None and are filled independently, because a mission can be local,
    // a go-to-level one, both or neither.
    LocationType goToLevel = LocationType::None;
    if (const auto* mission =
            dynamic_cast<const Missions::GoToLevelMissionWithInfo*>(Missions::MissionsManager::CurrentMission()))
        goToLevel = LevelLocationsDataHandler::GetLocationByLevel(mission->info.LevelKey);
    LocationType local = LocationType::None;
    if (Missions::MissionsManager::IsCurrentMissionLocal())
        local = LevelLocationsDataHandler::GetLocationByLevel(Missions::MissionsManager::LocalLevelKey());
    if (local == LocationType::None && goToLevel == LocationType::None) return std::nullopt;
    // The local mission's location is tried first, so it wins when the queue holds both. A
    // location outside this queue keeps nothing here, though it may keep another sequence.
    if (QueueHolds(sequence, local)) return local;
    if (QueueHolds(sequence, goToLevel)) return goToLevel;
    return std::nullopt;
}

// Does nothing when the location has no current level key. The key is looked up at the time of the
// call, so a caller that moves the location to another level must do that first.
void DeleteCurrentLevelProgress(LocationType location) {
    if (const std::optional<std::string> level = LevelLocationsDataHandler::GetCurrentLocationLevelKey(location, false))
        Persistence::SaveManager::LevelSavings().SetLevelSaveData(*level, nullptr);
}

// Counts a new appearance on the day of `now`; a stored count of another
// day (or year) starts again from 0.
void StartNewDayIfNeeded(TemporaryLocationsSequencesSavedData& saved, Engine::DateTime now) {
    // Both parts are needed: day 45 of one year and day 45 of the next have the same day number
    // but are different days.
    if (saved.spawnDayOfTheYear == now.DayOfYear() && saved.spawnYear == now.Year()) return;
    saved.daySpawnsCount = 0;
    saved.spawnDayOfTheYear = now.DayOfYear();
    saved.spawnYear = now.Year();
}

// Stamps the planned end together with the start: with a life of 3600 the closing time is exactly
// 3600 s after the opening. The day is checked before the count goes up, so the first appearance
// of a new day leaves the count at 1. An appearance released by the mission passes here too and so
// uses up part of the day's cap.
void RestartAppearance(TemporaryLocationsSequencesSavedData& all, TemporaryLocationSequenceSavedData& saved,
                       Engine::DateTime now, int life) {
    saved.openedDateTime = now.ToBinary();
    saved.closedDateTime = (now + Engine::TimeSpan::FromSeconds(life)).ToBinary();
    StartNewDayIfNeeded(all, now);
    ++all.daySpawnsCount;
}

}  // namespace

// Gives the indexes in rising order. With 4 points and other records holding 0 and 2 the result is
// 1 and 3; with no points it is empty. A negative index means the record holds no point.
std::vector<int> FreeTemporarySpawnPointIndexes(const TemporaryLocationsSequencesSavedData& saved, int pointCount,
                                                const std::string& exceptKey, Engine::DateTime now,
                                                LocationType current) {
    const auto holds = [&](const TemporaryLocationSequenceSavedData& record) {
        // The sequence's own record is passed over, so its old point can be chosen again for its
        // next appearance.
        if (record.key == exceptKey || record.spawnPointIndex < 0) return false;
        return record.isAfterLocalMission ||
               (record.locationType != LocationType::None && record.locationType == current) ||
               ReadDateTime(record.closedDateTime) > now;
    };
    std::vector<int> free;
    for (int index = 0; index < pointCount; ++index) {
        const bool used = std::any_of(saved.savedDatas.begin(), saved.savedDatas.end(), [&](const auto& record) {
            return holds(record) && record.spawnPointIndex == index;
        });
        if (!used) free.push_back(index);
    }
    return free;
}

// The order is the level's own, because saved spawn point indexes refer to positions in this list.
// Null entries are kept for the same reason: dropping one would shift every index after it.
std::vector<Engine::Transform*> MapTemporarySpawnPoints() {
    std::vector<Engine::Transform*> points;
    if (!MapController::IsInstanceExist()) return points;
    if (const MapLevel* level = MapController::Instance()->GetMapLevel())
        for (const Engine::Ref<Engine::Transform>& point : level->SpawnTemporaryLocationsPoints())
            points.push_back(point.Get());
    return points;
}

// ---- saving

SavingsTemporaryLocationsController::SavingsTemporaryLocationsController(TemporaryLocationsModel* model)
    : BaseController(model) {
    // Read in the constructor and not in Initialize, so the records are in the model before
    // another controller's Initialize or event handler looks at them.
    model->SavedData = Persistence::SaveManager::TemporaryLocationsSavings().GetTemporaryLocationsSequencesSavedData();
}

void SavingsTemporaryLocationsController::Initialize() {
    BaseController::Initialize();
    // The whole record set is written each time, whichever sequence changed.
    needSave = model->OnNeedSave.Subscribe([this] {
        Persistence::SaveManager::TemporaryLocationsSavings().SetTemporaryLocationsSequencesSavedData(model->SavedData);
    });
}

void SavingsTemporaryLocationsController::Dispose() { needSave.Reset(); }

// ---- unlock

void UnlockTemporaryLocationsController::Initialize() {
    BaseController::Initialize();
    // Both lists are rebuilt from the remote info, so a repeated Initialize doesn't add the
    // sequences twice.
    model->LocationsSequences.clear();
    locked.clear();
    // The index counts from 0 and unlock numbers from 1: at index 4 the number is 5, so a sequence
    // that unlocks at 5 is open and one at 6 stays locked.
    const int missionNumber = Missions::MissionsManager::GlobalMissionIndex() + 1;
    if (model->RemoteInfo)
        for (const TemporaryLocationsSequence& sequence : model->RemoteInfo->locationsSequences)
            (sequence.unlockMissionNumber <= missionNumber ? model->LocationsSequences : locked).push_back(sequence);
    if (!locked.empty())
        missionStarted = Missions::MissionsManager::OnMissionStarted().Subscribe(
            [this](Missions::IMission*, Missions::MissionChapterInfo*) { OnMissionStarted(); });
}

void UnlockTemporaryLocationsController::OnMissionStarted() {
    const int missionNumber = Missions::MissionsManager::GlobalMissionIndex() + 1;
    // The iterator moves on by itself only for a sequence that stays locked; after an erase it
    // already points to the next one.
    for (auto it = locked.begin(); it != locked.end();) {
        if (it->unlockMissionNumber > missionNumber) {
            ++it;
            continue;
        }
        // Moved out before the erase, which destroys the element in the list.
        TemporaryLocationsSequence sequence = std::move(*it);
        it = locked.erase(it);
        // A record left from an earlier time would bring its old dates, queue position and spawn
        // point along, so it is replaced. Without a record nothing is made here; the set-up adds
        // one when it meets the sequence.
        if (TemporaryLocationSequenceSavedData* saved = model->SavedData.Find(sequence.key))
            *saved = TemporaryLocationSequenceSavedData(sequence.key);
        model->Save();
        model->LocationsSequences.push_back(std::move(sequence));
    }
    // With nothing left to unlock, later mission starts need no handling.
    if (locked.empty()) missionStarted.Reset();
}

void UnlockTemporaryLocationsController::Dispose() { missionStarted.Reset(); }

// ---- delayed spawn

DelayedSpawnTemporaryLocationsController::~DelayedSpawnTemporaryLocationsController() { Dispose(); }

void DelayedSpawnTemporaryLocationsController::Initialize() {
    BaseController::Initialize();
    model->DelayedLocationsSequencesKeys.clear();
}

// Works on the sequences unlocked by then, so it has to run after the unlock controller's
// Initialize. The model's key list is what the set-up asks through IsDelayed; a held-back sequence
// is passed over there only when a new appearance is due, while a running one is still shown.
void DelayedSpawnTemporaryLocationsController::Execute() {
    for (const TemporaryLocationsSequence& sequence : model->LocationsSequences) {
        const int delay = sequence.spawnDelayAfterEnterGame.GetTotalSeconds();
        if (delay <= 0) continue;
        model->DelayedLocationsSequencesKeys.push_back(sequence.key);
        auto timer = std::make_unique<Core::BackwardTimer>(true, true);
        // The timer object stays at the same address when the vector of owners grows, so this
        // pointer can be captured by the callback.
        Core::BackwardTimer* raw = timer.get();
        timers.push_back(std::move(timer));
        const std::string key = sequence.key;
        raw->Start(static_cast<float>(delay), [this, raw, key] {
            raw->Stop();
            // Only the hold-back ends here. Nothing is spawned, so the sequence appears at a later
            // set-up.
            std::erase(model->DelayedLocationsSequencesKeys, key);
        });
    }
}

// Emptying the list makes a second call harmless, which matters because the destructor calls this
// again after an explicit Dispose.
void DelayedSpawnTemporaryLocationsController::Dispose() {
    for (const auto& timer : timers) timer->Dispose();
    timers.clear();
}

// ---- life cycle

LifeCycleTemporaryLocationsController::~LifeCycleTemporaryLocationsController() { Dispose(); }

void LifeCycleTemporaryLocationsController::Initialize() {
    BaseController::Initialize();
    holdersInitialized =
        MapController::OnLevelsHoldersInitialized().Subscribe([this] { OnLevelsHoldersInitialized(); });
    sceneStartLoading =
        Core::SceneLoader::OnNewSceneStartLoading().Subscribe([this](Core::SceneType) { OnNewSceneStartLoading(); });
}

void LifeCycleTemporaryLocationsController::Dispose() {
    holdersInitialized.Reset();
    sceneStartLoading.Reset();
    windowHided.Reset();
    StopLifeTimers();
}

// Ended countdowns stay in the list until StopLifeTimers, so an entry for the location is not
// enough and the timer has to be active as well.
const Core::BackwardTimer* LifeCycleTemporaryLocationsController::LifeTimer(LocationType location) const {
    for (const auto& life : lifeTimers)
        if (life.location == location && life.timer->IsTimerActive()) return life.timer.get();
    return nullptr;
}

void LifeCycleTemporaryLocationsController::OnLevelsHoldersInitialized() {
    // The check for an active subscription keeps one waiting handler, even if the holders are
    // initialised again while a window is still open.
    if (TrySetUp() || windowHided.IsActive()) return;
    windowHided = UI::WindowManager::OnWindowHided().Subscribe([this](UI::BaseWindow*) {
        if (TrySetUp()) windowHided.Reset();
    });
}

void LifeCycleTemporaryLocationsController::OnNewSceneStartLoading() {
    // Dropped before the check below, because a visit may end while the set-up is still waiting
    // for a window to close.
    windowHided.Reset();
    if (!isSetUp) return;
    // The countdowns stop before the exit is announced, so none of them can report an end for a
    // location whose holder has been forgotten.
    StopLifeTimers();
    isSetUp = false;
    model->ExitedFromMap();
}

void LifeCycleTemporaryLocationsController::StopLifeTimers() {
    for (auto& life : lifeTimers) life.timer->Dispose();
    lifeTimers.clear();
}

bool LifeCycleTemporaryLocationsController::TrySetUp() {
    if (isSetUp) return true;
    if (IsNonOverlayWindowOpen()) return false;
    // Set before the sequences are handled, because spawning may open windows and raise events; a
    // call that comes back here meanwhile returns at once and doesn't set up twice.
    isSetUp = true;
    // One moment serves the whole pass, so all sequences are judged against the same time and the
    // same current location.
    const Engine::DateTime now = FyrnCommon::CustomTypes::FyrnDateTime::Now();
    const LocationType current = Persistence::SaveManager::LevelSavings().CurrentLocation();
    // A copy: the set-up's events may unlock sequences meanwhile.
    const std::vector<TemporaryLocationsSequence> sequences = model->LocationsSequences;
    for (const TemporaryLocationsSequence& sequence : sequences) SetUpSequence(sequence, now, current);
    model->Save();
    return true;
}

void LifeCycleTemporaryLocationsController::SetUpSequence(const TemporaryLocationsSequence& sequence,
                                                          Engine::DateTime now, LocationType current) {
    // The queue index below is clamped to 0..size-1, which has no valid value for an empty queue.
    if (sequence.locationsQueue.empty()) return;
    TemporaryLocationsSequencesSavedData& all = model->SavedData;
    // a.
    if (all.Find(sequence.key) == nullptr) all.savedDatas.emplace_back(sequence.key);
    // Looked up again after a possible insertion, because growing the vector can move the records.
    // The reference holds only as long as no record is added.
    TemporaryLocationSequenceSavedData& saved = *all.Find(sequence.key);
    // b.
    const double openedAge = SecondsSince(now, saved.openedDateTime);
    // Negative while the appearance runs, since the closing time is stored in advance.
    const double closedAge = SecondsSince(now, saved.closedDateTime);
    const int life = sequence.locationDuration.GetTotalSeconds();
    const int interval = sequence.spawnLocationInterval.GetTotalSeconds();
    const std::optional<LocationType> connection = MissionConnection(sequence);
    const bool connected = connection.has_value();
    const bool isCurrent = saved.locationType != LocationType::None && saved.locationType == current;
    // c.
    if (!connected && openedAge > life) {
        // With a life of 3600 and an interval of 7200, an appearance opened 5000 s ago closed 1400
        // s ago and is skipped. Opened 11000 s ago, it closed 7400 s ago and goes on to the due
        // case. For the player's current location the closing time moves to now, so its pause is
        // counted from this visit.
        if (isCurrent)
            saved.closedDateTime = now.ToBinary();
        else if (closedAge < interval)
            return;
    }
    double countdown = 0;
    // Any one of the four reasons is enough to show the recorded location again without taking a
    // step in the queue.
    if (isCurrent || saved.isAfterLocalMission || openedAge < life || connected) {
        // d.
        countdown = life - openedAge;
        // The mission's location replaces the recorded one. The flag marks that this has been
        // done, so progress made on the level during the mission survives later visits to the map.
        if (connected) {
            saved.locationType = *connection;
            if (!saved.isAfterLocalMission) {
                saved.isAfterLocalMission = true;
                DeleteCurrentLevelProgress(saved.locationType);
            }
        } else if (saved.isAfterLocalMission) {
            // The flag is cleared and the appearance gets new dates; the countdown worked out from
            // the old opening time no longer applies.
            saved.isAfterLocalMission = false;
            RestartAppearance(all, saved, now, life);
            countdown = life;
        }
        // Copied before the event, whose handlers receive the record by reference and may change
        // it.
        const LocationType location = saved.locationType;
        // A negative index means no point was assigned yet, either because the record is new or
        // because no point was free last time; a point is then chosen now. Otherwise the location
        // returns to the same spot as before.
        if (saved.spawnPointIndex < 0)
            model->SpawnNewLocation(saved, !connected);
        else
            model->SpawnCurrentLocation(saved, !connected);
        // The rest of the life: opened 1000 s ago with a life of 3600 leaves 2600 s. A current
        // location past its life gives a negative value, which StartLifeTimer raises to 0.
        if (!connected) StartLifeTimer(location, static_cast<float>(countdown));
        return;
    }
    if (openedAge > interval) {
        // e.
        if (model->IsDelayed(sequence.key)) return;
        // Done before the cap is compared, otherwise a full count from yesterday would block
        // today's first appearance.
        StartNewDayIfNeeded(all, now);
        if (model->RemoteInfo == nullptr || all.daySpawnsCount >= model->RemoteInfo->maxSpawnsPerDay) return;
        // No free spawn point: the appearance waits for the next set-up.
        const int pointCount = static_cast<int>(MapTemporarySpawnPoints().size());
        // Tested before anything is taken from the queue, so waiting for a point costs neither a
        // queue step nor one of the day's appearances.
        if (FreeTemporarySpawnPointIndexes(all, pointCount, sequence.key, now, current).empty()) return;
        const int size = static_cast<int>(sequence.locationsQueue.size());
        // The stored position can lie past the end if the queue has become shorter: 5 in a queue
        // of 3 becomes 2, and the next position wraps to 0.
        const int index = std::clamp(saved.nextLocationQueueIndex, 0, size - 1);
        saved.nextLocationQueueIndex = index + 1 >= size ? 0 : index + 1;
        saved.locationType = sequence.locationsQueue[static_cast<std::size_t>(index)];
        RestartAppearance(all, saved, now, life);
        // The level is moved on before the progress is deleted below, so the deletion hits the
        // level the player is about to get and not the one just left.
        if (const std::optional<std::string> level =
                LevelLocationsDataHandler::GetCurrentLocationLevelKey(saved.locationType, false))
            LevelLocationsDataHandler::TrySetNextLevelByLocation(saved.locationType, *level);
        DeleteCurrentLevelProgress(saved.locationType);
        // The old point is given up, so if the spawn finds none free the record doesn't claim a
        // place where nothing stands.
        saved.spawnPointIndex = -1;
        const LocationType location = saved.locationType;
        model->SpawnNewLocation(saved, true);
        StartLifeTimer(location, static_cast<float>(life));
        return;
    }
    // f, g.
    StartLifeTimer(saved.locationType, 0);
}

// The callbacks capture the model pointer and not the controller, so the model must outlive the
// timers. Each call adds a countdown and replaces none.
void LifeCycleTemporaryLocationsController::StartLifeTimer(LocationType location, float seconds) {
    LifeCountdown life{location, std::make_unique<Core::BackwardTimer>(true, true)};
    Core::BackwardTimer* timer = life.timer.get();
    lifeTimers.push_back(std::move(life));
    TemporaryLocationsModel* shared = model;
    timer->Start(
        std::max(seconds, 0.0f),
        [shared, timer, location] {
            timer->Stop();
            // The end is only reported; the spawn controller decides whether the holder goes.
            shared->LocationTimeEnded(location);
        },
        [shared, location](float left) { shared->LocationLifeTimeChanged(location, std::max(left, 0.0f)); });
}

// ---- spawn

void SpawnTemporaryLocationsController::Initialize() {
    BaseController::Initialize();
    spawnCurrent = model->OnSpawnCurrentLocation.Subscribe(
        [this](TemporaryLocationSequenceSavedData& saved, bool update) { SpawnCurrentLocation(saved, update); });
    spawnNew = model->OnSpawnNewLocation.Subscribe(
        [this](TemporaryLocationSequenceSavedData& saved, bool update) { SpawnNewLocation(saved, update); });
    timeEnded = model->OnLocationTimeEnded.Subscribe([this](LocationType location) { OnLocationTimeEnded(location); });
    exited = model->OnExitedFromMap.Subscribe([this] { OnExitedFromMap(); });
}

void SpawnTemporaryLocationsController::Dispose() {
    spawnCurrent.Reset();
    spawnNew.Reset();
    timeEnded.Reset();
    exited.Reset();
    windowHided.Reset();
}

// An entry whose holder reference has become empty is passed over, so the result is either a live
// holder or null.
LevelMapElementHolder* SpawnTemporaryLocationsController::PlacedHolder(LocationType location) const {
    for (const Placed& entry : placed)
        if (entry.location == location && entry.holder) return entry.holder.Get();
    return nullptr;
}

void SpawnTemporaryLocationsController::SpawnCurrentLocation(TemporaryLocationSequenceSavedData& saved,
                                                             bool shouldUpdateTimer) {
    const std::vector<Engine::Transform*> points = MapTemporarySpawnPoints();
    // The index comes from the save and the points from the present map, so an index of 5 on a map
    // with 4 points places nothing. The record keeps its index.
    if (saved.spawnPointIndex < 0 || saved.spawnPointIndex >= static_cast<int>(points.size())) return;
    Place(saved, points[static_cast<std::size_t>(saved.spawnPointIndex)], shouldUpdateTimer);
}

void SpawnTemporaryLocationsController::SpawnNewLocation(TemporaryLocationSequenceSavedData& saved,
                                                         bool shouldUpdateTimer) {
    // A new placement may be announced again; SpawnCurrentLocation leaves the flag alone, so
    // returning to the map doesn't repeat the window.
    saved.isLocationAnnounced = false;
    const std::vector<Engine::Transform*> points = MapTemporarySpawnPoints();
    // Worked out here as well, because an appearance kept by the mission arrives without the life
    // cycle's check for a free point.
    const std::vector<int> free = FreeTemporarySpawnPointIndexes(
        model->SavedData, static_cast<int>(points.size()), saved.key, FyrnCommon::CustomTypes::FyrnDateTime::Now(),
        Persistence::SaveManager::LevelSavings().CurrentLocation());
    // No free point: the location is not placed (sharing a point would put
    // two locations on one spot).
    if (free.empty()) {
        saved.spawnPointIndex = -1;
        return;
    }
    // The random number is a position in the free list, not a point index: with points 1 and 3
    // free, position 1 means point 3.
    const int index = free[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(free.size())))];
    saved.spawnPointIndex = index;
    Place(saved, points[static_cast<std::size_t>(index)], shouldUpdateTimer);
    model->Save();
}

void SpawnTemporaryLocationsController::Place(TemporaryLocationSequenceSavedData& saved, Engine::Transform* point,
                                              bool shouldUpdateTimer) {
    if (point == nullptr || !MapController::IsInstanceExist()) return;
    MapController* map = MapController::Instance();
    // The holder goes on a child of the point, so removing it leaves the
    // point for the next appearance.
    Engine::GameObject* object = Engine::GameObject::Create("TemporaryLocation");
    object->transform()->SetParent(point, false);
    auto* holder = object->AddComponent<LevelMapElementHolder>();
    // The type is set before the visual is spawned and the holder initialised, so both find it in
    // place.
    holder->SetLocationType(saved.locationType);
    // Recorded before the announcement and the spawned event, so PlacedHolder already finds the
    // holder when their handlers ask.
    placed.push_back({saved.locationType, Engine::Ref<LevelMapElementHolder>(holder)});
    const Windows::LevelMapElement* marker =
        model->CommonData != nullptr ? model->CommonData->LocationMarkerTemplate.Get() : nullptr;
    holder->SpawnVisual(marker, true);
    const MapLevel* level = map->GetMapLevel();
    holder->Initialize(level != nullptr ? level->locationsUiScale : 1.0f, true);
    if (shouldUpdateTimer) holder->CreateTimeLimitedLocationTimer();
    // The announcement opens a window and saves, and either may set off other handlers; the
    // reference shows whether the holder is still there before it is passed on.
    Engine::Ref<LevelMapElementHolder> kept(holder);
    Announce(saved, shouldUpdateTimer);
    if (kept) model->TemporaryLocationSpawned(kept.Get());
}

void SpawnTemporaryLocationsController::Announce(TemporaryLocationSequenceSavedData& saved, bool shouldUpdateTimer) {
    if (saved.isLocationAnnounced) return;
    if (!IsNonOverlayWindowOpen()) {
        ShowAnnouncement(saved, shouldUpdateTimer);
        return;
    }
    // The key is queued and not the record's address, because the records sit in a vector that can
    // move them as it grows.
    queued.push_back({saved.key, shouldUpdateTimer});
    if (!windowHided.IsActive())
        windowHided = UI::WindowManager::OnWindowHided().Subscribe([this](UI::BaseWindow*) { OnWindowHided(); });
}

void SpawnTemporaryLocationsController::OnWindowHided() {
    // With several windows stacked, hiding one may leave another open; the queue waits for the
    // last.
    if (IsNonOverlayWindowOpen()) return;
    // Entries that no longer need a window are dropped until one is shown. With A, B and C queued
    // and B already announced, the first hide shows A, the next drops B and shows C, and the
    // subscription ends.
    while (!queued.empty()) {
        const Queued next = queued.front();
        queued.erase(queued.begin());
        TemporaryLocationSequenceSavedData* saved = model->SavedData.Find(next.key);
        if (saved == nullptr || saved->isLocationAnnounced) continue;
        ShowAnnouncement(*saved, next.shouldUpdateTimer);
        break;
    }
    if (queued.empty()) windowHided.Reset();
}

void SpawnTemporaryLocationsController::ShowAnnouncement(TemporaryLocationSequenceSavedData& saved,
                                                         bool shouldUpdateTimer) {
    // Marked before the window opens, so nothing triggered by the opening can announce the same
    // appearance twice.
    saved.isLocationAnnounced = true;
    const LocationType location = saved.locationType;
    Persistence::AnalyticManager::TempLocationAnnouncer(
        LevelLocationsDataHandler::GetCurrentLocationLevelKey(location, false).value_or(""));
    // Without a window manager no window is shown, but the appearance still counts as announced.
    if (UI::WindowManager* windows = SceneWindowManager()) {
        const LocationInfo* info = LevelLocationsData::GetLocationInfo(location);
        windows->ShowWindowWithInfo<TempLocationInfoWindow>(std::make_shared<TempLocationWindowInfo>(
            info != nullptr ? *info : LocationInfo{}, location, shouldUpdateTimer));
    }
    model->Save();
}

void SpawnTemporaryLocationsController::OnLocationTimeEnded(LocationType location) {
    // The player's current location keeps its holder on the map although its time is over.
    if (location == Persistence::SaveManager::LevelSavings().CurrentLocation()) return;
    for (auto it = placed.begin(); it != placed.end(); ++it) {
        if (it->location != location) continue;
        // Copied out first, since the erase destroys the entry. The event comes after the erase,
        // so its handlers no longer find the holder through PlacedHolder.
        Engine::Ref<LevelMapElementHolder> holder = it->holder;
        placed.erase(it);
        if (holder) model->TemporaryLocationDestroyed(holder.Get());
        return;
    }
}

void SpawnTemporaryLocationsController::OnExitedFromMap() {
    // Only the references are dropped and no destroyed event is raised. Announcements still queued
    // are not lost: their records stay unannounced and are queued or shown again when the location
    // is next placed.
    placed.clear();
    queued.clear();
    windowHided.Reset();
}

}  // namespace WorldMap
