#pragma once
// BundleType: the offer kinds; the numbers are stored in saves and used as
// dictionary keys.
#include <boost/describe/enum.hpp>

namespace Offers {

enum class BundleType {
    None = 0,
    NoAds = 1,
    StarterPack = 2,
    EquipmentBundle = 3,
    ResourcesBundle = 4,
    ResourcesGachaPack = 5,
    EquipmentsGachaPack = 6,
    FreeGachaPack = 7,
    SkipTickets = 8,
    ExtraBag = 9,
    DealerTripleOffer = 10,
    MerchantBundle = 11,
    SoldierBundle = 12,
    SpecialOfferBundle = 13,
    Bones = 15,
    FreeChest = 16,
    VipBundle = 17,
};
BOOST_DESCRIBE_ENUM(BundleType, None, NoAds, StarterPack, EquipmentBundle, ResourcesBundle, ResourcesGachaPack,
                    EquipmentsGachaPack, FreeGachaPack, SkipTickets, ExtraBag, DealerTripleOffer, MerchantBundle,
                    SoldierBundle, SpecialOfferBundle, Bones, FreeChest, VipBundle)

}  // namespace Offers
