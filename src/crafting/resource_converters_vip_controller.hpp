#pragma once
// ResourceConvertersVipController: what VIP status changes in the resource
// converters; one of the VIP manager's controllers
// (offers/model/vip_controller.hpp).
#include <string_view>

#include "offers/model/vip_controller.hpp"

namespace Vip {

class ResourceConvertersVipController : public VipController {
public:
    std::string_view Area() const override { return "resource_converters"; }
};

}  // namespace Vip
