#pragma once
// VipWeaponController: what VIP status changes in the weapons (the VIP
// weapon); one of the VIP manager's controllers (offers/model/vip_controller.hpp).
#include <string_view>

#include "offers/model/vip_controller.hpp"

namespace Vip {

class VipWeaponController : public VipController {
public:
    std::string_view Area() const override { return "weapon"; }
};

}  // namespace Vip
