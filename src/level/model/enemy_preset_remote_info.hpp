#pragma once
// EnemyPresetRemoteInfo: the remote override of one enemy preset of a
// level, matched by id (the preset's save key): the fields the remote
// configuration tools read and the overriding data the drop sets read.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "level/model/vocabulary/enemy_type_key.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Level {

struct EnemyPresetRemoteInfo {
    std::string id;
    bool isActive = false;
    EnemyTypeKey enemyType;
    std::vector<std::shared_ptr<Units::IOverridingData>> overridingData;
};
BOOST_DESCRIBE_STRUCT(EnemyPresetRemoteInfo, (), (id, isActive, enemyType, overridingData))

}  // namespace Level
