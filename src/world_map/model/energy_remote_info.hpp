#pragma once
// EnergyRemoteInfo: the energy of travel on the world map
// ("energy_remote_info"): per-location map positions and coefficients (with
// defaults for unlisted locations), the cap of a new player, the ad refills
// and the refill time.
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "world_map/model/vocabulary/location_type.hpp"

namespace WorldMap {

struct DefaultEnergyLocationRemoteInfo {
    int energyToRun = 0;
    float walkDuration = 0;  // seconds
    float runDuration = 0;   // seconds
};
BOOST_DESCRIBE_STRUCT(DefaultEnergyLocationRemoteInfo, (), (energyToRun, walkDuration, runDuration))

struct EnergyLocationRemoteInfo {
    LocationType locationType = LocationType::None;
    glm::vec2 position{0.0f};           // map units
    float runEnergyCoefficient = 0;     // energy per map unit
    float walkDurationCoefficient = 0;  // seconds per map unit
    float runDurationCoefficient = 0;   // seconds per map unit
};
BOOST_DESCRIBE_STRUCT(EnergyLocationRemoteInfo, (),
                      (locationType, position, runEnergyCoefficient, walkDurationCoefficient, runDurationCoefficient))

struct EnergyRemoteInfo {
    DefaultEnergyLocationRemoteInfo defaultEnergyLocationRemoteInfo;
    std::vector<EnergyLocationRemoteInfo> energyLocationsRemoteInfos;
    bool isEnergyEnabled = false;
    int maxEnergyAmount = 0;
    int refillAttemptsCount = 0;
    float refillAttemptsReloadInterval = 0;  // seconds
    int refillByAdsEnergyAmount = 0;
    float durationToRefillOneEnergy = 0;  // seconds
};
BOOST_DESCRIBE_STRUCT(EnergyRemoteInfo, (),
                      (defaultEnergyLocationRemoteInfo, energyLocationsRemoteInfos, isEnergyEnabled, maxEnergyAmount,
                       refillAttemptsCount, refillAttemptsReloadInterval, refillByAdsEnergyAmount,
                       durationToRefillOneEnergy))

}  // namespace WorldMap
