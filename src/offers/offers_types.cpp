#include "offers/offers_types.hpp"

#include "offers/bundle_saved_data.hpp"
#include "offers/vip/vip_view_data.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Offers {

void RegisterOffersTypes() {
    Engine::RegisterRecord<BundleSavedData, BundleSavedData>("Offers.BundleSavedData");
    Engine::RegisterSettingsAsset<Vip::VipViewData>("Vip.VipViewData");
}

}  // namespace Offers
