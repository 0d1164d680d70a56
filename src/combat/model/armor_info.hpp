#pragma once
// ArmorInfo: one armour entry of a damage-blocking cloth: the armour it adds
// to the wearer's damage blocker while worn, and of which type.
#include <boost/describe/class.hpp>

#include "units/model/vocabulary/armor_type.hpp"

namespace Combat {

struct ArmorInfo {
    float damageBlock = 0;
    Units::ArmorType armorType = Units::ArmorType::Default;
};
BOOST_DESCRIBE_STRUCT(ArmorInfo, (), (damageBlock, armorType))

}  // namespace Combat
