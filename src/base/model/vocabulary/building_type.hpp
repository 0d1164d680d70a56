#pragma once
// BuildingType: the buildings of the player base; the numbers are stored in
// saves and remote records. None marks a custom building of a game level.
#include <boost/describe/enum.hpp>

namespace Base {

enum class BuildingType {
    None = 0,
    Fence = 5,
    VipStorage = 6,
    VipBench = 7,
    VipWeaponPlace = 8,
    PlayerBase = 10,
    BaseStorage = 15,
    Gym = 20,
    RadioSmall = 21,
    RadioStation = 25,
    Bike = 30,
    Quarry = 35,
    Sawmill = 40,
    Furnace = 45,
    Workbench = 46,
    SewingTable = 47,
    HealZone = 50,
    ChemicalTable = 60,
};
BOOST_DESCRIBE_ENUM(BuildingType, None, Fence, VipStorage, VipBench, VipWeaponPlace, PlayerBase, BaseStorage, Gym,
                    RadioSmall, RadioStation, Bike, Quarry, Sawmill, Furnace, Workbench, SewingTable, HealZone,
                    ChemicalTable)

}  // namespace Base
