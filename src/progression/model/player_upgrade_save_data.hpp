#pragma once
// PlayerUpgradeSaveData: the number of levels bought of one player upgrade.
#include <boost/describe/class.hpp>

namespace Progression {

struct PlayerUpgradeSaveData {
    int level = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerUpgradeSaveData, (), (level))

}  // namespace Progression
