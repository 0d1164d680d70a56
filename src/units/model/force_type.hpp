#pragma once
// ForceType: what a preset force does to a bone's body. SideType: the side
// of a unit a hit came from, at most one of Left/Right with at most one of
// Front/Back.
#include <boost/describe/enum.hpp>

namespace Units {

enum class ForceType : int { None = 0, Force = 1, Torque = 2 };
BOOST_DESCRIBE_ENUM(ForceType, None, Force, Torque)

enum class SideType : int { None = 0, Left = 1, Right = 2, Front = 4, Back = 8 };
BOOST_DESCRIBE_ENUM(SideType, None, Left, Right, Front, Back)

constexpr SideType operator|(SideType a, SideType b) {
    return static_cast<SideType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasSide(SideType set, SideType flag) { return (static_cast<int>(set) & static_cast<int>(flag)) != 0; }

}  // namespace Units
