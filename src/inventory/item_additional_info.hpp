#pragma once
// The kind-specific records of an item's additional data (its
// AdditionalSaveData text): a weapon's durability and a piece of clothes'
// durability as a fraction. InitializeFromAdditionalData fills a record from
// the text: members the text does not hold keep their fresh values, an
// empty text gives the fresh values, and an unreadable one the fresh values
// with the JSON service's error line.
#include <boost/describe/class.hpp>
#include <string>

namespace Inventory {

struct WeaponAdditionalInfo {
    float durability = 0;

    void InitializeFromAdditionalData(const std::string& text);
};
BOOST_DESCRIBE_STRUCT(WeaponAdditionalInfo, (), (durability))

struct ClothesAdditionalInfo {
    float durabilityPercent = 0;

    void InitializeFromAdditionalData(const std::string& text);
};
BOOST_DESCRIBE_STRUCT(ClothesAdditionalInfo, (), (durabilityPercent))

class BackpackHelper {
public:
    // A fresh record of the kind filled from the item's text.
    template <class T>
    static T CreateAdditionalInfo(const std::string& additionalData) {
        T info{};
        info.InitializeFromAdditionalData(additionalData);
        return info;
    }
};

}  // namespace Inventory
