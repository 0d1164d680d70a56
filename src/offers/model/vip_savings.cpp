/*
 * Stores the VIP status and its two times as one record, so changing one field means reading,
 * changing and writing back the whole.
 */
#include "offers/model/vip_savings.hpp"

#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

Core::Vip::Save::VipSaveData VipSavings::VipSaveData() const {
    return CustomPrefs::GetObjectValue(VIP_SAVE_DATA_KEY, Core::Vip::Save::VipSaveData{}, false);
}
void VipSavings::SetVipSaveData(const Core::Vip::Save::VipSaveData& value) {
    CustomPrefs::SetObjectValue(VIP_SAVE_DATA_KEY, value, false, false);
}

}  // namespace Persistence

namespace Persistence {

// The qualified name is needed because inside SaveManager the plain one finds this function, not
// the class.
Persistence::VipSavings& SaveManager::VipSavings() { return Instance<Persistence::VipSavings>(); }

}  // namespace Persistence
