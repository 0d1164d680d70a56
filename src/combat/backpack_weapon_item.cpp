/*
 * Keeps a weapon item's state in two forms, the saved text of the base item and a record parsed
 * from it on first need. Getters and setters go through AdditionalSavedInfo, so whichever runs
 * first does the parsing. A setter called without a save leaves the text behind the record until
 * SaveAdditionalInfo runs.
 */
#include "combat/backpack_weapon_item.hpp"

#include <algorithm>
#include <cmath>

#include "combat/weapon_data_factory.hpp"
#include "combat/weapon_items.hpp"
#include "inventory/items/non_removable_items_controller.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "platform/log/log.hpp"

namespace Weapons::Data {

::Inventory::WeaponAdditionalSavedInfo& BackpackWeaponItem::AdditionalSavedInfo() const {
    if (savedInfo_ == nullptr) {
        savedInfo_ = std::make_shared<::Inventory::WeaponAdditionalSavedInfo>();
        savedInfo_->InitializeFromAdditionalData(additionalSaveData);
    }
    return *savedInfo_;
}

void BackpackWeaponItem::SaveAdditionalInfo() { AdditionalSavedInfo().WriteSavedData(additionalSaveData); }

void BackpackWeaponItem::SetDurability(float durability, bool shouldUpdateSave) {
    // This test has to come before the clamp: std::clamp compares, each comparison with NaN is
    // false, and the NaN would pass through into the record.
    if (std::isnan(durability)) {
        Engine::Log::Error("Weapon item " + Engine::Log::Printable(key) +
                           ": a durability that is not a number is stored as 0");
        durability = 0;
    }
    AdditionalSavedInfo().durability = std::clamp(durability, 0.0f, 1.0f);
    if (shouldUpdateSave) SaveAdditionalInfo();
}

void BackpackWeaponItem::SetCooldownFactor(float cooldownFactor, bool shouldUpdateSave) {
    AdditionalSavedInfo().cooldownFactor = cooldownFactor;
    if (shouldUpdateSave) SaveAdditionalInfo();
}

void BackpackWeaponItem::SetUnEquipTime(Engine::DateTime unEquipTime, bool shouldUpdateSave) {
    AdditionalSavedInfo().unEquipTime = unEquipTime;
    if (shouldUpdateSave) SaveAdditionalInfo();
}

void BackpackWeaponItem::SetIsReward(bool isReward, bool shouldUpdateSave) {
    AdditionalSavedInfo().isReward = isReward;
    if (shouldUpdateSave) SaveAdditionalInfo();
}

const ::Inventory::WeaponData* BackpackWeaponItem::Data() const { return ::Inventory::WeaponItems::GetData(key); }

const ::Inventory::IBackpackUiItemData* BackpackWeaponItem::BackpackUiItemData() const { return Data(); }

bool BackpackWeaponItem::ShouldKeepAfterDeath() const {
    // Starts false and stays so unless the list sets it, so a key the list does not keep falls
    // through to the factory.
    bool shouldKeepAfterDeath = false;
    ::Inventory::NonRemovableItemsController::IsNonRemovableItem(key, shouldKeepAfterDeath);
    return shouldKeepAfterDeath || ::Inventory::WeaponDataFactory::ShouldKeepAfterDeath(*this);
}

void BackpackWeaponItem::SetAdditionalSaveData(std::string_view data) {
    BackpackItem::SetAdditionalSaveData(data);
    // Without this the next save would write the old record over the new text.
    savedInfo_.reset();
}

std::shared_ptr<::Inventory::IBackpackItem> BackpackWeaponItem::FreshCopy() const {
    auto copy = std::make_shared<BackpackWeaponItem>(*this);
    // The member-wise copy shares the record pointer, so a setter on one item would change both.
    // Copying the record, not parsing the text again, also carries over values not yet saved.
    if (savedInfo_ != nullptr) copy->savedInfo_ = std::make_shared<::Inventory::WeaponAdditionalSavedInfo>(*savedInfo_);
    return copy;
}

bool BackpackWeaponItem::CanBeUnEquippable(bool& canBeSavedInBackpack) const {
    canBeSavedInBackpack = ::Inventory::PlayerStorageController::HasFreeSlots();
    return true;
}

}  // namespace Weapons::Data
