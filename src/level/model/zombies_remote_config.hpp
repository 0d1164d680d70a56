#pragma once
// ZombiesRemoteConfig: overriding data per enemy unit key, applied to every
// enemy preset of that key in every level ("zombies_remote_config"), and the
// switch that replaces old enemy kinds by new ones.
#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "level/model/vocabulary/enemy_type_key.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Level {

struct ZombieRemoteInfo {
    EnemyTypeKey enemyTypeKey;
    std::vector<std::shared_ptr<Units::IOverridingData>> overridingData;
};
BOOST_DESCRIBE_STRUCT(ZombieRemoteInfo, (), (enemyTypeKey, overridingData))

struct ZombiesRemoteConfig {
    std::vector<ZombieRemoteInfo> zombiesRemoteInfos;
    bool shouldReplaceOldZombieOnNew = false;
};
BOOST_DESCRIBE_STRUCT(ZombiesRemoteConfig, (), (zombiesRemoteInfos, shouldReplaceOldZombieOnNew))

}  // namespace Level
