#pragma once
// VisualEquipmentInfo: how an equippable item looks when it is worn. The
// item records of bags, armour and clothes carry one and the items hand it
// to the equipment; the equipment on the body reads it (its cloth template
// comes with the clothes visuals).
#include <boost/describe/class.hpp>

namespace Combat {

struct VisualEquipmentInfo {};
BOOST_DESCRIBE_STRUCT(VisualEquipmentInfo, (), ())

}  // namespace Combat
