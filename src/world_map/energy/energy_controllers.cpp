/*
 * Drives the travel energy of the world map: energy grows back with time, ads refill it, a trip
 * runs to its arrival, and changes go on to the savings and analytics. The controllers do not call
 * each other; they meet through their models, changing values there and listening to the models'
 * events. Handlers are added in Initialize and removed in Dispose, with isSubscribed keeping
 * either from happening twice. Time away from the game is worked out from a stored instant, so
 * LastTime has to be kept in step with the counters it belongs to.
 */
#include "world_map/energy/energy_controllers.hpp"

#include <algorithm>
#include <cmath>

#include "core/custom_types/fyrn_date_time.hpp"
#include "core/update/update_manager.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "persistence/ads/ads_controller.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/device/application.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "ui/windows/window_manager.hpp"
#include "world_map/energy/energy_config.hpp"
#include "world_map/energy/energy_extensions.hpp"
#include "world_map/energy/energy_map_pointer.hpp"
#include "world_map/energy/energy_panel_view.hpp"
#include "world_map/energy/energy_refill_window.hpp"
#include "world_map/energy/run_progress_map_element.hpp"
#include "world_map/linked_ui/world_position_linked_ui_elements.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"
#include "world_map/model/energy_savings.hpp"

namespace WorldMap {
namespace {

using FyrnCommon::CustomTypes::FyrnDateTime;

double SecondsSince(Engine::DateTime from) { return FyrnDateTime::ElapsedSeconds(from, FyrnDateTime::Now()); }

}  // namespace

// ---- EnergyProgressController ----

EnergyProgressController::~EnergyProgressController() { Dispose(); }

void EnergyProgressController::Initialize() {
    BaseController::Initialize();
    if (isSubscribed) return;
    isSubscribed = true;
    Engine::Application::pauseChanged().Add(this, &EnergyProgressController::OnApplicationPause);
    FyrnDateTime::OnDateTimeChanged().Add(this, &EnergyProgressController::OnDateTimeChanged);
    model->OnEnergyTracked.Add(this, &EnergyProgressController::OnEnergyTracked);
    Core::UpdateManager::AddToUpdate(static_cast<Core::IUpdate*>(this));
}

// The panel is let go as well, so a later ShowEnergy finds no view and returns. Without the early
// return a second call, such as the destructor's after an explicit Dispose, would remove the
// handlers again.
void EnergyProgressController::Dispose() {
    if (!isSubscribed) return;
    isSubscribed = false;
    Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this));
    Engine::Application::pauseChanged().Remove(this, &EnergyProgressController::OnApplicationPause);
    FyrnDateTime::OnDateTimeChanged().Remove(this, &EnergyProgressController::OnDateTimeChanged);
    model->OnEnergyTracked.Remove(this, &EnergyProgressController::OnEnergyTracked);
    panel.Reset();
}

void EnergyProgressController::SetPanel(EnergyPanelView* view) {
    panel = Engine::Ref<EnergyPanelView>(view);
    // With -1, which differs from any real energy or cap, the comparison in ShowEnergy fails and a
    // newly set panel gets its bar value at once, even if the energy has not changed.
    shownEnergy = shownMaxEnergy = -1;
    ShowEnergy();
}

void EnergyProgressController::ShowEnergy() {
    EnergyPanelView* view = panel.Get();
    if (view == nullptr) return;
    // The bar moves (a tween) only when the energy or the cap did.
    if (model->Energy() != shownEnergy || model->MaxEnergy() != shownMaxEnergy) {
        shownEnergy = model->Energy();
        shownMaxEnergy = model->MaxEnergy();
        view->SetProgressBarValue(static_cast<float>(shownEnergy), static_cast<float>(shownMaxEnergy));
    }
    // Outside the condition on purpose of the countdown: the time to the next point changes even
    // while the energy stays the same.
    view->SetProgressBarTime(TimeToNextEnergy());
}

void EnergyProgressController::OnEnergyTracked(int, int) { ShowEnergy(); }

// Turns the time since LastTime into whole points and keeps the rest as progress to the next one.
// With a period of 300 s and 750 s elapsed, gained is 2 and tick becomes 150. The result is held
// to MaxEnergy.
void EnergyProgressController::Refresh() {
    // Measured between instants: a clock set back counts as no time.
    const double elapsed = SecondsSince(model->LastTime());
    const int gained = static_cast<int>(std::floor(elapsed / period));
    tick = static_cast<float>(std::fmod(elapsed, period));
    model->SetLastTime(FyrnDateTime::Now(), false);
    model->SetEnergy(std::min(model->Energy() + std::max(gained, 0), model->MaxEnergy()), true);
}

// Three separate counters run on the same frame time: timerTick for the panel, saveTick for
// saving, tick for the energy itself. They are independent, so redrawing or saving does not
// disturb the progress to the next point.
void EnergyProgressController::CustomUpdate(float deltaTime) {
    tick += deltaTime;
    timerTick += deltaTime;
    saveTick += deltaTime;
    if (timerTick >= TIME_TO_UPDATE_TIMER) {
        timerTick = 0;
        ShowEnergy();
    }
    if (saveTick >= TIME_TO_SAVE_PROGRESS) {
        saveTick = 0;
        // The stored instant is moved back by the progress already made, so that a later Refresh
        // counts it too. With a tick of 120 s and a period of 300 s, a Refresh 200 s after the
        // save sees 320 s: one point and 20 s left over.
        model->SetLastTime(FyrnDateTime::Now().AddSeconds(-static_cast<double>(tick)), false);
        model->ForceSave();
    }
    if (tick >= period) {
        tick = 0;
        model->SetEnergy(std::min(model->Energy() + 1, model->MaxEnergy()), true);
    }
}

// Only the return to the game matters here; going into the background needs no work, as Refresh
// measures from LastTime.
void EnergyProgressController::OnApplicationPause(bool paused) {
    if (!paused) Refresh();
}

void EnergyProgressController::OnDateTimeChanged(Engine::TimeSpan change) {
    const double seconds = change.TotalSeconds();
    const int gained = static_cast<int>(std::floor(seconds / period));
    // A shift backwards lowers the energy no further than 0.
    model->SetEnergy(std::max(std::min(model->Energy() + gained, model->MaxEnergy()), 0), true);
    tick += static_cast<float>(std::fmod(seconds, period));
}

// ---- EnergyRefillController ----

EnergyRefillController::~EnergyRefillController() {
    *alive = false;
    // By now the flag is lowered, so an ad result that arrives later is dropped by the check in
    // Repair and does not touch this object.
    Dispose();
}

void EnergyRefillController::Initialize() {
    BaseController::Initialize();
    if (!isSubscribed) {
        isSubscribed = true;
        model->OnRepairOffered.Add(this, &EnergyRefillController::OnRepairOffered);
        UI::WindowManager::OnWindowHided().Add(this, &EnergyRefillController::OnWindowHided);
        Engine::Application::pauseChanged().Add(this, &EnergyRefillController::OnApplicationPause);
        FyrnDateTime::OnDateTimeChanged().Add(this, &EnergyRefillController::OnDateTimeChanged);
    }
    // The time the game was closed counts against the stored period.
    Refresh(static_cast<float>(SecondsSince(model->LastTime())));
}

// The timer is stopped even when nothing is subscribed, because its callbacks hold this
// controller.
void EnergyRefillController::Dispose() {
    reloadTimer.Stop();
    if (!isSubscribed) return;
    isSubscribed = false;
    model->OnRepairOffered.Remove(this, &EnergyRefillController::OnRepairOffered);
    UI::WindowManager::OnWindowHided().Remove(this, &EnergyRefillController::OnWindowHided);
    repairClicked.Reset();
    window.Reset();
    Engine::Application::pauseChanged().Remove(this, &EnergyRefillController::OnApplicationPause);
    FyrnDateTime::OnDateTimeChanged().Remove(this, &EnergyRefillController::OnDateTimeChanged);
}

// Restarts the countdown to the next set of refill attempts after sinceSeconds have passed. With
// 100 s stored and 30 s passed, 70 s are left and the attempts stay as they are; with 160 s passed
// the result is below 0, so the attempts are filled up and a full interval begins. However many
// intervals went by, the count is set rather than added to.
void EnergyRefillController::Refresh(float sinceSeconds) {
    reloadTimer.Stop();
    float left = model->LostTimeToRefillAttempts() - sinceSeconds;
    if (left <= 0) {
        left = model->remote.refillAttemptsReloadInterval;
        model->SetRefillAttemptsCount(model->remote.refillAttemptsCount, true);
    }
    model->SetLostTimeToRefill(left, true);
    reloadTimer.Start(left, Engine::Action<>(this, &EnergyRefillController::OnReloadEnded), nullptr);
    // Writing the remaining time back as the timer runs keeps the model's value close to the real
    // one, which is what Initialize starts from at the next launch.
    reloadTimer.AddPeriodCallback(TIME_TO_UPDATE_TIMER, Engine::Action<float>([this](float) {
                                      model->SetLostTimeToRefill(reloadTimer.LeftTime(), true);
                                  }));
}

// With 0 stored, the next Refresh finds no time left and begins a full interval.
void EnergyRefillController::OnReloadEnded() {
    model->SetLostTimeToRefill(0, false);
    model->SetRefillAttemptsCount(model->remote.refillAttemptsCount, true);
}

// Counts the offer first, so it is tracked even when no window can be shown. The window is
// remembered to recognise its closing later, and the click subscription is kept for as long as the
// offer is open.
void EnergyRefillController::OnRepairOffered() {
    Persistence::AdsController::TrackRewardedOffer(AD_PLACE);
    isOfferShown = true;
    if (!UI::WindowManager::IsInstanceExist()) return;
    EnergyRefillWindow* shown = UI::WindowManager::Instance()->ShowWindow<EnergyRefillWindow>();
    if (shown == nullptr) return;
    window = Engine::Ref<EnergyRefillWindow>(shown);
    shown->SetEnergyRefillText(static_cast<float>(model->remote.refillByAdsEnergyAmount));
    shown->SetLimitText(model->RefillAttemptsCount(), model->remote.refillAttemptsCount);
    repairClicked = shown->OnRepairButtonClicked.Subscribe([this] { Repair(); });
}

void EnergyRefillController::OnWindowHided(UI::BaseWindow* hidden) {
    // This event comes for other windows too, so only the remembered one ends the offer. The null
    // check is needed because window.Get() is null when no offer is open, and two nulls would
    // match.
    if (hidden == nullptr || hidden != static_cast<UI::BaseWindow*>(window.Get())) return;
    repairClicked.Reset();
    window.Reset();
    isOfferShown = false;
}

void EnergyRefillController::HideOffer() {
    isOfferShown = false;
    repairClicked.Reset();
    EnergyRefillWindow* shown = window.Get();
    // The reference is dropped before Hide, so if hiding raises OnWindowHided, the handler finds
    // no matching window and does not repeat the clean-up.
    window.Reset();
    if (shown != nullptr) shown->Hide();
}

// An attempt is spent only when the ad reports success; a failed one costs nothing and leaves the
// offer open. The energy is added up to the cap: 95 of 100 with a refill of 20 ends at 100.
void EnergyRefillController::Repair() {
    if (model->RefillAttemptsCount() <= 0) return;
    // The ad's result may come after this controller is destroyed. The weak pointer lets the
    // callback find that out without keeping the flag alive, and it has to be checked before any
    // member is used.
    std::weak_ptr<bool> guard = alive;
    Persistence::AdsController::ShowRewarded(AD_PLACE, [this, guard](bool success) {
        const auto live = guard.lock();
        if (!live || !*live || !success) return;
        model->SetRefillAttemptsCount(model->RefillAttemptsCount() - 1, false);
        HideOffer();
        model->SetEnergy(std::min(model->Energy() + model->remote.refillByAdsEnergyAmount, model->MaxEnergy()), true);
    });
}

void EnergyRefillController::OnApplicationPause(bool paused) {
    if (paused) {
        pausedAt = FyrnDateTime::Now();
        return;
    }
    // The time in the background counts against the period too.
    const float away = pausedAt ? static_cast<float>(SecondsSince(*pausedAt)) : 0.0f;
    // Cleared after use, so a resume without a pause before it counts 0 seconds away rather than
    // measuring from an old instant.
    pausedAt.reset();
    // Refresh reads the time left from the model, so the timer's own value must be put there
    // first. With 500 s left and 120 s away, the new countdown starts at 380 s. A timer that is
    // not running leaves the stored value as it stands.
    if (reloadTimer.IsTimerActive()) model->SetLostTimeToRefill(reloadTimer.LeftTime(), false);
    Refresh(away);
}

void EnergyRefillController::OnDateTimeChanged(Engine::TimeSpan change) {
    reloadTimer.AddTime(static_cast<float>(change.TotalSeconds()));
}

// ---- RunProgressController ----

RunProgressController::~RunProgressController() { Dispose(); }

void RunProgressController::Initialize() {
    BaseController::Initialize();
    if (isSubscribed) return;
    isSubscribed = true;
    model->OnRunStarted.Add(this, &RunProgressController::OnRunStarted);
    model->OnSpeedUp.Add(this, &RunProgressController::OnSpeedUp);
    Engine::Application::pauseChanged().Add(this, &RunProgressController::OnApplicationPause);
    FyrnDateTime::OnDateTimeChanged().Add(this, &RunProgressController::OnDateTimeChanged);
}

// The timer stops before the map pieces go, so no further step moves the figure. HideFromMap needs
// the map to remove the travel line, so the pointer to it is cleared last.
void RunProgressController::Dispose() {
    if (isSubscribed) {
        isSubscribed = false;
        model->OnRunStarted.Remove(this, &RunProgressController::OnRunStarted);
        model->OnSpeedUp.Remove(this, &RunProgressController::OnSpeedUp);
        Engine::Application::pauseChanged().Remove(this, &RunProgressController::OnApplicationPause);
        FyrnDateTime::OnDateTimeChanged().Remove(this, &RunProgressController::OnDateTimeChanged);
    }
    runTimer.Stop();
    HideFromMap(false);
    map = nullptr;
}

// Takes up a trip that the model already holds as started. The energy paid is worked out even if
// the trip has to wait, since the location may be removed meanwhile and the refund uses
// paidEnergy.
void RunProgressController::Execute() {
    paidEnergy = model->IsStarted() && model->IsFast() ? EnergyExtensions::CalculateEnergy(*model) : 0;
    // A trip to a time-limited location goes on once its holder is there.
    if (model->IsStarted() && LevelLocationsDataHandler::IsTimeLimitedLocation(model->DestinationLocation()) &&
        !(map != nullptr && map->HasLocationHolder(model->DestinationLocation()))) {
        isWaiting = true;
        return;
    }
    Continue();
}

// Ends the wait set in Execute. Holders of other locations are ignored, as is the destination's
// own holder when nothing waits.
void RunProgressController::OnMapHolderAdded(LocationType location) {
    if (!isWaiting || location != model->DestinationLocation()) return;
    isWaiting = false;
    Continue();
}

void RunProgressController::SetMap(IRunMap* runMap) {
    if (runMap == map) return;
    // Must run while map still points to the old map, which owns the travel line to be removed.
    // The trip itself goes on without a map; isShown tells whether to draw it on the new one.
    HideFromMap(false);
    map = runMap;
    if (map != nullptr && isShown) ShowOnMap();
}

EnergyMapPointer* RunProgressController::Pointer() const { return pointer.Get(); }
RunProgressMapElement* RunProgressController::ProgressElement() const { return progressElement.Get(); }

void RunProgressController::Continue() {
    if (!model->IsStarted()) return;
    // The time since the last stored instant is taken off, but not below 0: 90 s stored and 30 s
    // passed leave 60, while 200 s passed leave 0 and the trip is opened as completed.
    const float left = std::max(model->CurrentTime() - static_cast<float>(SecondsSince(model->LastTime())), 0.0f);
    paidEnergy = model->IsFast() ? EnergyExtensions::CalculateEnergy(*model) : 0;
    Open(left, EnergyExtensions::CalculateDuration(*model));
}

// A second start during a trip is ignored. Pace and destination are set before the duration and
// energy are calculated, because both calculations are given only the model. The cost is just
// noted in paidEnergy for a possible refund; no energy is taken here.
void RunProgressController::OnRunStarted(LocationType destination, bool isFast) {
    if (model->IsStarted()) return;
    model->SetStarted(true, false);
    model->SetFast(isFast, false);
    model->SetDestinationLocation(destination, false);
    const float duration = EnergyExtensions::CalculateDuration(*model);
    model->SetCurrentTime(duration);
    model->SetLastTime(FyrnDateTime::Now(), true);
    paidEnergy = isFast ? EnergyExtensions::CalculateEnergy(*model) : 0;
    Open(duration, duration);
}

void RunProgressController::Open(float left, float total) {
    StartTimer(left, total);
    // The share of the way already covered: 45 s left of 60 put the figure at 0.25. A trip without
    // duration counts as finished, which also avoids dividing by 0. It is set before ShowOnMap,
    // which places the figure by it.
    pointerProgress = total > 0 ? 1.0f - left / total : 1.0f;
    isShown = true;
    ShowOnMap();
}

void RunProgressController::StartTimer(float left, float total) {
    totalDuration = total;
    // OnStep measures each step as the difference from this value, so it has to start at the new
    // time left; an old value would give a false first step.
    previousLeft = left;
    secondTick = 0;
    saveTick = 0;
    labelSeconds = left;
    model->SetCurrentTime(left);
    runTimer.Start(left, Engine::Action<>(this, &RunProgressController::OnArrival),
                   Engine::Action<float>(this, &RunProgressController::OnStep));
}

// May be called again for a trip already shown: an existing figure and label are kept and only
// placed and updated. Without a pointer template the travel line is still drawn, but there is no
// figure and so no label, which is attached to the figure.
void RunProgressController::ShowOnMap() {
    if (map == nullptr) return;
    const EnergyConfig* config = model->config;
    if (!pointer && config != nullptr && config->RunProgressPointerTemplate() != nullptr) {
        pointer = Engine::Ref<EnergyMapPointer>(
            Engine::Instantiate(config->RunProgressPointerTemplate(), map->PointerParent()));
        pointer->Initialize();
    }
    map->CreateTravelLine(Persistence::SaveManager::LevelSavings().CurrentLocation(), model->DestinationLocation());
    if (EnergyMapPointer* figure = pointer.Get()) {
        map->PlaceOnTravelLine(figure->transform(), pointerProgress, true);
        const RunProgressMapElement* labelTemplate =
            config != nullptr ? config->RunProgressUiElementTemplate() : nullptr;
        RunProgressMapElement* label = nullptr;
        if (!progressElement && labelTemplate != nullptr && WorldPositionLinkedUiElements::IsInstanceExist() &&
            WorldPositionLinkedUiElements::Instance()->TryAddUiElement(figure->transform(), labelTemplate, label)) {
            progressElement = Engine::Ref<RunProgressMapElement>(label);
            // The label is removed by the transform it was attached to, so that is remembered
            // beside it.
            progressTarget = Engine::Ref<Engine::Transform>(figure->transform());
        }
    }
    if (RunProgressMapElement* label = progressElement.Get()) label->SetProgressText(labelSeconds);
    RefreshMarkers();
}

// Removes the line, label and figure, in that order, so the label goes while the figure it follows
// still exists. The animated way leaves the figure to finish by itself.
void RunProgressController::HideFromMap(bool isAnimated) {
    if (map != nullptr) map->DestroyTravelLine();
    if (RunProgressMapElement* label = progressElement.Get();
        label != nullptr && WorldPositionLinkedUiElements::IsInstanceExist())
        WorldPositionLinkedUiElements::Instance()->TryRemoveElement(progressTarget.Get(), label);
    progressElement.Reset();
    progressTarget.Reset();
    EnergyMapPointer* figure = pointer.Get();
    // Cleared before the closing animation, so ShowOnMap can make a new figure while the old one
    // is still disappearing.
    pointer.Reset();
    if (figure == nullptr) return;
    if (!isAnimated) {
        Engine::Destroy(figure->gameObject());
        return;
    }
    Engine::Ref<EnergyMapPointer> kept(figure);
    figure->Dispose([kept] {
        // The figure may already be gone when the animation ends, for example with its scene, so
        // the reference is checked again.
        if (kept) Engine::Destroy(kept->gameObject());
    });
}

void RunProgressController::RefreshMarkers() {
    if (map != nullptr) map->RefreshMarkers(model->DestinationLocation(), model->IsStarted() && !model->IsFast());
}

// Follows the timer: the figure moves on every step, while the label and LastTime are updated at
// one interval and saving happens at another. With 15 s left of 60 the figure stands at 0.75. The
// step from 60 to 59.5 adds 0.5 to both counters.
void RunProgressController::OnStep(float left) {
    const float step = previousLeft - left;
    previousLeft = left;
    pointerProgress = totalDuration > 0 ? 1.0f - std::max(left, 0.0f) / totalDuration : 1.0f;
    model->SetCurrentTime(left);
    if (map != nullptr)
        if (EnergyMapPointer* figure = pointer.Get())
            map->PlaceOnTravelLine(figure->transform(), pointerProgress, false);
    secondTick += step;
    saveTick += step;
    if (secondTick >= INTERVAL_TO_UPDATE_TIMER) {
        secondTick = 0;
        labelSeconds = std::max(left, 0.0f);
        model->SetLastTime(FyrnDateTime::Now(), false);
        if (RunProgressMapElement* label = progressElement.Get()) label->SetProgressText(labelSeconds);
    }
    if (saveTick >= INTERVAL_TO_SAVE) {
        saveTick = 0;
        model->ForceSave();
    }
}

void RunProgressController::OnSpeedUp() {
    if (model->IsFast()) return;
    paidEnergy += EnergyExtensions::CalculateProgressiveEnergy(*model);
    // Taken before the model turns fast, since the calculation reads the model. The share is used
    // as the part still to go: 0.4 with a fast total of 50 s leaves 20 s, so the figure continues
    // from 0.6.
    const float share = EnergyExtensions::CalculateProgress(*model, false);
    model->SetFast(true, true);
    runTimer.Stop();
    const float total = EnergyExtensions::CalculateDuration(*model, true);
    // The pointer keeps its place: only the pace changes.
    StartTimer(share * total, total);
    model->SetLastTime(FyrnDateTime::Now(), true);
    RefreshMarkers();
}

// The trip is marked as ended before Close, so that RefreshMarkers there no longer sees it as
// running. If the destination has no level key, the level chosen before stays.
void RunProgressController::OnArrival() {
    const LocationType destination = model->DestinationLocation();
    model->SetCurrentTime(0);
    model->SetStarted(false, true);
    Persistence::SaveManager::LevelSavings().SetCurrentLocation(destination);
    if (const auto key = LevelLocationsDataHandler::GetCurrentLocationLevelKey(destination, false))
        Level::LevelToLoadSaveData::SetCurrentGameLevelKey(*key);
    Close();
}

void RunProgressController::Close() {
    runTimer.Stop();
    isShown = false;
    isWaiting = false;
    paidEnergy = 0;
    HideFromMap(true);
    RefreshMarkers();
    // Told last, when the timer, flags and map pieces are already cleared, so whatever reacts to
    // it finds no trip in progress.
    model->RunEnded();
}

// A trip to the removed location is cancelled and its energy given back; this must come before
// Close, which sets paidEnergy to 0. With no trip running, a player standing at the location is
// moved to Base and given its level key.
void RunProgressController::OnTimeLimitedLocationRemoved(LocationType locationType) {
    if (model->IsStarted()) {
        if (model->DestinationLocation() != locationType) return;
        const int refund = paidEnergy;
        model->SetStarted(false, false);
        model->SetFast(true, true);
        if (refund > 0) energyModel->SetEnergy(energyModel->Energy() + refund, true);
        Close();
        return;
    }
    Persistence::LevelSavings& savings = Persistence::SaveManager::LevelSavings();
    if (savings.CurrentLocation() != locationType) return;
    savings.SetCurrentLocation(LocationType::Base);
    if (const auto key = LevelLocationsDataHandler::GetCurrentLocationLevelKey(LocationType::Base, false))
        Level::LevelToLoadSaveData::SetCurrentGameLevelKey(*key);
    RefreshMarkers();
}

void RunProgressController::OnApplicationPause(bool paused) {
    if (!model->IsStarted()) return;
    if (paused) {
        // The instant of leaving is stored so the resume branch can measure the time away from it.
        model->SetLastTime(FyrnDateTime::Now(), true);
        return;
    }
    runTimer.AddTime(static_cast<float>(SecondsSince(model->LastTime())));
}

void RunProgressController::OnDateTimeChanged(Engine::TimeSpan change) {
    // The change is passed on with its sign, so a clock set back gives a negative amount.
    runTimer.AddTime(static_cast<float>(change.TotalSeconds()));
}

// ---- EnergyAnalyticsController ----

EnergyAnalyticsController::~EnergyAnalyticsController() {
    // Unlike Dispose, this does not ask the model to save.
    if (isSubscribed) model->OnEnergyTracked.Remove(this, &EnergyAnalyticsController::OnEnergyTracked);
}

void EnergyAnalyticsController::Initialize() {
    BaseController::Initialize();
    if (isSubscribed) return;
    isSubscribed = true;
    model->OnEnergyTracked.Add(this, &EnergyAnalyticsController::OnEnergyTracked);
}

void EnergyAnalyticsController::Dispose() {
    if (!isSubscribed) return;
    isSubscribed = false;
    model->OnEnergyTracked.Remove(this, &EnergyAnalyticsController::OnEnergyTracked);
    model->ForceSave();
}

// Reports only a drop, so regained or refilled energy is not counted as used. From 30 to 22 it
// reports 8 used, with 30 as the amount before.
void EnergyAnalyticsController::OnEnergyTracked(int newEnergy, int oldEnergy) {
    if (newEnergy >= oldEnergy) return;
    Persistence::AnalyticManager::TrackEnergyUsed(oldEnergy - newEnergy, oldEnergy,
                                                  Persistence::SaveManager::LevelSavings().CurrentLocation(),
                                                  runModel->DestinationLocation());
}

// ---- EnergySaveController ----

EnergySaveController::~EnergySaveController() { Dispose(); }

void EnergySaveController::Initialize() {
    BaseController::Initialize();
    if (isSubscribed) return;
    isSubscribed = true;
    model->OnSaved.Add(this, &EnergySaveController::OnSaved);
}

// Once unsubscribed, saves of the model no longer reach EnergySavings through this controller, so
// a final save has to come earlier.
void EnergySaveController::Dispose() {
    if (!isSubscribed) return;
    isSubscribed = false;
    model->OnSaved.Remove(this, &EnergySaveController::OnSaved);
}

void EnergySaveController::OnSaved() { Persistence::SaveManager::EnergySavings().SetEnergySavedData(model->data); }

// ---- RunEventController ----

RunEventController::~RunEventController() { Dispose(); }

void RunEventController::Initialize() {
    BaseController::Initialize();
    if (isSubscribed) return;
    isSubscribed = true;
    model->OnSaved.Add(this, &RunEventController::OnSaved);
}

void RunEventController::Dispose() {
    if (!isSubscribed) return;
    // Saved while OnSaved is still subscribed, so that the last state of the run can reach
    // EnergySavings; after the removal below it would not.
    model->ForceSave();
    isSubscribed = false;
    model->OnSaved.Remove(this, &RunEventController::OnSaved);
}

void RunEventController::OnSaved() { Persistence::SaveManager::EnergySavings().SetRunSavedData(model->data); }

}  // namespace WorldMap
