/*
 * Brings the VIP model to its starting state and connects it to the savings and the controllers.
 * Initialize copies the remote and saved records into the model, settles whether VIP still runs,
 * then hands the model out and forwards activity changes. One flag guards Initialize and Dispose,
 * so a repeated call does nothing.
 */
#include "offers/vip/vip_manager.hpp"

#include "core/custom_types/fyrn_date_time.hpp"

namespace Vip {

const Configs::VipRemoteConfig& VipModel::RemoteInfo() const {
    static const Configs::VipRemoteConfig none;
    return remoteInfo != nullptr ? *remoteInfo : none;
}

void VipManager::Initialize() {
    if (isInitialized_) return;
    isInitialized_ = true;
    model.remoteInfo = vipRemoteInfo;
    model.isVipAvailable = vipRemoteInfo != nullptr && vipRemoteInfo->isVipAvailable;

    // The save controller.
    Core::Vip::Save::VipSaveData saved =
        vipSavings != nullptr ? vipSavings->VipSaveData() : Core::Vip::Save::VipSaveData{};
    // Set before the subscription below, so the record just loaded isn't written straight back to
    // the savings.
    model.SetVipSaveData(saved);
    saveChanged_ = model.OnVipSaveDataChanged.Subscribe([this](const Core::Vip::Save::VipSaveData& value) {
        if (vipSavings != nullptr) vipSavings->SetVipSaveData(value);
    });

    // The activity controller.
    const bool isActive = saved.isVipActive && saved.endVipBundleTime > FyrnCommon::CustomTypes::FyrnDateTime::Now();
    // A record saved as active whose end has passed gives false against true, so the state
    // changed; a record saved as inactive gives false against false.
    model.isVipChangedStateOnStartSession = isActive != saved.isVipActive;
    // Assigned directly, so no change event is raised; the last loop reports the starting value.
    model.isVipActive = isActive;
    if (model.isVipChangedStateOnStartSession) {
        saved.isVipActive = isActive;
        model.SetVipSaveData(saved);
    }

    for (VipController* controller : controllers)
        if (controller != nullptr) controller->OnInitialized(model);

    if (!model.isVipAvailable) return;
    activityChanged_ = model.OnVipActivityChanged.Subscribe([this](bool active) {
        for (VipController* controller : controllers)
            if (controller != nullptr && controller->HandlesActivity()) controller->OnVipActivityChanged(active);
    });
    for (VipController* controller : controllers)
        if (controller != nullptr && controller->HandlesActivity()) controller->OnVipActivityChanged(model.isVipActive);
}

void VipManager::Dispose() {
    if (!isInitialized_) return;
    isInitialized_ = false;
    activityChanged_.Reset();
    saveChanged_.Reset();
    for (VipController* controller : controllers)
        if (controller != nullptr) controller->Dispose();
}

}  // namespace Vip
