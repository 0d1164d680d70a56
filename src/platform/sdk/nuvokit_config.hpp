#pragma once
// NuvoKitConfig: the record the SDK starts with (NuvoKitSdk::init). Every
// field has the default a new record gives it; the game sets the
// application key and switches the automatic banner off.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/sdk/nuvokit_language.hpp"

namespace NuvoKit {

struct NuvoKitConfig {
    // The key the application is registered under with the publisher. It is
    // a credential: the SDK never logs or records it.
    std::string appKey;
    // When false the SDK shows its banner by itself once it is initialised.
    bool disableAutoBanner = false;
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    // The language the SDK starts in.
    NuvoKitLanguage overrideSystemLanguage = NuvoKitLanguage::English;
    // The analytics segment to report under; -1 lets the SDK choose.
    std::int32_t overrideAnalyticSegment = -1;
    // Called on the main thread when the SDK reports itself initialised
    // (its remote configuration is then the current one).
    std::function<void()> onInitialized;
};

}  // namespace NuvoKit
