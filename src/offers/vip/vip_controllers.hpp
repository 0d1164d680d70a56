#pragma once
// The VIP controllers of the offers' own areas: the spells, the equipment
// and the VIP panels (offers/model/vip_controller.hpp).
#include <string_view>

#include "offers/model/vip_controller.hpp"

namespace Vip {

class VipSpellsController : public VipController {
public:
    std::string_view Area() const override { return "spells"; }
};

class EquipmentVipController : public VipController {
public:
    std::string_view Area() const override { return "equipment"; }
};

class VipPanelViewsController : public VipController {
public:
    std::string_view Area() const override { return "panel_views"; }
};

}  // namespace Vip
