#pragma once
// CharacterStatType: the character stats shown next to the player's
// preview (damage, armour, health).
#include <boost/describe/enum.hpp>

namespace Units {

enum class CharacterStatType { None = 0, DefaultArmor = 1, Damage = 2, Health = 3 };
BOOST_DESCRIBE_ENUM(CharacterStatType, None, DefaultArmor, Damage, Health)

}  // namespace Units
