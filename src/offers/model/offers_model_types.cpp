/*
 * Registers the saved bundle record under a fixed text name, which must happen before anything
 * looks that name up.
 */
#include "offers/model/offers_model_types.hpp"

#include "offers/model/bundle_saved_data.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Offers {

void RegisterOffersModelTypes() { Engine::RegisterRecord<BundleSavedData, BundleSavedData>("Offers.BundleSavedData"); }

}  // namespace Offers
