#pragma once
// LootBodyOverridingData: the unit overriding record of a loot body. It
// replaces all of the body's loot settings: the items, whether the living
// unit holds the loot's weapon, whether the body takes off clothes whose
// item was looted (shouldUndressContainedClothes) and the looted bubble
// (an empty key: the component's own). IgnoreLevelData marks the record
// ignored: applied, it then changes nothing.
//
// IsEqual compares the bubble keys and the items (key and amount, in
// order), not the two flags.
#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "inventory/model/item_data.hpp"
#include "ui/model/vocabulary/bubble_text_key.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Behaviour {

class LootBodyOverridingData : public Units::IOverridingData {
public:
    bool shouldUndressContainedClothes = false;
    bool shouldEquipContainedWeapon = false;
    std::vector<Inventory::ItemData> storedItems;
    UI::BubbleTextKey lootedBubbleTextKey;

    void IgnoreLevelData() override { isIgnored_ = true; }
    bool IsIgnored() const { return isIgnored_; }
    bool IsEqual(const Units::IOverridingData* other) const;
    std::shared_ptr<Units::IOverridingData> Clone() const override;

    BOOST_DESCRIBE_CLASS(LootBodyOverridingData, (),
                         (shouldUndressContainedClothes, shouldEquipContainedWeapon, storedItems, lootedBubbleTextKey),
                         (), ())

private:
    bool isIgnored_ = false;
};

}  // namespace Behaviour
