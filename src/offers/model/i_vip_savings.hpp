#pragma once
// IVipSavings: where the VIP status is kept; the VIP savings implement it.
#include "offers/model/vip_save_data.hpp"

namespace Core::Vip::Save {

class IVipSavings {
public:
    virtual ~IVipSavings() = default;
    // The stored record, or the default.
    virtual Save::VipSaveData VipSaveData() const = 0;
    // Writes the record at once.
    virtual void SetVipSaveData(const Save::VipSaveData& value) = 0;
};

}  // namespace Core::Vip::Save
