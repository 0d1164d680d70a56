#pragma once
// DamageType: a plain hit (Base) or the extra damage that healing-and-extra-
// damage effects add (Extra).
#include <boost/describe/enum.hpp>

namespace Units {

enum class DamageType : int { None = 0, Base = 1, Extra = 2 };
BOOST_DESCRIBE_ENUM(DamageType, None, Base, Extra)

}  // namespace Units
