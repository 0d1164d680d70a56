#pragma once
// NuvoKitSdk: the stand-in for the publisher SDK's static API. The game
// reaches it through the service facade (ads, analytics, rating, consent,
// language) and, for the remote configuration, directly.
//
// Start: init(config) loads the remote configuration (the defaults in
// content, then the override file beside the save data, key by key; see
// nuvokit_remote_config.hpp), logs its start and what it loaded, and after
// Settings().initializeDelayFrames frames reports itself initialised: the
// loaded record becomes GameConfig() and config.onInitialized runs. The
// application key is never logged or recorded.
//
// Ads are simulated: a shown ad closes after Settings().adCloseSeconds of
// real time, and its callback runs then, on the main thread, from the frame
// driver (never inside the show call).
//
// Recording: every analytics and progress call, every ad and banner
// request, the rate-app popup, the support page, the consent question and
// its revocation, the language change and the configuration migration are
// written, one JSON line each, to the events file beside the save data
// (EventsFile(); the README documents its lines). init starts the file anew.
// Queries (availability, language, texts, version) are not recorded.
//
// Everything runs on the main thread, except IsInitialized, which any
// thread may poll.
#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/sdk/nuvokit_config.hpp"
#include "platform/sdk/nuvokit_game_config.hpp"
#include "platform/sdk/nuvokit_language.hpp"
#include "platform/sdk/nuvokit_settings.hpp"

namespace NuvoKit {

// Analytics custom data: text keys to values. Booleans, integers, floats,
// doubles and texts are recorded as JSON values; other kinds as null.
using NuvoKitCustomData = std::map<std::string, std::any>;

// Where localised texts come from: the text of a key in a language, or none.
using LocalizedTextSource = std::function<std::optional<std::string>(const std::string& key, NuvoKitLanguage)>;

class NuvoKitSdk {
public:
    // The game-configuration record of the current remote configuration, or
    // null while the SDK has none.
    static const NuvoKitGameConfig* GameConfig();
    // Replaces the current record (the SDK's fetch; tests).
    static void SetGameConfig(std::optional<NuvoKitGameConfig> config);

    // The stand-in's behaviour; change it before the call it concerns.
    static NuvoKitSettings& Settings();
    // The events file: Engine::DataDirectory::Path() / eventsFileName.
    static std::filesystem::path EventsFile();
    // The texts getLocalizedString serves; none answers every key by itself.
    static void SetLocalizedTextSource(LocalizedTextSource source);

    // --- start -----------------------------------------------------------
    // Starts the SDK; a second call is logged and ignored.
    static void init(NuvoKitConfig config);
    static bool isInitialized();
    static std::string runtimeVersion();
    // The segment of the current remote configuration; none before it is
    // fetched (the SDK is initialised).
    static std::optional<std::int32_t> remoteSegment();

    // --- ads ---------------------------------------------------------------
    static void showInterstitial(const std::string& place, std::function<void()> onClose, int countdown);
    static bool isInterstitialAvailable(const std::string& place, int countdown);
    static void showRewarded(const std::string& place, std::function<void(bool)> onClose);
    static bool isRewardedAvailable(const std::string& place);
    static void showBanner();
    static void hideBanner();
    static bool isBannerShown();
    static void trackRewardedOffer(const std::string& place, const std::string& extra);

    // --- levels and progress -------------------------------------------------
    static void trackLevelStarted(const std::string& tag, int levelNumber, int score, const std::string& extra);
    static void trackLevelCompleted(const std::string& tag, int levelNumber, int score, const std::string& extra);
    static void trackLevelFailed(const std::string& tag, int levelNumber, int score, const std::string& extra);
    static void trackLevelExtraStarted();
    static void trackLevelExtraCompleted(int score);
    static void trackLevelExtraFailed(int score);
    static void trackChunkStarted(const std::string& name, int sequenceNumber);
    static void trackChunkFailed(const NuvoKitCustomData& customData);
    static void trackChunkCompleted(const NuvoKitCustomData& customData);
    static void trackTutorialStep(const std::string& tutorialName, const std::string& stepName);

    // --- resources and items -------------------------------------------------
    static void trackSoftIncome(int amount, int total, const std::string& place);
    static void trackSoftOutcome(int amount, int total, const std::string& place);
    static void trackHardIncome(int amount, int total, const std::string& place);
    static void trackHardOutcome(int amount, int total, const std::string& place);
    static void trackItem(const std::string& item, int ownedItems, int source, const NuvoKitCustomData& customData);
    static void trackItem(const std::string& item);
    static void trackItemLoss(const std::string& item, int ownedItems, int source, const NuvoKitCustomData& customData);

    // --- events and performance ---------------------------------------------
    static void trackEvent(const std::string& eventName, int param1Int, int param2Int, const std::string& param1Str,
                           const std::string& param2Str);
    static void trackTagEvent(const std::string& eventName, const std::string& tag, int param1Int, int param2Int,
                              const std::string& param1Str, const std::string& param2Str);
    static void trackApplicationLoaded();
    static void trackClick(const std::string& screenName, const std::string& buttonName);
    static void startFPSTag(const std::string& tagName);
    static void endFPSTag(const std::string& tagName);
    static void startTimeFPSTag(const std::string& tagName, int seconds);

    // --- rating, support, consent -------------------------------------------
    // Shows the SDK's own rate-app popup; answers Settings().rateAppPopupResult.
    static bool showCustomRateAppPopup(int rate);
    static void OpenSupportPage(const std::string& extra);
    // Whether the privacy-consent rules apply to the player; none while the
    // SDK has no answer (before it is initialised).
    static std::optional<bool> isGdprApplicable();
    static void revokeGdprConsent();

    // --- language and texts -------------------------------------------------
    // The key's text in the current language ("{0}" ... "{4}" replaced by
    // the five values), or the key itself when the table has no such text.
    static std::string getLocalizedString(const std::string& key, const std::string& val1, const std::string& val2,
                                          const std::string& val3, const std::string& val4, const std::string& val5);
    static void changeLanguage(NuvoKitLanguage language);
    static NuvoKitLanguage getCurrentLanguage();

    // --- remote configuration ------------------------------------------------
    // Asks the servers to move this player to another configuration version.
    static void requestConfigMigration(const std::string& newConfigVersion);
};

}  // namespace NuvoKit
