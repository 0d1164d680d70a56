#pragma once
// TemporaryLocationsManager: the time-limited locations (application-wide),
// as the containers make it: it holds its constructor arguments and the
// model the time-limited views follow.
#include <memory>
#include <utility>

#include "world_map/model/temporary_locations_common_data.hpp"
#include "world_map/model/temporary_locations_model.hpp"
#include "world_map/model/temporary_locations_remote_info.hpp"

namespace WorldMap {

class TemporaryLocationsManager {
public:
    TemporaryLocationsManager(std::shared_ptr<TemporaryLocationsRemoteInfo> temporaryLocationsRemoteInfo,
                              const TemporaryLocationsCommonData* temporaryLocationsCommonData)
        : temporaryLocationsRemoteInfo(std::move(temporaryLocationsRemoteInfo)),
          temporaryLocationsCommonData(temporaryLocationsCommonData) {}

    std::shared_ptr<TemporaryLocationsRemoteInfo> temporaryLocationsRemoteInfo;
    const TemporaryLocationsCommonData* temporaryLocationsCommonData;

    TemporaryLocationsModel& Model() { return model; }

private:
    TemporaryLocationsModel model;
};

}  // namespace WorldMap
