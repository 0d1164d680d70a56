#pragma once
// VipManager: the VIP status (application-wide, made in the VIP
// sub-container), as the containers make it: it holds its constructor
// arguments (the remote VIP record and the VIP savings) and the VIP
// controllers it is given as a list, and its model: whether VIP is active,
// available in the remote record and on sale, with OnVipActivityChanged
// raised when the activity changes.
#include <memory>
#include <utility>
#include <vector>

#include "offers/model/i_vip_savings.hpp"
#include "offers/model/vip_controller.hpp"
#include "offers/model/vip_remote_config.hpp"
#include "platform/di/container.hpp"
#include "platform/events/event.hpp"

namespace Vip {

class VipModel {
public:
    Engine::Event<bool> OnVipActivityChanged;

    bool isVipActive = false;
    // VIP offered by the remote VIP record.
    bool isVipAvailable = false;
    // The VIP UI may be shown (VIP on sale).
    bool isAvailableToBuy = false;

    bool IsVipActiveAndAvailable() const { return isVipActive && isVipAvailable; }
    bool IsAvailableToBuyOrActive() const { return isAvailableToBuy || isVipActive; }
    void SetVipActive(bool isActive) {
        if (isActive == isVipActive) return;
        isVipActive = isActive;
        OnVipActivityChanged.Raise(isActive);
    }
};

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
    VipModel model;
};

}  // namespace Vip
