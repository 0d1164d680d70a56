/*
 * Loads the selected weapon slot from the storage savings at initialisation and hands it back when
 * a save is asked for.
 */
#include "units/equipment/weapon_holster_component.hpp"

#include "inventory/storage_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "units/core/base_object.hpp"

namespace Units {

void WeaponHolsterComponent::Initialize(BaseObject* unit) {
    UnitComponent<BaseObject>::Initialize(unit);
    selectedWeaponSlotIndex = Persistence::SaveManager::StorageSavings().SelectedWeaponSlotIndex();
}

void WeaponHolsterComponent::TrySaveData() const {
    // Before initialisation the slot is still the default 0, and writing it would overwrite the
    // saved selection.
    if (!isNeedSaveData || !isInitialized) return;
    Persistence::SaveManager::StorageSavings().SetSelectedWeaponSlotIndex(selectedWeaponSlotIndex);
}

}  // namespace Units
