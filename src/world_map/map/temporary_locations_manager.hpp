#pragma once
// TemporaryLocationsManager: the time-limited locations (application-wide).
// It builds the model from its arguments: the remote settings (a sequence
// with an empty queue cannot give a location and is dropped with one error
// line) and the common settings. With the feature on it makes, in this
// order, the saving, unlock, life-cycle, spawn and delayed-spawn
// controllers; off, none. Initialize runs every controller's Initialize,
// then every Execute, once; Dispose runs every Dispose once. With no
// controllers both do nothing.
#include <memory>
#include <vector>

#include "core/architecture/base_controller.hpp"
#include "platform/di/container_hooks.hpp"
#include "world_map/model/temporary_locations_common_data.hpp"
#include "world_map/model/temporary_locations_model.hpp"
#include "world_map/model/temporary_locations_remote_info.hpp"

namespace WorldMap {

class TemporaryLocationsManager : public Engine::DI::IInitializable, public Engine::DI::IDisposable {
public:
    TemporaryLocationsManager(std::shared_ptr<TemporaryLocationsRemoteInfo> temporaryLocationsRemoteInfo,
                              const TemporaryLocationsCommonData* temporaryLocationsCommonData);
    ~TemporaryLocationsManager() override;
    TemporaryLocationsManager(const TemporaryLocationsManager&) = delete;
    TemporaryLocationsManager& operator=(const TemporaryLocationsManager&) = delete;

    void Initialize() override;
    void Dispose() override;

    TemporaryLocationsModel& Model() { return *model; }
    bool HasControllers() const { return !controllers.empty(); }

private:
    std::unique_ptr<TemporaryLocationsModel> model;
    std::vector<std::unique_ptr<Architecture::BaseController<>>> controllers;
    bool isInitialized = false;
};

}  // namespace WorldMap
