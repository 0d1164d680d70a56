/*
 * Compares and duplicates loot records, so that a clone can be changed without touching the items
 * of its source.
 */
#include "behaviour/model/loot_body_overriding_data.hpp"

namespace Behaviour {

bool LootBodyOverridingData::IsEqual(const Units::IOverridingData* other) const {
    const auto* loot = dynamic_cast<const LootBodyOverridingData*>(other);
    // A null or foreign record casts to null and is unequal. The sizes must match before the loop,
    // which indexes both lists with one counter.
    if (loot == nullptr || loot->lootedBubbleTextKey.key != lootedBubbleTextKey.key ||
        loot->storedItems.size() != storedItems.size())
        return false;
    for (std::size_t i = 0; i < storedItems.size(); ++i)
        if (storedItems[i].itemKey != loot->storedItems[i].itemKey ||
            storedItems[i].itemAmount != loot->storedItems[i].itemAmount)
            return false;
    return true;
}

std::shared_ptr<Units::IOverridingData> LootBodyOverridingData::Clone() const {
    auto copy = std::make_shared<LootBodyOverridingData>();
    copy->shouldUndressContainedClothes = shouldUndressContainedClothes;
    copy->shouldEquipContainedWeapon = shouldEquipContainedWeapon;
    for (const Inventory::ItemData& item : storedItems) copy->storedItems.push_back(item.Clone());
    copy->lootedBubbleTextKey = lootedBubbleTextKey;
    // Without this, the clone of an ignored record would count as active again.
    copy->isIgnored_ = isIgnored_;
    return copy;
}

}  // namespace Behaviour
