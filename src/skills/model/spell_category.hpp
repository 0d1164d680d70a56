#pragma once
// SpellCategory: the five kinds of spells.
#include <boost/describe/enum.hpp>

namespace Skills {

enum class SpellCategory { None = 0, Weapons = 1, Resources = 2, Character = 3, Dodge = 4, Special = 5 };
BOOST_DESCRIBE_ENUM(SpellCategory, None, Weapons, Resources, Character, Dodge, Special)

}  // namespace Skills
