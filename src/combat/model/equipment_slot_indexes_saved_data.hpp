#pragma once
// EquipmentSlotIndexesSavedData: which slot each equipped item occupies,
// per equipment group ("equipment_slot_indexes_saved_data").
#include <boost/describe/class.hpp>
#include <vector>

#include "combat/model/equipment_slot_indexes_by_type.hpp"

namespace Combat {

struct EquipmentSlotIndexesSavedData {
    std::vector<EquipmentSlotIndexesByType> equipmentSlotIndexesByTypes;
};
BOOST_DESCRIBE_STRUCT(EquipmentSlotIndexesSavedData, (), (equipmentSlotIndexesByTypes))

}  // namespace Combat
