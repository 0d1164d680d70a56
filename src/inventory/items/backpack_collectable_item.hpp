/*
 * Defines the stack of a collectable item, which adds stacking and splitting to the common
 * backpack item. Key, amount and additional data live in the base, the record is looked up in the
 * collectable store, and stack limits come through a cache that each item holds.
 */
#pragma once
// BackpackCollectableItem ("TypesAndSettings.Item.BackpackCollectableItem"):
// a resource or quest item of the collectable store. Stackable and
// dividable; no saved fields beyond the base.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "inventory/items/backpack_item.hpp"
#include "inventory/items/stack_limit_cache.hpp"
#include "inventory/model/i_dividable_item.hpp"
#include "inventory/model/i_stackable_item.hpp"

namespace TypesAndSettings::Item {

class BackpackCollectableItem : public ::Inventory::BackpackItem,
                                public ::Inventory::IStackableItem,
                                public ::Inventory::IDividableItem {
public:
    // Allows an empty item to be made first and its fields filled in afterwards.
    BackpackCollectableItem() = default;
    BackpackCollectableItem(std::string key, int amount, std::string additionalSavedData)
        : BackpackItem(std::move(key), amount, std::move(additionalSavedData)) {}

    ::Inventory::BackpackItemType BackpackItemType() const override {
        return ::Inventory::BackpackItemType::CollectableItem;
    }
    const ::Inventory::IBackpackUiItemData* BackpackUiItemData() const override;
    bool CanBeSavedInLoseBackpack() const override { return true; }
    std::string KeyWithoutPrefix() const override;
    std::shared_ptr<::Inventory::IBackpackItem> Clone() const override {
        // The copy constructor carries over the base fields and the stack cache, so the copy is an
        // independent stack whose amount can change without touching this one.
        return std::make_shared<BackpackCollectableItem>(*this);
    }

    // The limit depends on where the stack lies, so callers must name the storage type. The cache
    // gets the item itself along with it.
    int GetStackByStorage(::Inventory::StorageType storageType) override { return stacks_.Get(*this, storageType); }
    ::Inventory::IBackpackItem& Item() override { return *this; }
    bool CanBeDivided(bool isPlayerStorage) const override;
    bool CanBeDivided(const ::Inventory::IBackpack& backpack) const override;

    // The stack cache is left out of the described members, so it stays out of the saved record.
    BOOST_DESCRIBE_CLASS(BackpackCollectableItem, (::Inventory::BackpackItem), (), (), ())

private:
    ::Inventory::StackLimitCache stacks_;
};

}  // namespace TypesAndSettings::Item
