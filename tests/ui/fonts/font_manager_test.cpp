/*
 * Checks how a font manager picks a font for the selected language from a list of overrides and
 * puts it at the head of the main font's fallback table. Activating a manager runs the first
 * update, so the table can be read right away, without stepping a frame. Managers made in one test
 * share that table, so the loops put it back before each case. The last two tests drive Initialize
 * instead, whose worker waits on another thread while frames are stepped here.
 */
#include "core/runtime/fonts/font_manager.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/application/fyrn_app.hpp"
#include "fixtures/fake_api_service.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/platform.hpp"
#include "platform/sdk/nuvokit.hpp"

namespace {

using Engine::UI::FontAsset;
using FyrnCommon::Fonts::FontManager;
using FyrnCommon::Fonts::OverridenFontInfo;
using NuvoKit::NuvoKitLanguage;
using Strings = std::vector<std::string>;

// A main font with two fallbacks made in code; the language fonts come from
// the content folder (settings/Fonts/).
class FontManagerTest : public Testing::PlatformTest {
protected:
    // The order of the Font calls fixes the indexes used later: fonts[1] is Symbols and fonts[2]
    // is Emoji. Braced initializers run left to right.
    void SetUp() override {
        PlatformTest::SetUp();
        main = Font("Main");
        main->fallbackFontAssetTable = {Font("Symbols"), Font("Emoji")};
    }
    // Reset comes first, while the fonts are still alive: they are members of the fixture and go
    // only with its destructor, after TearDown.
    void TearDown() override {
        Engine::Platform::Reset();
        PlatformTest::TearDown();
    }
    FontAsset* Font(const std::string& name) {
        fonts.push_back(std::make_unique<FontAsset>());
        fonts.back()->SetName(name);
        return fonts.back().get();
    }
    // The object stays inactive until the fields are set, because activation runs the update and
    // would otherwise find no main font. The language has to be chosen before that as well.
    FontManager* Manager(NuvoKitLanguage language, std::vector<OverridenFontInfo> overrides) {
        NuvoKit::NuvoKitSdk::changeLanguage(language);
        Engine::GameObject* go = Engine::GameObject::Create("FontManager");
        go->SetActive(false);
        auto* manager = go->AddComponent<FontManager>();
        manager->mainFont = main;
        manager->overridenFontsInfo = std::move(overrides);
        go->SetActive(true);
        return manager;
    }
    Strings Fallbacks() const {
        Strings names;
        for (const auto& f : main->fallbackFontAssetTable) names.push_back(f ? f->name() : "-");
        return names;
    }

    std::vector<std::unique_ptr<FontAsset>> fonts;
    FontAsset* main = nullptr;
};

// Japanese has two entries and the first one in the list wins, so NotoSansJP is added and
// SymbolsFallback is not. English has none and leaves the table alone.
const std::vector<OverridenFontInfo> kJapanese = {
    {NuvoKitLanguage::German, "Assets/Resources/Fonts/SymbolsFallback.asset"},
    {NuvoKitLanguage::Japanese, "Assets/Resources/Fonts/NotoSansJP.asset"},
    {NuvoKitLanguage::Japanese, "Assets/Resources/Fonts/SymbolsFallback.asset"},
};

TEST_F(FontManagerTest, TheLanguageFontComesFirstAndTheOthersKeepTheirOrder) {
    struct Case {
        NuvoKitLanguage language;
        Strings expected;
        const char* added;
    };
    const Case cases[] = {
        {NuvoKitLanguage::English, {"Symbols", "Emoji"}, "-"},
        {NuvoKitLanguage::Japanese, {"NotoSansJP", "Symbols", "Emoji"}, "NotoSansJP"},
    };
    for (const Case& c : cases) {
        main->fallbackFontAssetTable = {fonts[1].get(), fonts[2].get()};
        ClearLogs();
        FontManager* manager = Manager(c.language, kJapanese);
        EXPECT_EQ(Fallbacks(), c.expected) << static_cast<int>(c.language);
        EXPECT_EQ(manager->AddedFont() ? manager->AddedFont()->name() : "-", c.added);
        EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
        EXPECT_EQ(CountLogsContaining(std::string("Selected language: ") +
                                      (c.language == NuvoKitLanguage::English ? "English" : "Japanese")),
                  1);
        Engine::DestroyImmediate(manager->gameObject());
        EXPECT_EQ(Fallbacks(), (Strings{"Symbols", "Emoji"}));  // the added font leaves with the manager
    }
}

TEST_F(FontManagerTest, TheFontPathLosesOnlyALeadingPrefixAndATrailingExtension) {
    struct Case {
        const char* path;
        const char* content;
    };
    // The prefix counts only at the very start, so the path below Other/ keeps it and loses just
    // its extension. One extension is cut, so .asset.asset leaves .asset, while Font.asset.json
    // keeps its ending because .asset is not last.
    const Case cases[] = {
        {"Assets/Resources/Fonts/NotoSansJP.asset", "Fonts/NotoSansJP"},
        {"Fonts/NotoSansJP", "Fonts/NotoSansJP"},
        {"Other/Assets/Resources/Fonts/NotoSansJP.asset", "Other/Assets/Resources/Fonts/NotoSansJP"},
        {"Assets/Resources/Fonts/NotoSansJP.asset.asset", "Fonts/NotoSansJP.asset"},
        {"Assets/Resources/Fonts/Font.asset.json", "Fonts/Font.asset.json"},
    };
    for (const Case& c : cases) EXPECT_EQ(FontManager::ContentPathOf(c.path), c.content) << c.path;
}

TEST_F(FontManagerTest, AnOverrideThatLeavesTheContentFolderOrNamesNoFontIsSkippedWithOneError) {
    // The third path climbs out with two .. steps and comes back by way of settings/Fonts, yet it
    // is still refused. Assets/Resources/.asset loses both prefix and extension, which leaves no
    // name at all.
    const char* paths[] = {
        "/etc/passwd",
        "Assets/Resources/../../../etc/passwd.asset",
        "Assets/Resources/Fonts/../../settings/Fonts/NotoSansJP.asset",
        "Assets/Resources/Fonts/Missing.asset",
        "Assets/Resources/.asset",
        "",
        "Assets/Resources/SoundManagerConfig.asset",  // an asset, but no font
    };
    for (const char* path : paths) {
        main->fallbackFontAssetTable = {fonts[1].get(), fonts[2].get()};
        ClearLogs();
        FontManager* manager = Manager(NuvoKitLanguage::Japanese, {{NuvoKitLanguage::Japanese, path}});
        EXPECT_EQ(Fallbacks(), (Strings{"Symbols", "Emoji"})) << path;
        EXPECT_EQ(CountLogs(Engine::LogType::Error), 1) << path;
        EXPECT_EQ(manager->AddedFont(), nullptr) << path;
        Engine::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(FontManagerTest, ASecondUpdateKeepsTheAddedFontFirstOnceAndAnotherLanguageKeepsItAmongTheOthers) {
    Testing::FakeApiService& api = Testing::FakeApiService::Install();
    FontManager* manager = Manager(NuvoKitLanguage::Japanese, kJapanese);
    // Activation has already added NotoSansJP, and this call must not insert it twice.
    manager->UpdateFontByLanguage();
    EXPECT_EQ(Fallbacks(), (Strings{"NotoSansJP", "Symbols", "Emoji"}));

    NuvoKit::NuvoKitSdk::changeLanguage(NuvoKitLanguage::German);
    ClearLogs();
    // Passes the language to the service and the application, and also updates the living manager,
    // as the table has changed right after the call. NotoSansJP moves to second place instead of
    // being taken out.
    FontManager::ChangeLanguage(FyrnCommon::FyrnLanguage::German);
    EXPECT_EQ(api.language, FyrnCommon::FyrnLanguage::German);
    EXPECT_EQ(FyrnCommon::FyrnApplication::FyrnApp::ApplicationLanguage(), FyrnCommon::FyrnLanguage::German);
    EXPECT_EQ(CountLogsContaining("Language changed on German"), 1);
    EXPECT_EQ(Fallbacks(), (Strings{"SymbolsFallback", "NotoSansJP", "Symbols", "Emoji"}));
}

TEST_F(FontManagerTest, WithoutAMainFontTheUpdateLogsAndChangesNothing) {
    Engine::GameObject* go = Engine::GameObject::Create("FontManager");
    // The object is active here, so adding the component runs the update at once, before mainFont
    // could be set.
    go->AddComponent<FontManager>();
    EXPECT_EQ(CountLogsContaining("no main font"), 1);
}

// The start hook waits on a worker for the facade; then the manager is made
// from the default-objects template on the main thread.
TEST_F(FontManagerTest, InitializeWaitsForTheSdkThenMakesTheManagerFromTheDefaultList) {
    FontManager::Initialize();
    FontManager::Initialize();  // a second call while waiting does nothing
    // The short sleep gives the worker thread real time to look at the facade, and the frame lets
    // the main thread do its part.
    auto stepAWhile = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            StepFrames(1);
        }
    };
    stepAWhile(10);
    EXPECT_TRUE(FontManager::IsWaitingForSdk());  // no facade yet
    EXPECT_FALSE(FontManager::IsInstanceExist());
    Testing::FakeApiService& api = Testing::FakeApiService::Install();
    api.isInitialized = false;
    stepAWhile(10);
    EXPECT_FALSE(FontManager::IsInstanceExist());
    api.isInitialized = true;
    // The worker's timing is not fixed, so this waits for up to 500 frames of at least 1 ms each.
    // After that the assertion fails and the test does not hang.
    for (int i = 0; i < 500 && FontManager::IsWaitingForSdk(); ++i) stepAWhile(1);
    ASSERT_FALSE(FontManager::IsWaitingForSdk());
    ASSERT_TRUE(FontManager::IsInstanceExist());
    EXPECT_EQ(FontManager::Instance()->gameObject()->name(), "FontManager(Create from default list)");
    ASSERT_NE(FontManager::Instance()->MainFont(), nullptr);
    EXPECT_EQ(FontManager::Instance()->MainFont()->name(), "MainFont");
}

// A test that ends while the worker waits: the reset between tests joins it.
TEST_F(FontManagerTest, ARunThatEndsDuringTheWaitJoinsTheWorker) {
    FontManager::Initialize();
    StepFrames(2);
    EXPECT_TRUE(FontManager::IsWaitingForSdk());
}

}  // namespace
