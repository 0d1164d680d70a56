#pragma once
// VipSavings: the VIP status and its timers; the VIP saving.
// A savings class keeps no copy of the data: every member reads or writes
// its key in the store when it is called. SaveManager hands out the one
// instance.
#include "offers/model/i_vip_savings.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

class VipSavings : public Core::Vip::Save::IVipSavings {
public:
    static constexpr const char* VIP_SAVE_DATA_KEY = "vip_save_data_key";

    VipSavings() = default;

    // Package JSON (both date-times as date-time objects); inactive with both
    // times at the minimum date-time when absent.
    Core::Vip::Save::VipSaveData VipSaveData() const override;
    void SetVipSaveData(const Core::Vip::Save::VipSaveData& value) override;
};

}  // namespace Persistence

namespace Persistence::SaveManager {
Persistence::VipSavings& VipSavings();
}
