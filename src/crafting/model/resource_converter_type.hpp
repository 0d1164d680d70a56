#pragma once
// ResourceConverterType: the resource converters; stored and sent as its
// number, and by member name in saved keys. The crafting's enum, kept with
// the items because the collectable records name the converters that make
// them.
#include <boost/describe/enum.hpp>

namespace Crafting {

enum class ResourceConverterType {
    None = 0,
    Furnace = 1,
    Quarry = 2,
    Sawmill = 3,
    Workbench = 4,
    SewingTable = 5,
    VipBench = 6,
};
BOOST_DESCRIBE_ENUM(ResourceConverterType, None, Furnace, Quarry, Sawmill, Workbench, SewingTable, VipBench)

}  // namespace Crafting
