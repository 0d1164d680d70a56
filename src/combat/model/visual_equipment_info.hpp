#pragma once
// VisualEquipmentInfo: how an equippable item looks when it is worn. The
// item records of bags, armour and clothes carry one and the items hand it
// to the equipment; the equipment on the body reads it.
//
// clothesTemplate names the content template (templates/<path>.json) of the
// worn visual, whose root carries a cloth component (Combat::Cloth, made in
// units/equipment); a path rather than a reference, since the items sit
// below the units. Empty: no visual.
#include <boost/describe/class.hpp>
#include <string>

namespace Combat {

struct VisualEquipmentInfo {
    std::string clothesTemplate;
};
BOOST_DESCRIBE_STRUCT(VisualEquipmentInfo, (), (clothesTemplate))

}  // namespace Combat
