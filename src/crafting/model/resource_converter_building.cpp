/*
 * Maps converters to buildings with an explicit switch, so the two enums need not share numbers.
 */
#include "crafting/model/resource_converter_building.hpp"

namespace Crafting {

Base::BuildingType ToBuildingType(ResourceConverterType resourceConverterType) {
    switch (resourceConverterType) {
        case ResourceConverterType::Furnace:
            return Base::BuildingType::Furnace;
        case ResourceConverterType::Quarry:
            return Base::BuildingType::Quarry;
        case ResourceConverterType::Sawmill:
            return Base::BuildingType::Sawmill;
        case ResourceConverterType::Workbench:
            return Base::BuildingType::Workbench;
        case ResourceConverterType::SewingTable:
            return Base::BuildingType::SewingTable;
        // Named cases without a default let the compiler warn when a new converter is not handled.
        case ResourceConverterType::None:
        case ResourceConverterType::VipBench:
            return Base::BuildingType::None;
    }
    // Reached only by a number outside the enum, such as 9 cast to it.
    return Base::BuildingType::None;
}

}  // namespace Crafting
