#pragma once
// ModificatorType: the kinds of weapon modificators.
#include <boost/describe/enum.hpp>

namespace Units {

enum class ModificatorType : int { None = 0, Fire = 1, Electric = 2, Bleeding = 3, Stun = 4 };
BOOST_DESCRIBE_ENUM(ModificatorType, None, Fire, Electric, Bleeding, Stun)

}  // namespace Units
