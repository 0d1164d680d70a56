#pragma once
// EnemyPresetRemoteInfo: the remote override of one enemy preset of a
// level, matched by id (the preset's save key). This declares the fields
// the remote configuration tools read; the skin and the overriding data
// come with the level's enemy presets.
#include <boost/describe/class.hpp>
#include <string>

#include "level/model/vocabulary/enemy_type_key.hpp"

namespace Level {

struct EnemyPresetRemoteInfo {
    std::string id;
    bool isActive = false;
    EnemyTypeKey enemyType;
};
BOOST_DESCRIBE_STRUCT(EnemyPresetRemoteInfo, (), (id, isActive, enemyType))

}  // namespace Level
