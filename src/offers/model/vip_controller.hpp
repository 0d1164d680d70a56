#pragma once
// VipController: what VIP status changes in one area. The VIP sub-container
// makes one controller of each area (the spells, the equipment and the VIP
// panels here; the resource converters with the crafting, the VIP weapon
// with the combat) and hands them to the VIP manager as a list.
//
// The manager calls OnInitialized once with its model (after the save and
// activity state are read), then, when VIP is available by remote
// configuration, OnVipActivityChanged with the current activity on every
// controller that HandlesActivity, and again at every change; Dispose when
// the manager goes.
#include <string_view>

namespace Vip {

class VipModel;

class VipController {
public:
    virtual ~VipController() = default;
    virtual std::string_view Area() const = 0;
    virtual void OnInitialized(VipModel& model) { (void)model; }
    virtual bool HandlesActivity() const { return false; }
    virtual void OnVipActivityChanged(bool isVipActive) { (void)isVipActive; }
    virtual void Dispose() {}
};

}  // namespace Vip
