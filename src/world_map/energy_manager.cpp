/*
 * Builds the energy and run models from the remote settings and saved records, then hands them to
 * six controllers that do the ongoing work. Two flags steer everything: isEnabled is fixed in the
 * constructor and decides whether models and controllers exist, while isInitialized marks the time
 * between Initialize and Dispose on the map scene. Calls for a controller pass only while
 * isInitialized holds. Trip requests go straight to the models, checking the energy before they
 * spend it.
 */
#include "world_map/energy_manager.hpp"

#include "core/custom_types/fyrn_date_time.hpp"
#include "core/logging/custom_debug.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "persistence/saving/save_manager.hpp"
#include "world_map/energy/energy_controllers.hpp"
#include "world_map/energy/energy_extensions.hpp"
#include "world_map/model/energy_savings.hpp"

namespace WorldMap {
namespace {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

// Works on a copy, so the corrections below stay out of the shared record. With no remote record a
// default-built one is used, and a disabled record returns before its values are checked. A refill
// duration of 0, for example, comes back as 600.
EnergyRemoteInfo ReadRemote() {
    const auto shared = Persistence::AbTestController::EnergyRemoteInfo();
    EnergyRemoteInfo remote = shared ? *shared : EnergyRemoteInfo{};
    if (!remote.isEnergyEnabled) return remote;
    if (remote.durationToRefillOneEnergy <= 0) {
        CustomDebug::LogError("energy_remote_info: durationToRefillOneEnergy must be positive, using " +
                              std::to_string(EnergyManager::DEFAULT_DURATION_TO_REFILL_ONE_ENERGY));
        remote.durationToRefillOneEnergy = EnergyManager::DEFAULT_DURATION_TO_REFILL_ONE_ENERGY;
    }
    if (remote.refillAttemptsReloadInterval <= 0) {
        CustomDebug::LogError("energy_remote_info: refillAttemptsReloadInterval must be positive, using " +
                              std::to_string(EnergyManager::DEFAULT_REFILL_ATTEMPTS_RELOAD_INTERVAL));
        remote.refillAttemptsReloadInterval = EnergyManager::DEFAULT_REFILL_ATTEMPTS_RELOAD_INTERVAL;
    }
    // This loop reports one error per affected location and leaves the coefficients in the record
    // as they were.
    for (const EnergyLocationRemoteInfo& info : remote.energyLocationsRemoteInfos)
        if (info.runEnergyCoefficient < 0 || info.walkDurationCoefficient < 0 || info.runDurationCoefficient < 0)
            CustomDebug::LogError(
                "energy_remote_info: a negative coefficient for a location, using the default "
                "cost and durations for it");
    return remote;
}

}  // namespace

EnergyManager::EnergyManager(const EnergyConfig* energyConfig) : config(energyConfig) {
    EnergyRemoteInfo remote = ReadRemote();
    isEnabled = remote.isEnergyEnabled;
    if (!isEnabled) return;
    EnergyExtensions::ClearCache();
    const Persistence::EnergySavings& savings = Persistence::SaveManager::EnergySavings();
    EnergySavedData fresh;
    fresh.currentEnergy = fresh.maxEnergy = remote.maxEnergyAmount;
    fresh.lastTime = FyrnCommon::CustomTypes::FyrnDateTime::Now();
    energyModel = std::make_unique<EnergyModel>(config, savings.GetEnergySavedData(fresh), remote);
    // The remote record is moved here, so this must stay the last use of it; the energy model
    // above took its values first.
    runModel = std::make_unique<RunModel>(config, savings.GetRunSavedData(), std::move(remote));
    // The accessors below cast by position: index 0 is progress, 1 is refill and 2 is run, so a
    // new controller belongs after these. The controllers hold raw pointers to the models, which
    // outlive them because the vector is declared after the models and is destroyed first.
    controllers.push_back(std::make_unique<EnergyProgressController>(energyModel.get()));
    controllers.push_back(std::make_unique<EnergyRefillController>(energyModel.get()));
    controllers.push_back(std::make_unique<RunProgressController>(runModel.get(), energyModel.get()));
    controllers.push_back(std::make_unique<EnergyAnalyticsController>(energyModel.get(), runModel.get()));
    controllers.push_back(std::make_unique<EnergySaveController>(energyModel.get()));
    controllers.push_back(std::make_unique<RunEventController>(runModel.get()));
}

EnergyManager::~EnergyManager() { Dispose(); }

void EnergyManager::Initialize() {
    if (!isEnabled || isInitialized || !Core::SceneLoader::IsCurrentMapScene()) return;
    isInitialized = true;
    // Each controller is initialized before the first one executes, so Execute can count on the
    // others being set up.
    for (const auto& controller : controllers) controller->Initialize();
    for (const auto& controller : controllers) controller->Execute();
}

void EnergyManager::Dispose() {
    // The map pointer is dropped even when nothing was initialized. Clearing the flag makes a
    // second call, such as the destructor's, skip the controllers.
    runMap = nullptr;
    if (!isInitialized) return;
    isInitialized = false;
    for (const auto& controller : controllers) controller->Dispose();
}

void EnergyManager::OnMapHolderAdded(LocationType locationType) {
    if (RunProgressController* run = RunController(); run != nullptr && isInitialized)
        run->OnMapHolderAdded(locationType);
}

void EnergyManager::SetRunMap(IRunMap* map) {
    // Outside the initialized period the map is forgotten, not kept for later, so the map has to
    // be set again after Initialize. Past this check the controllers exist, so RunController()
    // isn't null.
    if (!isInitialized) {
        runMap = nullptr;
        return;
    }
    runMap = map;
    RunController()->SetMap(map);
}

void EnergyManager::SetEnergyPanel(EnergyPanelView* panel) {
    if (EnergyProgressController* progress = ProgressController(); progress != nullptr && isInitialized)
        progress->SetPanel(panel);
}

bool EnergyManager::TryFastRunToLocation(LocationType destination) {
    if (!isEnabled) return false;
    // A start while a run is under way would be ignored: nothing is taken.
    if (runModel->IsStarted()) return false;
    const int cost = EnergyExtensions::CalculateEnergy(*runModel, destination);
    // Energy equal to the cost is enough: 5 energy with a cost of 5 starts the run and leaves 0.
    if (energyModel->Energy() < cost) {
        energyModel->OfferRepair();
        return false;
    }
    // The run starts first, so the spending already names its destination.
    runModel->StartRun(destination, true);
    energyModel->SetEnergy(energyModel->Energy() - cost, true);
    return true;
}

void EnergyManager::SlowRunToLocation(LocationType destination) {
    if (isEnabled) runModel->StartRun(destination, false);
}

bool EnergyManager::TrySpeedUp() {
    if (!isEnabled || !runModel->IsStarted() || runModel->IsFast()) return false;
    // The price is taken while the trip is still a walk, before SpeedUp changes the run model.
    // When the energy falls short, the walk goes on unchanged.
    const int cost = EnergyExtensions::CalculateProgressiveEnergy(*runModel);
    if (energyModel->Energy() < cost) {
        energyModel->OfferRepair();
        return false;
    }
    energyModel->SetEnergy(energyModel->Energy() - cost, true);
    runModel->SpeedUp();
    return true;
}

void EnergyManager::OnTimeLimitedLocationRemoved(LocationType locationType) {
    if (RunProgressController* run = RunController(); run != nullptr && isInitialized)
        run->OnTimeLimitedLocationRemoved(locationType);
}

// Null while the feature is off, since the list is then empty; callers test for it.
EnergyProgressController* EnergyManager::ProgressController() const {
    return controllers.empty() ? nullptr : static_cast<EnergyProgressController*>(controllers[0].get());
}
EnergyRefillController* EnergyManager::RefillController() const {
    return controllers.empty() ? nullptr : static_cast<EnergyRefillController*>(controllers[1].get());
}
RunProgressController* EnergyManager::RunController() const {
    return controllers.empty() ? nullptr : static_cast<RunProgressController*>(controllers[2].get());
}

}  // namespace WorldMap
