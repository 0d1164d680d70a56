/*
 * Gathers the remote settings of the offers into one plain aggregate and describes its members to
 * Boost.Describe, so that generic code can walk them by name. It has no logic of its own: code
 * that uses an offer tests its record for presence first and then reads the settings inside.
 */
#pragma once
// BundlesRemoteConfigs: the offers of the game ("offers_remote_configs"):
// the shop and inbox switches and one record per offer kind. A missing
// record, or one not enabled, means the offer does not exist in this run.
#include <boost/describe/class.hpp>
#include <optional>

#include "offers/model/currencies_remote_config.hpp"
#include "offers/model/dealer_bundle_ads_remote_config.hpp"
#include "offers/model/extra_bag_remote_config.hpp"
#include "offers/model/free_chest_bundle_remote_config.hpp"
#include "offers/model/gacha_pack_remote_configs.hpp"
#include "offers/model/merchant_bundle_remote_config.hpp"
#include "offers/model/no_ads_remote_config.hpp"
#include "offers/model/resources_bundle_remote_configs.hpp"
#include "offers/model/special_offer_remote_config.hpp"
#include "offers/model/starter_pack_remote_config.hpp"
#include "offers/model/vip_bundle_remote_config.hpp"

namespace Offers {

// The records are held by value, so copying the struct copies them all, and their classes must be
// complete here, which a forward declaration would not give.
struct BundlesRemoteConfigs {
    // Both switches start off, so a default-made record offers neither inbox nor shop.
    bool isInGameInboxAvailable = false;
    bool isShopAvailable = false;
    int completedMissionNumberForShop = 0;  // global mission index
    // The optional keeps a missing record apart from one with default values. Test it before
    // reading, since dereferencing an empty optional is undefined.
    std::optional<NoAdsRemoteConfig> noAdsRemoteConfig;
    std::optional<StarterPackRemoteConfig> starterPackRemoteConfig;
    std::optional<EquipmentBundleRemoteConfig> equipmentBundleRemoteConfig;
    std::optional<ResourcesBundleRemoteConfig> resourcesBundleRemoteConfig;
    std::optional<ResourcesGachaRemoteConfig> resourcesGachaRemoteConfig;
    std::optional<EquipmentsGachaRemoteConfig> equipmentsGachaRemoteConfig;
    std::optional<FreeGachaRemoteConfig> freeGachaRemoteConfig;
    // Has the same fields as bonesRemoteConfig, through CurrenciesRemoteConfig, but a class of its
    // own, so the two packs are set up separately.
    std::optional<SkipTicketsRemoteConfig> skipTicketsRemoteConfig;
    std::optional<ExtraBagRemoteConfig> extraBagRemoteConfig;
    std::optional<DealerBundleAdsRemoteConfig> dealerBundleAdsRemoteConfig;
    std::optional<MerchantBundleRemoteConfig> merchantBundleRemoteConfig;
    std::optional<SoldierEquipmentBundleRemoteConfig> soldierBundleRemoteConfig;
    std::optional<FreeChestBundleRemoteConfig> freeChestBundleRemoteConfig;
    std::optional<SpecialOfferRemoteConfig> specialOfferRemoteConfig;
    std::optional<BonesRemoteConfig> bonesRemoteConfig;
    std::optional<VipBundleRemoteConfig> vipBundleRemoteConfig;
    // BundleType has no value of this name, so records and offer kinds cannot be paired by name
    // alone.
    std::optional<VipGachaRemoteConfig> vipGachaRemoteConfig;
};
// Keep this list in step with the struct: a member left out still compiles but stays invisible to
// code that walks the description. The described names are the member names, so renaming a member
// changes the name such code sees.
BOOST_DESCRIBE_STRUCT(BundlesRemoteConfigs, (),
                      (isInGameInboxAvailable, isShopAvailable, completedMissionNumberForShop, noAdsRemoteConfig,
                       starterPackRemoteConfig, equipmentBundleRemoteConfig, resourcesBundleRemoteConfig,
                       resourcesGachaRemoteConfig, equipmentsGachaRemoteConfig, freeGachaRemoteConfig,
                       skipTicketsRemoteConfig, extraBagRemoteConfig, dealerBundleAdsRemoteConfig,
                       merchantBundleRemoteConfig, soldierBundleRemoteConfig, freeChestBundleRemoteConfig,
                       specialOfferRemoteConfig, bonesRemoteConfig, vipBundleRemoteConfig, vipGachaRemoteConfig))

}  // namespace Offers
