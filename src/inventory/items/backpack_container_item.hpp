#pragma once
// BackpackContainerItem ("Character.Inventory.BackpackContainerItem"): a
// bag, an equippable item that is itself a container. Saved beyond the
// base: backpackSaveKey, the key its container saves its slots under. The
// key is made on first need ("DynamicKey_backpack_<GUID>", remembered by the
// unique-key service) and never changes, so a bag finds its content again
// after a reload. The bag forgets its key when it is destroyed for good.
//
// The bag's container (SimpleBackpack) is made on first use: a player
// container of the bag's save key (it loads the slots saved there), of the
// bag key's size (the remote entry or the store's default), type
// BackpackContainer and storage type Player; it lives as long as the item.
// A member-wise copy (Clone) shares it; a fresh copy is an empty bag of the
// same key that gets a save key and a container of its own.
//
// A bag may be equipped when no bag is worn, or when everything in the worn
// bag fits into the player's containers other than bags together with this
// bag's container. It may be taken off when everything in it fits into the
// player's containers other than bags; canBeSavedInBackpack tells whether a
// slot stays free there for the bag itself.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "inventory/containers/player_save_backpack.hpp"
#include "inventory/items/backpack_item.hpp"
#include "inventory/model/i_equippable_item.hpp"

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
    // The bag's container, made on first use.
    const std::shared_ptr<::Inventory::PlayerSaveBackpack>& SimpleBackpack() const;

    ::Inventory::BackpackItemType BackpackItemType() const override {
        return ::Inventory::BackpackItemType::BackpackContainer;
    }
    const ::Inventory::IBackpackUiItemData* BackpackUiItemData() const override;
    bool CanBeSavedInLoseBackpack() const override { return true; }
    std::string KeyWithoutPrefix() const override;
    void OnDestroy() override;
    // The container is made first, so the copy shares it even when the bag
    // had not used it yet.
    std::shared_ptr<::Inventory::IBackpackItem> Clone() const override {
        SimpleBackpack();
        return std::make_shared<BackpackContainerItem>(*this);
    }
    std::shared_ptr<::Inventory::IBackpackItem> FreshCopy() const override;

    Combat::EquipmentType EquipmentType() const override { return Combat::EquipmentType::Backpack; }
    bool CanBeEquippable() const override;
    const Combat::VisualEquipmentInfo* VisualEquipInfo() const override;
    bool CanBeUnEquippable(bool& canBeSavedInBackpack) const override;

    const ::Inventory::BackpackContainerItemData* Data() const;

    BOOST_DESCRIBE_CLASS(BackpackContainerItem, (::Inventory::BackpackItem), (backpackSaveKey), (), ())

private:
    mutable std::shared_ptr<::Inventory::PlayerSaveBackpack> container_;
};

}  // namespace Character::Inventory
