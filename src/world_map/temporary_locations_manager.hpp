#pragma once
// TemporaryLocationsManager: the time-limited locations (application-wide),
// as the containers make it: it holds its constructor arguments.
#include <memory>
#include <utility>

#include "world_map/model/temporary_locations_common_data.hpp"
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
};

}  // namespace WorldMap
