#pragma once
// HordeAttackSaveInfo: the siege fight in progress: its enemies with their
// remaining delays, kills, health factors, positions and rotations.
#include <boost/describe/class.hpp>
#include <vector>

#include "level/model/unit_spawn_info.hpp"

namespace Base {

struct HordeAttackSaveInfo {
    std::vector<Level::UnitSpawnInfo> unitSpawnInfos;
};
BOOST_DESCRIBE_STRUCT(HordeAttackSaveInfo, (), (unitSpawnInfos))

}  // namespace Base
