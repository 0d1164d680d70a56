#pragma once
// BackpackContainerItem ("Character.Inventory.BackpackContainerItem"): a
// bag, an equippable item that is itself a container. Saved beyond the
// base: backpackSaveKey, the key its container saves its slots under. The
// key is made on first need ("DynamicKey_backpack_<GUID>", remembered by the
// unique-key service) and never changes, so a bag finds its content again
// after a reload. The bag forgets its key when it is destroyed for good.
//
// A fresh copy is an empty bag of the same key: it gets a save key of its
// own. (The bag's container and the equip and take-off checks, which need
// the player's containers, come with the containers: until then a bag may
// always be equipped, and taken off with room when the player's containers
// have a free slot.)
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "inventory/items/backpack_item.hpp"
#include "inventory/items/i_equippable_item.hpp"

namespace Inventory {
class BackpackContainerItemData;
}

namespace Character::Inventory {

class BackpackContainerItem : public ::Inventory::BackpackItem, public ::Inventory::IEquippableItem {
public:
    static constexpr const char* BACKPACK_KEY_PREFIX = "backpack";

    std::string backpackSaveKey;

    BackpackContainerItem() = default;
    BackpackContainerItem(std::string key, int amount, std::string additionalSavedData)
        : BackpackItem(std::move(key), amount, std::move(additionalSavedData)) {}

    // The save key of the bag's container, made on first need.
    const std::string& BackpackSaveKey();

    ::Inventory::BackpackItemType BackpackItemType() const override {
        return ::Inventory::BackpackItemType::BackpackContainer;
    }
    const ::Inventory::IBackpackUiItemData* BackpackUiItemData() const override;
    bool CanBeSavedInLoseBackpack() const override { return true; }
    std::string KeyWithoutPrefix() const override;
    void OnDestroy() override;
    std::shared_ptr<::Inventory::IBackpackItem> Clone() const override {
        return std::make_shared<BackpackContainerItem>(*this);
    }
    std::shared_ptr<::Inventory::IBackpackItem> FreshCopy() const override;

    Combat::EquipmentType EquipmentType() const override { return Combat::EquipmentType::Backpack; }
    bool CanBeEquippable() const override { return true; }
    const Combat::VisualEquipmentInfo* VisualEquipInfo() const override;
    bool CanBeUnEquippable(bool& canBeSavedInBackpack) const override;

    const ::Inventory::BackpackContainerItemData* Data() const;

    BOOST_DESCRIBE_CLASS(BackpackContainerItem, (::Inventory::BackpackItem), (backpackSaveKey), (), ())
};

}  // namespace Character::Inventory
