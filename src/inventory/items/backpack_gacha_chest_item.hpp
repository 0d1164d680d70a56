/*
 * Ties a chest stack to its record by key alone: the kind and UI data are looked up when asked
 * for, so the item saves only the base fields. The stack limit goes through a cache held in each
 * item.
 */
#pragma once
// BackpackGachaChestItem ("Character.Inventory.BackpackGachaChestItem"): a
// gacha chest. Stackable; no saved fields beyond the base. Its kind is its
// record's (None when the record is gone).
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "inventory/items/backpack_item.hpp"
#include "inventory/items/stack_limit_cache.hpp"
#include "inventory/model/i_stackable_item.hpp"
#include "offers/model/gacha_type.hpp"

namespace Character::Inventory {

class BackpackGachaChestItem : public ::Inventory::BackpackItem, public ::Inventory::IStackableItem {
public:
    BackpackGachaChestItem() = default;
    BackpackGachaChestItem(std::string key, int amount, std::string additionalSaveData)
        : BackpackItem(std::move(key), amount, std::move(additionalSaveData)) {}

    Offers::GachaType GachaType() const;

    ::Inventory::BackpackItemType BackpackItemType() const override {
        // The leading :: is needed: inside this namespace a plain Inventory means
        // Character::Inventory.
        return ::Inventory::BackpackItemType::GachaChest;
    }
    const ::Inventory::IBackpackUiItemData* BackpackUiItemData() const override;
    bool CanBeSavedInLoseBackpack() const override { return true; }
    std::string KeyWithoutPrefix() const override;
    std::shared_ptr<::Inventory::IBackpackItem> Clone() const override {
        // The copy takes the cached stack limit along with the saved fields.
        return std::make_shared<BackpackGachaChestItem>(*this);
    }

    int GetStackByStorage(::Inventory::StorageType storageType) override { return stacks_.Get(*this, storageType); }
    ::Inventory::IBackpackItem& Item() override { return *this; }

    // stacks_ is left out of the lists, so it is not part of the saved form and is worked out
    // again after loading.
    BOOST_DESCRIBE_CLASS(BackpackGachaChestItem, (::Inventory::BackpackItem), (), (), ())

private:
    ::Inventory::StackLimitCache stacks_;
};

}  // namespace Character::Inventory
