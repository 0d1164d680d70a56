#pragma once
// The six controllers of the energy manager, in the manager's order:
// - EnergyProgressController: energy refills one unit per period of real
//   time, in every frame (also while updates are locked) and for the time
//   the game was closed or in the background (measured between instants: a
//   device clock set back gives no time). A developer clock shift moves the
//   energy, never below 0. The map HUD's energy panel, once the map hands
//   it over, shows the energy, the cap and the time to the next unit.
// - EnergyRefillController: the rewarded-ad refills, a number of attempts
//   per reload period; the period counts the time the game was closed and
//   the time it spent in the background. An offer opens the refill window,
//   whose get button it follows until that window hides.
// - RunProgressController: the trip on the map, its timer, speed-up and
//   arrival (the destination becomes the current location and its current
//   level the level to load). While the map scene gives it its side
//   (IRunMap), the trip shows as a running figure along the travel line with
//   its time-left label, and the markers show the current location and the
//   destination's speed-up button. A trip to a time-limited location waits
//   for that location's holder before it goes on.
// - EnergyAnalyticsController: "energy_used" for every decrease.
// - EnergySaveController, RunEventController: write the records on OnSaved.
// On disposal the analytics controller and the run event controller write
// their record once more.
#include <optional>

#include "core/architecture/base_controller.hpp"
#include "core/timers/backward_timer.hpp"
#include "core/update/update_interfaces.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/time/time_span.hpp"
#include "world_map/energy/energy_model.hpp"
#include "world_map/model/i_run_map.hpp"

namespace UI {
class BaseWindow;
}

namespace WorldMap {

class EnergyMapPointer;
class EnergyPanelView;
class EnergyRefillWindow;
class RunProgressMapElement;

// The loop's interface comes first: its per-frame call enters CustomUpdate
// without the adjusting thunk of a second base.
class EnergyProgressController : public Core::IUpdate, public Architecture::BaseController<EnergyModel*> {
public:
    static constexpr float TIME_TO_UPDATE_TIMER = 1.0f;
    static constexpr float TIME_TO_SAVE_PROGRESS = 10.0f;

    explicit EnergyProgressController(EnergyModel* energyModel)
        : BaseController(energyModel), period(energyModel->remote.durationToRefillOneEnergy) {}
    ~EnergyProgressController() override;
    void Initialize() override;
    void Execute() override { Refresh(); }
    void Dispose() override;
    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return true; }

    // Seconds into the current refill period.
    float Tick() const { return tick; }
    // Seconds until the next unit.
    float TimeToNextEnergy() const { return period - tick; }
    // The panel that shows the energy (none: nothing shows it).
    void SetPanel(EnergyPanelView* panel);

private:
    void Refresh();
    void ShowEnergy();
    void OnEnergyTracked(int newEnergy, int oldEnergy);
    void OnApplicationPause(bool paused);
    void OnDateTimeChanged(Engine::TimeSpan change);

    // The remote refill period, kept for the frame.
    float period;
    float tick = 0;
    float timerTick = 0;
    float saveTick = 0;
    bool isSubscribed = false;
    Engine::Ref<EnergyPanelView> panel;
    int shownEnergy = -1;
    int shownMaxEnergy = -1;
};

class EnergyRefillController : public Architecture::BaseController<EnergyModel*> {
public:
    static constexpr float TIME_TO_UPDATE_TIMER = 15.0f;
    static constexpr const char* AD_PLACE = "ad_rewarded_energy";

    using BaseController::BaseController;
    ~EnergyRefillController() override;
    void Initialize() override;
    void Dispose() override;

    // The refill window's repair button: with an attempt left, the rewarded
    // ad; a watched ad takes an attempt and gives the refill.
    void Repair();
    // The refill window is open (or, without a window manager, the offer
    // was made and not yet taken).
    bool IsOfferShown() const { return isOfferShown; }
    void HideOffer();
    const Core::BackwardTimer& ReloadTimer() const { return reloadTimer; }

private:
    void Refresh(float sinceSeconds);
    void OnReloadEnded();
    void OnRepairOffered();
    void OnWindowHided(UI::BaseWindow* window);
    void OnApplicationPause(bool paused);
    void OnDateTimeChanged(Engine::TimeSpan change);

    Core::BackwardTimer reloadTimer{false, false};
    std::optional<Engine::DateTime> pausedAt;
    bool isOfferShown = false;
    bool isSubscribed = false;
    Engine::Ref<EnergyRefillWindow> window;
    Engine::Subscription repairClicked;
    // Guards the ad's callback against a controller gone meanwhile.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

class RunProgressController : public Architecture::BaseController<RunModel*> {
public:
    static constexpr float INTERVAL_TO_UPDATE_TIMER = 1.0f;
    static constexpr float INTERVAL_TO_SAVE = 10.0f;

    RunProgressController(RunModel* runModel, EnergyModel* energyModel)
        : BaseController(runModel), energyModel(energyModel) {}
    ~RunProgressController() override;
    void Initialize() override;
    void Execute() override;
    void Dispose() override;

    // A time-limited location has gone: a run to it ends without arrival
    // and its energy comes back; a run elsewhere goes on. Without a run, a
    // player standing there goes back to Base.
    void OnTimeLimitedLocationRemoved(LocationType locationType);
    // The map scene's side of the trip (none: the map is gone). A trip under
    // way shows itself on a map as soon as it has one.
    void SetMap(IRunMap* runMap);
    // A location's holder joined the map: a trip waiting for it goes on.
    void OnMapHolderAdded(LocationType location);

    bool IsRunShown() const { return isShown; }
    bool IsWaitingForDestination() const { return isWaiting; }
    EnergyMapPointer* Pointer() const;
    RunProgressMapElement* ProgressElement() const;
    float TotalDuration() const { return totalDuration; }
    // The pointer's place along the line, 0 at the start and 1 on arrival.
    float PointerProgress() const { return pointerProgress; }
    // The seconds the progress label shows.
    float LabelSeconds() const { return labelSeconds; }
    const Core::BackwardTimer& RunTimer() const { return runTimer; }

private:
    void Continue();
    void OnRunStarted(LocationType destination, bool isFast);
    void OnSpeedUp();
    void Open(float left, float total);
    void StartTimer(float left, float total);
    void Close();
    void ShowOnMap();
    void HideFromMap(bool isAnimated);
    void RefreshMarkers();
    void OnStep(float left);
    void OnArrival();
    void OnApplicationPause(bool paused);
    void OnDateTimeChanged(Engine::TimeSpan change);

    EnergyModel* energyModel;
    Core::BackwardTimer runTimer{false, false};
    float totalDuration = 0;
    float pointerProgress = 0;
    float labelSeconds = 0;
    float previousLeft = 0;
    float secondTick = 0;
    float saveTick = 0;
    // What the run under way has cost, given back when its destination goes.
    int paidEnergy = 0;
    bool isShown = false;
    bool isWaiting = false;
    bool isSubscribed = false;
    IRunMap* map = nullptr;
    Engine::Ref<EnergyMapPointer> pointer;
    Engine::Ref<RunProgressMapElement> progressElement;
    Engine::Ref<Engine::Transform> progressTarget;
};

class EnergyAnalyticsController : public Architecture::BaseController<EnergyModel*> {
public:
    EnergyAnalyticsController(EnergyModel* energyModel, RunModel* runModel)
        : BaseController(energyModel), runModel(runModel) {}
    ~EnergyAnalyticsController() override;
    void Initialize() override;
    void Dispose() override;

private:
    void OnEnergyTracked(int newEnergy, int oldEnergy);
    RunModel* runModel;
    bool isSubscribed = false;
};

class EnergySaveController : public Architecture::BaseController<EnergyModel*> {
public:
    using BaseController::BaseController;
    ~EnergySaveController() override;
    void Initialize() override;
    void Dispose() override;

private:
    void OnSaved();
    bool isSubscribed = false;
};

class RunEventController : public Architecture::BaseController<RunModel*> {
public:
    using BaseController::BaseController;
    ~RunEventController() override;
    void Initialize() override;
    void Dispose() override;

private:
    void OnSaved();
    bool isSubscribed = false;
};

}  // namespace WorldMap
