/*
 * Maps the player's belongings to keys in CustomPrefs: lists and records travel as JSON text, the
 * weapon slot and the bag flag as plain values. The setters leave the flush to a later save or
 * delete. The object holds no state, so methods are const and two calls in a row see each other's
 * writes through the store. The backpack migration at the end is built from the same getters and
 * setters.
 */
#include "persistence/model/storage_savings.hpp"

#include "persistence/json/fyrn_json.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

namespace {
// Names for the last argument of the object calls, which picks the JSON format. In SetObjectValue
// it stands right after the flush flag, also a bool, so bare literals would be easy to swap.
constexpr bool kEngine = true;
constexpr bool kPackage = false;
using Slots = std::vector<Inventory::BackpackSavedObject>;
}  // namespace

std::string StorageSavings::BackpackItemsKey(std::string_view backpackKey) {
    // No separator is added: "power_3__1683178180" gives "power_3__1683178180backpack_items".
    // Changing this form would orphan the rows already saved.
    return std::string(backpackKey) + BACKPACK_ITEMS_SUFFIX;
}

Slots StorageSavings::GetBackpackItems(std::string_view backpackKey) const {
    return CustomPrefs::GetObjectValue(BackpackItemsKey(backpackKey), Slots{}, kPackage);
}
bool StorageSavings::TryGetBackpackItems(std::string_view backpackKey, Slots& value) const {
    // Cleared first so that items from the caller's earlier use cannot pass for loaded ones.
    value.clear();
    return FyrnJson::TryGetFromJson(CustomPrefs::GetString(BackpackItemsKey(backpackKey), ""), value, kPackage);
}
void StorageSavings::SetBackpackItems(std::string_view backpackKey, const Slots& value) const {
    CustomPrefs::SetObjectValue(BackpackItemsKey(backpackKey), value, false, kPackage);
}

Slots StorageSavings::EquippedItemsData() const {
    return CustomPrefs::GetObjectValue(EQUIPPED_ITEMS, Slots{}, kPackage);
}
void StorageSavings::SetEquippedItemsData(const Slots& value) const {
    CustomPrefs::SetObjectValue(EQUIPPED_ITEMS, value, false, kPackage);
}

Combat::EquipmentSlotIndexesSavedData StorageSavings::EquipmentSlotIndexesSavedData() const {
    return CustomPrefs::GetObjectValue(EQUIPMENT_SLOT_INDEXES_SAVED_DATA, Combat::EquipmentSlotIndexesSavedData{},
                                       kPackage);
}
void StorageSavings::SetEquipmentSlotIndexesSavedData(const Combat::EquipmentSlotIndexesSavedData& value) const {
    CustomPrefs::SetObjectValue(EQUIPMENT_SLOT_INDEXES_SAVED_DATA, value, false, kPackage);
}

std::vector<Combat::WeaponSavedData> StorageSavings::EquippedWeaponsData() const {
    return CustomPrefs::GetObjectValue(EQUIPPED_WEAPONS, std::vector<Combat::WeaponSavedData>{}, kPackage);
}
void StorageSavings::SetEquippedWeaponsData(const std::vector<Combat::WeaponSavedData>& value) const {
    CustomPrefs::SetObjectValue(EQUIPPED_WEAPONS, value, false, kPackage);
}

// The key stays present with an empty text, unlike a delete, and nothing is flushed here.
void StorageSavings::ClearEquippedWeaponsData() const { CustomPrefs::SetString(EQUIPPED_WEAPONS, ""); }

int StorageSavings::SelectedWeaponSlotIndex() const {
    // The -1 default keeps "nothing stored" distinct from a stored slot 0.
    return CustomPrefs::GetInt(SELECTED_WEAPON_SLOT_INDEX, NO_SELECTED_WEAPON_SLOT);
}
void StorageSavings::SetSelectedWeaponSlotIndex(int value) const {
    CustomPrefs::SetInt(SELECTED_WEAPON_SLOT_INDEX, value);
}

Offers::InBoxSavedData StorageSavings::InboxSavedData() const {
    return CustomPrefs::GetObjectValue(INBOX_DATA, Offers::InBoxSavedData{}, kPackage);
}
void StorageSavings::SetInboxSavedData(const Offers::InBoxSavedData& value) const {
    CustomPrefs::SetObjectValue(INBOX_DATA, value, false, kPackage);
}

bool StorageSavings::IsExtraBagAvailable() const { return CustomPrefs::GetBool(IS_EXTRA_BAG_AVAILABLE, false); }
void StorageSavings::SetIsExtraBagAvailable(bool value) const { CustomPrefs::SetBool(IS_EXTRA_BAG_AVAILABLE, value); }

std::set<std::string> StorageSavings::GetFormerlyNonRemovableItems() const {
    return CustomPrefs::GetObjectValue(FORMERLY_NON_REMOVABLE_ITEMS, std::set<std::string>{}, kPackage);
}
// Nothing is cached, so the whole set is read and rewritten on each call. Adding "a" to {"a", "b"}
// writes the same two keys again.
void StorageSavings::AddFormerlyNonRemovableItem(std::string_view itemKey) const {
    std::set<std::string> items = GetFormerlyNonRemovableItems();
    items.insert(std::string(itemKey));
    CustomPrefs::SetObjectValue(FORMERLY_NON_REMOVABLE_ITEMS, items, false, kPackage);
}

void StorageSavings::Save(const Inventory::CurrenciesSaveData& currenciesSaveData) {
    CustomPrefs::SetObjectValue(CURRENCY, currenciesSaveData, false, kEngine);
}
Inventory::CurrenciesSaveData StorageSavings::Load() {
    return CustomPrefs::GetObjectValue(CURRENCY, Inventory::CurrenciesSaveData{}, kPackage);
}

// Appends the old container's items to the new one, then drops the old key. With [A] in the target
// and [B, C] in the old row, the target becomes [A, B, C]. A second run finds no old key and
// returns at once, so items are not added twice.
void StorageSavings::FixPower3EasyBackpackObject() const {
    const std::string oldKey = BackpackItemsKey(OLD_POWER_3_EASY_BACKPACK);
    if (!CustomPrefs::HasKey(oldKey)) return;
    // The optional default makes an unreadable row come back as none instead of as an empty list;
    // the old key then stays, and its text is not lost.
    std::optional<Slots> moved = CustomPrefs::GetObjectValue(oldKey, std::optional<Slots>{}, kPackage);
    if (!moved) return;
    // The new list is written before the old key goes: the delete flushes
    // both, so a stop in between leaves the old key to move again.
    const std::string targetKey = BackpackItemsKey(POWER_3_BACKPACK);
    std::optional<Slots> target = CustomPrefs::GetObjectValue(targetKey, std::optional<Slots>{}, kPackage);
    // An unreadable target is not replaced: both keys stay as they are.
    if (!target && !CustomPrefs::GetString(targetKey).empty()) return;
    // Only a target that is absent or holds an empty text gets here without a list, so starting
    // from an empty one overwrites nothing.
    if (!target) target.emplace();
    target->insert(target->end(), moved->begin(), moved->end());
    SetBackpackItems(POWER_3_BACKPACK, *target);
    CustomPrefs::DeleteKey(oldKey);
}

}  // namespace Persistence

namespace Persistence {

Persistence::StorageSavings& SaveManager::StorageSavings() { return Instance<Persistence::StorageSavings>(); }

}  // namespace Persistence
