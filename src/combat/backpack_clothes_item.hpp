#pragma once
// BackpackClothesItem ("Character.Inventory.BackpackClothesItem"): a piece
// of clothes. Saved beyond the base: equipmentType (as its number), the slot
// its record gave it when it was made.
//
// Accessories differ: they show in the default slot look, stay on the body
// at death, go into the lost-at-death backpack only while they are not
// equipped, and cannot be equipped while the spells feature of the scene is
// on. Every other piece is taken off at death and always equippable.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "combat/model/vocabulary/equipment_type.hpp"
#include "inventory/items/backpack_item.hpp"
#include "inventory/model/i_equippable_item.hpp"

namespace Combat {
class ClothConfig;
}

namespace Character::Inventory {

class BackpackClothesItem : public ::Inventory::BackpackItem, public ::Inventory::IEquippableItem {
public:
    Combat::EquipmentType equipmentType = Combat::EquipmentType::None;

    BackpackClothesItem() = default;
    BackpackClothesItem(std::string key, int amount, std::string additionalSaveData,
                        Combat::EquipmentType equipmentType)
        : BackpackItem(std::move(key), amount, std::move(additionalSaveData)), equipmentType(equipmentType) {}

    const Combat::ClothConfig* Data() const;

    ::Inventory::BackpackItemType BackpackItemType() const override { return ::Inventory::BackpackItemType::Clothes; }
    bool UseDefaultUiItem() const override { return IsAccessory(); }
    const ::Inventory::IBackpackUiItemData* BackpackUiItemData() const override;
    bool CanBeSavedInLoseBackpack() const override;
    bool ShouldUnEquipAfterDeath() const override { return !IsAccessory(); }
    std::string KeyWithoutPrefix() const override;
    std::shared_ptr<::Inventory::IBackpackItem> Clone() const override {
        return std::make_shared<BackpackClothesItem>(*this);
    }

    Combat::EquipmentType EquipmentType() const override { return equipmentType; }
    bool CanBeEquippable() const override;
    bool HasVisualEquipInfo() const override;
    const Combat::VisualEquipmentInfo* VisualEquipInfo() const override;
    // True; room when any of the player's containers has a free slot.
    bool CanBeUnEquippable(bool& canBeSavedInBackpack) const override;

    BOOST_DESCRIBE_CLASS(BackpackClothesItem, (::Inventory::BackpackItem), (equipmentType), (), ())

private:
    bool IsAccessory() const { return equipmentType == Combat::EquipmentType::Accessory; }
};

}  // namespace Character::Inventory
