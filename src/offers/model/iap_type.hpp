/*
 * Numbers the products that gacha pack sizes, no-ads phases and special-offer rewards refer to,
 * and describes the enumerators for reflection.
 */
#pragma once
// IAPType: one takeable product (pack) of an offer; the remote offer
// records name products by these numbers.
#include <boost/describe/enum.hpp>

namespace Offers {

enum class IAPType : int {
    // The initial value of the config fields of this type, so a product left unset stays None.
    None = 0,
    NoAds = 1,
    StarterPack = 2,
    StarterPackWithSale = 3,
    EquipmentBundle = 4,
    ResourcesBundle = 5,
    ResourcesGachaPackSmall = 6,
    ResourcesGachaPackMedium = 7,
    ResourcesGachaPackBig = 8,
    EquipmentsGachaPackSmall = 9,
    EquipmentsGachaPackMedium = 10,
    EquipmentsGachaPackBig = 11,
    SkipTicketsSmall = 12,
    SkipTicketsMedium = 13,
    SkipTicketsBig = 14,
    SkipTicketsHuge = 15,
    ExtraBagBundle = 16,
    DealerReward = 17,
    MerchantBundle = 18,
    SoldierBundle = 19,
    SpecialOfferTiny = 20,
    SpecialOfferSmall = 21,
    SpecialOfferMedium = 22,
    SpecialOfferBig = 23,
    SpecialOfferHuge = 24,
    SpecialOfferVeryHuge = 25,
    VipShort = 26,
    VipLong = 27,
    // The numbers jump here from 27 to 30 and later from 31 to 35, so a loop or array running from
    // 0 to 37 would meet values without a name, such as 28.
    Bones = 30,
    BonesBig = 31,
    NoAdsBigPrice = 35,
    NoAdsMediumPrice = 36,
    NoAdsSale = 37,
};
// Boost sees only the names listed here: a new product must be added to both lists, or reflection
// will miss it.
BOOST_DESCRIBE_ENUM(IAPType, None, NoAds, StarterPack, StarterPackWithSale, EquipmentBundle, ResourcesBundle,
                    ResourcesGachaPackSmall, ResourcesGachaPackMedium, ResourcesGachaPackBig, EquipmentsGachaPackSmall,
                    EquipmentsGachaPackMedium, EquipmentsGachaPackBig, SkipTicketsSmall, SkipTicketsMedium,
                    SkipTicketsBig, SkipTicketsHuge, ExtraBagBundle, DealerReward, MerchantBundle, SoldierBundle,
                    SpecialOfferTiny, SpecialOfferSmall, SpecialOfferMedium, SpecialOfferBig, SpecialOfferHuge,
                    SpecialOfferVeryHuge, VipShort, VipLong, Bones, BonesBig, NoAdsBigPrice, NoAdsMediumPrice,
                    NoAdsSale)

}  // namespace Offers
