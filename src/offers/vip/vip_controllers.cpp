/*
 * Keeps the last weapon slot blocked while VIP is on offer but not active, and opens it while VIP
 * runs. OnInitialized stores the model and listens for unequipped items; OnVipActivityChanged does
 * the switch and needs that stored model, so it does nothing before OnInitialized or after
 * Dispose.
 */
#include "offers/vip/vip_controllers.hpp"

#include "combat/equipment_dresser.hpp"
#include "offers/vip/vip_manager.hpp"

namespace Vip {

using Combat::EquipmentDresser;
using Combat::EquipmentType;

// Gives -1 when there are no weapon slots, which both users of the index treat as nothing to do.
int EquipmentVipController::VipSlotIndex() const { return EquipmentDresser::WeaponSlotsCount() - 1; }

void EquipmentVipController::OnInitialized(VipModel& model) {
    model_ = &model;
    unequipped_ = EquipmentDresser::OnUnEquipped().Subscribe([this](const EquipmentDresser::ItemPtr&) {
        if (model_ == nullptr || !model_->IsVipAvailable() || model_->IsVipActive()) return;
        const int index = VipSlotIndex();
        bool isBlocked = false;
        if (index >= 0 &&
            EquipmentDresser::GetMultipleEquippedItem(EquipmentType::Weapon, index, isBlocked) == nullptr && !isBlocked)
            EquipmentDresser::BlockWeaponEquipItem(index, true);
    });
}

void EquipmentVipController::OnVipActivityChanged(bool isVipActive) {
    if (model_ == nullptr || !model_->IsVipAvailable()) return;
    const int index = VipSlotIndex();
    if (index < 0) return;
    if (isVipActive) {
        EquipmentDresser::BlockWeaponEquipItem(index, false);
        return;
    }
    if (EquipmentDresser::IsFull(EquipmentType::Weapon)) return;
    bool isBlocked = false;
    const EquipmentDresser::ItemPtr held =
        EquipmentDresser::GetMultipleEquippedItem(EquipmentType::Weapon, index, isBlocked);
    // The order matters: the weapon leaves the slot, the slot is blocked, and the weapon is
    // equipped again below, so that it can't land in the slot it came from.
    if (held != nullptr) EquipmentDresser::UnEquipItem(held);
    EquipmentDresser::BlockWeaponEquipItem(index, true);
    if (held != nullptr) {
        EquipmentDresser::ItemPtr replaced;
        EquipmentType type = EquipmentType::None;
        EquipmentDresser::TryEquipItem(held, replaced, type, Persistence::ItemSourceType::VipActiveChanged, false,
                                       false);
    }
    EquipmentDresser::Save();
}

void EquipmentVipController::Dispose() {
    unequipped_.Reset();
    model_ = nullptr;
}

}  // namespace Vip
