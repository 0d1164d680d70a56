#pragma once
// BackpackItem: the base of every item kind. Its four public fields are the
// saved form of every item (written by the engine JSON, base fields first,
// each kind's own fields after them): key, amount, additionalSaveData and
// isCrafted. What is not described (caches, a bag's container, a weapon's
// parsed state) is never written and comes back empty after loading.
//
// A kind registers itself as an IBackpackItem record under its full class
// name (inventory_types.cpp); those names are the save format of container
// slots and of the lost backpack.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "inventory/model/i_backpack_item.hpp"

namespace Inventory {

class BackpackItem : public IBackpackItem {
public:
    std::string key;
    int amount = 0;
    std::string additionalSaveData;
    bool isCrafted = false;

    BackpackItem() = default;
    BackpackItem(std::string key, int amount, std::string additionalSaveData)
        : key(std::move(key)), amount(amount), additionalSaveData(std::move(additionalSaveData)) {}

    int Amount() const override { return amount; }
    void SetAmount(int value) override { amount = value; }
    std::string Key() const override { return key; }
    bool UseDefaultUiItem() const override { return false; }
    std::string AdditionalSaveData() const override { return additionalSaveData; }
    bool IsCrafted() const override { return isCrafted; }
    // The non-removable items list's answer for the key.
    bool IsNonRemovableItem() const override;
    // The list's keep-after-death flag for the key (false when not listed).
    bool ShouldKeepAfterDeath() const override;
    bool ShouldUnEquipAfterDeath() const override { return true; }
    void SetCrafted() override { isCrafted = true; }
    void SetAdditionalSaveData(std::string_view data) override { additionalSaveData.assign(data); }
    AddItemAction CustomAddItemAction() const override { return {}; }
    void OnDestroy() override {}
    // A kind that holds nothing by reference: the member-wise copy.
    std::shared_ptr<IBackpackItem> FreshCopy() const override { return Clone(); }

    BOOST_DESCRIBE_CLASS(BackpackItem, (), (key, amount, additionalSaveData, isCrafted), (), ())

protected:
    // The key with every occurrence of the prefix taken out.
    std::string KeyWithout(std::string_view prefix) const;
};

}  // namespace Inventory
