#pragma once
// SurvivorUnitType: the survivors of the game; saved as its number, and by
// member name in text keys.
#include <boost/describe/enum.hpp>

namespace Base {

enum class SurvivorUnitType {
    None = 0,
    James = 1,
    Kate = 2,
    Nick = 3,
    Doctor = 4,
    Dealer = 5,
    Merchant = 6,
    Soldier = 7,
    RaiderTraitor = 8,
};
BOOST_DESCRIBE_ENUM(SurvivorUnitType, None, James, Kate, Nick, Doctor, Dealer, Merchant, Soldier, RaiderTraitor)

}  // namespace Base
