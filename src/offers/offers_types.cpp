#include "offers/offers_types.hpp"

#include "offers/bundle_saved_data.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Offers {

void RegisterOffersTypes() { Engine::RegisterRecord<BundleSavedData, BundleSavedData>("Offers.BundleSavedData"); }

}  // namespace Offers
