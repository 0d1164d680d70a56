#pragma once
// EnergyManager: the travel energy of the world map (one per scene, made by
// the scene container with its settings): whether the feature is on (it is
// off) and whether a trip on the map is under way (the saved one), which
// the scene root reads.
#include <boost/describe/class.hpp>

#include "platform/resources/settings_asset.hpp"
#include "world_map/model/run_saved_data.hpp"

namespace WorldMap {

class EnergyConfig : public Engine::SettingsAsset {
public:
    BOOST_DESCRIBE_CLASS(EnergyConfig, (), (), (), ())
};

class EnergyManager {
public:
    explicit EnergyManager(const EnergyConfig* energyConfig);

    const EnergyConfig* config;
    bool isEnabled = false;
    // The trip on the map: read from the saved trip when made.
    RunSavedData runModel;

    bool IsEnabled() const { return isEnabled; }
};

}  // namespace WorldMap
