/*
 * Simulates the publisher SDK inside the game: it keeps the SDK's state in one session object,
 * writes calls to the events file and plays out ads as timed entries. init loads the remote
 * configuration at once but holds it back until initialisation, which comes after a set number of
 * frames or, with no delay, inside init itself. A frame hook, Update, counts those frames down and
 * closes ads that are due, running the game's callbacks from there. The tracking methods only pack
 * their arguments and pass them to Record. Most answers the game gets are read from the settings,
 * several of them only once the SDK is initialised.
 */
#include "platform/sdk/nuvokit.hpp"

#include <atomic>
#include <exception>
#include <utility>
#include <vector>

#include "platform/device/data_directory.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/sdk/nuvokit_events.hpp"
#include "platform/sdk/nuvokit_remote_config.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/time/time.hpp"
#include "platform/util/static_reset.hpp"

namespace NuvoKit {
namespace {

using detail::NuvoKitEvents;
using Args = NuvoKitEvents::Args;

// A simulated ad on screen until closeAt (real seconds).
struct OpenAd {
    std::string place;
    // Compared with unscaled time, so pausing or slowing the game's time scale does not delay the
    // close.
    double closeAt = 0;
    // The frame of the show call; an ad closes in a later frame at the earliest.
    int shownFrame = 0;
    bool rewarded = false;  // the result a rewarded ad reports
    std::function<void()> onInterstitialClose;
    std::function<void(bool)> onRewardedClose;
    // Selects which of the two close callbacks and which recorded event apply.
    bool isRewardedAd = false;
};

// The atomic member makes this struct non-assignable, so Reset restores the fields one by one; a
// new field has to be added there as well.
struct SdkState {
    std::optional<NuvoKitGameConfig> current;
    NuvoKitSettings settings;
    LocalizedTextSource textSource;

    bool started = false;
    std::atomic<bool> initialized{false};
    // Update calls left before initialisation; meaningful only while started is true and
    // initialized is false.
    int framesToInitialize = 0;
    NuvoKitConfig config;
    // Loaded by init but kept apart, so GameConfig() does not show it before initialisation.
    std::optional<NuvoKitGameConfig> fetched;  // becomes current at initialisation

    NuvoKitLanguage language = NuvoKitLanguage::English;
    bool bannerShown = false;
    std::vector<OpenAd> openAds;
    int hookId = 0;

    void Reset() {
        // Zero means no hook. Removing the hook and clearing the id lets EnsureHook install it
        // again after a reset.
        if (hookId != 0) Engine::FrameDriver::RemoveHook(hookId);
        hookId = 0;
        current.reset();
        settings = NuvoKitSettings{};
        textSource = nullptr;
        started = false;
        initialized = false;
        framesToInitialize = 0;
        config = NuvoKitConfig{};
        fetched.reset();
        language = NuvoKitLanguage::English;
        bannerShown = false;
        openAds.clear();
        NuvoKitEvents::Reset();
    }
};

void Update();

SdkState& SdkSession() {
    static SdkState s;
    // Registers the reset once, on first use, after the state it refers to has been constructed.
    static const bool registered = Engine::StaticReset::Register([] { s.Reset(); });
    (void)registered;
    return s;
}

// The SDK's own frame step: the initialisation countdown and the ads that
// close. Installed at the first need; the driver's reset drops it.
void EnsureHook() {
    SdkState& s = SdkSession();
    if (s.hookId == 0) s.hookId = Engine::FrameDriver::AddHook(Engine::FrameHook::Update, 500, [] { Update(); });
}

// Runs a game callback and logs whatever it throws, so one failing callback neither stops the
// remaining ads from closing nor leaves the frame step. Callers test the function for being empty
// first.
template <class F>
void Callback(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Engine::Log::Write(Engine::LogType::Exception, std::string("NuvoKit ") + what + " callback: " + e.what(),
                           e.what());
    } catch (...) {
        Engine::Log::Write(Engine::LogType::Exception, std::string("NuvoKit ") + what + " callback: unknown exception");
    }
}

// Falls back to the number when the value has no described name, so a value such as 99 gives "99".
std::string LanguageName(NuvoKitLanguage language) {
    std::string_view name = Engine::EnumName(language);
    return name.empty() ? std::to_string(static_cast<int>(language)) : std::string(name);
}

// Publishes the loaded configuration and then tells the game. The order matters: the record and
// the flag are set before onInitialized runs, so the callback can read GameConfig() and show ads.
void BecomeInitialized() {
    SdkState& s = SdkSession();
    // Replaces any record put in place earlier through SetGameConfig.
    s.current = std::move(s.fetched);
    // A moved-from optional still holds a value, so it is emptied explicitly.
    s.fetched.reset();
    // Ensures that GameConfig() is not null at this point, with a default record if nothing was
    // loaded.
    if (!s.current) s.current.emplace();
    s.initialized = true;
    NuvoKitEvents::Write("initialized", Args{{"runtimeVersion", s.settings.runtimeVersion},
                                             {"remoteSegment", s.settings.remoteSegment}});
    Engine::Log::Info("NuvoKit: initialised (remote segment " + std::to_string(s.settings.remoteSegment) + ")");
    // The automatic banner comes before the callback, so a hideBanner call in onInitialized takes
    // effect.
    if (!s.config.disableAutoBanner) NuvoKitSdk::showBanner();
    if (s.config.onInitialized) Callback("initialised", s.config.onInitialized);
}

void Update() {
    SdkState& s = SdkSession();
    // With a delay of 3 the counter goes 2, 1, 0 and the third call initialises. The checks before
    // the decrement keep the counter still before init and after initialisation.
    if (s.started && !s.initialized && --s.framesToInitialize <= 0) BecomeInitialized();

    if (s.openAds.empty()) return;
    // Time and frame are read once, so every ad in this pass is judged against the same moment.
    const double now = Engine::Time::unscaledTimeAsDouble();
    const int frame = Engine::Time::frameCount();
    // Take the closing ads out first: a callback may show the next ad.
    std::vector<OpenAd> closing;
    for (auto it = s.openAds.begin(); it != s.openAds.end();) {
        // The frame test matters because onInitialized can show an ad earlier in this same call;
        // without it, an ad with no waiting time would close at once. The small tolerance absorbs
        // rounding in the sum behind closeAt. An ad shown at 10.0 for 2 seconds closes in the
        // first later frame whose time reaches 12.0.
        if (it->shownFrame < frame && now + 1e-9 >= it->closeAt) {
            closing.push_back(std::move(*it));
            // erase returns the next element, so the iterator advances only in the other branch.
            // Ads that close together keep the order in which they were shown.
            it = s.openAds.erase(it);
        } else {
            ++it;
        }
    }
    for (OpenAd& ad : closing) {
        if (ad.isRewardedAd) {
            // Written before the callback runs, so the close comes ahead of anything the callback
            // records.
            NuvoKitEvents::Write("rewardedClosed", Args{{"place", ad.place}, {"isRewarded", ad.rewarded}});
            if (ad.onRewardedClose) Callback("rewarded close", [&] { ad.onRewardedClose(ad.rewarded); });
        } else {
            NuvoKitEvents::Write("interstitialClosed", Args{{"place", ad.place}});
            if (ad.onInterstitialClose) Callback("interstitial close", ad.onInterstitialClose);
        }
    }
}

// Opens a simulated ad; one that is not ready closes at the next frame.
void Open(OpenAd ad, bool ready) {
    SdkState& s = SdkSession();
    ad.shownFrame = Engine::Time::frameCount();
    // The duration is fixed here; a later change of adCloseSeconds does not move an ad that is
    // already open.
    ad.closeAt = Engine::Time::unscaledTimeAsDouble() + (ready ? s.settings.adCloseSeconds : 0.0);
    s.openAds.push_back(std::move(ad));
    EnsureHook();
}

// Calls without arguments are recorded with an empty object.
void Record(std::string_view call, Args args = Args::object()) { NuvoKitEvents::Write(call, std::move(args)); }

// Shared by the four income and outcome calls, which differ only in the recorded call name.
Args ResourceArgs(int amount, int total, const std::string& place) {
    return Args{{"amount", amount}, {"total", total}, {"place", place}};
}

Args LevelArgs(const std::string& tag, int levelNumber, int score, const std::string& extra) {
    return Args{{"tag", tag}, {"levelNumber", levelNumber}, {"score", score}, {"extra", extra}};
}

Args ItemArgs(const std::string& item, int ownedItems, int source, const NuvoKitCustomData& customData) {
    return Args{{"item", item},
                {"ownedItems", ownedItems},
                {"source", source},
                {"customData", NuvoKitEvents::ToJson(customData)}};
}

}  // namespace

// The pointer refers to storage inside the session. Clearing the record or resetting the session
// ends its life, and a replacement changes what it shows, so callers should fetch it anew rather
// than keep it.
const NuvoKitGameConfig* NuvoKitSdk::GameConfig() { return SdkSession().current ? &*SdkSession().current : nullptr; }

void NuvoKitSdk::SetGameConfig(std::optional<NuvoKitGameConfig> config) { SdkSession().current = std::move(config); }

NuvoKitSettings& NuvoKitSdk::Settings() { return SdkSession().settings; }

// Built on each call, so it follows the current data directory and file name setting.
std::filesystem::path NuvoKitSdk::EventsFile() {
    return Engine::DataDirectory::Path() / SdkSession().settings.eventsFileName;
}

void NuvoKitSdk::SetLocalizedTextSource(LocalizedTextSource source) { SdkSession().textSource = std::move(source); }

// Starts the SDK in a fixed order: events file, log and init record, remote configuration, then
// the countdown. With a delay of 0 or less, onInitialized has already run when this returns.
void NuvoKitSdk::init(NuvoKitConfig config) {
    SdkState& s = SdkSession();
    if (s.started) {
        Engine::Log::Warning("NuvoKit: init called again; ignored");
        return;
    }
    // Set before anything else, so an init call made from onInitialized is also ignored.
    s.started = true;
    s.config = std::move(config);
    // Overwrites a language chosen by changeLanguage before the start.
    s.language = s.config.overrideSystemLanguage;
    // Comes before the init record, because starting the events file anew would lose lines written
    // earlier.
    NuvoKitEvents::Start();

    const int delay = s.settings.initializeDelayFrames;
    Engine::Log::Info("NuvoKit: started (runtime version " + s.settings.runtimeVersion + ", automatic banner " +
                      (s.config.disableAutoBanner ? "off" : "on") + ", language " + LanguageName(s.language) +
                      ", initialising in " + std::to_string(delay < 0 ? 0 : delay) + " frames)");
    // A missing key is only reported; the start goes on.
    if (s.config.appKey.empty()) Engine::Log::Error("NuvoKit: started without an application key");
    // Records just whether a key is present; the key itself must stay out of these arguments.
    Record("init", Args{{"hasAppKey", !s.config.appKey.empty()},
                        {"disableAutoBanner", s.config.disableAutoBanner},
                        {"bannerAdUnitId", s.config.bannerAdUnitId},
                        {"interstitialAdUnitId", s.config.interstitialAdUnitId},
                        {"rewardedAdUnitId", s.config.rewardedAdUnitId},
                        {"overrideSystemLanguage", LanguageName(s.config.overrideSystemLanguage)},
                        {"overrideAnalyticSegment", s.config.overrideAnalyticSegment}});

    const std::filesystem::path overrideFile = Engine::DataDirectory::Path() / s.settings.overrideFileName;
    NuvoKitRemoteConfigLoad load = NuvoKitRemoteConfig::Load(s.settings.remoteDefaultsPath, overrideFile);
    Engine::Log::Info(NuvoKitRemoteConfig::Summary(load, s.settings.remoteDefaultsPath, overrideFile));
    Engine::Log::Info(NuvoKitRemoteConfig::Details(load));
    // Not visible through GameConfig() yet; BecomeInitialized moves it there.
    s.fetched = std::move(load.config);

    if (delay <= 0) {
        BecomeInitialized();
    } else {
        s.framesToInitialize = delay;
        EnsureHook();
    }
}

bool NuvoKitSdk::isInitialized() { return SdkSession().initialized.load(); }

std::string NuvoKitSdk::runtimeVersion() { return SdkSession().settings.runtimeVersion; }

// Empty before initialisation, so callers can tell "not known yet" from a real segment number.
std::optional<std::int32_t> NuvoKitSdk::remoteSegment() {
    if (!SdkSession().initialized) return std::nullopt;
    return SdkSession().settings.remoteSegment;
}

// An ad that is not available still goes through Open, so onClose runs in a later frame either way
// and a game waiting for it can continue. The record's "shown" value tells the two cases apart.
void NuvoKitSdk::showInterstitial(const std::string& place, std::function<void()> onClose, int countdown) {
    const bool ready = isInterstitialAvailable(place, countdown);
    Record("showInterstitial", Args{{"place", place}, {"countdown", countdown}, {"shown", ready}});
    OpenAd ad;
    ad.place = place;
    ad.onInterstitialClose = std::move(onClose);
    Open(std::move(ad), ready);
}

// Place and countdown have no influence; the answer depends on initialisation and one setting.
bool NuvoKitSdk::isInterstitialAvailable(const std::string&, int) {
    return SdkSession().initialized && SdkSession().settings.isInterstitialAvailable;
}

void NuvoKitSdk::showRewarded(const std::string& place, std::function<void(bool)> onClose) {
    const bool ready = isRewardedAvailable(place);
    Record("showRewarded", Args{{"place", place}, {"shown", ready}});
    OpenAd ad;
    ad.place = place;
    ad.isRewardedAd = true;
    // Fixed when the ad is shown. An unavailable ad reports false on close, whatever
    // rewardedResult says.
    ad.rewarded = ready && SdkSession().settings.rewardedResult;
    ad.onRewardedClose = std::move(onClose);
    Open(std::move(ad), ready);
}

bool NuvoKitSdk::isRewardedAvailable(const std::string&) {
    return SdkSession().initialized && SdkSession().settings.isRewardedAvailable;
}

// Only sets a flag and records the call; it does not depend on initialisation.
void NuvoKitSdk::showBanner() {
    SdkSession().bannerShown = true;
    Record("showBanner");
}

void NuvoKitSdk::hideBanner() {
    SdkSession().bannerShown = false;
    Record("hideBanner");
}

bool NuvoKitSdk::isBannerShown() { return SdkSession().bannerShown; }

void NuvoKitSdk::trackRewardedOffer(const std::string& place, const std::string& extra) {
    Record("trackRewardedOffer", Args{{"place", place}, {"extra", extra}});
}

void NuvoKitSdk::trackLevelStarted(const std::string& tag, int levelNumber, int score, const std::string& extra) {
    Record("trackLevelStarted", LevelArgs(tag, levelNumber, score, extra));
}

void NuvoKitSdk::trackLevelCompleted(const std::string& tag, int levelNumber, int score, const std::string& extra) {
    Record("trackLevelCompleted", LevelArgs(tag, levelNumber, score, extra));
}

void NuvoKitSdk::trackLevelFailed(const std::string& tag, int levelNumber, int score, const std::string& extra) {
    Record("trackLevelFailed", LevelArgs(tag, levelNumber, score, extra));
}

void NuvoKitSdk::trackLevelExtraStarted() { Record("trackLevelExtraStarted"); }

void NuvoKitSdk::trackLevelExtraCompleted(int score) { Record("trackLevelExtraCompleted", Args{{"score", score}}); }

void NuvoKitSdk::trackLevelExtraFailed(int score) { Record("trackLevelExtraFailed", Args{{"score", score}}); }

// Only the start of a chunk carries its name and sequence number; the failed and completed records
// hold custom data alone.
void NuvoKitSdk::trackChunkStarted(const std::string& name, int sequenceNumber) {
    Record("trackChunkStarted", Args{{"name", name}, {"sequenceNumber", sequenceNumber}});
}

void NuvoKitSdk::trackChunkFailed(const NuvoKitCustomData& customData) {
    Record("trackChunkFailed", Args{{"customData", NuvoKitEvents::ToJson(customData)}});
}

void NuvoKitSdk::trackChunkCompleted(const NuvoKitCustomData& customData) {
    Record("trackChunkCompleted", Args{{"customData", NuvoKitEvents::ToJson(customData)}});
}

void NuvoKitSdk::trackTutorialStep(const std::string& tutorialName, const std::string& stepName) {
    Record("trackTutorialStep", Args{{"tutorialName", tutorialName}, {"stepName", stepName}});
}

void NuvoKitSdk::trackSoftIncome(int amount, int total, const std::string& place) {
    Record("trackSoftIncome", ResourceArgs(amount, total, place));
}

void NuvoKitSdk::trackSoftOutcome(int amount, int total, const std::string& place) {
    Record("trackSoftOutcome", ResourceArgs(amount, total, place));
}

void NuvoKitSdk::trackHardIncome(int amount, int total, const std::string& place) {
    Record("trackHardIncome", ResourceArgs(amount, total, place));
}

void NuvoKitSdk::trackHardOutcome(int amount, int total, const std::string& place) {
    Record("trackHardOutcome", ResourceArgs(amount, total, place));
}

void NuvoKitSdk::trackItem(const std::string& item, int ownedItems, int source, const NuvoKitCustomData& customData) {
    Record("trackItem", ItemArgs(item, ownedItems, source, customData));
}

// Shares the call name of the longer form but records the item alone, so readers of the events
// file must accept trackItem lines without the other fields.
void NuvoKitSdk::trackItem(const std::string& item) { Record("trackItem", Args{{"item", item}}); }

void NuvoKitSdk::trackItemLoss(const std::string& item, int ownedItems, int source,
                               const NuvoKitCustomData& customData) {
    Record("trackItemLoss", ItemArgs(item, ownedItems, source, customData));
}

void NuvoKitSdk::trackEvent(const std::string& eventName, int param1Int, int param2Int, const std::string& param1Str,
                            const std::string& param2Str) {
    Record("trackEvent", Args{{"eventName", eventName},
                              {"param1Int", param1Int},
                              {"param2Int", param2Int},
                              {"param1Str", param1Str},
                              {"param2Str", param2Str}});
}

void NuvoKitSdk::trackTagEvent(const std::string& eventName, const std::string& tag, int param1Int, int param2Int,
                               const std::string& param1Str, const std::string& param2Str) {
    Record("trackTagEvent", Args{{"eventName", eventName},
                                 {"tag", tag},
                                 {"param1Int", param1Int},
                                 {"param2Int", param2Int},
                                 {"param1Str", param1Str},
                                 {"param2Str", param2Str}});
}

void NuvoKitSdk::trackApplicationLoaded() { Record("trackApplicationLoaded"); }

void NuvoKitSdk::trackClick(const std::string& screenName, const std::string& buttonName) {
    Record("trackClick", Args{{"screenName", screenName}, {"buttonName", buttonName}});
}

void NuvoKitSdk::startFPSTag(const std::string& tagName) { Record("startFPSTag", Args{{"tagName", tagName}}); }

void NuvoKitSdk::endFPSTag(const std::string& tagName) { Record("endFPSTag", Args{{"tagName", tagName}}); }

void NuvoKitSdk::startTimeFPSTag(const std::string& tagName, int seconds) {
    Record("startTimeFPSTag", Args{{"tagName", tagName}, {"seconds", seconds}});
}

// The answer is settled at once from the settings and does not depend on the rate passed in.
bool NuvoKitSdk::showCustomRateAppPopup(int rate) {
    const bool result = SdkSession().settings.rateAppPopupResult;
    Record("showCustomRateAppPopup", Args{{"rate", rate}, {"result", result}});
    return result;
}

void NuvoKitSdk::OpenSupportPage(const std::string& extra) { Record("OpenSupportPage", Args{{"extra", extra}}); }

// Recorded even when there is no answer yet; the line then holds null, which differs from a
// recorded false.
std::optional<bool> NuvoKitSdk::isGdprApplicable() {
    std::optional<bool> answer;
    if (SdkSession().initialized) answer = SdkSession().settings.gdprApplies;
    Record("isGdprApplicable", Args{{"answer", answer ? Args(*answer) : Args(nullptr)}});
    return answer;
}

void NuvoKitSdk::revokeGdprConsent() { Record("revokeGdprConsent"); }

// Looks the key up in the current language and fills in the values in a single pass over the text.
// Inserted values are not scanned again, so a value that itself contains "{1}" appears as it is.
std::string NuvoKitSdk::getLocalizedString(const std::string& key, const std::string& val1, const std::string& val2,
                                           const std::string& val3, const std::string& val4, const std::string& val5) {
    SdkState& s = SdkSession();
    std::optional<std::string> found;
    if (s.textSource) found = s.textSource(key, s.language);
    // A text that is found but empty is used as it is; only a missing one falls back to the key.
    // Placeholders in the key are then replaced too.
    const std::string& text = found ? *found : key;
    const std::string* values[] = {&val1, &val2, &val3, &val4, &val5};
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The length test comes before the look ahead, so a brace near the end is copied as plain
        // text. Anything outside "{0}" to "{4}", such as "{5}" or "{10}", is copied unchanged.
        if (text[i] == '{' && i + 2 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '4' && text[i + 2] == '}') {
            out += *values[text[i + 1] - '0'];
            // Together with the loop's own step this passes all three characters. In "Hi {0}!" the
            // brace is at 3, i becomes 5, and the loop goes on at 6 with the exclamation mark.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Takes effect for the next getLocalizedString call; texts already handed out stay as they are.
// Both name and number are recorded.
void NuvoKitSdk::changeLanguage(NuvoKitLanguage language) {
    SdkSession().language = language;
    Record("changeLanguage", Args{{"language", LanguageName(language)}, {"number", static_cast<int>(language)}});
}

NuvoKitLanguage NuvoKitSdk::getCurrentLanguage() { return SdkSession().language; }

// Only records the request; the current configuration does not change.
void NuvoKitSdk::requestConfigMigration(const std::string& newConfigVersion) {
    Record("requestConfigMigration", Args{{"newConfigVersion", newConfigVersion}});
}

}  // namespace NuvoKit
