/*
 * Passes the game's ad, analytics, language and popup calls on to the SDK, with a few rules kept
 * in device prefs. Two static helpers hold the ads gate: the rate-us methods open it, and the
 * interstitial and banner methods read it. Level tracking shares one stored level number between
 * start and completion. Ad callbacks return through lambdas that first check whether the facade
 * still exists before raising its events.
 */
#include "persistence/sdk/nuvokit_controller.hpp"

#include <stdexcept>

#include "core/logging/custom_debug.hpp"
#include "persistence/model/nuvokit_language_conversion.hpp"
#include "persistence/sdk/nuvokit_app.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/sdk/nuvokit.hpp"
#include "platform/util/format.hpp"

namespace Persistence {
namespace {

using NuvoKit::NuvoKitSdk;

// Only a stored 1 counts as true; any other number reads as false. The default uses the same
// coding, so 1 means on when the key is absent.
bool ReadFlag(const char* key, int defaultValue) { return Engine::DevicePrefs::GetInt(key, defaultValue) == 1; }

void WriteFlag(const char* key, bool value) { Engine::DevicePrefs::SetInt(key, value ? 1 : 0); }

// Turns the typed record into the same key-value form that the free-form overloads take, so both
// kinds reach the SDK alike.
AnalyticsData ItemData(const ItemNuvoKitAnalyticInfo& info) {
    return AnalyticsData{{"type", std::any(info.type)}, {"source", std::any(info.source)}};
}

}  // namespace

// Defaults to 0, so a fresh install starts with the gate closed.
bool NuvoKitController::IsAdsAvailable() { return ReadFlag(IS_ADS_AVAILABLE_KEY, 0); }

void NuvoKitController::OpenAdsGate() { WriteFlag(IS_ADS_AVAILABLE_KEY, true); }

// Joins the runtime version and the remote segment with a dot: runtime "2.1" with segment 7 gives
// "2.1.7".
std::string NuvoKitController::NuvoKitVersion() {
    std::optional<std::int32_t> segment = NuvoKitSdk::remoteSegment();
    if (!segment) throw std::logic_error("NuvoKitVersion: the SDK has no remote configuration yet");
    return NuvoKitSdk::runtimeVersion() + "." + std::to_string(*segment);
}

bool NuvoKitController::IsAdsEnabledInDebug() { return ReadFlag(IS_ADS_ENABLED_IN_DEBUG_KEY, 1); }

void NuvoKitController::SetIsAdsEnabledInDebug(bool value) {
    WriteFlag(IS_ADS_ENABLED_IN_DEBUG_KEY, value);
    // Switching off also takes down a banner already on screen; switching on does not bring it
    // back.
    if (!value) HideBanner();
}

bool NuvoKitController::IsFromNuvoKit() { return ReadFlag(IS_FROM_NUVOKIT_KEY, 1); }

void NuvoKitController::SetIsFromNuvoKit(bool value) {
    FyrnCommon::FyrnApplication::Debug::CustomDebug::Log(Engine::Format("IsFromNuvoKit: {0}", value));
    WriteFlag(IS_FROM_NUVOKIT_KEY, value);
}

bool NuvoKitController::IsInitialized() { return NuvoKitSdk::isInitialized(); }

// While the SDK does not yet know whether GDPR applies, the answer is false, so a false here is
// not a final no.
bool NuvoKitController::IsNeedShowGdpr() { return NuvoKitSdk::isGdprApplicable().value_or(false); }

// Returns a fresh list of the rewarded places only; the interstitial places are not in it.
std::vector<std::string> NuvoKitController::GetAllAdsPlaces() {
    return std::vector<std::string>(NuvoKitApp::REWARDED_PLACES.begin(), NuvoKitApp::REWARDED_PLACES.end());
}

void NuvoKitController::TrackRewardedOffer(const std::string& place) { NuvoKitSdk::trackRewardedOffer(place, ""); }

void NuvoKitController::ShowInterstitial(const std::string& place) {
    // With the gate closed the call ends without raising InterstitialClosed, so a caller must not
    // wait for that event to go on.
    if (!IsAdsAvailable()) return;
    // The weak token is captured by value next to this, because reading lifetime_ through this
    // inside the callback would touch a destroyed facade.
    std::weak_ptr<int> alive = lifetime_;
    NuvoKitSdk::showInterstitial(
        place,
        [this, alive] {
            if (!alive.expired()) InterstitialClosed();
        },
        0);
}

// The gate is tested first, so while it is closed the SDK is not asked at all.
bool NuvoKitController::IsInterstitialAvailable(const std::string& place) {
    return IsAdsAvailable() && NuvoKitSdk::isInterstitialAvailable(place, 0);
}

void NuvoKitController::ShowRewarded(const std::string& place, std::function<void(bool)> onCloseCallback) {
    std::weak_ptr<int> alive = lifetime_;
    NuvoKitSdk::showRewarded(place, [this, alive, onCloseCallback = std::move(onCloseCallback)](bool isRewarded) {
        // The caller's callback runs even when the facade is gone, since it does not depend on it.
        // The token is tested only afterwards, so a callback that itself destroys the facade is
        // noticed before RewardClosed is reached.
        if (onCloseCallback) onCloseCallback(isRewarded);
        if (!alive.expired()) RewardClosed(isRewarded);
    });
}

void NuvoKitController::ShowBanner() {
    if (IsAdsAvailable()) NuvoKitSdk::showBanner();
}

// Not gated, unlike ShowBanner: hiding has to work whatever the stored flag says.
void NuvoKitController::HideBanner() { NuvoKitSdk::hideBanner(); }

bool NuvoKitController::IsRewardedAvailable(const std::string& place) { return NuvoKitSdk::isRewardedAvailable(place); }

std::string NuvoKitController::AvailableStringForRewarded(const std::string& place) {
    return IsRewardedAvailable(place) ? "available" : "unavailable";
}

void NuvoKitController::TrackLevelStarted(int levelNumber, bool canResend, const std::string& tag, int score,
                                          const std::string& extra) {
    const std::string level = std::to_string(levelNumber);
    // Only the last started number is kept. Starting level 3 twice without canResend reports it
    // once; starting 3, then 4, then 3 reports all three, because 4 has replaced the stored 3.
    const bool alreadyReported = !canResend && Engine::DevicePrefs::GetString(LAST_STARTED_LEVEL_KEY, "") == level;
    if (!alreadyReported) NuvoKitSdk::trackLevelStarted(tag, levelNumber, score, extra);
    // Stored even when the report was skipped or resent, so the next start is compared with the
    // newest level.
    Engine::DevicePrefs::SetString(LAST_STARTED_LEVEL_KEY, level);
}

void NuvoKitController::TrackLevelCompleted(int levelNumber, const std::string& tag, int score,
                                            const std::string& extra) {
    NuvoKitSdk::trackLevelCompleted(tag, levelNumber, score, extra);
    // Clears the stored number whichever level was completed, so replaying the same level is
    // reported as a new start.
    Engine::DevicePrefs::SetString(LAST_STARTED_LEVEL_KEY, "");
}

// The stored level number stays, so a retry after a failure is not reported as a start unless
// canResend is set. The score is sent as 0.
void NuvoKitController::TrackLevelFailed(int levelNumber, const std::string& tag, const std::string& extra) {
    NuvoKitSdk::trackLevelFailed(tag, levelNumber, 0, extra);
}

void NuvoKitController::TrackExtraLevelStarted() { NuvoKitSdk::trackLevelExtraStarted(); }

void NuvoKitController::TrackLevelExtraCompleted() { NuvoKitSdk::trackLevelExtraCompleted(0); }

void NuvoKitController::TrackLevelExtraFailed() { NuvoKitSdk::trackLevelExtraFailed(0); }

void NuvoKitController::TrackChunkStarted(const std::string& name, int sequenceNumber) {
    NuvoKitSdk::trackChunkStarted(name, sequenceNumber);
}

void NuvoKitController::TrackChunkFailed(const AnalyticsData& customData) { NuvoKitSdk::trackChunkFailed(customData); }

void NuvoKitController::TrackChunkCompleted(const AnalyticsData& customData) {
    NuvoKitSdk::trackChunkCompleted(customData);
}

void NuvoKitController::SoftInCome(int amount, int total, const std::string& place) {
    NuvoKitSdk::trackSoftIncome(amount, total, place);
}

void NuvoKitController::SoftOutCome(int amount, int total, const std::string& place) {
    NuvoKitSdk::trackSoftOutcome(amount, total, place);
}

void NuvoKitController::HardInCome(int amount, int total, const std::string& place) {
    NuvoKitSdk::trackHardIncome(amount, total, place);
}

void NuvoKitController::HardOutCome(int amount, int total, const std::string& place) {
    NuvoKitSdk::trackHardOutcome(amount, total, place);
}

void NuvoKitController::StartFpsTag(const std::string& tagName) { NuvoKitSdk::startFPSTag(tagName); }

void NuvoKitController::EndFpsTag(const std::string& tagName) { NuvoKitSdk::endFPSTag(tagName); }

void NuvoKitController::StartTimeFpsTag(const std::string& tagName, int seconds) {
    NuvoKitSdk::startTimeFPSTag(tagName, seconds);
}

// The SDK receives the source as a plain int, so renumbering UsualSourceType would change the
// meaning of the reported data.
void NuvoKitController::TrackItem(const std::string& item, int ownedItems, UsualSourceType usualSourceId,
                                  const AnalyticsData& customData) {
    NuvoKitSdk::trackItem(item, ownedItems, static_cast<int>(usualSourceId), customData);
}

void NuvoKitController::TrackItem(const std::string& item, int ownedItems, UsualSourceType usualSourceId,
                                  const ItemNuvoKitAnalyticInfo& itemNuvoKitAnalyticInfo) {
    NuvoKitSdk::trackItem(item, ownedItems, static_cast<int>(usualSourceId), ItemData(itemNuvoKitAnalyticInfo));
}

void NuvoKitController::TrackItemLoss(const std::string& item, int ownedItems, UsualSourceType usualSourceId,
                                      const AnalyticsData& customData) {
    NuvoKitSdk::trackItemLoss(item, ownedItems, static_cast<int>(usualSourceId), customData);
}

void NuvoKitController::TrackItemLoss(const std::string& item, int ownedItems, UsualSourceType usualSourceId,
                                      const ItemNuvoKitAnalyticInfo& itemNuvoKitAnalyticInfo) {
    NuvoKitSdk::trackItemLoss(item, ownedItems, static_cast<int>(usualSourceId), ItemData(itemNuvoKitAnalyticInfo));
}

// Uses the same SDK operation as TrackItem but gives only the item's name, with no owned count,
// source or custom data.
void NuvoKitController::UnlockItem(const std::string& item) { NuvoKitSdk::trackItem(item); }

void NuvoKitController::TrackTutorialStep(const std::string& tutorialName, const std::string& stepName) {
    NuvoKitSdk::trackTutorialStep(tutorialName, stepName);
}

void NuvoKitController::TrackEvent(const std::string& eventName, int param1Int, int param2Int,
                                   const std::string& param1Str, const std::string& param2Str) {
    NuvoKitSdk::trackEvent(eventName, param1Int, param2Int, param1Str, param2Str);
}

void NuvoKitController::TrackTagEvent(const std::string& eventName, const std::string& tag, int param1Int,
                                      int param2Int, const std::string& param1Str, const std::string& param2Str) {
    NuvoKitSdk::trackTagEvent(eventName, tag, param1Int, param2Int, param1Str, param2Str);
}

void NuvoKitController::TrackAppLoaded() { NuvoKitSdk::trackApplicationLoaded(); }

void NuvoKitController::TrackClick(const std::string& screenName, const std::string& buttonName) {
    NuvoKitSdk::trackClick(screenName, buttonName);
}

void NuvoKitController::RevokeGdprConsent() { NuvoKitSdk::revokeGdprConsent(); }

bool NuvoKitController::ShowRateUsPopup() {
    // The gate opens before the popup is requested, so later interstitials do not depend on
    // whether the popup appears or how the player answers it.
    OpenAdsGate();
    NuvoKitSdk::showCustomRateAppPopup(0);
    return false;
}

void NuvoKitController::ShowCustomRateUs() {
    OpenAdsGate();
    NuvoKitSdk::showCustomRateAppPopup(0);
}

std::string NuvoKitController::GetLocalizedString(const std::string& key, const std::string& val1,
                                                  const std::string& val2, const std::string& val3,
                                                  const std::string& val4, const std::string& val5) {
    std::string text = NuvoKitSdk::getLocalizedString(key, val1, val2, val3, val4, val5);
    std::string out;
    // Each replaced pair shrinks two characters to one, so the result never outgrows the input and
    // one reservation is enough.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bounds test lets a lone backslash at the very end be copied unchanged. The four
        // characters a, backslash, n, b come out as three: a, line break, b.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            // Skips the n as well; without this step it would be copied after the line break.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The game's language type is converted here and back in GetCurrentLanguage, so callers do not
// handle the SDK's own type.
void NuvoKitController::ChangeLanguage(FyrnCommon::FyrnLanguage language) {
    NuvoKitSdk::changeLanguage(ToNuvoKitLanguage(language));
}

FyrnCommon::FyrnLanguage NuvoKitController::GetCurrentLanguage() {
    return ToFyrnLanguage(NuvoKitSdk::getCurrentLanguage());
}

void NuvoKitController::RequestConfigMigration(const std::string& newConfigVersion) {
    NuvoKitSdk::requestConfigMigration(newConfigVersion);
}

void NuvoKitController::OpenSupportPage() { NuvoKitSdk::OpenSupportPage(""); }

}  // namespace Persistence
