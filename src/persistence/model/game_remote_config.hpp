#pragma once
// GameRemoteConfig: the record of the remote key "game_remote_config"; no
// part of the game reads it.
#include <boost/describe/class.hpp>

namespace Persistence {

struct GameRemoteConfig {
    float handleRange = 0;
};
BOOST_DESCRIBE_STRUCT(GameRemoteConfig, (), (handleRange))

}  // namespace Persistence
