#pragma once
// BundleSavedData: the saved state of one offer; offer kinds save
// subclasses, registered as BundleSavedData records so that each entry of
// the saved list keeps its own class.
#include <boost/describe/class.hpp>

#include "offers/model/bundle_type.hpp"

namespace Offers {

class BundleSavedData {
public:
    BundleType bundleType = BundleType::None;
    bool isOfferAvailable = true;

    BundleSavedData() = default;
    explicit BundleSavedData(BundleType bundleType) : bundleType(bundleType) {}
    BundleSavedData(const BundleSavedData&) = default;
    BundleSavedData& operator=(const BundleSavedData&) = default;
    virtual ~BundleSavedData() = default;

    BOOST_DESCRIBE_CLASS(BundleSavedData, (), (bundleType, isOfferAvailable), (), ())
};

}  // namespace Offers
