#pragma once
// BundlesSavedData: the saved state of all offers ("iap_offers_saved_data").
// The list is polymorphic: every entry keeps its own offer record class.
#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "offers/model/bundle_saved_data.hpp"

namespace Offers {

struct BundlesSavedData {
    std::vector<std::shared_ptr<BundleSavedData>> offersSavedData;
};
BOOST_DESCRIBE_STRUCT(BundlesSavedData, (), (offersSavedData))

}  // namespace Offers
