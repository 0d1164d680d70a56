#pragma once
// StorageSavings: the player's belongings: container items, equipment,
// holster weapons, the inbox, the currency wallet (it is the currency
// manager's saving), the extra bag and the formerly non-removable items.
// A savings class keeps no copy of the data: every member reads or writes
// its key in the store when it is called. SaveManager hands out the one
// instance.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "combat/model/equipment_slot_indexes_saved_data.hpp"
#include "combat/model/vocabulary/weapon_saved_data.hpp"
#include "inventory/model/backpack_saved_object.hpp"
#include "inventory/model/i_currency_saving.hpp"
#include "offers/model/in_box_saved_data.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

class StorageSavings : public Inventory::ICurrencySaving {
public:
    static constexpr const char* BACKPACK_ITEMS_SUFFIX = "backpack_items";
    static constexpr const char* EQUIPPED_ITEMS = "current_equpped_items";
    static constexpr const char* EQUIPMENT_SLOT_INDEXES_SAVED_DATA = "equipment_slot_indexes_saved_data";
    static constexpr const char* EQUIPPED_WEAPONS = "equippped_weapons";
    static constexpr const char* SELECTED_WEAPON_SLOT_INDEX = "selected_weapon_slot_index";
    static constexpr const char* INBOX_DATA = "inbox_data";
    static constexpr const char* IS_EXTRA_BAG_AVAILABLE = "is_extra_bag_available";
    static constexpr const char* FORMERLY_NON_REMOVABLE_ITEMS = "formerly_non_removable_items";
    static constexpr const char* CURRENCY = "currency";
    static constexpr int NO_SELECTED_WEAPON_SLOT = -1;
    // The containers of the old easy power level, moved by the migration.
    static constexpr const char* OLD_POWER_3_EASY_BACKPACK = "power_3_easy__1683178180";
    static constexpr const char* POWER_3_BACKPACK = "power_3__1683178180";

    StorageSavings() = default;

    // The container's save key immediately followed by "backpack_items";
    // package JSON; empty when absent.
    std::vector<Inventory::BackpackSavedObject> GetBackpackItems(std::string_view backpackKey) const;
    // The same, telling whether the saved row read (or was absent): false,
    // after the one error line, for a row that does not read (`value` is
    // then empty).
    bool TryGetBackpackItems(std::string_view backpackKey, std::vector<Inventory::BackpackSavedObject>& value) const;
    void SetBackpackItems(std::string_view backpackKey, const std::vector<Inventory::BackpackSavedObject>& value) const;

    // Package JSON; empty when absent.
    std::vector<Inventory::BackpackSavedObject> EquippedItemsData() const;
    void SetEquippedItemsData(const std::vector<Inventory::BackpackSavedObject>& value) const;

    // Package JSON; a new record when absent.
    Combat::EquipmentSlotIndexesSavedData EquipmentSlotIndexesSavedData() const;
    void SetEquipmentSlotIndexesSavedData(const Combat::EquipmentSlotIndexesSavedData& value) const;

    // Package JSON; empty when absent.
    std::vector<Combat::WeaponSavedData> EquippedWeaponsData() const;
    void SetEquippedWeaponsData(const std::vector<Combat::WeaponSavedData>& value) const;
    // Writes no weapons (an empty text, which reads as an empty list).
    void ClearEquippedWeaponsData() const;

    // -1 (no slot) when absent.
    int SelectedWeaponSlotIndex() const;
    void SetSelectedWeaponSlotIndex(int value) const;

    // Package JSON; a new record when absent.
    Offers::InBoxSavedData InboxSavedData() const;
    void SetInboxSavedData(const Offers::InBoxSavedData& value) const;

    bool IsExtraBagAvailable() const;
    void SetIsExtraBagAvailable(bool value) const;

    // A set of item keys as a JSON array (package JSON); empty when absent.
    std::set<std::string> GetFormerlyNonRemovableItems() const;
    // Reads the set, adds the key (once) and writes the set.
    void AddFormerlyNonRemovableItem(std::string_view itemKey) const;

    // The wallet under "currency": written with the engine JSON, read with
    // the package JSON (and, should that fail, the engine JSON); a record
    // with an empty list when absent.
    void Save(const Inventory::CurrenciesSaveData& currenciesSaveData) override;
    Inventory::CurrenciesSaveData Load() override;

    // Save migration: the container of the old easy power level moves to the
    // power level's container. Items already in the target container are
    // kept: the moved items follow them.
    void FixPower3EasyBackpackObject() const;

    static std::string BackpackItemsKey(std::string_view backpackKey);
};

}  // namespace Persistence

namespace Persistence::SaveManager {
Persistence::StorageSavings& StorageSavings();
}
