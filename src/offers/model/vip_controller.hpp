#pragma once
// VipController: what VIP status changes in one area. The VIP sub-container
// makes one controller of each area (the spells, the equipment and the VIP
// panels here; the resource converters with the crafting, the VIP weapon
// with the combat) and hands them to the VIP manager as a list.
#include <string_view>

namespace Vip {

class VipController {
public:
    virtual ~VipController() = default;
    virtual std::string_view Area() const = 0;
};

}  // namespace Vip
