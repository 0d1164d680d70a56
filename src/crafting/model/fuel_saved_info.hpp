#pragma once
// FuelSavedInfo: one resource converter's fuel.
#include <boost/describe/class.hpp>

#include "core/timers/duration_settings.hpp"
#include "crafting/model/item_amount.hpp"

namespace Crafting {

struct FuelSavedInfo {
    // Not an aggregate: GCC 12 at -O3 reports its reading as uninitialised.
    FuelSavedInfo() {}

    // The fuel item and amount loaded.
    ItemAmount fuelItemAmount;
    // Burn time of the full load.
    Core::DurationSettings fullFuelTime;
    // Burn time left.
    Core::DurationSettings currentFuelTime;
};
BOOST_DESCRIBE_STRUCT(FuelSavedInfo, (), (fuelItemAmount, fullFuelTime, currentFuelTime))

}  // namespace Crafting
