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

constexpr UnitType operator|(UnitType a, UnitType b) {
    return static_cast<UnitType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr UnitType operator&(UnitType a, UnitType b) {
    return static_cast<UnitType>(static_cast<int>(a) & static_cast<int>(b));
}
// The mask without the flags of `flags`.
constexpr UnitType WithoutFlags(UnitType mask, UnitType flags) {
    return static_cast<UnitType>(static_cast<int>(mask) & ~static_cast<int>(flags));
}
// True when every flag of `type` lies in `mask` (None lies in every mask).
constexpr bool HasAllFlags(UnitType mask, UnitType type) { return (mask & type) == type; }

}  // namespace Units
