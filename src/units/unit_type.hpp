#pragma once
// UnitType: the kinds of units, as flags; masks combine them.
#include <boost/describe/enum.hpp>

namespace Units {

enum class UnitType : int {
    None = 0,
    Player = 1,
    Zombie = 2,
    Neutral = 4,
    Bot = 8,
    LevelObject = 16,
    Raider = 32,
    Robot = 64,
    EnemiesWithoutBot = 98,  // Zombie, Raider and Robot
    NotFriendly = 106,       // EnemiesWithoutBot and Bot
    All = -1,
};
BOOST_DESCRIBE_ENUM(UnitType, None, Player, Zombie, Neutral, Bot, LevelObject, Raider, Robot, EnemiesWithoutBot,
                    NotFriendly, All)

}  // namespace Units
