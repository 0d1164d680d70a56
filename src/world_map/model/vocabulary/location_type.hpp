#pragma once
// LocationType: the locations of the world map; stored and exchanged as its
// number (saved keys use the number, older ones the snake_case name). The
// world map's enum, kept with the items because the collectable records
// name where their items are found.
#include <boost/describe/enum.hpp>

namespace WorldMap {

enum class LocationType {
    None = 0,
    Base = 1,
    Construction = 2,
    Hospital = 3,
    PowerStation = 4,
    PineSawmill = 5,
    Shop = 6,
    SportCenter = 7,
    StoneCave = 8,
    CrashedPlane = 9,
    Mine = 10,
    OakSawmill = 11,
    AirDrop = 12,
    PoliceStation = 13,
    MilitaryFortress = 14,
    InfectedForest = 15,
    Bunker = 16,
    RestStop = 17,
    DestroyedConvoy = 18,
};
BOOST_DESCRIBE_ENUM(LocationType, None, Base, Construction, Hospital, PowerStation, PineSawmill, Shop, SportCenter,
                    StoneCave, CrashedPlane, Mine, OakSawmill, AirDrop, PoliceStation, MilitaryFortress, InfectedForest,
                    Bunker, RestStop, DestroyedConvoy)

}  // namespace WorldMap
