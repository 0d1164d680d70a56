#pragma once
// BackpackCurrencyItem ("Currency.BackpackCurrencyItem"): an amount of one
// currency as an item, so that rewards and offers name currencies by key
// like any item. Stackable; its additional data is always empty.
//
// A currency never lies in a slot: its add action, which the player
// storage's add runs instead of storing the item, pays the item's amount of
// the currency into the wallet (the application's currency manager) with
// the placement of the move. The action pays the amount the item holds when
// the action is taken, so it holds no reference to the item; without a
// wallet it pays nothing and logs one error line.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "inventory/items/backpack_item.hpp"
#include "inventory/items/stack_limit_cache.hpp"
#include "inventory/model/i_stackable_item.hpp"

namespace Currency {

class BackpackCurrencyItem : public ::Inventory::BackpackItem, public ::Inventory::IStackableItem {
public:
    BackpackCurrencyItem() = default;
    BackpackCurrencyItem(std::string key, int amount) : BackpackItem(std::move(key), amount, "") {}

    ::Inventory::BackpackItemType BackpackItemType() const override { return ::Inventory::BackpackItemType::Currency; }
    const ::Inventory::IBackpackUiItemData* BackpackUiItemData() const override;
    bool CanBeSavedInLoseBackpack() const override { return true; }
    std::string KeyWithoutPrefix() const override;
    AddItemAction CustomAddItemAction() const override;
    std::shared_ptr<::Inventory::IBackpackItem> Clone() const override {
        return std::make_shared<BackpackCurrencyItem>(*this);
    }

    int GetStackByStorage(::Inventory::StorageType storageType) override { return stacks_.Get(*this, storageType); }
    ::Inventory::IBackpackItem& Item() override { return *this; }

    BOOST_DESCRIBE_CLASS(BackpackCurrencyItem, (::Inventory::BackpackItem), (), (), ())

private:
    ::Inventory::StackLimitCache stacks_;
};

}  // namespace Currency
