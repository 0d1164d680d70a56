#pragma once
// ArmorType: the kinds of armour a hit wears down.
#include <boost/describe/enum.hpp>

namespace Units {

enum class ArmorType : int { None = 0, Default = 1, Gas = 2 };
BOOST_DESCRIBE_ENUM(ArmorType, None, Default, Gas)

}  // namespace Units
