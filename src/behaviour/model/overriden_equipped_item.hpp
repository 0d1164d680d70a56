#pragma once
// OverridenEquippedItem: an item to dress a character preview in.
#include <boost/describe/class.hpp>
#include <string>

#include "combat/model/vocabulary/equipment_type.hpp"

namespace Behaviour {

struct OverridenEquippedItem {
    Combat::EquipmentType equipmentType = Combat::EquipmentType::None;
    std::string itemKey;
};
BOOST_DESCRIBE_STRUCT(OverridenEquippedItem, (), (equipmentType, itemKey))

}  // namespace Behaviour
