#pragma once
// VipManager: the VIP status (application-wide, made in the VIP
// sub-container). This is the part the containers make: it holds its
// constructor arguments (the remote VIP record and the VIP savings) and the
// VIP controllers it is given as a list; the VIP status completes it.
#include <memory>
#include <utility>
#include <vector>

#include "offers/i_vip_savings.hpp"
#include "offers/vip/vip_controllers.hpp"
#include "offers/vip_remote_config.hpp"
#include "platform/di/container.hpp"

namespace Vip {

class VipManager : public Engine::DI::IInjectable {
public:
    VipManager(std::shared_ptr<Configs::VipRemoteConfig> vipRemoteInfo, Core::Vip::Save::IVipSavings* vipSavings)
        : vipRemoteInfo(std::move(vipRemoteInfo)), vipSavings(vipSavings) {}

    void Inject(const Engine::DI::DiContainer& container) override {
        controllers = container.ResolveAll<VipController>();
    }

    std::shared_ptr<Configs::VipRemoteConfig> vipRemoteInfo;
    Core::Vip::Save::IVipSavings* vipSavings;
    std::vector<VipController*> controllers;
};

}  // namespace Vip
