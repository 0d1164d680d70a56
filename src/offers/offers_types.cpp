/*
 * Registers the VIP look as a settings asset type under a fixed text name.
 */
#include "offers/offers_types.hpp"

#include "offers/model/vip_view_data.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Offers {

void RegisterOffersTypes() { Engine::RegisterSettingsAsset<Vip::VipViewData>("Vip.VipViewData"); }

}  // namespace Offers
