#pragma once
// LevelRemoteInfos: the record of the remote key "levels_difficulty", one
// LevelRemoteInfo per level.
#include <boost/describe/class.hpp>
#include <vector>

#include "level/model/level_remote_info.hpp"

namespace Level {

struct LevelRemoteInfos {
    std::vector<LevelRemoteInfo> infos;
};
BOOST_DESCRIBE_STRUCT(LevelRemoteInfos, (), (infos))

}  // namespace Level
