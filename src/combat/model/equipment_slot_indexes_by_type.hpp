#pragma once
// EquipmentSlotIndexesByType: the occupied slot indexes of one equipment
// group, ascending.
#include <boost/describe/class.hpp>
#include <vector>

#include "combat/model/vocabulary/equipment_type.hpp"

namespace Combat {

struct EquipmentSlotIndexesByType {
    EquipmentType equipmentType = EquipmentType::None;
    std::vector<int> indexes;
};
BOOST_DESCRIBE_STRUCT(EquipmentSlotIndexesByType, (), (equipmentType, indexes))

}  // namespace Combat
