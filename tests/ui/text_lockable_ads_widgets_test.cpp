/*
 * Runs the localised label, the lockable image and text, the rewarded-ad image and the developer
 * clock screen against a scripted API. Each test fills a widget's fields first and activates its
 * object last, because activation is when the widget reads them and starts its work. After that it
 * changes the script, raises events or steps frames, and reads the visible state. The script is
 * shared through the static ApiService, while the fixture keeps a plain pointer to it for changing
 * answers and counting calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/custom_types/fyrn_date_time.hpp"
#include "fixtures/fake_api_service.hpp"
#include "persistence/api/api_service.hpp"
#include "platform/object/object_api.hpp"
#include "platform/time/time.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/widgets/ads_image.hpp"
#include "ui/widgets/change_time.hpp"
#include "ui/widgets/localization_item_text.hpp"
#include "ui/widgets/lockables.hpp"
#include "ui_test_support.hpp"

namespace {

using FyrnCommon::UI::Images::AdsImage;

class ScriptedApi : public Testing::FakeApiService {
public:
    // Can be replaced in the middle of a test, so an ad can appear or vanish between two checks;
    // until then the answer is no.
    std::function<bool()> available = [] { return false; };
    int checks = 0;
    bool IsRewardedAvailable(const std::string&) override {
        ++checks;
        return available();
    }
    std::string GetLocalizedString(const std::string& key, const std::string&, const std::string&, const std::string&,
                                   const std::string&, const std::string&) override {
        // The brackets tell a looked-up text from the bare key, so a label that merely showed its
        // key would be noticed.
        return "[" + key + "]";
    }
};

class WidgetsTest : public Testing::UiFrameworkTest {
protected:
    void SetUp() override {
        UiFrameworkTest::SetUp();
        auto owned = std::make_unique<ScriptedApi>();
        // ApiService takes ownership on the next line, so the pointer is taken before the move and
        // is valid only while the service keeps this object.
        api = owned.get();
        Persistence::ApiService::Initialize(std::move(owned));
    }
    ScriptedApi* api = nullptr;
};

TEST_F(WidgetsTest, LocalisedLabelsTakeTheirTextAndBestFit) {
    struct Case {
        bool bestFitOn;
        float min, max;
    };
    // With best fit off, the label's own range of 10 to 20 is ignored and becomes 4 up to its font
    // size of 36. With it on, the range stays. Auto sizing ends up on in both rows.
    for (const Case& c : {Case{false, 4, 36}, Case{true, 10, 20}}) {
        Engine::GameObject* go = Element("Label");
        auto* label = go->AddComponent<Engine::UI::Text>();
        label->SetFontSize(36);
        label->enableAutoSizing = c.bestFitOn;
        label->fontSizeMin = 10;
        label->fontSizeMax = 20;
        auto* localized = go->AddComponent<FyrnCommon::UI::LocalizationItems::UiLocalizationItemText>();
        localized->text = label;
        localized->key = "menu_play";
        go->SetActive(true);
        EXPECT_EQ(label->text(), "[menu_play]");
        EXPECT_TRUE(label->enableAutoSizing);
        EXPECT_FLOAT_EQ(label->fontSizeMin, c.min);
        EXPECT_FLOAT_EQ(label->fontSizeMax, c.max);
    }
}

TEST_F(WidgetsTest, LockablesFollowTheLockState) {
    Engine::GameObject* go = Element("Lockables");
    auto* image = go->AddComponent<Engine::UI::Image>();
    Engine::Sprite normal, locked;
    // Set before activation, so the widget can take it as the sprite to return to; no unlocked
    // sprite is given.
    image->sprite = &normal;
    auto* lockableImage = go->AddComponent<FyrnCommon::UI::Lockable::LocakbleImage>();
    lockableImage->image = image;
    lockableImage->lockedSprite = &locked;
    auto* label = Testing::CreateUiObject("Label", go->transform())->AddComponent<Engine::UI::Text>();
    auto* lockableText = go->AddComponent<FyrnCommon::UI::Lockable::LockableText>();
    lockableText->text = label;
    lockableText->lockedColor = Engine::Color::black();
    go->SetActive(true);
    // Both widgets write to one list, so it also records the order: image and text lock, then
    // image and text unlock.
    std::vector<bool> states;
    auto a = lockableImage->OnLockStateChanged().Subscribe([&](bool s) { states.push_back(s); });
    auto b = lockableText->OnLockStateChanged().Subscribe([&](bool s) { states.push_back(s); });
    lockableImage->Lock();
    lockableText->Lock();
    EXPECT_EQ(image->sprite.Get(), &locked);
    EXPECT_EQ(label->color(), Engine::Color::black());
    lockableImage->Unlock();
    lockableText->Unlock();
    EXPECT_EQ(image->sprite.Get(), &normal) << "the unlocked sprite defaults to the image's own";
    EXPECT_EQ(label->color(), Engine::Color::white());
    EXPECT_EQ(states, (std::vector<bool>{true, true, false, false}));
}

class AdsImageTest : public WidgetsTest {
protected:
    AdsImage* MakeImage() {
        Engine::GameObject* go = Element("AdsImage");
        auto* image = go->AddComponent<AdsImage>();
        image->adsImage = Testing::CreateUiObject("Ad", go->transform())->AddComponent<Engine::UI::Image>();
        image->noAdsGroup = Testing::CreateUiObject("NoAds", go->transform());
        image->loadImageRectTransform = Testing::RectOf(Testing::CreateUiObject("Loader", go->transform()));
        image->timerText = Testing::CreateUiObject("Timer", go->transform())->AddComponent<Engine::UI::Text>();
        image->adsPlaceName = "ad_rewarded_revive";
        // Activation runs the first availability check at once, so all the parts have to be
        // attached by now.
        go->SetActive(true);
        return image;
    }
    std::string Timer(AdsImage* image) const { return image->timerText->text(); }
};

// The countdown against the time waited: "9" for the first half second,
// halves rounded to the even neighbour, "0" from 8.5 s to 9 s, then empty.
TEST_F(AdsImageTest, TheCountdownTextsFollowTheTimeWaited) {
    AdsImage* image = MakeImage();
    EXPECT_FALSE(image->IsAdsAvailable());
    EXPECT_TRUE(image->noAdsGroup->activeSelf());
    EXPECT_FALSE(image->adsImage->gameObject()->activeSelf());
    struct Case {
        int frames;  // of 0.05 s, from the start
        std::string text;
    };
    // The text is 9 minus the seconds waited, rounded. After 10 frames, 8.5 gives "8"; after 30
    // frames, 7.5 gives "8" again; after 170 frames, 0.5 gives "0". Frame 180 would fall right on
    // 9 s, where summed floats may land on either side, so the rows go from 179 to 181.
    const Case cases[] = {{1, "9"},   {9, "9"},   {10, "8"},  {11, "8"}, {30, "8"}, {31, "7"},
                          {169, "1"}, {170, "0"}, {179, "0"}, {181, ""}, {200, ""}};
    int done = 0;
    for (const Case& c : cases) {
        // Frame counts run from the start, so only the difference is stepped, and the rows have to
        // stay in rising order.
        StepFrames(c.frames - done, 0.05f);
        done = c.frames;
        EXPECT_EQ(Timer(image), c.text) << "after " << c.frames * 0.05f << " s";
    }
    EXPECT_TRUE(image->IsLoaderRunning());
    // 200 frames of 0.05 s are 10 s, or -2000 degrees. Adding ten full turns gives 1600, since
    // fmod would keep a negative sign, and the remainder is 160.
    EXPECT_NEAR(image->loadImageRectTransform->localEulerAngles().z, std::fmod(-200.0f * 10.0f + 3600.0f, 360.0f), 0.5f)
        << "the loader turned -200 degrees a second";
}

// Checks run every checkDelay seconds of real time while no ad is
// available; an available ad stops them; a closed rewarded ad resets the
// countdown and checks again.
TEST_F(AdsImageTest, TheRecheckScheduleFollowsTheScriptedAvailability) {
    AdsImage* image = MakeImage();
    EXPECT_EQ(api->checks, 1);
    Engine::Time::SetTimeScale(0);
    StepFrames(20, 0.1f);  // 2 s of real time while the game's time stands still
    // One check came from activation and two from the 2 s of real time, so stopping the game's
    // time does not stop the schedule.
    EXPECT_EQ(api->checks, 3);
    Engine::Time::SetTimeScale(1);
    api->available = [] { return true; };
    // One more second brings the fourth check, which finds the ad and ends the schedule.
    StepFrames(10, 0.1f);
    EXPECT_EQ(api->checks, 4);
    EXPECT_TRUE(image->IsAdsAvailable());
    EXPECT_TRUE(image->adsImage->gameObject()->activeSelf());
    EXPECT_FALSE(image->noAdsGroup->activeSelf());
    EXPECT_FALSE(image->IsLoaderRunning());
    const float waited = image->DeltaTimeAmount();
    EXPECT_GT(waited, 0) << "kept when an ad becomes available";
    StepFrames(30, 0.1f);
    EXPECT_EQ(api->checks, 4) << "no further checks while available";
    api->available = [] { return false; };
    // Changing the script alone goes unnoticed, as no check is scheduled. The event runs the fifth
    // check at once, before any frame passes.
    api->OnRewardClose.Raise(true);
    EXPECT_EQ(api->checks, 5);
    EXPECT_FLOAT_EQ(image->DeltaTimeAmount(), 0) << "a closed rewarded ad resets the countdown";
    EXPECT_TRUE(image->IsCheckScheduled());
    // Neither the event nor 2 s of frames may bring a sixth check, so both the subscription and
    // the schedule have to end with the object.
    Engine::DestroyImmediate(image->gameObject());
    api->OnRewardClose.Raise(false);  // nothing follows it any more
    StepFrames(20, 0.1f);
    EXPECT_EQ(api->checks, 5);
}

#if HF_DEVELOPER_TOOLS
TEST_F(WidgetsTest, TheChangeTimeScreenRejectsValuesThatFormNoDate) {
    Engine::GameObject* go = Element("ChangeTime");
    auto* screen = go->AddComponent<FyrnCommon::UI::ChangeTime::ChangeTimeScreen>();
    auto field = [&](const char* name) {
        return Testing::CreateUiObject(name, go->transform())->AddComponent<Engine::UI::InputField>();
    };
    screen->setYearInputField = field("Year");
    screen->setMonthInputField = field("Month");
    screen->setDayInputField = field("Day");
    screen->setHourInputField = field("Hour");
    screen->addHoursInputField = field("AddHours");
    go->SetActive(true);
    std::vector<double> changes;
    auto changed = FyrnCommon::CustomTypes::FyrnDateTime::OnDateTimeChanged().Subscribe(
        [&](Engine::TimeSpan span) { changes.push_back(span.TotalHours()); });
    EXPECT_EQ(screen->setYearInputField->text(), std::to_string(FyrnCommon::CustomTypes::FyrnDateTime::Now().Year()));
    // An empty month cannot form a date. The logs are cleared next, so the count of 2 below covers
    // just this refusal and the one for 31 April.
    screen->setMonthInputField->SetText("");
    ClearLogs();
    EXPECT_FALSE(screen->SetTime());
    screen->setMonthInputField->SetText("4");
    screen->setDayInputField->SetText("31");
    EXPECT_FALSE(screen->SetTime()) << "the 31st of April";
    EXPECT_EQ(CountLogsContaining("is no date"), 2);
    EXPECT_TRUE(changes.empty()) << "the clock stays as it is";
    // The year and hour keep the values filled in on activation, so correcting the day is enough
    // to make a date.
    screen->setDayInputField->SetText("30");
    EXPECT_TRUE(screen->SetTime());
    EXPECT_EQ(changes.size(), 1u);
    screen->addHoursInputField->SetText("5");
    screen->AddTime();
    // Stops the test here if the second change is absent, so the line below reads the span of
    // AddTime and not that of SetTime.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_DOUBLE_EQ(changes.back(), 5) << "the other fields do not parse and count as 0";
}
#endif

}  // namespace
