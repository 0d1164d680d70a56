#pragma once
// IAPSavings: which offers are still available.
// A savings class keeps no copy of the data: every member reads or writes
// its key in the store when it is called. SaveManager hands out the one
// instance.
#include <optional>

#include "offers/model/bundles_saved_data.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

class IAPSavings {
public:
    static constexpr const char* IAP_OFFERS_SAVED_DATA = "iap_offers_saved_data";

    IAPSavings() = default;

    // Engine JSON; none when absent (the offers' save controller then makes a
    // new record).
    std::optional<Offers::BundlesSavedData> BundlesSavedData() const;
    void SetBundlesSavedData(const std::optional<Offers::BundlesSavedData>& value) const;
};

}  // namespace Persistence

namespace Persistence::SaveManager {
Persistence::IAPSavings& IAPSavings();
}
