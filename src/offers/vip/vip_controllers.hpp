#pragma once
// The VIP controllers of the offers' own areas: the spells, the equipment
// and the VIP panels (offers/model/vip_controller.hpp).
//
// EquipmentVipController: the VIP weapon slot (the last weapon slot), while
// VIP is available by remote configuration. VIP active: the slot is
// unblocked. VIP inactive: unless the weapon slots are full, the slot is
// blocked, a weapon in it first taken off and equipped again into the
// lowest free unblocked slot; after any unequip while VIP is inactive, the
// slot is blocked when it is empty. Every block saves the equipment.
#include <string_view>

#include "offers/model/vip_controller.hpp"
#include "platform/events/event.hpp"

namespace Vip {

class VipSpellsController : public VipController {
public:
    std::string_view Area() const override { return "spells"; }
};

class EquipmentVipController : public VipController {
public:
    std::string_view Area() const override { return "equipment"; }
    void OnInitialized(VipModel& model) override;
    bool HandlesActivity() const override { return true; }
    void OnVipActivityChanged(bool isVipActive) override;
    void Dispose() override;

private:
    int VipSlotIndex() const;

    VipModel* model_ = nullptr;
    Engine::Subscription unequipped_;
};

class VipPanelViewsController : public VipController {
public:
    std::string_view Area() const override { return "panel_views"; }
};

}  // namespace Vip
