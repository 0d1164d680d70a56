#pragma once
// NuvoKitApp: the application's side of the publisher SDK: its constants
// (the ad places, the application keys and secrets) and the SDK's start,
// which runs before the first scene loads.
//
// The keys and secrets are settings supplied with the build (CMake cache
// variables, see src/persistence/CMakeLists.txt), never written in the
// code, and never logged. The game's store and social pages are build
// settings of the platform (platform/device/external_links.hpp).
#include <array>
#include <string>

namespace Persistence {

class NuvoKitApp {
public:
    // Interstitial places.
    static constexpr const char* AD_INTERSTITIAL_DEATH = "ad_interstitial_death";
    static constexpr const char* AD_INTERSTITIAL_GO_TO_MAP = "ad_interstitial_go_to_map";
    static constexpr const char* AD_INTERSTITIAL_GO_TO_LOCATION = "ad_interstitial_go_to_location";
    static constexpr const char* AD_INTERSTITIAL_CLOSE_WINDOW = "ad_interstitial_close_window";

    // Rewarded places.
    static constexpr const char* AD_REWARDED_LOOT = "ad_rewarded_level_loot";
    static constexpr const char* AD_REWARDED_WEAPON = "ad_rewarded_level_weapon";
    static constexpr const char* AD_REWARDED_REVIVE = "ad_rewarded_revive";
    static constexpr const char* AD_REWARDED_ENERGY = "ad_rewarded_energy";
    static constexpr const char* AD_REWARDED_SKIP_CONVERT = "ad_rewarded_skip_convert";
    static constexpr const char* AD_REWARDED_CONVERTATION_RESOURCES = "ad_rewarded_convertation_resources";
    static constexpr const char* AD_REWARDED_REFRESH_LOCATION = "ad_rewarded_refresh_location";
    static constexpr const char* AD_REWARDED_TRY_CRAFT_WEAPON = "ad_rewarded_try_craft_weapon";
    static constexpr const char* AD_REWARDED_DEALER_OFFER = "ad_rewarded_dealer_offer";
    static constexpr const char* AD_REWARDED_AID_KIT = "ad_rewarded_aid_kit";
    static constexpr const char* AD_REWARDED_SPIN_FORTUNE_WHEEL = "ad_rewarded_spin_fortune_wheel";
    static constexpr const char* AD_REWARDED_BASE_CHEST_LOOT = "ad_rewarded_base_chest_loot";
    static constexpr const char* AD_REWARDED_FREE_GACHA_PACK = "ad_rewarded_free_gacha_pack";
    static constexpr const char* AD_REWARDED_REFRESH_TRADE_OFFERS = "ad_rewarded_refresh_trade_offers";
    static constexpr const char* AD_REWARDED_REPAIR_ALL_AFTER_HORDE = "ad_rewarded_repair_all_after_horde";
    static constexpr const char* AD_REWARDED_REPAIR_ALL_BUILDING_TABLE = "ad_rewarded_repair_all_building_table";
    static constexpr const char* AD_REWARDED_AUTO_LOOT_LOCATION = "ad_rewarded_auto_loot_location";

    // Every rewarded place above, in declaration order.
    static constexpr std::array<const char*, 17> REWARDED_PLACES = {
        AD_REWARDED_LOOT,
        AD_REWARDED_WEAPON,
        AD_REWARDED_REVIVE,
        AD_REWARDED_ENERGY,
        AD_REWARDED_SKIP_CONVERT,
        AD_REWARDED_CONVERTATION_RESOURCES,
        AD_REWARDED_REFRESH_LOCATION,
        AD_REWARDED_TRY_CRAFT_WEAPON,
        AD_REWARDED_DEALER_OFFER,
        AD_REWARDED_AID_KIT,
        AD_REWARDED_SPIN_FORTUNE_WHEEL,
        AD_REWARDED_BASE_CHEST_LOOT,
        AD_REWARDED_FREE_GACHA_PACK,
        AD_REWARDED_REFRESH_TRADE_OFFERS,
        AD_REWARDED_REPAIR_ALL_AFTER_HORDE,
        AD_REWARDED_REPAIR_ALL_BUILDING_TABLE,
        AD_REWARDED_AUTO_LOOT_LOCATION,
    };

    // Build settings.
    static std::string AndroidAppKey();
    static std::string AndroidAppSecret();
    static std::string IosAppKey();
    static std::string IosAppSecret();

    // The content pack's localisation table.
    static constexpr const char* LOCALIZATION_TABLE_PATH = "localization/localization.tsv";

    // The SDK's start: a configuration record at its defaults with the
    // automatic banner off and the Android application key, handed to the
    // SDK's init. The SDK's localised texts come from the game's
    // localization table (LocalizationConfig). Run it once, before the
    // first scene loads.
    static void init();
};

}  // namespace Persistence
