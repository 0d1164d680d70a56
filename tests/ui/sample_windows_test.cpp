#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/architecture/game_extensions.hpp"
#include "core/input/touch_manager.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/fake_api_service.hpp"
#include "fixtures/platform_test.hpp"
#include "persistence/model/general_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/device/external_links.hpp"
#include "platform/di/container.hpp"
#include "platform/input/input.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/hud/universal_window.hpp"
#include "ui/windows/debug_windows.hpp"
#include "ui/windows/plain_window.hpp"
#include "ui/windows/rate_us_window.hpp"
#include "ui/windows/window_manager.hpp"
#include "windows/settings_window.hpp"

namespace {

using Engine::GameObject;
using UI::RateUsWindow;
using UI::WindowManager;

class CountingApiService : public Testing::FakeApiService {
public:
    int rateUsPopups = 0;
    bool ShowRateUsPopup() override {
        ++rateUsPopups;
        return true;
    }
};

// The sample content's UI: an event system (the touch gate's), the update
// loop, the sound manager injected from the scene's container, and the
// window manager with the sample windows; the player taps through the
// event system.
class SampleUiTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        auto owned = std::make_unique<CountingApiService>();
        api = owned.get();
        Persistence::ApiService::Initialize(std::move(owned));
        GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        Core::UpdateManager::Instance();
        sounds = Engine::Instantiate(Engine::Resources::LoadTemplate("core/SoundManager"))
                     ->GetComponent<FyrnCommon::SoundManager::SoundManager>();
        container.BindInstance<FyrnCommon::SoundManager::SoundManager>(sounds);
        Core::GameExtensions::SetContainer(&container);
        GameObject* ui = GameObject::Create("UI");
        GameObject* windows = GameObject::Create("Windows");
        windows->transform()->SetParent(ui->transform());
        manager = ui->AddComponent<WindowManager>();
        manager->windowTransform = windows->transform();
    }
    void TearDown() override {
        Core::GameExtensions::SetContainer(nullptr);
        PlatformTest::TearDown();
    }

    RateUsWindow* Window() const { return manager->GetActiveWindow<RateUsWindow>(); }
    GameObject* Find(const std::string& path) const {
        Engine::Transform* found = Window()->transform()->Find(path);
        return found != nullptr ? found->gameObject() : nullptr;
    }
    // Taps the centre of a window's element on the screen, in a frame.
    void Tap(const std::string& path) {
        GameObject* target = Find(path);
        ASSERT_NE(target, nullptr) << path;
        auto corners = static_cast<Engine::UI::RectTransform*>(target->transform())->GetWorldCorners();
        Engine::InputInjection::Tap(glm::vec2(corners[0] + corners[2]) * 0.5f);
        Frames(1);
    }
    void Frames(int n) { StepFrames(n, 0.05f); }
    // Which stars are lit (their show started), as "1 1 0 0 0".
    std::string Lit() const {
        std::string lit;
        for (int i = 1; i <= 5; ++i) {
            auto* star = Window()->transform()->Find("Panel/Stars/Star" + std::to_string(i) + "/Lit");
            bool on = star->gameObject()->GetComponent<UI::BaseAnimation>()->IsShow();
            lit += std::string(lit.empty() ? "" : " ") + (on ? "1" : "0");
        }
        return lit;
    }
    static bool TouchOn() { return Core::TouchManager::MainEventSystem()->enabled(); }
    static bool GameRuns() { return Core::UpdateManager::Instance()->CanUpdate(); }
    RateUsWindow* OpenWindow() {
        RateUsWindow* window = manager->ShowWindowWithInfo<RateUsWindow, UI::BaseWindowInfo>();
        Frames(8);  // 0.4 s: the show has ended
        return window;
    }

    CountingApiService* api = nullptr;
    FyrnCommon::SoundManager::SoundManager* sounds = nullptr;
    Engine::DI::DiContainer container;
    WindowManager* manager = nullptr;
};

// Done when: the rate-us window opened through the manager's rule, its
// stars and buttons tapped through the event system; the store page, the
// saved flags, the touch gate and the update lock over the frames.
TEST_F(SampleUiTest, TheRateUsRoadFromTheRequestToTheStorePage) {
    std::vector<bool> answers;
    manager->ShowRateUs([&](bool shown) { answers.push_back(shown); });
    EXPECT_EQ(api->rateUsPopups, 1);
    EXPECT_EQ(Persistence::CustomPrefs::GetInt("is_rate_us_showed", 0), 1);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(sounds->ActiveSounds().size(), 1u);  // the show sound
    // While the window animates in, touch is held off; the game keeps running.
    std::vector<std::string> frames;
    for (int i = 0; i < 7; ++i) {
        frames.push_back(std::string(TouchOn() ? "touch" : "held") + (GameRuns() ? "" : " paused"));
        Frames(1);
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"held", "held", "held", "held", "held", "held", "touch"}));
    EXPECT_TRUE(Window()->IsShowed());

    Tap("Panel/Stars/Star5");
    EXPECT_EQ(Window()->CurrentRate(), 5);
    EXPECT_EQ(Lit(), "0 0 0 0 0");
    // One star after another, 0.1 s apart, from the first.
    std::vector<std::string> lighting;
    for (int i = 0; i < 14; ++i) {
        Frames(1);
        if (lighting.empty() || lighting.back() != Lit()) lighting.push_back(Lit());
    }
    EXPECT_EQ(lighting, (std::vector<std::string>{"1 0 0 0 0", "1 1 0 0 0", "1 1 1 0 0", "1 1 1 1 0", "1 1 1 1 1"}));

    Tap("Panel/RateButton");
    EXPECT_FALSE(TouchOn());  // held through the hide
    EXPECT_TRUE(GameRuns());
    EXPECT_EQ(Engine::ExternalLinks::OpenedUrls(), (std::vector<std::string>{Engine::ExternalLinks::StorePage()}));
    EXPECT_TRUE(Persistence::SaveManager::GeneralSavings().WasOnRateUsUrl());
    EXPECT_TRUE(answers.empty());
    Frames(5);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_TRUE(TouchOn());
    EXPECT_EQ(Window(), nullptr);

    // Once per install.
    manager->ShowRateUs([&](bool shown) { answers.push_back(shown); });
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(api->rateUsPopups, 1);
}

TEST_F(SampleUiTest, TheRatingDecidesWhetherTheStorePageOpens) {
    struct Case {
        std::vector<int> stars;
        bool opens;
    };
    const std::vector<Case> cases = {
        {{3}, false}, {{5, 2}, false},  // the second choice wins
        {{}, true},                     // rate without a star
        {{4}, true},  {{1}, false},
    };
    for (const Case& c : cases) {
        const std::size_t opened = Engine::ExternalLinks::OpenedUrls().size();
        ASSERT_TRUE(OpenWindow());
        for (int star : c.stars) Tap("Panel/Stars/Star" + std::to_string(star));
        Tap("Panel/RateButton");
        Frames(5);
        EXPECT_EQ(Window(), nullptr);
        EXPECT_EQ(Engine::ExternalLinks::OpenedUrls().size() - opened, c.opens ? 1u : 0u) << c.stars.size();
        EXPECT_EQ(Persistence::SaveManager::GeneralSavings().WasOnRateUsUrl(), c.opens);
        Persistence::CustomPrefs::DeleteAll();
    }
}

TEST_F(SampleUiTest, AStarPressedWhileTheStarsLightRestartsFromTheFirst) {
    OpenWindow();
    Tap("Panel/Stars/Star5");
    Frames(5);
    EXPECT_EQ(Lit(), "1 1 1 0 0");  // still lighting
    Tap("Panel/Stars/Star4");
    EXPECT_EQ(Lit(), "0 0 0 0 0");  // all hidden at once
    Frames(20);
    EXPECT_EQ(Lit(), "1 1 1 1 0");
    EXPECT_EQ(Window()->CurrentRate(), 4);
}

TEST_F(SampleUiTest, LaterClosesTheWindowAndTapsDuringTheShowAreHeldOff) {
    RateUsWindow* window = manager->ShowWindowWithInfo<RateUsWindow, UI::BaseWindowInfo>();
    Frames(2);
    Engine::InputInjection::Tap({540, 960});
    Frames(1);
    EXPECT_EQ(window->CurrentRate(), 0);
    Frames(6);
    Tap("Panel/LaterButton");
    Frames(5);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(Engine::ExternalLinks::OpenedUrls().empty());
    EXPECT_FALSE(Persistence::SaveManager::GeneralSavings().WasOnRateUsUrl());
}

}  // namespace

namespace {

// Every window of the sample content opens through the manager, shows with
// its animations and sound, and hides again, with no error.
TEST_F(SampleUiTest, EverySampleWindowOpensAndCloses) {
    const std::vector<UI::BaseWindow*> windows = {
        manager->ShowWindow<UI::RateUsWindow>(),     manager->ShowWindow<Windows::SettingsWindow>(),
        manager->ShowWindow<Windows::DebugWindow>(), manager->ShowWindow<Windows::TabsDebugWindow>(),
        manager->ShowWindow<UI::PlainWindow>(),      manager->ShowWindow<UI::UniversalWindow>(),
    };
    for (UI::BaseWindow* window : windows) ASSERT_NE(window, nullptr);
    EXPECT_FALSE(GameRuns());  // the settings and sample windows pause the game
    Frames(10);
    for (UI::BaseWindow* window : windows) {
        EXPECT_TRUE(window->IsShowed()) << window->gameObject()->name();
        EXPECT_FALSE(window->ShowAnimations().empty()) << window->gameObject()->name();
        EXPECT_TRUE(window->MainCanvas()->isRootCanvas());
        EXPECT_FLOAT_EQ(window->MainCanvas()->scaleFactor(), 1);  // 1080 x 1920 against its reference
    }
    EXPECT_EQ(manager->ActiveNonOverlayWindowsCount(), 4);
    EXPECT_TRUE(TouchOn());
    manager->HideAllActiveWindows();
    Frames(10);
    EXPECT_TRUE(GameRuns());
    EXPECT_TRUE(TouchOn());
    EXPECT_EQ(CountLogs(Engine::LogType::Error) + CountLogs(Engine::LogType::Exception), 0);
}

}  // namespace
