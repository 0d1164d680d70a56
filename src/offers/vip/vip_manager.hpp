#pragma once
// VipManager: the VIP status (application-wide, made in the VIP
// sub-container), as the containers make it: it holds its constructor
// arguments (the remote VIP record and the VIP savings), the VIP
// controllers it is given as a list, and its model.
//
// Initialize runs, in this order, the save controller (the model takes the
// saved VIP record, and every later SetVipSaveData is stored), the activity
// controller (VIP is active while the saved record says so and its end lies
// ahead; IsVipChangedStateOnStartSession tells that this differs from the
// saved flag, which is then written), then every VIP controller's
// OnInitialized with the model; only when VIP is available by remote
// configuration it then reports the current activity to the controllers
// that handle it, and again at every change. Dispose undoes it.
//
// VipModel: whether VIP is active (OnVipActivityChanged when the flag
// changes), available by the remote record and on sale, the remote record
// and the saved VIP record.
#include <memory>
#include <utility>
#include <vector>

#include "offers/model/i_vip_savings.hpp"
#include "offers/model/vip_controller.hpp"
#include "offers/model/vip_remote_config.hpp"
#include "offers/model/vip_save_data.hpp"
#include "platform/di/container.hpp"
#include "platform/events/event.hpp"

namespace Vip {

class VipModel {
public:
    Engine::Event<bool> OnVipActivityChanged;
    Engine::Event<const Core::Vip::Save::VipSaveData&> OnVipSaveDataChanged;

    bool isVipActive = false;
    // VIP offered by the remote VIP record.
    bool isVipAvailable = false;
    // The VIP UI may be shown (VIP on sale).
    bool isAvailableToBuy = false;
    bool isVipChangedStateOnStartSession = false;
    std::shared_ptr<Configs::VipRemoteConfig> remoteInfo;

    bool IsVipAvailable() const { return isVipAvailable; }
    bool IsVipActive() const { return isVipActive; }
    bool IsVipActiveAndAvailable() const { return isVipActive && isVipAvailable; }
    bool IsAvailableToBuyOrActive() const { return isAvailableToBuy || isVipActive; }
    bool IsVipChangedStateOnStartSession() const { return isVipChangedStateOnStartSession; }
    void SetVipActive(bool isActive) {
        if (isActive == isVipActive) return;
        isVipActive = isActive;
        OnVipActivityChanged.Raise(isActive);
    }
    // The remote record (a default one when there is none).
    const Configs::VipRemoteConfig& RemoteInfo() const;
    const Core::Vip::Save::VipSaveData& VipSaveData() const { return vipSaveData_; }
    void SetVipSaveData(const Core::Vip::Save::VipSaveData& value) {
        vipSaveData_ = value;
        OnVipSaveDataChanged.Raise(vipSaveData_);
    }

private:
    Core::Vip::Save::VipSaveData vipSaveData_;
};

class VipManager : public Engine::DI::IInjectable {
public:
    VipManager(std::shared_ptr<Configs::VipRemoteConfig> vipRemoteInfo, Core::Vip::Save::IVipSavings* vipSavings)
        : vipRemoteInfo(std::move(vipRemoteInfo)), vipSavings(vipSavings) {}

    void Inject(const Engine::DI::DiContainer& container) override {
        controllers = container.ResolveAll<VipController>();
    }

    void Initialize();
    void Dispose();
    bool IsInitialized() const { return isInitialized_; }

    // The first controller of the kind, or none.
    template <class T>
    T* GetController() const {
        for (VipController* controller : controllers)
            if (auto* typed = dynamic_cast<T*>(controller)) return typed;
        return nullptr;
    }

    std::shared_ptr<Configs::VipRemoteConfig> vipRemoteInfo;
    Core::Vip::Save::IVipSavings* vipSavings;
    std::vector<VipController*> controllers;
    VipModel model;

private:
    bool isInitialized_ = false;
    Engine::Subscription saveChanged_;
    Engine::Subscription activityChanged_;
};

}  // namespace Vip
