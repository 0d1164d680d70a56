#pragma once
// BackpackWeaponItem ("Weapons.Data.BackpackWeaponItem"): the item of a
// weapon. No saved fields beyond the base: the weapon's durability, cooldown
// factor, un-equip time and reward flag live in its additional data as a
// WeaponAdditionalSavedInfo, read from the text on first use (an empty or
// unreadable text gives the defaults: durability 1, not a reward) and
// written back into it by SaveAdditionalInfo. Replacing the text drops what
// was read.
//
// The setters change the record; with shouldUpdateSave they then write it
// into the additional data. A durability is stored clamped to 0..1; one that
// is not a number stores 0 with one error line. The un-equip time is kept in
// the record only: the saved form has no field for it.
//
// Clone and FreshCopy give the copy a record of its own (the same values),
// so each copy saves its own values.
//
// A weapon item goes into the lost-at-death backpack only when it is
// crafted, and stays with the player at death when the non-removable list
// says so or, failing that, when the weapon data factory does.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "inventory/items/backpack_item.hpp"
#include "inventory/model/i_equippable_item.hpp"
#include "inventory/model/item_additional_info.hpp"

namespace Inventory {
class WeaponData;
}

namespace Weapons::Data {

class BackpackWeaponItem : public ::Inventory::BackpackItem, public ::Inventory::IEquippableItem {
public:
    static constexpr const char* ITEM_KEY_PREFIX = "weapon_";

    BackpackWeaponItem() = default;
    BackpackWeaponItem(std::string key, int amount, std::string additionalSavedData)
        : BackpackItem(std::move(key), amount, std::move(additionalSavedData)) {}

    // The weapon's state, read from the additional data on first use.
    ::Inventory::WeaponAdditionalSavedInfo& AdditionalSavedInfo() const;
    // Writes the state into the additional data.
    void SaveAdditionalInfo();
    const ::Inventory::WeaponData* Data() const;

    float GetDurability() const { return AdditionalSavedInfo().durability; }
    float GetCooldownFactor() const { return AdditionalSavedInfo().cooldownFactor; }
    Engine::DateTime GetUnEquipTime() const { return AdditionalSavedInfo().unEquipTime; }
    bool IsReward() const { return AdditionalSavedInfo().isReward; }
    void SetDurability(float durability, bool shouldUpdateSave);
    void SetCooldownFactor(float cooldownFactor, bool shouldUpdateSave);
    void SetUnEquipTime(Engine::DateTime unEquipTime, bool shouldUpdateSave);
    void SetIsReward(bool isReward, bool shouldUpdateSave);

    ::Inventory::BackpackItemType BackpackItemType() const override { return ::Inventory::BackpackItemType::Weapon; }
    const ::Inventory::IBackpackUiItemData* BackpackUiItemData() const override;
    bool CanBeSavedInLoseBackpack() const override { return IsCrafted(); }
    bool ShouldKeepAfterDeath() const override;
    std::string KeyWithoutPrefix() const override { return KeyWithout(ITEM_KEY_PREFIX); }
    void SetAdditionalSaveData(std::string_view data) override;
    std::shared_ptr<::Inventory::IBackpackItem> Clone() const override { return FreshCopy(); }
    std::shared_ptr<::Inventory::IBackpackItem> FreshCopy() const override;

    Combat::EquipmentType EquipmentType() const override { return Combat::EquipmentType::Weapon; }
    bool CanBeEquippable() const override { return true; }
    const Combat::VisualEquipmentInfo* VisualEquipInfo() const override { return nullptr; }
    // True; room when any of the player's containers has a free slot.
    bool CanBeUnEquippable(bool& canBeSavedInBackpack) const override;

    BOOST_DESCRIBE_CLASS(BackpackWeaponItem, (::Inventory::BackpackItem), (), (), ())

private:
    mutable std::shared_ptr<::Inventory::WeaponAdditionalSavedInfo> savedInfo_;
};

}  // namespace Weapons::Data
