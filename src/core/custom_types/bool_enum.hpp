#pragma once
// BoolEnum: a three-state flag of settings and overriding data; None keeps
// the current value.
#include <boost/describe/enum.hpp>

namespace Core {

enum class BoolEnum : int { None = 0, True = 1, False = 2 };
BOOST_DESCRIBE_ENUM(BoolEnum, None, True, False)

}  // namespace Core
