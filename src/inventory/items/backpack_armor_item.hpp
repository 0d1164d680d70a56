#pragma once
// BackpackArmorItem ("Character.Inventory.BackpackArmorItem"): an armour
// item. Saved beyond the base: currentArmorAmount and isInitialized. The
// first read of the armour points of an item that is not initialised sets
// them to the record's maxArmorAmount (an item whose record is gone keeps 0
// and stays uninitialised); from then on the item carries its points, also
// through saves.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "inventory/items/backpack_item.hpp"
#include "inventory/model/i_equippable_item.hpp"

namespace Inventory {
class ArmorItemData;
}

namespace Character::Inventory {

class BackpackArmorItem : public ::Inventory::BackpackItem, public ::Inventory::IEquippableItem {
public:
    float currentArmorAmount = 0;
    bool isInitialized = false;

    BackpackArmorItem() = default;
    BackpackArmorItem(std::string key, int amount, std::string additionalSaveData)
        : BackpackItem(std::move(key), amount, std::move(additionalSaveData)) {}

    float CurrentArmorAmount();
    void SetCurrentArmorAmount(float value) { currentArmorAmount = value; }
    const ::Inventory::ArmorItemData* Data() const;

    ::Inventory::BackpackItemType BackpackItemType() const override { return ::Inventory::BackpackItemType::Armor; }
    const ::Inventory::IBackpackUiItemData* BackpackUiItemData() const override;
    bool CanBeSavedInLoseBackpack() const override { return true; }
    std::string KeyWithoutPrefix() const override;
    std::shared_ptr<::Inventory::IBackpackItem> Clone() const override {
        return std::make_shared<BackpackArmorItem>(*this);
    }

    Combat::EquipmentType EquipmentType() const override { return Combat::EquipmentType::Armor; }
    bool CanBeEquippable() const override { return true; }
    const Combat::VisualEquipmentInfo* VisualEquipInfo() const override;
    // True; room when any of the player's containers has a free slot.
    bool CanBeUnEquippable(bool& canBeSavedInBackpack) const override;

    BOOST_DESCRIBE_CLASS(BackpackArmorItem, (::Inventory::BackpackItem), (currentArmorAmount, isInitialized), (), ())
};

}  // namespace Character::Inventory
