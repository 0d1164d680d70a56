/*
 * Loads and stores the offers' record under one key, where an empty optional stands for no record
 * yet.
 */
#include "offers/model/iap_savings.hpp"

#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

std::optional<Offers::BundlesSavedData> IAPSavings::BundlesSavedData() const {
    return CustomPrefs::GetObjectValue(IAP_OFFERS_SAVED_DATA, std::optional<Offers::BundlesSavedData>{}, true);
}
void IAPSavings::SetBundlesSavedData(const std::optional<Offers::BundlesSavedData>& value) const {
    // True selects engine JSON, and the getter passes the same, so both must change together.
    CustomPrefs::SetObjectValue(IAP_OFFERS_SAVED_DATA, value, false, true);
}

}  // namespace Persistence

namespace Persistence {

Persistence::IAPSavings& SaveManager::IAPSavings() { return Instance<Persistence::IAPSavings>(); }

}  // namespace Persistence
