/*
 * Drives the static NuvoKitSdk through a start and checks what a caller can see: its return
 * values, the log, the remote record and the events file read back as JSON. Settings, the override
 * file and the data directory are shared state that init works from, so a test prepares them first
 * and then starts the SDK, either at once or by stepping frames. Ads and a delayed start move on
 * when frames are stepped, so their callbacks are checked between steps. Tests that start the SDK
 * several times reset the platform between starts, because a second init is ignored.
 */
#include "platform/sdk/nuvokit.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/nuvokit_events.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "platform/device/data_directory.hpp"
#include "platform/platform.hpp"
#include "platform/resources/resources.hpp"
#include "platform/sdk/nuvokit_remote_config.hpp"

namespace {

using NuvoKit::NuvoKitConfig;
using NuvoKit::NuvoKitLanguage;
using NuvoKit::NuvoKitSdk;

// The SDK with its data directory in a fresh folder and the remote defaults
// of the test content pack.
class NuvoKitSdkTest : public Testing::PlatformTest {
protected:
    // The base set-up runs first, and the two paths are set on top of it. Both must be in place
    // before init, which reads the defaults and the override file and starts the events file.
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::DataDirectory::Set(data_.path());
        Engine::Resources::SetContentRoot(Testing::FixturesDir() / "content_remote");
    }

    // Call it before init: the override file is read at the start. The stream is a temporary, so
    // the text is flushed and the file closed when the statement ends, and an older file is
    // replaced.
    void WriteOverride(const std::string& text) {
        std::ofstream(data_ / NuvoKitSdk::Settings().overrideFileName) << text;
    }

    // The key is an unusual run of letters so that a search of the log and the events file cannot
    // match it by chance. The banner is off so that the start shows none.
    static NuvoKitConfig GameStart() {
        NuvoKitConfig config;
        config.appKey = "qzxkvwj";
        config.disableAutoBanner = true;
        return config;
    }

    // With a delay of 0 frames init finishes the start before it returns, so a test may
    // dereference GameConfig() on the next line. With a delay it would still be null there.
    void StartNow() {
        NuvoKitSdk::Settings().initializeDelayFrames = 0;
        NuvoKitSdk::init(GameStart());
    }

    Testing::TempDir data_;
};

TEST_F(NuvoKitSdkTest, ReportsItselfInitialisedAfterTheConfiguredFramesAndThenDeliversTheRemoteRecord) {
    int initialisedCalls = 0;
    NuvoKitConfig config = GameStart();
    // The record must already exist when the callback runs, because a game may read it from there.
    config.onInitialized = [&] {
        ++initialisedCalls;
        EXPECT_NE(NuvoKitSdk::GameConfig(), nullptr);
    };
    // The frame steps below, 2 and then 1, are counted from this default. The assertion stops the
    // test here if the default changes, instead of letting it fail at a puzzling place.
    ASSERT_EQ(NuvoKitSdk::Settings().initializeDelayFrames, 3);
    NuvoKitSdk::init(std::move(config));

    // init itself only begins the wait: until the third frame the record is null and the segment
    // has no value.
    EXPECT_FALSE(NuvoKitSdk::isInitialized());
    EXPECT_EQ(NuvoKitSdk::GameConfig(), nullptr);
    EXPECT_FALSE(NuvoKitSdk::remoteSegment().has_value());
    StepFrames(2);
    EXPECT_FALSE(NuvoKitSdk::isInitialized());
    StepFrames(1);
    EXPECT_TRUE(NuvoKitSdk::isInitialized());
    ASSERT_NE(NuvoKitSdk::GameConfig(), nullptr);
    // The 1 comes from the defaults file; the record's own default is 0, as the test with a
    // missing defaults file shows.
    EXPECT_EQ(NuvoKitSdk::GameConfig()->is_sounds_enabled, 1);
    // An empty optional does not equal 0, so this tells a segment of 0 from no segment at all.
    EXPECT_EQ(NuvoKitSdk::remoteSegment(), 0);
    // Further frames must not repeat the callback or the event.
    StepFrames(5);
    EXPECT_EQ(initialisedCalls, 1);
    EXPECT_EQ(Testing::ReadSdkEvents("initialized").size(), 1u);
}

TEST_F(NuvoKitSdkTest, ZeroDelayInitialisesInsideInitAndASecondInitIsIgnored) {
    NuvoKitSdk::Settings().remoteSegment = 7;
    StartNow();
    EXPECT_TRUE(NuvoKitSdk::isInitialized());
    EXPECT_EQ(NuvoKitSdk::remoteSegment(), 7);

    // The second configuration differs in its language, so a start that took it over would show as
    // German instead of English.
    NuvoKitConfig other;
    other.overrideSystemLanguage = NuvoKitLanguage::German;
    NuvoKitSdk::init(other);
    EXPECT_EQ(CountLogsContaining("init called again"), 1);
    EXPECT_EQ(NuvoKitSdk::getCurrentLanguage(), NuvoKitLanguage::English);
}

TEST_F(NuvoKitSdkTest, LogsItsStartAndTheRemoteValuesButNeverTheApplicationKey) {
    // Two keys are overridden, which gives the "2 from override file" below. Numbers are logged
    // with value and source, a long text by its size: {"infos":[]} is 12 bytes, hence
    // "levels_difficulty (12 B)".
    WriteOverride(R"({"is_try_craft_button_enabled": 1, "skills_configs": "{}"})");
    StartNow();
    EXPECT_EQ(CountLogsContaining("NuvoKit: started"), 1);
    EXPECT_EQ(CountLogsContaining("remote config: 53 values, 4 from remote/defaults.json, 2 from override file"), 1);
    EXPECT_EQ(CountLogsContaining("is_try_craft_button_enabled = 1 [override]"), 1);
    EXPECT_EQ(CountLogsContaining("levels_difficulty (12 B)"), 1);
    EXPECT_EQ(CountLogsContaining("qzxkvwj"), 0);

    // The raw file is searched, not its parsed fields, so the key would be found wherever it was
    // written. The init event says just whether there was a key.
    std::ifstream in(NuvoKitSdk::EventsFile());
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all.find("qzxkvwj"), std::string::npos);
    auto init = Testing::ReadSdkEvents("init");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0]["args"]["hasAppKey"], true);
    EXPECT_EQ(init[0]["args"]["disableAutoBanner"], true);
    EXPECT_EQ(init[0]["args"]["overrideSystemLanguage"], "English");
    EXPECT_EQ(init[0]["args"]["overrideAnalyticSegment"], -1);
}

TEST_F(NuvoKitSdkTest, AStartWithoutAnApplicationKeyIsAnErrorButGoesOn) {
    NuvoKitSdk::Settings().initializeDelayFrames = 0;
    NuvoKitSdk::init(NuvoKitConfig{});
    EXPECT_EQ(CountLogsContaining("started without an application key"), 1);
    EXPECT_TRUE(NuvoKitSdk::isInitialized());
}

// The configuration leaves disableAutoBanner at its default, unlike GameStart(), so the banner is
// up as soon as init returns.
TEST_F(NuvoKitSdkTest, TheAutomaticBannerShowsAtInitialisationUnlessSwitchedOff) {
    NuvoKitSdk::Settings().initializeDelayFrames = 0;
    NuvoKitConfig config;
    config.appKey = "abcdefg";
    NuvoKitSdk::init(config);
    EXPECT_TRUE(NuvoKitSdk::isBannerShown());
    NuvoKitSdk::hideBanner();
    EXPECT_FALSE(NuvoKitSdk::isBannerShown());
}

// The defaults may give a text value as a JSON string or as a plain JSON object. In the object
// checked here "handleRange" stands before "b", so a reader that sorts members would produce a
// different text and fail.
TEST_F(NuvoKitSdkTest, DefaultsFromContentTextsAsStringsOrAsJson) {
    StartNow();
    const NuvoKit::NuvoKitGameConfig& config = *NuvoKitSdk::GameConfig();
    EXPECT_EQ(config.mission_number_for_can_delete_from_backpack, 12);
    EXPECT_EQ(config.levels_difficulty, R"({"infos":[]})");
    // An object value is its compact text, members in the file's order.
    EXPECT_EQ(config.game_remote_config, R"({"handleRange":2.5,"b":[1,2]})");
    // Keys the defaults do not name keep the record's defaults.
    EXPECT_EQ(config.should_stack_fire_modificator, 1);
    EXPECT_EQ(config.vip_remote_info, "");
}

TEST_F(NuvoKitSdkTest, TheOverrideFileOverridesKeyByKey) {
    // The three values cover a number set to 0, a text with escaped quotes and an empty text. 0
    // and "" count as given values and replace the defaults; they do not mean that the key is
    // absent.
    WriteOverride(R"({"is_sounds_enabled": 0, "vip_remote_info": "{\"a\":1}", "levels_difficulty": ""})");
    StartNow();
    const NuvoKit::NuvoKitGameConfig& config = *NuvoKitSdk::GameConfig();
    EXPECT_EQ(config.is_sounds_enabled, 0);
    EXPECT_EQ(config.vip_remote_info, R"({"a":1})");
    EXPECT_EQ(config.levels_difficulty, "");
    EXPECT_EQ(config.mission_number_for_can_delete_from_backpack, 12);  // from the defaults
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

TEST_F(NuvoKitSdkTest, AMalformedOverrideFileIsReportedOnceAndIgnored) {
    struct Case {
        const char* text;
        const char* message;
    };
    // In order: an object cut off before its closing brace, valid JSON of the wrong kind, an empty
    // file, and a null text that stands for the generated one with 100000 nested arrays.
    const Case cases[] = {
        {R"({"is_sounds_enabled": 0,)", "is not valid JSON"},
        {R"([1, 2])", "is not a JSON object"},
        {"", "is not valid JSON"},
        // Deeper than any reader takes: it would overflow the stack when
        // the value is written back out as text.
        {nullptr, "is nested deeper than 200 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Without the reset the next init would be ignored as a second call. The paths are set
        // again after it, and the log is cleared so that the counts below belong to this case
        // alone.
        Engine::Platform::Reset();
        ClearLogs();
        Engine::DataDirectory::Set(data_.path());
        Engine::Resources::SetContentRoot(Testing::FixturesDir() / "content_remote");
        WriteOverride(c.text != nullptr
                          ? std::string(c.text)
                          : "{\"skills_configs\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
        StartNow();
        // One error in all, not just one with this message: a bad file must not also cause
        // follow-up errors for its keys.
        EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
        EXPECT_EQ(CountLogsContaining(c.message), 1);
        ASSERT_TRUE(NuvoKitSdk::isInitialized());
        EXPECT_EQ(NuvoKitSdk::GameConfig()->is_sounds_enabled, 1);  // the default stays
    }
}

TEST_F(NuvoKitSdkTest, AnOverrideThatIsNoRegularFileOrTooLargeIsReportedOnceAndIgnoredWithoutReading) {
    // The path is taken once, before the resets in the loop; the data directory is set to the same
    // folder again in each pass, so it stays right.
    const std::filesystem::path file = data_ / NuvoKitSdk::Settings().overrideFileName;
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* reason;
    };
    const Case cases[] = {
        // A FIFO would block the start for ever, /dev/zero would never end.
        {"fifo", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "it is no regular file"},
        {"device", [&] { std::filesystem::create_symlink("/dev/zero", file); }, "it is no regular file"},
        {"folder", [&] { std::filesystem::create_directory(file); }, "it is no regular file"},
        {"too large",
         [&] {
             // The value alone is as long as the limit, and the 22 bytes around it take the file
             // over: 4194304 + 22 = 4194326. The stream closes when the lambda returns, so the
             // whole file is on the disk before the start looks at it.
             std::ofstream out(file);
             out << "{\"skills_configs\": \"" << std::string(NuvoKit::NuvoKitRemoteConfig::kMaxOverrideBytes, 'x')
                 << "\"}";
         },
         "it is larger than 4194304 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Platform::Reset();
        ClearLogs();
        Engine::DataDirectory::Set(data_.path());
        Engine::Resources::SetContentRoot(Testing::FixturesDir() / "content_remote");
        // The name must be free, since mkfifo and create_symlink fail on an existing entry.
        // Removing a missing file is no error.
        std::filesystem::remove(file);
        c.make();
        StartNow();
        EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
        // The reason is matched together with the words around it, so the message must also say
        // that the file is ignored.
        EXPECT_EQ(CountLogsContaining(std::string("cannot be read (") + c.reason + ") and is ignored"), 1);
        ASSERT_TRUE(NuvoKitSdk::isInitialized());
        EXPECT_EQ(NuvoKitSdk::GameConfig()->is_sounds_enabled, 1);
        // remove takes away the link itself, not the device it points to, and it can remove the
        // folder because that is empty.
        std::filesystem::remove(file);
    }
}

TEST_F(NuvoKitSdkTest, TextsFromTheOverrideFileCannotForgeALogLine) {
    // The doubled backslashes leave JSON escapes in the file, so the control characters appear
    // only once the JSON is parsed. The first key is unknown and the second has a text where a
    // number belongs: two errors, one quoting a key and one about a value.
    WriteOverride("{\"evil\\n[Error] forged line\\u001b[2J\": 1, \"is_sounds_enabled\": \"\\r\\u009b31m\"}");
    StartNow();
    // The count is asserted first, as the loop below would prove nothing about an empty log.
    ASSERT_EQ(CountLogs(Engine::LogType::Error), 2);
    for (const Testing::LogEntry& entry : Logs()) {
        SCOPED_TRACE(entry.message);
        EXPECT_EQ(entry.message.find_first_of("\n\r\x1b"), std::string::npos);
        // U+009B is a one-character form of ESC [ for terminals. In UTF-8 it is the bytes C2 9B,
        // which the search for ESC above does not find.
        EXPECT_EQ(entry.message.find("\xc2\x9b"), std::string::npos);
    }
    // The line break and the ESC appear as the visible characters \n and \x1b, so the key can
    // still be recognised in the log.
    EXPECT_EQ(CountLogsContaining("unknown remote key \"evil\\n[Error] forged line\\x1b[2J\""), 1);
}

TEST_F(NuvoKitSdkTest, BadKeysOfAnOverrideFileAreLoggedAndSkippedAndTheRestApplies) {
    // Five bad entries, one error each: an unknown key, a text for a number, 3000000000 which is
    // above the int maximum of 2147483647, a number for a text, and a fraction for a whole number.
    // The last key is good and must still apply.
    WriteOverride(R"({"no_such_key": 1, "is_sounds_enabled": "yes", "is_try_craft_button_enabled": 3000000000,)"
                  R"( "vip_remote_info": 5, "should_show_repair_all_button": 1.5, "skills_configs": "x"})");
    StartNow();
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 5);
    EXPECT_EQ(CountLogsContaining("unknown remote key \"no_such_key\""), 1);
    const NuvoKit::NuvoKitGameConfig& config = *NuvoKitSdk::GameConfig();
    // A skipped key keeps what it had before the override: 1 from the defaults file here, the
    // record's own 0 or empty text for the keys below.
    EXPECT_EQ(config.is_sounds_enabled, 1);
    EXPECT_EQ(config.is_try_craft_button_enabled, 0);
    EXPECT_EQ(config.should_show_repair_all_button, 0);
    EXPECT_EQ(config.vip_remote_info, "");
    EXPECT_EQ(config.skills_configs, "x");
}

TEST_F(NuvoKitSdkTest, MissingDefaultsAreAWarningAndTheRecordsDefaultsServe) {
    NuvoKitSdk::Settings().remoteDefaultsPath = "remote/absent.json";
    StartNow();
    EXPECT_EQ(CountLogsContaining("no remote defaults at remote/absent.json"), 1);
    EXPECT_EQ(NuvoKitSdk::GameConfig()->should_stack_fire_modificator, 1);
    // The test content pack sets this to 1, so 0 proves that nothing of it was read.
    EXPECT_EQ(NuvoKitSdk::GameConfig()->is_sounds_enabled, 0);
}

TEST_F(NuvoKitSdkTest, RewardedAdsCloseAfterTheConfiguredTimeWithTheConfiguredResult) {
    StartNow();
    struct Case {
        bool result;
        float seconds;
    };
    for (Case c : {Case{true, 0.5f}, Case{false, 0.25f}}) {
        NuvoKitSdk::Settings().rewardedResult = c.result;
        NuvoKitSdk::Settings().adCloseSeconds = c.seconds;
        // The callback refers to this vector, which ends with the loop pass, so the ad has to
        // close within the pass.
        std::vector<bool> closes;
        NuvoKitSdk::showRewarded("ad_rewarded_revive", [&](bool rewarded) { closes.push_back(rewarded); });
        EXPECT_TRUE(closes.empty());  // never inside the show call
        // The steps end just before and just after the closing time: for 0.5 s the checks are at
        // about 0.45 s and 0.51 s, for 0.25 s at about 0.20 s and 0.26 s.
        StepSeconds(c.seconds - 0.05, 0.01f);
        EXPECT_TRUE(closes.empty());
        StepSeconds(0.06, 0.01f);
        ASSERT_EQ(closes.size(), 1u);
        EXPECT_EQ(closes[0], c.result);
        // A closed ad must be forgotten: more frames bring no second call.
        StepFrames(30);
        EXPECT_EQ(closes.size(), 1u);
    }
    auto closed = Testing::ReadSdkEvents("rewardedClosed");
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_EQ(closed[0]["args"]["isRewarded"], true);
    EXPECT_EQ(closed[1]["args"]["isRewarded"], false);
}

TEST_F(NuvoKitSdkTest, AnAdThatIsNotReadyClosesAtTheNextFrameUnrewarded) {
    // Before initialisation no ad is ready.
    NuvoKitSdk::Settings().initializeDelayFrames = 100;
    NuvoKitSdk::init(GameStart());
    EXPECT_FALSE(NuvoKitSdk::isRewardedAvailable("p"));
    EXPECT_FALSE(NuvoKitSdk::isInterstitialAvailable("p", 0));
    // The optional tells a callback that never came from one that came with false.
    std::optional<bool> rewarded;
    int interstitialCloses = 0;
    NuvoKitSdk::showRewarded("p", [&](bool r) { rewarded = r; });
    NuvoKitSdk::showInterstitial(
        "p", [&] { ++interstitialCloses; }, 0);
    // One frame of the 100 is enough: the callbacks come although the SDK is still not
    // initialised, so a game waiting for the close does not hang.
    StepFrames(1);
    EXPECT_EQ(rewarded, false);
    EXPECT_EQ(interstitialCloses, 1);
    auto shown = Testing::ReadSdkEvents("showRewarded");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["args"]["shown"], false);
}

TEST_F(NuvoKitSdkTest, AvailabilityFollowsTheSettings) {
    StartNow();
    EXPECT_TRUE(NuvoKitSdk::isRewardedAvailable("p"));
    EXPECT_TRUE(NuvoKitSdk::isInterstitialAvailable("p", 0));
    // The settings are looked up at each question, so a change after the start counts at once.
    NuvoKitSdk::Settings().isRewardedAvailable = false;
    NuvoKitSdk::Settings().isInterstitialAvailable = false;
    EXPECT_FALSE(NuvoKitSdk::isRewardedAvailable("p"));
    EXPECT_FALSE(NuvoKitSdk::isInterstitialAvailable("p", 0));
}

TEST_F(NuvoKitSdkTest, InterstitialsCloseAfterTheConfiguredTime) {
    StartNow();
    NuvoKitSdk::Settings().adCloseSeconds = 0.2f;
    int closes = 0;
    NuvoKitSdk::showInterstitial(
        "ad_interstitial_death", [&] { ++closes; }, 0);
    // The closing time of 0.2 s lies between the two checks, at about 0.15 s and 0.25 s.
    StepSeconds(0.15, 0.05f);
    EXPECT_EQ(closes, 0);
    StepSeconds(0.1, 0.05f);
    EXPECT_EQ(closes, 1);
    auto events = Testing::ReadSdkEvents("interstitialClosed");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["args"]["place"], "ad_interstitial_death");
}

TEST_F(NuvoKitSdkTest, ACallbackThatThrowsIsLoggedAndTheOtherAdsStillClose) {
    StartNow();
    // With 0 seconds both ads are due at the next frame. The one that throws is shown first, so
    // its exception would keep the second from closing if it got out of the callback.
    NuvoKitSdk::Settings().adCloseSeconds = 0;
    bool second = false;
    NuvoKitSdk::showRewarded("a", [](bool) { throw std::runtime_error("boom"); });
    NuvoKitSdk::showRewarded("b", [&](bool) { second = true; });
    StepFrames(1);
    EXPECT_TRUE(second);
    EXPECT_EQ(CountLogsContaining("boom"), 1);
}

TEST_F(NuvoKitSdkTest, EveryAnalyticsAndProgressCallIsOneJsonLineThatReadsBack) {
    StartNow();
    NuvoKitSdk::trackLevelStarted("001_chapter0/intro", 1, 0, "x");
    NuvoKitSdk::trackLevelCompleted("001_chapter0/intro", 1, 30, "");
    NuvoKitSdk::trackLevelFailed("002_chapter0/intro", 2, 0, "e");
    NuvoKitSdk::trackTutorialStep("splash", "start");
    NuvoKitSdk::trackSoftIncome(5, 105, "loot");
    NuvoKitSdk::trackHardOutcome(1, 0, "shop");
    // The custom data may hold values of different types. The vector has no JSON form here and is
    // written as null, so its key is kept and the line stays valid.
    NuvoKitSdk::trackItem("bat", 2, 3, {{"type", std::string("weapon")}, {"count", 2}, {"odd", std::vector<int>{}}});
    NuvoKitSdk::trackItem("key");
    NuvoKitSdk::trackItemLoss("bat", 1, 1, {});
    NuvoKitSdk::trackEvent("level_up", 3, 0, "a", "");
    NuvoKitSdk::trackTagEvent("craft", "weapon", 1, 2, "b", "c");
    NuvoKitSdk::trackChunkFailed({{"ratio", 0.5}, {"ok", true}});
    NuvoKitSdk::trackRewardedOffer("ad_rewarded_level_loot", "");
    NuvoKitSdk::showCustomRateAppPopup(0);
    NuvoKitSdk::OpenSupportPage("");
    // This question leaves a line in the file too, so it has its place in the expected order.
    EXPECT_EQ(NuvoKitSdk::isGdprApplicable(), false);
    NuvoKitSdk::revokeGdprConsent();
    NuvoKitSdk::requestConfigMigration("v2");
    NuvoKitSdk::changeLanguage(NuvoKitLanguage::French);

    const std::vector<nlohmann::json> events = Testing::ReadSdkEvents();
    std::vector<std::string> calls;
    for (const auto& e : events) calls.push_back(e["call"]);
    const std::vector<std::string> expected = {"init",
                                               "initialized",
                                               "trackLevelStarted",
                                               "trackLevelCompleted",
                                               "trackLevelFailed",
                                               "trackTutorialStep",
                                               "trackSoftIncome",
                                               "trackHardOutcome",
                                               "trackItem",
                                               "trackItem",
                                               "trackItemLoss",
                                               "trackEvent",
                                               "trackTagEvent",
                                               "trackChunkFailed",
                                               "trackRewardedOffer",
                                               "showCustomRateAppPopup",
                                               "OpenSupportPage",
                                               "isGdprApplicable",
                                               "revokeGdprConsent",
                                               "requestConfigMigration",
                                               "changeLanguage"};
    EXPECT_EQ(calls, expected);
    // n counts the lines from 1 after the start, so the entry at index 0 has n 1 and the last of
    // the 21 has n 21.
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i]["n"], i + 1);
        EXPECT_TRUE(events[i]["frame"].is_number_integer());
        EXPECT_TRUE(events[i]["time"].is_number());
        EXPECT_TRUE(events[i]["args"].is_object());
    }
    // The indexes follow the expected list above, where init and initialized take 0 and 1. A call
    // added in between shifts those after it. Comparing whole args objects also catches a member
    // too many; the order of members does not matter.
    EXPECT_EQ(events[2]["args"],
              nlohmann::json::parse(R"({"tag":"001_chapter0/intro","levelNumber":1,"score":0,"extra":"x"})"));
    EXPECT_EQ(events[6]["args"], nlohmann::json::parse(R"({"amount":5,"total":105,"place":"loot"})"));
    EXPECT_EQ(events[8]["args"], nlohmann::json::parse(R"({"item":"bat","ownedItems":2,"source":3,)"
                                                       R"("customData":{"count":2,"odd":null,"type":"weapon"}})"));
    // The short form of trackItem writes no members for the count, the source or the custom data.
    EXPECT_EQ(events[9]["args"], nlohmann::json::parse(R"({"item":"key"})"));
    EXPECT_EQ(events[12]["args"],
              nlohmann::json::parse(R"({"eventName":"craft","tag":"weapon","param1Int":1,"param2Int":2,)"
                                    R"("param1Str":"b","param2Str":"c"})"));
    EXPECT_EQ(events[13]["args"]["customData"], nlohmann::json::parse(R"({"ok":true,"ratio":0.5})"));
    EXPECT_EQ(events[20]["args"]["language"], "French");
}

TEST_F(NuvoKitSdkTest, InitStartsTheEventsFileAnew) {
    // A call before init is recorded as well, which gives the start something to remove.
    NuvoKitSdk::trackEvent("before", 0, 0, "", "");
    ASSERT_EQ(Testing::ReadSdkEvents().size(), 1u);
    StartNow();
    EXPECT_EQ(Testing::ReadSdkEvents("before").size(), 0u);
    EXPECT_EQ(Testing::ReadSdkEvents().front()["call"], "init");
}

TEST_F(NuvoKitSdkTest, AnEventsFileThatCannotBeWrittenIsReportedOnceAndCallsGoOn) {
    // A folder where the file should be.
    std::filesystem::create_directories(data_ / "events");
    // The name must be set before init, which starts the file. The start and the two calls each
    // try to write, yet one report is expected for all of them.
    NuvoKitSdk::Settings().eventsFileName = "events";
    StartNow();
    NuvoKitSdk::trackEvent("a", 0, 0, "", "");
    NuvoKitSdk::trackEvent("b", 0, 0, "", "");
    EXPECT_EQ(CountLogsContaining("cannot write the events file"), 1);
    EXPECT_TRUE(NuvoKitSdk::isInitialized());
}

// Opening a FIFO for writing would wait for a reader: the start would never
// end. What is no regular file is never opened.
TEST_F(NuvoKitSdkTest, AFifoOrADeviceAtTheEventsFilesNameIsReportedOnceAndTheStartGoesOn) {
    const std::filesystem::path file = NuvoKitSdk::EventsFile();
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    // The link to /dev/null would open without waiting and swallow what is written, so it checks
    // that the kind of file is looked at and not merely whether opening works.
    const Case cases[] = {
        {"fifo", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"device", [&] { std::filesystem::create_symlink("/dev/null", file); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Platform::Reset();
        ClearLogs();
        Engine::DataDirectory::Set(data_.path());
        Engine::Resources::SetContentRoot(Testing::FixturesDir() / "content_remote");
        std::filesystem::remove(file);
        c.make();
        StartNow();
        NuvoKitSdk::trackEvent("a", 0, 0, "", "");
        EXPECT_EQ(CountLogsContaining("cannot write the events file"), 1);
        EXPECT_TRUE(NuvoKitSdk::isInitialized());
        // The entry must be left as it was, not replaced by a fresh file. The check follows the
        // link, and /dev/null is no regular file either.
        EXPECT_FALSE(std::filesystem::is_regular_file(file));
        std::filesystem::remove(file);
    }
}

TEST_F(NuvoKitSdkTest, LanguageStartsAtTheOverrideAndChanges) {
    NuvoKitSdk::Settings().initializeDelayFrames = 0;
    NuvoKitConfig config = GameStart();
    config.overrideSystemLanguage = NuvoKitLanguage::Russian;
    NuvoKitSdk::init(config);
    EXPECT_EQ(NuvoKitSdk::getCurrentLanguage(), NuvoKitLanguage::Russian);
    NuvoKitSdk::changeLanguage(NuvoKitLanguage::Hindi);
    EXPECT_EQ(NuvoKitSdk::getCurrentLanguage(), NuvoKitLanguage::Hindi);
    // Pins the number behind the name, so a shift in the enumeration is noticed.
    EXPECT_EQ(static_cast<int>(NuvoKitSdk::getCurrentLanguage()), 43);
}

TEST_F(NuvoKitSdkTest, LocalisedTextsComeFromTheSourceInTheCurrentLanguageWithTheValuesFilledIn) {
    StartNow();
    NuvoKitSdk::SetLocalizedTextSource(
        [](const std::string& key, NuvoKitLanguage language) -> std::optional<std::string> {
            // With the values "Ann", "{0}", "", "" and "?", {0} becomes Ann, {1} becomes the text
            // {0}, which is not filled in again, and {4} becomes ?. There are five values, 0 to 4,
            // so {5} stays as it is, like {x} and the single brace.
            if (key == "greet" && language == NuvoKitLanguage::English) return "Hello {0}, {1}{4}! {5} {x} {";
            if (key == "greet" && language == NuvoKitLanguage::French) return "Salut {0}";
            return std::nullopt;
        });
    EXPECT_EQ(NuvoKitSdk::getLocalizedString("greet", "Ann", "{0}", "", "", "?"), "Hello Ann, {0}?! {5} {x} {");
    // A key without a text comes back as itself, so the caller always has something to show here.
    EXPECT_EQ(NuvoKitSdk::getLocalizedString("missing", "", "", "", "", ""), "missing");
    NuvoKitSdk::changeLanguage(NuvoKitLanguage::French);
    EXPECT_EQ(NuvoKitSdk::getLocalizedString("greet", "Ann", "", "", "", ""), "Salut Ann");
    NuvoKitSdk::changeLanguage(NuvoKitLanguage::German);
    // The source has this key in English and French but not in German. There is no fallback to
    // another language: the key is returned.
    EXPECT_EQ(NuvoKitSdk::getLocalizedString("greet", "", "", "", "", ""), "greet");
}

TEST_F(NuvoKitSdkTest, TheConsentAnswerIsNoneUntilInitialisedThenTheSetting) {
    NuvoKitSdk::Settings().initializeDelayFrames = 1;
    // The setting is true from the beginning, so the missing answer before the frame step comes
    // from the unfinished start alone.
    NuvoKitSdk::Settings().gdprApplies = true;
    NuvoKitSdk::init(GameStart());
    EXPECT_FALSE(NuvoKitSdk::isGdprApplicable().has_value());
    StepFrames(1);
    EXPECT_EQ(NuvoKitSdk::isGdprApplicable(), true);
}

// Needs no fixture, because the count does not depend on a start. It is the same 53 that the
// start's log line names, so a value added to the record changes both tests.
TEST(NuvoKitRemoteConfig, TheRecordHoldsFiftyThreeValues) {
    EXPECT_EQ(NuvoKit::NuvoKitRemoteConfig::ValuesCount(), 53);
}

}  // namespace
