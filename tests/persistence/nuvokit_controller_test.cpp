/*
 * Runs the NuvoKitController facade against an SDK whose behaviour is set through Settings() and
 * whose calls are read back with ReadSdkEvents. Ads close on a later frame, so callbacks and close
 * events appear only after StepFrames. The last started level, the gate for interstitials and the
 * banner, and the debug switches are kept in DevicePrefs, where several tests inspect or change
 * them directly. The final tests start the SDK through NuvoKitApp::init instead and check its
 * start arguments, its log lines and the source of its texts.
 */
#include "persistence/sdk/nuvokit_controller.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/nuvokit_events.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "persistence/sdk/nuvokit_app.hpp"
#include "platform/device/data_directory.hpp"
#include "platform/platform.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/sdk/nuvokit.hpp"

namespace {

using NuvoKit::NuvoKitSdk;
using Persistence::NuvoKitController;

// A started SDK (initialised at once, ads closing at the next frame) with
// its files in a fresh folder, and one facade.
class NuvoKitControllerTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::DataDirectory::Set(data_.path());
        // Set ahead of init so that the controller can be used at once. The version test uses a
        // delay of 2 frames, and there the SDK is not ready right after init.
        NuvoKitSdk::Settings().initializeDelayFrames = 0;
        NuvoKitSdk::Settings().adCloseSeconds = 0;
        NuvoKit::NuvoKitConfig config;
        config.appKey = "testkey";
        // Without the automatic banner, isBannerShown reflects what the controller asked for.
        config.disableAutoBanner = true;
        NuvoKitSdk::init(config);
        controller_ = std::make_unique<NuvoKitController>();
    }

    // Counts over the whole log, which is not emptied between steps, so a test that looks at one
    // phase takes a count beforehand and compares.
    static std::size_t Calls(const std::string& call) { return Testing::ReadSdkEvents(call).size(); }

    // Declared before controller_ and therefore destroyed after it, so the folder exists for as
    // long as the facade does.
    Testing::TempDir data_;
    std::unique_ptr<NuvoKitController> controller_;
};

TEST_F(NuvoKitControllerTest, TheCallersRewardedCallbackRunsBeforeOnRewardClose) {
    for (bool result : {true, false}) {
        NuvoKitSdk::Settings().rewardedResult = result;
        std::vector<std::string> order;
        // The handler writes to order by reference, so the subscription must not outlive this
        // round. Both are locals of the loop body, and the subscription, declared later, is
        // destroyed first.
        auto subscription = controller_->OnRewardClose.Subscribe(
            [&](bool rewarded) { order.push_back("event " + std::to_string(rewarded)); });
        controller_->ShowRewarded(Persistence::NuvoKitApp::AD_REWARDED_REVIVE,
                                  [&](bool rewarded) { order.push_back("caller " + std::to_string(rewarded)); });
        // Showing an ad returns before it closes; neither callback runs inside the call.
        EXPECT_TRUE(order.empty());
        StepFrames(1);
        const std::string r = std::to_string(result);
        // std::to_string turns the flag into a digit, so the round with true expects "caller 1"
        // and then "event 1".
        EXPECT_EQ(order, (std::vector<std::string>{"caller " + r, "event " + r}));
    }
}

TEST_F(NuvoKitControllerTest, ARewardedAdWithoutACallerCallbackStillRaisesOnRewardClose) {
    int events = 0;
    auto subscription = controller_->OnRewardClose.Subscribe([&](bool) { ++events; });
    // A null callback is allowed: the close must skip it and still raise the event.
    controller_->ShowRewarded("ad_rewarded_energy", nullptr);
    StepFrames(1);
    EXPECT_EQ(events, 1);
}

TEST_F(NuvoKitControllerTest, ARewardedAdClosingAfterTheFacadeIsGoneStillCallsTheCaller) {
    bool called = false;
    controller_->ShowRewarded("ad_rewarded_energy", [&](bool) { called = true; });
    // The ad is still open when the facade goes. OnRewardClose goes with it, so the closing step
    // may use the caller's callback but nothing that belongs to the controller.
    controller_.reset();
    StepFrames(1);
    EXPECT_TRUE(called);
}

TEST_F(NuvoKitControllerTest, ALevelStartIsReportedOncePerLevelNumberUntilItIsCompleted) {
    struct Step {
        const char* what;
        int level;
        bool canResend;
    };
    // The number of start reports expected follows from one stored value, the level number last
    // started, and not from a list of all levels seen.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::size_t starts;
    };
    // In "another number" the 6 replaces the stored 5, so the second 5 is reported again and makes
    // 3. In "can resend" the first two are sent regardless, but they store the 5 too, so the third
    // is held back and makes 2. Completing level 4 clears the value although 5 was stored.
    const std::vector<Case> cases = {
        {"twice", {{"start", 5, false}, {"start", 5, false}}, 1},
        {"failed keeps the key", {{"start", 5, false}, {"fail", 5, false}, {"start", 5, false}}, 1},
        {"completed clears it", {{"start", 5, false}, {"complete", 5, false}, {"start", 5, false}}, 2},
        {"another number", {{"start", 5, false}, {"start", 6, false}, {"start", 5, false}}, 3},
        {"can resend", {{"start", 5, true}, {"start", 5, true}, {"start", 5, false}}, 2},
        {"complete of another level clears too", {{"start", 5, false}, {"complete", 4, false}, {"start", 5, false}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the level stored by the previous case, which would otherwise suppress the first
        // start of this one.
        Engine::DevicePrefs::DeleteAll();
        NuvoKitSdk::trackEvent("separator", 0, 0, "", "");
        // Earlier cases are still in the log, so only the difference from this count belongs to
        // the current case.
        std::size_t before = Calls("trackLevelStarted");
        for (const Step& s : c.steps) {
            std::string what = s.what;
            if (what == "start") controller_->TrackLevelStarted(s.level, s.canResend, "tag", 0, "");
            if (what == "fail") controller_->TrackLevelFailed(s.level, "tag", "");
            if (what == "complete") controller_->TrackLevelCompleted(s.level, "tag", 10, "");
        }
        EXPECT_EQ(Calls("trackLevelStarted") - before, c.starts);
    }
}

TEST_F(NuvoKitControllerTest, LevelReportsCarryTheirArgumentsAndTheStoredKey) {
    controller_->TrackLevelStarted(12, false, "012_chapter1/forest", 3, "x");
    EXPECT_EQ(Engine::DevicePrefs::GetString(NuvoKitController::LAST_STARTED_LEVEL_KEY), "12");
    controller_->TrackLevelFailed(12, "012_chapter1/forest", "died");
    // A failed level stays stored, so retrying it does not send another start.
    EXPECT_EQ(Engine::DevicePrefs::GetString(NuvoKitController::LAST_STARTED_LEVEL_KEY), "12");
    controller_->TrackLevelCompleted(12, "012_chapter1/forest", 40, "");
    EXPECT_TRUE(Engine::DevicePrefs::HasKey(NuvoKitController::LAST_STARTED_LEVEL_KEY));
    // Completing writes an empty text instead of deleting the key, which is why the default
    // "absent" does not come back.
    EXPECT_EQ(Engine::DevicePrefs::GetString(NuvoKitController::LAST_STARTED_LEVEL_KEY, "absent"), "");

    auto started = Testing::ReadSdkEvents("trackLevelStarted");
    auto failed = Testing::ReadSdkEvents("trackLevelFailed");
    auto completed = Testing::ReadSdkEvents("trackLevelCompleted");
    ASSERT_EQ(started.size(), 1u);
    ASSERT_EQ(failed.size(), 1u);
    ASSERT_EQ(completed.size(), 1u);
    // The whole argument object is compared, so an additional or renamed field would fail as well.
    EXPECT_EQ(started[0]["args"],
              nlohmann::json::parse(R"({"tag":"012_chapter1/forest","levelNumber":12,"score":3,"extra":"x"})"));
    // TrackLevelFailed takes no score, so 0 is sent, and the reason travels in the extra field.
    EXPECT_EQ(failed[0]["args"]["score"], 0);
    EXPECT_EQ(failed[0]["args"]["extra"], "died");
    EXPECT_EQ(completed[0]["args"]["score"], 40);
}

TEST_F(NuvoKitControllerTest, InterstitialsAndTheBannerStayOffUntilTheRateUsPoint) {
    int closes = 0;
    auto subscription = controller_->OnInterstitialClosed.Subscribe([&] { ++closes; });

    controller_->ShowInterstitial(Persistence::NuvoKitApp::AD_INTERSTITIAL_DEATH);
    controller_->ShowBanner();
    StepFrames(2);
    // A show refused by the gate raises no close event either, so a caller must not wait for
    // OnInterstitialClosed to continue.
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(Calls("showInterstitial"), 0u);
    EXPECT_FALSE(NuvoKitSdk::isBannerShown());
    EXPECT_FALSE(controller_->IsInterstitialAvailable("ad_interstitial_death"));
    // Rewarded ads are never gated.
    EXPECT_TRUE(controller_->IsRewardedAvailable("ad_rewarded_revive"));
    EXPECT_EQ(controller_->AvailableStringForRewarded("ad_rewarded_revive"), "available");

    // The return value is false, yet the gate opens: what counts is that the popup was requested,
    // not how it ended.
    EXPECT_FALSE(controller_->ShowRateUsPopup());
    EXPECT_EQ(Calls("showCustomRateAppPopup"), 1u);
    EXPECT_EQ(Engine::DevicePrefs::GetInt(NuvoKitController::IS_ADS_AVAILABLE_KEY), 1);

    // The same controller sees the change at once, with no restart or new facade.
    EXPECT_TRUE(controller_->IsInterstitialAvailable("ad_interstitial_death"));
    controller_->ShowInterstitial(Persistence::NuvoKitApp::AD_INTERSTITIAL_DEATH);
    controller_->ShowBanner();
    StepFrames(1);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(NuvoKitSdk::isBannerShown());
}

TEST_F(NuvoKitControllerTest, ShowCustomRateUsOpensTheGateToo) {
    controller_->ShowCustomRateUs();
    EXPECT_TRUE(controller_->IsInterstitialAvailable("ad_interstitial_go_to_map"));
}

TEST_F(NuvoKitControllerTest, TheOpenGateSurvivesARestart) {
    const std::filesystem::path store = data_ / "prefs.sqlite";
    // The file has to be open before the gate is, so that the flag ends up in it.
    Engine::DevicePrefs::Open(store);
    controller_->ShowRateUsPopup();
    // A new run: the store read anew from its file, a new facade.
    Engine::DevicePrefs::Close();
    // Reading the file anew shows that the flag was really written to disk and did not just stay
    // in memory.
    Engine::DevicePrefs::Open(store);
    // A new facade rules out that the gate was remembered in the old object.
    controller_ = std::make_unique<NuvoKitController>();
    int closes = 0;
    auto subscription = controller_->OnInterstitialClosed.Subscribe([&] { ++closes; });
    controller_->ShowInterstitial("ad_interstitial_go_to_location");
    StepFrames(1);
    EXPECT_EQ(closes, 1);
}

TEST_F(NuvoKitControllerTest, TheDebugSwitches) {
    EXPECT_TRUE(controller_->IsAdsEnabledInDebug());
    EXPECT_TRUE(controller_->IsFromNuvoKit());

    // Opens the gate first; otherwise ShowBanner would do nothing and there would be no banner for
    // the switch to hide.
    controller_->ShowRateUsPopup();
    controller_->ShowBanner();
    ASSERT_TRUE(NuvoKitSdk::isBannerShown());
    controller_->SetIsAdsEnabledInDebug(false);
    EXPECT_FALSE(controller_->IsAdsEnabledInDebug());
    // The default -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Engine::DevicePrefs::GetInt(NuvoKitController::IS_ADS_ENABLED_IN_DEBUG_KEY, -1), 0);
    // Switching ads off also takes down a banner that is already on screen.
    EXPECT_FALSE(NuvoKitSdk::isBannerShown());
    const std::size_t showsBefore = Calls("showBanner");
    controller_->SetIsAdsEnabledInDebug(true);
    EXPECT_TRUE(controller_->IsAdsEnabledInDebug());
    EXPECT_EQ(Calls("showBanner"), showsBefore);  // switching it on shows nothing

    controller_->SetIsFromNuvoKit(false);
    EXPECT_FALSE(controller_->IsFromNuvoKit());
    EXPECT_EQ(Engine::DevicePrefs::GetInt(NuvoKitController::IS_FROM_NUVOKIT_KEY, -1), 0);
    EXPECT_EQ(CountLogsContaining("IsFromNuvoKit: False"), 1);
    controller_->SetIsFromNuvoKit(true);
    EXPECT_EQ(CountLogsContaining("IsFromNuvoKit: True"), 1);

    // Only 1 reads as on.
    Engine::DevicePrefs::SetInt(NuvoKitController::IS_ADS_ENABLED_IN_DEBUG_KEY, 2);
    EXPECT_FALSE(controller_->IsAdsEnabledInDebug());
}

TEST_F(NuvoKitControllerTest, LocalisedTextsTurnBackslashNIntoLineBreaks) {
    // The source answers each key with itself, so the result shows the line break conversion and
    // nothing else.
    NuvoKitSdk::SetLocalizedTextSource(
        [](const std::string& key, NuvoKit::NuvoKitLanguage) -> std::optional<std::string> { return key; });
    struct Case {
        const char* text;
        const char* expected;
    };
    // The texts are raw strings, so \n here is a backslash followed by the letter n. In the fifth
    // case the first backslash is kept and the second forms the pair with n, which gives one
    // backslash and a line break. In the fourth the backslash is the last character and there is
    // nothing after it to pair with.
    const Case cases[] = {
        {R"(Restore\npurchases)", "Restore\npurchases"},
        {R"(\n\nx\n)", "\n\nx\n"},
        {R"(no pair here \ n \t)", R"(no pair here \ n \t)"},
        {R"(trailing \)", R"(trailing \)"},
        {R"(\\n)", "\\\n"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(controller_->GetLocalizedString(c.text, "", "", "", "", ""), c.expected);
    }
}

TEST_F(NuvoKitControllerTest, TheVersionIsTheRuntimeVersionAndTheRemoteSegment) {
    // The last part is the remote segment, 0 here, appended to the runtime version 1.7.0.
    EXPECT_EQ(controller_->NuvoKitVersion(), "1.7.0.0");
    Engine::Platform::Reset();
    // The reset undoes the start made in SetUp, so the data folder and the settings are given
    // again before the second init.
    Engine::DataDirectory::Set(data_.path());
    NuvoKitSdk::Settings().runtimeVersion = "1.6.1";
    NuvoKitSdk::Settings().remoteSegment = 4;
    // Leaves two frames in which the SDK has been started but is not ready.
    NuvoKitSdk::Settings().initializeDelayFrames = 2;
    NuvoKitSdk::init(NuvoKit::NuvoKitConfig{});
    EXPECT_FALSE(controller_->IsInitialized());
    // Asking for the version too early throws instead of giving a partial answer, so callers have
    // to check IsInitialized first.
    EXPECT_THROW(controller_->NuvoKitVersion(), std::logic_error);
    StepFrames(2);
    EXPECT_TRUE(controller_->IsInitialized());
    // The controller made before the reset reports the new values, so it asks the SDK each time
    // and keeps no copy.
    EXPECT_EQ(controller_->NuvoKitVersion(), "1.6.1.4");
}

TEST_F(NuvoKitControllerTest, TheRewardedPlacesInDeclarationOrder) {
    std::vector<std::string> places = controller_->GetAllAdsPlaces();
    // The size catches a place added or dropped; the positions checked below catch a change of
    // order at both ends and at index 2.
    ASSERT_EQ(places.size(), 17u);
    EXPECT_EQ(places.front(), "ad_rewarded_level_loot");
    EXPECT_EQ(places[2], "ad_rewarded_revive");
    EXPECT_EQ(places.back(), "ad_rewarded_auto_loot_location");
}

TEST_F(NuvoKitControllerTest, ItemReportsWithAnAnalyticInfoSendItsTwoEntries) {
    controller_->TrackItem("bat", 2, Persistence::UsualSourceType::Ads,
                           Persistence::ItemNuvoKitAnalyticInfo{"weapon", "loot"});
    controller_->TrackItemLoss("bat", 1, Persistence::UsualSourceType::SoftCurrency,
                               Persistence::ItemNuvoKitAnalyticInfo{"weapon", "craft"});
    // An unlock is sent as a trackItem call with just the item name, which is why two items and
    // one loss are expected below.
    controller_->UnlockItem("key");
    auto items = Testing::ReadSdkEvents("trackItem");
    auto losses = Testing::ReadSdkEvents("trackItemLoss");
    ASSERT_EQ(items.size(), 2u);
    ASSERT_EQ(losses.size(), 1u);
    // The info holds the type first and the source second. Its source, "loot", goes into
    // customData, apart from the outer source, which is the number of the enum member: 2 for Ads
    // and 3 for SoftCurrency.
    EXPECT_EQ(items[0]["args"], nlohmann::json::parse(R"({"item":"bat","ownedItems":2,"source":2,)"
                                                      R"("customData":{"source":"loot","type":"weapon"}})"));
    EXPECT_EQ(items[1]["args"], nlohmann::json::parse(R"({"item":"key"})"));
    EXPECT_EQ(losses[0]["args"]["source"], 3);
    EXPECT_EQ(losses[0]["args"]["customData"]["source"], "craft");
}

TEST_F(NuvoKitControllerTest, ForwardedCallsReachTheSdkWithTheirArguments) {
    controller_->TrackRewardedOffer("ad_rewarded_level_loot");
    controller_->TrackTutorialStep("splash", "loaded");
    controller_->TrackEvent("level_up", 3, 4, "a", "b");
    controller_->TrackTagEvent("craft", "weapon", 1, 2, "c", "d");
    controller_->SoftInCome(5, 10, "loot");
    controller_->HardOutCome(1, 0, "shop");
    controller_->TrackAppLoaded();
    controller_->RevokeGdprConsent();
    controller_->RequestConfigMigration("v3");
    controller_->OpenSupportPage();
    // Called without arguments; the score then defaults to 0.
    controller_->TrackLevelExtraCompleted();

    // at() throws if the call never reached the SDK, so a lost event ends the test instead of
    // reading past the end.
    EXPECT_EQ(Testing::ReadSdkEvents("trackRewardedOffer").at(0)["args"],
              nlohmann::json::parse(R"({"place":"ad_rewarded_level_loot","extra":""})"));
    EXPECT_EQ(Testing::ReadSdkEvents("trackTutorialStep").at(0)["args"],
              nlohmann::json::parse(R"({"tutorialName":"splash","stepName":"loaded"})"));
    EXPECT_EQ(Testing::ReadSdkEvents("trackEvent").at(0)["args"],
              nlohmann::json::parse(
                  R"({"eventName":"level_up","param1Int":3,"param2Int":4,"param1Str":"a","param2Str":"b"})"));
    EXPECT_EQ(Testing::ReadSdkEvents("trackTagEvent").at(0)["args"]["tag"], "weapon");
    // The first number is the amount gained and the second the total afterwards; swapping the two
    // would still compile, so both are checked by name.
    EXPECT_EQ(Testing::ReadSdkEvents("trackSoftIncome").at(0)["args"],
              nlohmann::json::parse(R"({"amount":5,"total":10,"place":"loot"})"));
    EXPECT_EQ(Calls("trackHardOutcome"), 1u);
    EXPECT_EQ(Calls("trackApplicationLoaded"), 1u);
    EXPECT_EQ(Calls("revokeGdprConsent"), 1u);
    EXPECT_EQ(Testing::ReadSdkEvents("requestConfigMigration").at(0)["args"]["newConfigVersion"], "v3");
    EXPECT_EQ(Testing::ReadSdkEvents("OpenSupportPage").at(0)["args"]["extra"], "");
    EXPECT_EQ(Testing::ReadSdkEvents("trackLevelExtraCompleted").at(0)["args"]["score"], 0);
}

TEST_F(NuvoKitControllerTest, LanguageByNumber) {
    EXPECT_EQ(controller_->GetCurrentLanguage(), FyrnCommon::FyrnLanguage::English);
    controller_->ChangeLanguage(FyrnCommon::FyrnLanguage::ChineseSimplified);
    // The game and the SDK have separate language enums that are matched by number. Reordering or
    // inserting members in one of them would silently select another language.
    EXPECT_EQ(NuvoKitSdk::getCurrentLanguage(), NuvoKit::NuvoKitLanguage::ChineseSimplified);
    EXPECT_EQ(controller_->GetCurrentLanguage(), FyrnCommon::FyrnLanguage::ChineseSimplified);
}

TEST_F(NuvoKitControllerTest, TheConsentQuestionIsFalseWithoutAnAnswer) {
    EXPECT_FALSE(controller_->IsNeedShowGdpr());
    NuvoKitSdk::Settings().gdprApplies = true;
    EXPECT_TRUE(controller_->IsNeedShowGdpr());
    // From here on the SDK has not been started.
    Engine::Platform::Reset();
    Engine::DataDirectory::Set(data_.path());
    NuvoKitSdk::Settings().gdprApplies = true;
    // The setting says that consent applies, but an SDK that was not started cannot answer, and
    // the missing answer counts as no.
    EXPECT_FALSE(controller_->IsNeedShowGdpr());
}

// The SDK start of the game, on the sample content.
class NuvoKitAppTest : public Testing::PlatformTest {
protected:
    // The SDK is not started here, because the start itself is what the tests look at.
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::DataDirectory::Set(data_.path());
    }
    Testing::TempDir data_;
};

TEST_F(NuvoKitAppTest, StartsTheSdkWithTheApplicationKeyAndTheAutomaticBannerOff) {
    Persistence::NuvoKitApp::init();
    auto init = Testing::ReadSdkEvents("init");
    ASSERT_EQ(init.size(), 1u);
    // The log records whether a key was given, not the key. Since the whole object is compared, a
    // field that exposed it would fail here.
    EXPECT_EQ(init[0]["args"],
              nlohmann::json::parse(R"({"hasAppKey":true,"disableAutoBanner":true,"bannerAdUnitId":"",)"
                                    R"("interstitialAdUnitId":"","rewardedAdUnitId":"",)"
                                    R"("overrideSystemLanguage":"English","overrideAnalyticSegment":-1})"));
    const std::string key = Persistence::NuvoKitApp::AndroidAppKey();
    // The length is checked before the search, because an empty key would be found in every log
    // line and make the next check meaningless.
    ASSERT_EQ(key.size(), 7u);
    EXPECT_EQ(CountLogsContaining(key), 0);
    EXPECT_EQ(CountLogsContaining("NuvoKit: started"), 1);
    EXPECT_EQ(CountLogsContaining("NuvoKit: remote config: 53 values"), 1);
    // Initialisation is not shortened in this fixture, so it gets a few frames to finish.
    StepFrames(3);
    EXPECT_TRUE(NuvoKitSdk::isInitialized());
    // Checked after initialisation, the point from which an automatic banner could have appeared.
    EXPECT_FALSE(NuvoKitSdk::isBannerShown());
}

TEST_F(NuvoKitAppTest, TheSdksTextsComeFromTheLocalizationTable) {
    Persistence::NuvoKitApp::init();
    NuvoKitController controller;
    EXPECT_EQ(controller.GetLocalizedString("settings_restore_purchases", "", "", "", "", ""), "Restore\npurchases");
    // The first argument after the key is put into the text of the table.
    EXPECT_EQ(controller.GetLocalizedString("reward_amount", "5 coins", "", "", "", ""), "You got 5 coins!");
    // The change goes through the SDK, and the next lookup already uses the German column.
    controller.ChangeLanguage(FyrnCommon::FyrnLanguage::German);
    EXPECT_EQ(controller.GetLocalizedString("settings_title", "", "", "", "", ""), "Einstellungen");
    // An unknown key is shown as it stands, so a missing text is visible but breaks nothing.
    EXPECT_EQ(controller.GetLocalizedString("no_such_key", "", "", "", "", ""), "no_such_key");
}

}  // namespace
