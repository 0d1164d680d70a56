#pragma once
// AdsController: every rewarded ad of the game goes through ShowRewarded,
// which spends one of the player's skip tickets instead of showing an ad
// when the player has one. Interstitials do not go through it.
//
// The wallet of the tickets (the application-wide currency manager) is
// resolved from the application container on first use and cached; ResetManager empties the cache (start-up calls it
// each time it runs and when it is torn down, so the cache never outlives the manager it points to).
//
// Without a wallet in the container the player has no tickets (one error
// line per lookup). Without the service facade a rewarded ad cannot be
// shown: the callback gets false at once, with one error line.
#include <functional>
#include <string>

namespace Core::Currency {
class CurrencyManager;
}

namespace Persistence {

class AdsController {
public:
    // With a ticket: one ticket is taken through the wallet's currency
    // controller with the place as its placement and onCloseCallback(true) runs at once; no ad is
    // requested and the facade's OnRewardClose is not raised. Without one:
    // the facade shows the SDK's rewarded ad and calls back when it closes.
    // The callback runs exactly once either way (when it is set).
    static void ShowRewarded(const std::string& place, std::function<void(bool)> onCloseCallback);
    // Reports the offer of a rewarded ad to the SDK, only while the player
    // has no skip ticket.
    static void TrackRewardedOffer(const std::string& place);
    static void ResetManager();

private:
    static Core::Currency::CurrencyManager* CurrencyManager();
    static int SkipTicketsAmount();
};

}  // namespace Persistence
