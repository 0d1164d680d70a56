/*
 * Builds the shared model of the time-limited locations from the remote settings and owns the
 * controllers that work on it. The constructor cleans the settings and creates the controllers
 * only when the feature is switched on; Initialize then starts them in two passes, and Dispose
 * ends them.
 */
#include "world_map/map/temporary_locations_manager.hpp"

#include <string>

#include "core/logging/custom_debug.hpp"
#include "platform/log/log.hpp"
#include "world_map/map/temporary_locations_controllers.hpp"

namespace WorldMap {

TemporaryLocationsManager::TemporaryLocationsManager(
    std::shared_ptr<TemporaryLocationsRemoteInfo> temporaryLocationsRemoteInfo,
    const TemporaryLocationsCommonData* temporaryLocationsCommonData)
    : model(std::make_unique<TemporaryLocationsModel>()) {
    // A copy, so dropping sequences below doesn't change the caller's settings. Null settings
    // become default ones.
    auto remote = std::make_shared<TemporaryLocationsRemoteInfo>(
        temporaryLocationsRemoteInfo ? *temporaryLocationsRemoteInfo : TemporaryLocationsRemoteInfo{});
    std::erase_if(remote->locationsSequences, [](const TemporaryLocationsSequence& sequence) {
        // A sequence without locations could never name one to spawn, so it is logged and left out
        // before a controller sees it.
        if (!sequence.locationsQueue.empty()) return false;
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError("time_limited_location_settings: the sequence " +
                                                                  Engine::Log::Printable(sequence.key) +
                                                                  " has an empty locations queue and is dropped");
        return true;
    });
    model->RemoteInfo = remote;
    model->CommonData = temporaryLocationsCommonData;
    // With the feature off the model exists but the controller list stays empty, which turns
    // Initialize into a no-op.
    if (!remote->isTimeLimitedLocationsAvailable) return;
    // Savings comes first because its constructor loads the records into the model.
    controllers.push_back(std::make_unique<SavingsTemporaryLocationsController>(model.get()));
    controllers.push_back(std::make_unique<UnlockTemporaryLocationsController>(model.get()));
    controllers.push_back(std::make_unique<LifeCycleTemporaryLocationsController>(model.get()));
    controllers.push_back(std::make_unique<SpawnTemporaryLocationsController>(model.get()));
    controllers.push_back(std::make_unique<DelayedSpawnTemporaryLocationsController>(model.get()));
}

TemporaryLocationsManager::~TemporaryLocationsManager() { Dispose(); }

void TemporaryLocationsManager::Initialize() {
    if (isInitialized || controllers.empty()) return;
    isInitialized = true;
    for (const auto& controller : controllers) controller->Initialize();
    // A separate pass, because the hold-back timers read the sequence list that the unlock
    // controller fills in its Initialize.
    for (const auto& controller : controllers) controller->Execute();
}

void TemporaryLocationsManager::Dispose() {
    // The flag lets the destructor follow an explicit Dispose without ending the controllers
    // twice.
    if (!isInitialized) return;
    isInitialized = false;
    for (const auto& controller : controllers) controller->Dispose();
}

}  // namespace WorldMap
