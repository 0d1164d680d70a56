// The settings window of the sample content, opened by the window manager
// as the HUD's settings button opens it: its link buttons in their
// containers, its sound switches and their reports, and its close paths.
#include "windows/settings_window.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sound/sound_manager.hpp"
#include "fixtures/fake_api_service.hpp"
#include "fixtures/remote_config.hpp"
#include "hud_fixture.hpp"
#include "persistence/model/general_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/device/external_links.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/button.hpp"
#include "ui/buttons/custom_button.hpp"

namespace {

// The service facade the window asks about consent, and the events it
// reports through.
class SettingsApi : public Testing::FakeApiService {
public:
    bool needGdpr = false;
    int revokes = 0;
    int supportPages = 0;
    std::vector<std::string> events;

    bool IsNeedShowGdpr() override { return needGdpr; }
    void RevokeGdprConsent() override { ++revokes; }
    void OpenSupportPage() override { ++supportPages; }
    void TrackEvent(const std::string& name, int param1, int, const std::string& text, const std::string&) override {
        events.push_back(name + " " + std::to_string(param1) + " " + text);
    }
};

class SettingsWindowTest : public Testing::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        auto owned = std::make_unique<SettingsApi>();
        settingsApi = owned.get();
        Persistence::ApiService::Initialize(std::move(owned));
        Testing::ChangeRemoteConfig([](NuvoKit::NuvoKitGameConfig& c) { c.is_sounds_enabled = 1; });
    }

    Windows::SettingsWindow* Open() {
        auto* window = manager->ShowWindow<Windows::SettingsWindow>();
        StepFrames(10, 0.05f);  // its show
        return window;
    }
    static Engine::Transform* Part(Windows::SettingsWindow* window, const std::string& path) {
        return window->transform()->Find("Panel/" + path);
    }
    // The buttons in a container, by template name, and whether it shows.
    static std::string Container(Windows::SettingsWindow* window, const char* name) {
        Engine::Transform* container = Part(window, name);
        std::string shown = container->gameObject()->activeSelf() ? "shown:" : "hidden:";
        for (int i = 0; i < container->childCount(); ++i) {
            std::string button = container->GetChild(i)->gameObject()->name();
            shown += " " + button.substr(0, button.find("Button("));
        }
        return shown;
    }
    static void Press(Engine::Transform* at) { at->gameObject()->GetComponent<Engine::UI::Button>()->Press(); }

    SettingsApi* settingsApi = nullptr;
};

// Support and the community chat always; the consent button only when the
// consent applies; rate-us until it was used; two a container, and a
// container shows only with buttons in it. Each button does what it names.
TEST_F(SettingsWindowTest, TheLinkButtonsFillTheContainersInOrder) {
    struct Case {
        bool needGdpr, rateUsUsed;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {false, true, "shown: Support Discord", "hidden:"},
        {true, false, "shown: Support Discord", "shown: WithdrawConsent RateUs"},
        {false, false, "shown: Support Discord", "shown: RateUs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.needGdpr ? "consent" : "no consent") + (c.rateUsUsed ? ", rated" : ""));
        settingsApi->needGdpr = c.needGdpr;
        Persistence::SaveManager::GeneralSavings().SetWasOnRateUsUrl(c.rateUsUsed);
        Windows::SettingsWindow* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Container(window, "Links1"), c.first);
        EXPECT_EQ(Container(window, "Links2"), c.second);
        EXPECT_EQ(Container(window, "Links3"), "hidden:");
        window->Hide(nullptr, true);
        StepFrames(10, 0.05f);
    }

    // Rate-us used: saved, gone, the store page opened; the consent button
    // keeps its place in the second container.
    settingsApi->needGdpr = true;
    Persistence::SaveManager::GeneralSavings().SetWasOnRateUsUrl(false);
    Windows::SettingsWindow* window = Open();
    Press(Part(window, "Links2")->GetChild(1));
    StepFrames(1, 0.05f);
    EXPECT_TRUE(Persistence::SaveManager::GeneralSavings().WasOnRateUsUrl());
    EXPECT_EQ(Engine::ExternalLinks::OpenedUrls(), (std::vector<std::string>{Engine::ExternalLinks::StorePage()}));
    EXPECT_EQ(window->ButtonsCount(), 3);
    EXPECT_EQ(Container(window, "Links2"), "shown: WithdrawConsent");
    Press(Part(window, "Links2")->GetChild(0));
    EXPECT_EQ(settingsApi->revokes, 1);
    Press(Part(window, "Links1")->GetChild(0));
    EXPECT_EQ(settingsApi->supportPages, 1);
    // The community chat: the build names no page, so it says so and opens nothing.
    Press(Part(window, "Links1")->GetChild(1));
    EXPECT_EQ(CountLogsContaining("no community chat page"), 1);
    EXPECT_EQ(Engine::ExternalLinks::OpenedUrls().size(), 1u);
}

// A switch shows the sound's state, flips it on a press and reports the
// new state; the switches are hidden while the remote sounds switch is off.
TEST_F(SettingsWindowTest, TheSoundSwitchesFlipAndReportTheSound) {
    auto* sounds = FyrnCommon::SoundManager::SoundManager::Instance();
    sounds->SetIsMusicEnabled(true);
    sounds->SetIsSoundEnabled(false);
    Windows::SettingsWindow* window = Open();
    EXPECT_TRUE(Part(window, "Sounds")->gameObject()->activeSelf());
    Engine::Transform* music = Part(window, "Sounds/Music");
    Engine::Transform* game = Part(window, "Sounds/GameSounds");
    EXPECT_TRUE(music->Find("On")->gameObject()->activeSelf());
    EXPECT_TRUE(game->Find("Off")->gameObject()->activeSelf()) << "game sounds are off";

    Press(music);
    EXPECT_FALSE(sounds->IsMusicEnabled());
    EXPECT_TRUE(music->Find("Off")->gameObject()->activeSelf());
    Press(game);
    EXPECT_TRUE(sounds->IsSoundEnabled());
    Press(music);
    EXPECT_TRUE(sounds->IsMusicEnabled());
    EXPECT_EQ(settingsApi->events,
              (std::vector<std::string>{"settings_sound 0 background_music", "settings_sound 1 game_sounds",
                                        "settings_sound 1 background_music"}));
    window->Hide(nullptr, true);
    StepFrames(10, 0.05f);

    Testing::ChangeRemoteConfig([](NuvoKit::NuvoKitGameConfig& c) { c.is_sounds_enabled = 0; });
    window = Open();
    EXPECT_FALSE(Part(window, "Sounds")->gameObject()->activeSelf());
}

// Its close button and a tap on the dim around the panel each close the
// window: the close buttons lock, it hides and is gone.
TEST_F(SettingsWindowTest, EveryClosePathClosesTheWindow) {
    for (const char* path : {"close button", "outside the panel"}) {
        SCOPED_TRACE(path);
        Windows::SettingsWindow* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(Core::UpdateManager::Instance()->CanUpdate()) << "it pauses the game";
        const Engine::Ref<Windows::SettingsWindow> open(window);
        auto* close = Part(window, "Close")->gameObject()->GetComponent<UI::CustomButton>();
        if (std::string(path) == "close button") Press(close->transform());
        if (std::string(path) == "outside the panel") Press(window->transform()->Find("Back"));
        StepFrames(1, 0.05f);
        if (open) {
            EXPECT_TRUE(close->IsLocked());
        }
        StepFrames(10, 0.05f);
        EXPECT_FALSE(open) << "hidden and destroyed";
        EXPECT_FALSE(manager->IsWindowActive<Windows::SettingsWindow>());
        EXPECT_TRUE(Core::UpdateManager::Instance()->CanUpdate());
    }
}

}  // namespace
