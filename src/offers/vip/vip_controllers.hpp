#pragma once
// The VIP controllers: what VIP status changes in each area (the spells,
// the equipment, the resource converters, the VIP panels, the VIP weapon).
// The VIP sub-container makes one of each and hands them to the VIP manager
// as a list. Their work comes with the VIP status.
#include <string_view>

namespace Vip {

class VipController {
public:
    virtual ~VipController() = default;
    virtual std::string_view Area() const = 0;
};

class VipSpellsController : public VipController {
public:
    std::string_view Area() const override { return "spells"; }
};

class EquipmentVipController : public VipController {
public:
    std::string_view Area() const override { return "equipment"; }
};

class ResourceConvertersVipController : public VipController {
public:
    std::string_view Area() const override { return "resource_converters"; }
};

class VipPanelViewsController : public VipController {
public:
    std::string_view Area() const override { return "panel_views"; }
};

class VipWeaponController : public VipController {
public:
    std::string_view Area() const override { return "weapon"; }
};

}  // namespace Vip
