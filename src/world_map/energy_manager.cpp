#include "world_map/energy_manager.hpp"

#include "persistence/saving/save_manager.hpp"
#include "world_map/model/energy_savings.hpp"

namespace WorldMap {

EnergyManager::EnergyManager(const EnergyConfig* energyConfig)
    : config(energyConfig), runModel(Persistence::SaveManager::EnergySavings().GetRunSavedData()) {}

}  // namespace WorldMap
