/*
 * Declares an abstract interface together with the static access to its installed instance.
 * Initialize takes ownership of an implementation, and Instance lends a plain pointer to it, read
 * without the lock, so it belongs on the thread that installs and removes the facade. Game code
 * calls the virtual operations, while the implementation reports closed ads the other way, through
 * the protected helpers that raise the two public events.
 */
#pragma once
// ApiService: the one facade through which the game reaches the publisher
// SDK for ads, analytics, rating, privacy consent and language. Start-up
// creates the one implementation and installs it with Initialize; the
// virtual operations are listed in their slot order.
#include <any>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/application/fyrn_language.hpp"
#include "platform/events/event.hpp"

namespace Persistence {

// Numbering starts at 1, so a zero-initialised value matches no member.
enum class UsualSourceType : std::int32_t { Free = 1, Ads = 2, SoftCurrency = 3, HardCurrency = 4 };
// Reflection knows only the members listed here, so a new enumerator must be added to this list as
// well.
BOOST_DESCRIBE_ENUM(UsualSourceType, Free, Ads, SoftCurrency, HardCurrency)

struct ItemNuvoKitAnalyticInfo {
    std::string type;
    std::string source;
};
BOOST_DESCRIBE_STRUCT(ItemNuvoKitAnalyticInfo, (), (type, source))

// Analytics custom data: text keys to any value, in key order.
using AnalyticsData = std::map<std::string, std::any>;

// Every operation is pure virtual, so an implementation must supply them all before it can be
// created.
class ApiService {
public:
    // Needed because the owner deletes the implementation through a pointer to this base.
    virtual ~ApiService() = default;

    // The one facade; empty until start-up installs it.
    static ApiService* Instance();
    // Replaces any earlier facade, and a null pointer just removes it. The old one is moved out
    // under the lock but destroyed after the lock is released, so its destructor can still use the
    // any-thread query. Pointers obtained earlier from Instance dangle from then on.
    static void Initialize(std::unique_ptr<ApiService> apiService);
    // Whether a facade is installed and reports the SDK initialised, asked
    // from any thread (a worker waiting for the SDK): the facade is read
    // under a lock that its installation and removal take too, so
    // IsInitialized must answer on any thread (the SDK's flag is atomic).
    static bool IsInitializedOnAnyThread();

    // The events live inside the instance, so handlers added to one facade do not carry over to
    // its replacement and must be added again.
    Engine::Event<bool> OnRewardClose;
    Engine::Event<> OnInterstitialClosed;

    // Forms the front of the build version: a result of "1.2" with build number 7 gives "1.2.7".
    virtual std::string NuvoKitVersion() = 0;
    virtual bool IsAdsEnabledInDebug() = 0;
    virtual void SetIsAdsEnabledInDebug(bool value) = 0;
    virtual bool IsFromNuvoKit() = 0;
    virtual void SetIsFromNuvoKit(bool value) = 0;
    // The any-thread query calls this while it holds the facade lock, which is not recursive. An
    // implementation must therefore not call Initialize or IsInitializedOnAnyThread from here, and
    // should answer quickly, as other threads wait meanwhile.
    virtual bool IsInitialized() = 0;
    virtual bool IsNeedShowGdpr() = 0;
    virtual std::vector<std::string> GetAllAdsPlaces() = 0;
    virtual void TrackRewardedOffer(const std::string& place) = 0;
    virtual void ShowInterstitial(const std::string& place) = 0;
    virtual bool IsInterstitialAvailable(const std::string& place) = 0;
    // The callback comes by value, so an implementation can move it into storage until the ad
    // closes. Whatever it captures must live until then.
    virtual void ShowRewarded(const std::string& place, std::function<void(bool)> onCloseCallback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsRewardedAvailable(const std::string& place) = 0;
    virtual std::string AvailableStringForRewarded(const std::string& place) = 0;
    virtual void TrackLevelStarted(int levelNumber, bool canResend, const std::string& tag, int score,
                                   const std::string& extra) = 0;
    virtual void TrackLevelCompleted(int levelNumber, const std::string& tag, int score, const std::string& extra) = 0;
    virtual void TrackLevelFailed(int levelNumber, const std::string& tag, const std::string& extra) = 0;
    virtual void TrackExtraLevelStarted() = 0;
    virtual void TrackLevelExtraCompleted() = 0;
    virtual void TrackLevelExtraFailed() = 0;
    virtual void TrackChunkStarted(const std::string& name, int sequenceNumber) = 0;
    virtual void TrackChunkFailed(const AnalyticsData& customData) = 0;
    virtual void TrackChunkCompleted(const AnalyticsData& customData) = 0;
    // The method chosen tells both the currency kind and the direction of the change, as no
    // argument carries either.
    virtual void SoftInCome(int amount, int total, const std::string& place) = 0;
    virtual void SoftOutCome(int amount, int total, const std::string& place) = 0;
    virtual void HardInCome(int amount, int total, const std::string& place) = 0;
    virtual void HardOutCome(int amount, int total, const std::string& place) = 0;
    virtual void StartFpsTag(const std::string& tagName) = 0;
    virtual void EndFpsTag(const std::string& tagName) = 0;
    virtual void StartTimeFpsTag(const std::string& tagName, int seconds) = 0;
    // The two overloads differ only in the last argument. A bare {} would fit both and not
    // compile, so a caller without custom data has to name the type, as in AnalyticsData{}.
    virtual void TrackItem(const std::string& item, int ownedItems, UsualSourceType usualSourceId,
                           const AnalyticsData& customData) = 0;
    virtual void TrackItem(const std::string& item, int ownedItems, UsualSourceType usualSourceId,
                           const ItemNuvoKitAnalyticInfo& itemNuvoKitAnalyticInfo) = 0;
    virtual void TrackItemLoss(const std::string& item, int ownedItems, UsualSourceType usualSourceId,
                               const AnalyticsData& customData) = 0;
    virtual void TrackItemLoss(const std::string& item, int ownedItems, UsualSourceType usualSourceId,
                               const ItemNuvoKitAnalyticInfo& itemNuvoKitAnalyticInfo) = 0;
    virtual void UnlockItem(const std::string& item) = 0;
    virtual void TrackTutorialStep(const std::string& tutorialName, const std::string& stepName) = 0;
    virtual void TrackEvent(const std::string& eventName, int param1Int, int param2Int, const std::string& param1Str,
                            const std::string& param2Str) = 0;
    virtual void TrackTagEvent(const std::string& eventName, const std::string& tag, int param1Int, int param2Int,
                               const std::string& param1Str, const std::string& param2Str) = 0;
    virtual void TrackAppLoaded() = 0;
    virtual void TrackClick(const std::string& screenName, const std::string& buttonName) = 0;
    virtual void RevokeGdprConsent() = 0;
    virtual bool ShowRateUsPopup() = 0;
    virtual void ShowCustomRateUs() = 0;
    // There are no default arguments, so a caller passes all five values even when the text needs
    // fewer.
    virtual std::string GetLocalizedString(const std::string& key, const std::string& val1, const std::string& val2,
                                           const std::string& val3, const std::string& val4,
                                           const std::string& val5) = 0;
    virtual void ChangeLanguage(FyrnCommon::FyrnLanguage language) = 0;
    virtual FyrnCommon::FyrnLanguage GetCurrentLanguage() = 0;
    virtual void RequestConfigMigration(const std::string& newConfigVersion) = 0;
    virtual void OpenSupportPage() = 0;

protected:
    // Protected, so that the implementation can announce a closed rewarded ad and pass its outcome
    // to the subscribers.
    void RewardClosed(bool isRewarded) {
        // With no handler attached the outcome is dropped: nothing is kept for one that subscribes
        // later.
        if (!OnRewardClose.Empty()) OnRewardClose.Raise(isRewarded);
    }
    // Counterpart for interstitials, which carry no outcome, so handlers learn only that the ad
    // has closed.
    void InterstitialClosed() {
        if (!OnInterstitialClosed.Empty()) OnInterstitialClosed.Raise();
    }
};

}  // namespace Persistence
