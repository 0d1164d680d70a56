#pragma once
// WeaponSavedData: one weapon in the holster ("equippped_weapons").
#include <boost/describe/class.hpp>
#include <string>

namespace Combat {

struct WeaponSavedData {
    std::string key;
    // The item's additional data.
    std::string savedData;
    bool isCrafted = false;
};
BOOST_DESCRIBE_STRUCT(WeaponSavedData, (), (key, savedData, isCrafted))

}  // namespace Combat
