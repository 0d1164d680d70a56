#pragma once
// NuvoKitController: the facade's one implementation. It forwards every
// operation to the publisher SDK (NuvoKit::NuvoKitSdk) and adds the game's
// rules:
// - interstitials and the banner stay off until the player has reached the
//   rate-us point (the stored "is_ads_available", set by the rate-us
//   operations and never cleared); rewarded ads are never gated;
// - when a rewarded ad closes, the caller's callback runs before
//   OnRewardClose;
// - a level start is reported once per level number until that level is
//   completed ("last_started_level");
// - the developer switches "is_ads_enabled_in_debug" and "is_from_nuvokit".
// Its state lives in the device's key-value store, written directly (not
// through CustomPrefs, so the global write switch does not hold it back).
#include <memory>
#include <string>
#include <vector>

#include "persistence/api/api_service.hpp"

namespace Persistence {

class NuvoKitController : public ApiService {
public:
    static constexpr const char* IS_ADS_AVAILABLE_KEY = "is_ads_available";
    static constexpr const char* IS_ADS_ENABLED_IN_DEBUG_KEY = "is_ads_enabled_in_debug";
    static constexpr const char* IS_FROM_NUVOKIT_KEY = "is_from_nuvokit";
    static constexpr const char* LAST_STARTED_LEVEL_KEY = "last_started_level";

    // Throws std::logic_error before the SDK has its remote configuration
    // (read it only once IsInitialized is true).
    std::string NuvoKitVersion() override;
    bool IsAdsEnabledInDebug() override;
    void SetIsAdsEnabledInDebug(bool value) override;
    bool IsFromNuvoKit() override;
    void SetIsFromNuvoKit(bool value) override;
    bool IsInitialized() override;
    bool IsNeedShowGdpr() override;
    std::vector<std::string> GetAllAdsPlaces() override;
    void TrackRewardedOffer(const std::string& place) override;
    void ShowInterstitial(const std::string& place) override;
    bool IsInterstitialAvailable(const std::string& place) override;
    void ShowRewarded(const std::string& place, std::function<void(bool)> onCloseCallback) override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsRewardedAvailable(const std::string& place) override;
    std::string AvailableStringForRewarded(const std::string& place) override;
    void TrackLevelStarted(int levelNumber, bool canResend, const std::string& tag, int score,
                           const std::string& extra) override;
    void TrackLevelCompleted(int levelNumber, const std::string& tag, int score, const std::string& extra) override;
    void TrackLevelFailed(int levelNumber, const std::string& tag, const std::string& extra) override;
    void TrackExtraLevelStarted() override;
    void TrackLevelExtraCompleted() override;
    void TrackLevelExtraFailed() override;
    void TrackChunkStarted(const std::string& name, int sequenceNumber) override;
    void TrackChunkFailed(const AnalyticsData& customData) override;
    void TrackChunkCompleted(const AnalyticsData& customData) override;
    void SoftInCome(int amount, int total, const std::string& place) override;
    void SoftOutCome(int amount, int total, const std::string& place) override;
    void HardInCome(int amount, int total, const std::string& place) override;
    void HardOutCome(int amount, int total, const std::string& place) override;
    void StartFpsTag(const std::string& tagName) override;
    void EndFpsTag(const std::string& tagName) override;
    void StartTimeFpsTag(const std::string& tagName, int seconds) override;
    void TrackItem(const std::string& item, int ownedItems, UsualSourceType usualSourceId,
                   const AnalyticsData& customData) override;
    void TrackItem(const std::string& item, int ownedItems, UsualSourceType usualSourceId,
                   const ItemNuvoKitAnalyticInfo& itemNuvoKitAnalyticInfo) override;
    void TrackItemLoss(const std::string& item, int ownedItems, UsualSourceType usualSourceId,
                       const AnalyticsData& customData) override;
    void TrackItemLoss(const std::string& item, int ownedItems, UsualSourceType usualSourceId,
                       const ItemNuvoKitAnalyticInfo& itemNuvoKitAnalyticInfo) override;
    void UnlockItem(const std::string& item) override;
    void TrackTutorialStep(const std::string& tutorialName, const std::string& stepName) override;
    void TrackEvent(const std::string& eventName, int param1Int, int param2Int, const std::string& param1Str,
                    const std::string& param2Str) override;
    void TrackTagEvent(const std::string& eventName, const std::string& tag, int param1Int, int param2Int,
                       const std::string& param1Str, const std::string& param2Str) override;
    void TrackAppLoaded() override;
    void TrackClick(const std::string& screenName, const std::string& buttonName) override;
    void RevokeGdprConsent() override;
    // Opens the ads gate for good and asks for the SDK's rate-app popup;
    // answers false whatever the SDK answers.
    bool ShowRateUsPopup() override;
    void ShowCustomRateUs() override;
    // The SDK's text with every backslash-n pair turned into a line break.
    std::string GetLocalizedString(const std::string& key, const std::string& val1, const std::string& val2,
                                   const std::string& val3, const std::string& val4, const std::string& val5) override;
    void ChangeLanguage(FyrnCommon::FyrnLanguage language) override;
    FyrnCommon::FyrnLanguage GetCurrentLanguage() override;
    void RequestConfigMigration(const std::string& newConfigVersion) override;
    void OpenSupportPage() override;

private:
    static bool IsAdsAvailable();
    static void OpenAdsGate();

    // The SDK may call back after this facade is gone (a test, a teardown):
    // its callbacks hold this token weakly and skip the facade's events then.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace Persistence
