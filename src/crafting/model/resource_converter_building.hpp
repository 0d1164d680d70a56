#pragma once
// ToBuildingType: the base building that hosts a resource converter. The VIP
// bench is no base building of its own (None), nor is None.
#include "base/model/vocabulary/building_type.hpp"
#include "crafting/model/resource_converter_type.hpp"

namespace Crafting {

Base::BuildingType ToBuildingType(ResourceConverterType resourceConverterType);

}  // namespace Crafting
