#pragma once
// EnergyManager: the travel energy of the world map (one per scene, made by
// the scene container with its settings). With "energy_remote_info" on it
// loads the energy and run records (a record that is absent or does not
// parse gives its default: full energy at the remote cap, dated now; no
// run), builds the two models and the six controllers in their order, and
// on the map scene initialises, executes and disposes them in that order.
// Off, it builds nothing and IsEnabled is false.
//
// Remote values that cannot work (a refill or reload period of 0 or less)
// take the default record's value, with one error line.
#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "core/architecture/base_controller.hpp"
#include "platform/di/container_hooks.hpp"
#include "world_map/energy/energy_config.hpp"
#include "world_map/energy/energy_model.hpp"
#include "world_map/model/i_run_map.hpp"

namespace WorldMap {

class EnergyPanelView;
class EnergyProgressController;
class EnergyRefillController;
class RunProgressController;

class EnergyManager : public Engine::DI::IInitializable, public Engine::DI::IDisposable {
public:
    // The default record's values for remote values that cannot work.
    static constexpr float DEFAULT_DURATION_TO_REFILL_ONE_ENERGY = 600.0f;
    static constexpr float DEFAULT_REFILL_ATTEMPTS_RELOAD_INTERVAL = 86400.0f;

    explicit EnergyManager(const EnergyConfig* energyConfig);
    ~EnergyManager() override;
    EnergyManager(const EnergyManager&) = delete;
    EnergyManager& operator=(const EnergyManager&) = delete;

    void Initialize() override;
    void Dispose() override;

    const EnergyConfig* config;
    bool IsEnabled() const { return isEnabled; }
    // Null while the feature is off.
    EnergyModel* GetEnergyModel() const { return energyModel.get(); }
    RunModel* GetRunModel() const { return runModel.get(); }
    // Whether a trip is under way (false while the feature is off).
    bool IsRunStarted() const { return runModel != nullptr && runModel->IsStarted(); }

    // A run: pays its cost when it starts. Too little energy offers the
    // refill; a run already under way refuses it (and takes nothing).
    bool TryFastRunToLocation(LocationType destination);
    // A walk: free.
    void SlowRunToLocation(LocationType destination);
    // Turns the walk under way into a run, paying the share of the run's
    // cost that the walk still has left.
    bool TrySpeedUp();
    // A time-limited location has gone (its map holder removed).
    void OnTimeLimitedLocationRemoved(LocationType locationType);
    // The map scene calls these: a holder joined the map; the map's side of
    // the trip (none when the map goes), which the manager keeps only while
    // its controllers run; the HUD's energy panel.
    void OnMapHolderAdded(LocationType locationType);
    void SetRunMap(IRunMap* runMap);
    IRunMap* RunMap() const { return runMap; }
    void SetEnergyPanel(EnergyPanelView* panel);

    EnergyProgressController* ProgressController() const;
    EnergyRefillController* RefillController() const;
    RunProgressController* RunController() const;

private:
    bool isEnabled = false;
    bool isInitialized = false;
    IRunMap* runMap = nullptr;
    std::unique_ptr<EnergyModel> energyModel;
    std::unique_ptr<RunModel> runModel;
    std::vector<std::unique_ptr<Architecture::BaseController<>>> controllers;
};

}  // namespace WorldMap
