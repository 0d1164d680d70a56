#pragma once
// ItemData: one stack of items as configurations, rewards, recipes, missions
// and saves describe it. Every described field is saved, in this order.
//
// The record keeps the backpack item it made (BackpackItem): made on the
// first read through the item factory and kept, tried again on every read
// while it is none (a key no store holds). It is never saved; a copy of the
// record shares it. A record made from a backpack item starts with that very
// item kept.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <utility>

#include "inventory/model/vocabulary/backpack_item_type.hpp"

namespace Inventory {

class IBackpackItem;
class IBackpackUiItemData;
class IItemAdditionalInfo;

class ItemData {
public:
    std::string itemKey;
    int itemAmount = 1;
    // None: every item store is asked for the key.
    BackpackItemType itemType = BackpackItemType::None;
    // The kind-specific JSON of the item's additional data.
    std::string additionalData;
    bool isCrafted = false;

    ItemData() = default;
    ItemData(std::string itemKey, int itemAmount, BackpackItemType itemType, bool isCrafted, std::string additionalData)
        : itemKey(std::move(itemKey)),
          itemAmount(itemAmount),
          itemType(itemType),
          additionalData(std::move(additionalData)),
          isCrafted(isCrafted) {}
    // The item's key, amount, kind, crafted flag and additional data; the
    // item itself is kept as the record's backpack item.
    explicit ItemData(std::shared_ptr<IBackpackItem> backpackItem);

    bool IsCrafted() const { return isCrafted; }
    const std::string& AdditionalData() const { return additionalData; }
    // A member-wise copy: it shares the kept backpack item.
    ItemData Clone() const { return *this; }

    // The kept item (see above); none while no store makes the key.
    const std::shared_ptr<IBackpackItem>& BackpackItem() const;
    // Always a new item made from the record.
    std::shared_ptr<IBackpackItem> CreateBackpackItem() const;
    // The key's data record from the item stores.
    const IBackpackUiItemData* UiData() const;

    // A fresh additional-data record of the kind filled from the text: the
    // clothes record for Clothes, the weapon record for Weapon, none for
    // every other kind.
    static std::unique_ptr<IItemAdditionalInfo> CreateAdditionalInfo(BackpackItemType itemType,
                                                                     const std::string& additionalData);

    BOOST_DESCRIBE_CLASS(ItemData, (), (itemKey, itemAmount, itemType, additionalData, isCrafted), (), ())

private:
    mutable std::shared_ptr<IBackpackItem> backpackItem_;
};

}  // namespace Inventory
