/*
 * Drives a WindowManager over fixture templates and checks which windows it opens, forgets and
 * hides, and in what order it tells its listeners. The fixture sets up the content root, the API
 * service and the manager, then subscribes to the manager's events and writes each one into a
 * shared log that the tests compare as a whole. Tests ask for windows by type, advance frames with
 * Step so that animations can end, and read the manager's list again. Windows without animations
 * finish showing and hiding inside the call, so those tests check results without stepping. A
 * last, separate fixture loads broken content with no manager at all.
 */
#include "ui/windows/window_manager.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/input/touch_manager.hpp"
#include "fixtures/fake_api_service.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "platform/input/input.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/content_reader.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/animations/pressed_button_animation.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/windows/all_non_overlay_windows_closed_condition.hpp"
#include "ui/windows/all_windows_data.hpp"
#include "ui/windows/debug_windows.hpp"
#include "ui/windows/rate_us_window.hpp"
#include "ui/windows/window_manager_getter.hpp"
#include "window_test_support.hpp"
#include "windows/settings_window.hpp"

namespace {

using namespace Testing;
using UI::BaseWindow;
using UI::WindowManager;
using Log = std::vector<std::string>;

// Counts the popup requests, so a test can tell a refused rate-us request from a granted one. It
// answers true each time.
class CountingApiService : public FakeApiService {
public:
    int rateUsPopups = 0;
    bool ShowRateUsPopup() override {
        ++rateUsPopups;
        return true;
    }
};

// The windows of tests/fixtures/content_windows: Derived (listed first),
// Base and Other (test windows; Derived and Other derive from the base),
// Overlay, the developer tabs and debug windows, RateUs and Info. Base and
// Derived animate 0.2 s each way; the others have no animations.
class WindowManagerTest : public WindowFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, because the manager and its windows need the event system,
        // update loop and container that it builds.
        WindowFixture::SetUp();
        Engine::RegisterComponent<TestWindow>("Tests.TestWindow");
        Engine::RegisterComponent<DerivedTestWindow>("Tests.DerivedTestWindow");
        Engine::RegisterComponent<OtherTestWindow>("Tests.OtherTestWindow");
        Engine::RegisterComponent<OverlayTestWindow>("Tests.OverlayTestWindow");
        Engine::RegisterComponent<TestInfoWindow>("Tests.TestInfoWindow");
        Engine::Resources::SetContentRoot(FixturesDir() / "content_windows");
        api = std::make_unique<CountingApiService>();
        // The raw pointer is taken before the move: the service takes over ownership on the next
        // line, and the tests still need to read the popup counter.
        apiRef = api.get();
        Persistence::ApiService::Initialize(std::move(api));
        Engine::GameObject* ui = Engine::GameObject::Create("UI");
        Engine::GameObject* windows = Engine::GameObject::Create("Windows");
        windows->transform()->SetParent(ui->transform());
        manager = ui->AddComponent<WindowManager>();
        // New windows are parented here, so the transform has to be set before the first
        // ShowWindow.
        manager->windowTransform = windows->transform();
        // Three of the events are static and two belong to the manager instance. Logging both
        // kinds into one list lets a test check their order relative to each other.
        subscriptions.push_back(
            WindowManager::OnWindowShowed().Subscribe([this](BaseWindow* w) { Note("Showed", w); }));
        subscriptions.push_back(
            WindowManager::OnWindowStartShowing().Subscribe([this](BaseWindow* w) { Note("StartShowing", w); }));
        subscriptions.push_back(WindowManager::OnWindowHided().Subscribe([this](BaseWindow* w) { Note("Hided", w); }));
        subscriptions.push_back(manager->OnWindowShow().Subscribe([this](BaseWindow* w) { Note("Show", w); }));
        subscriptions.push_back(manager->OnWindowHide().Subscribe([this](BaseWindow* w) { Note("Hide", w); }));
    }
    void TearDown() override {
        // The handlers capture this fixture, so they go before the base fixture takes the scene
        // down. Nothing that happens during teardown can then reach Note.
        subscriptions.clear();
        WindowFixture::TearDown();
    }
    void Note(const std::string& what, BaseWindow* window) {
        // The log holds the template's name without the suffix of a copy: "Derived(Clone)" becomes
        // "Derived". A name with no bracket is kept whole, since find then gives npos.
        std::string name = window->gameObject()->name();
        name = name.substr(0, name.find('('));
        log.push_back(what + " " + name);
    }

    // Empty after SetUp, as the service has been moved out. Tests go through apiRef.
    std::unique_ptr<CountingApiService> api;
    CountingApiService* apiRef = nullptr;
    WindowManager* manager = nullptr;
    Log log;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(WindowManagerTest, OneWindowPerTypeWithBaseAndDerivedTypes) {
    // A request for the base type takes the first template of the base or a
    // derived class: Derived is listed first.
    auto* first = manager->ShowWindow<TestWindow>();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(dynamic_cast<DerivedTestWindow*>(first), nullptr);
    // The open Derived window answers for both types: it blocks a second request for the base type
    // and one for its own type alike.
    EXPECT_EQ(manager->ShowWindow<TestWindow>(), nullptr);
    EXPECT_EQ(manager->ShowWindow<DerivedTestWindow>(), nullptr);
    EXPECT_TRUE(manager->IsWindowActive<TestWindow>());
    // Two refused requests left no trace in the log. Derived still plays its 0.2 s show, so no
    // Showed entry is there yet.
    EXPECT_EQ(log, (Log{"StartShowing Derived"}));
    // Other is a TestWindow too, but no Other is open.
    auto* other = manager->ShowWindow<OtherTestWindow>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(manager->ActiveWindows().size(), 2u);
    // Derived and Other both match the base type, and the lookup gives the one opened first.
    EXPECT_EQ(manager->GetActiveWindow<TestWindow>(), first);  // the first open one in list order
    OtherTestWindow* found = nullptr;
    EXPECT_TRUE(manager->TryGetActiveWindow(found));
    EXPECT_EQ(found, other);
    EXPECT_EQ(first->transform()->parent(), manager->windowTransform.Get());

    // A second request with an info record drops the record.
    int infoCalls = 0;
    // The callback with the bool is the record's onHided and the other is its onShowed. Both add 1
    // to the same counter.
    auto info = std::make_shared<UI::BaseWindowInfo>([&](BaseWindow*, bool) { ++infoCalls; },
                                                     [&](BaseWindow*) { ++infoCalls; });
    auto* window = manager->ShowWindowWithInfo<TestInfoWindow, UI::BaseWindowInfo>(info);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(infoCalls, 1);  // its onShowed (no animations)
    // These callbacks add 10 instead of 1, so a call from the dropped record would stand out in
    // the final count.
    auto dropped = std::make_shared<UI::BaseWindowInfo>([&](BaseWindow*, bool) { infoCalls += 10; },
                                                        [&](BaseWindow*) { infoCalls += 10; });
    EXPECT_EQ((manager->ShowWindowWithInfo<TestInfoWindow, UI::BaseWindowInfo>(dropped)), nullptr);
    // A missing record is replaced by an empty one.
    manager->Hide<TestInfoWindow>();
    EXPECT_NE((manager->ShowWindowWithInfo<TestInfoWindow, UI::BaseWindowInfo>(nullptr)), nullptr);
    EXPECT_NE(manager->GetActiveWindow<TestInfoWindow>()->WindowInfo(), nullptr);
    // One call for the show and one for the hide of the first window, both from the first record.
    // Any call from the dropped record would have made it 12 or more.
    EXPECT_EQ(infoCalls, 2);
}

TEST_F(WindowManagerTest, TheEventsComeInTheirOrder) {
    auto info = std::make_shared<UI::BaseWindowInfo>();
    info->onHided = [this](BaseWindow*, bool) { log.push_back("onHided"); };
    BaseWindow* window = manager->ShowWindowWithInfo<TestInfoWindow, UI::BaseWindowInfo>(info);
    // No show animations: the show ends inside the show step.
    EXPECT_EQ(log, (Log{"Showed Info", "Show Info", "StartShowing Info"}));
    log.clear();
    window->Hide(nullptr, true);
    // The static event is raised first, then the manager's own, and the record's onHided last.
    EXPECT_EQ(log, (Log{"Hided Info", "Hide Info", "onHided"}));
    EXPECT_FALSE(manager->IsWindowActive<TestInfoWindow>());

    log.clear();
    manager->ShowWindow<TestWindow>();
    EXPECT_EQ(log, (Log{"StartShowing Derived"}));
    Step(2);
    // With an animation the order turns round: StartShowing is raised inside the call, the other
    // two when the show ends.
    EXPECT_EQ(log, (Log{"StartShowing Derived", "Showed Derived", "Show Derived"}));
}

TEST_F(WindowManagerTest, HideOfATypeForgetsAtOnceWhileASelfHidingWindowStillCounts) {
    BaseWindow* derived = manager->ShowWindow<DerivedTestWindow>();
    Step(2);
    derived->Hide(nullptr, true);  // hides itself: open until its hide ends
    EXPECT_TRUE(manager->IsWindowActive<TestWindow>());
    EXPECT_EQ(manager->ActiveNonOverlayWindowsCount(), 1);
    // While the hide still plays, the window occupies its type, so a new request gives null.
    EXPECT_EQ(manager->ShowWindow<DerivedTestWindow>(), nullptr);
    Step(2);
    EXPECT_FALSE(manager->IsWindowActive<TestWindow>());

    BaseWindow* again = manager->ShowWindow<DerivedTestWindow>();
    Step(2);
    log.clear();
    int completed = 0;
    // Hiding by the base type finds the open Derived window.
    manager->Hide<TestWindow>([&] { ++completed; });
    EXPECT_FALSE(manager->IsWindowActive<TestWindow>());  // forgotten at once
    EXPECT_EQ(manager->ActiveNonOverlayWindowsCount(), 0);
    // The manager has dropped the window from its list, but the callback waits for the end of the
    // hide animation.
    EXPECT_EQ(completed, 0);
    // The Ref turns false once the window is destroyed, which a raw pointer could not show.
    Engine::Ref<BaseWindow> hiding(again);
    Step(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(log, (Log{"Hided Derived", "Hide Derived"}));
    // One more step lets the destruction take place after the hide has ended.
    Step(1);
    EXPECT_FALSE(hiding);

    // With no such window open the callback still runs, inside the call, so a caller waiting for
    // it is not left hanging.
    manager->Hide<OtherTestWindow>([&] { ++completed; });  // none open: at once
    EXPECT_EQ(completed, 2);
}

TEST_F(WindowManagerTest, HideAllActiveWindowsHidesEveryOneWithDestroy) {
    manager->ShowWindow<TestWindow>();
    manager->ShowWindow<OtherTestWindow>();
    manager->ShowWindow<OverlayTestWindow>();
    manager->ShowWindow<Windows::TabsDebugWindow>();
    Step(2);
    // Four windows are open, but the overlay is left out: Derived, Other and the developer tabs
    // make 3.
    EXPECT_EQ(manager->ActiveNonOverlayWindowsCount(), 3);
    EXPECT_TRUE(manager->IsAnyNonOverlayWindowActive());
    // Copied before the hide, because the manager's list is emptied at once while the windows live
    // on until their hides end.
    std::vector<Engine::Ref<BaseWindow>> open(manager->ActiveWindows().begin(), manager->ActiveWindows().end());
    manager->HideAllActiveWindows();
    EXPECT_TRUE(manager->ActiveWindows().empty());
    Step(3);
    for (const auto& window : open) EXPECT_FALSE(window);
    // Derived has an animated hide. Exactly one entry shows that its end was still reported after
    // the manager had forgotten it, and was not reported twice.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Hided Derived"), 1);
}

TEST_F(WindowManagerTest, OverlaysNeverCountAsOpenWindows) {
    manager->ShowWindow<OverlayTestWindow>();
    manager->ShowWindow<Windows::TabsDebugWindow>();  // authored as no overlay in the fixture
    EXPECT_EQ(manager->ActiveNonOverlayWindowsCount(), 1);
    // rfind with position 0 is a test for the start of the name, so a suffix after "Tabs" does not
    // matter.
    EXPECT_EQ(manager->ActiveNonOverlayWindows().front()->gameObject()->name().rfind("Tabs", 0), 0u);
}

TEST_F(WindowManagerTest, TheHideAllUiSwitchHidesEveryWindowButTheDeveloperTabs) {
    std::vector<bool> changes;
    auto token = WindowManager::OnNeedDisableUiChanged().Subscribe([&](bool v) { changes.push_back(v); });
    BaseWindow* other = manager->ShowWindow<OtherTestWindow>();
    BaseWindow* tabs = manager->ShowWindow<Windows::TabsDebugWindow>();
    WindowManager::SetIsNeedDisableUi(true);
    // Setting the same value again raises no event. The window made below also checks that a
    // single group is added.
    WindowManager::SetIsNeedDisableUi(true);  // no change, nothing done
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    ASSERT_NE(other->GetComponent<Engine::UI::CanvasGroup>(), nullptr);
    // Hiding is done with a CanvasGroup of alpha 0. The window stays open and active in the
    // manager.
    EXPECT_EQ(other->GetComponent<Engine::UI::CanvasGroup>()->alpha, 0);
    EXPECT_EQ(tabs->GetComponent<Engine::UI::CanvasGroup>(), nullptr);
    BaseWindow* later = manager->ShowWindow<OverlayTestWindow>();  // made while the switch is on
    // A window created while the switch is on is hidden too, and gets one group, not two.
    EXPECT_EQ(later->gameObject()->GetComponents<Engine::UI::CanvasGroup>().size(), 1u);

    WindowManager::SetIsNeedDisableUi(false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    Step(1);  // the groups leave at the end of the frame
    EXPECT_EQ(other->GetComponent<Engine::UI::CanvasGroup>(), nullptr);
    EXPECT_EQ(later->GetComponent<Engine::UI::CanvasGroup>(), nullptr);
}

TEST_F(WindowManagerTest, TheRateUsRuleAsksOncePerInstall) {
    std::vector<bool> answers;
    manager->ShowRateUs([&](bool shown) { answers.push_back(shown); });
    EXPECT_EQ(apiRef->rateUsPopups, 1);
    EXPECT_TRUE(WindowManager::IsRateUsShown());
    // The key is written when the request is granted, not when the window closes, so leaving the
    // game with the window open still counts as having asked.
    EXPECT_EQ(Persistence::CustomPrefs::GetInt(WindowManager::IS_RATE_US_SHOWED, 0), 1);
    ASSERT_TRUE(manager->IsWindowActive<UI::RateUsWindow>());
    EXPECT_TRUE(answers.empty());
    manager->Hide<UI::RateUsWindow>();
    // The answer waits for the window to close. RateUs has no animations, so it arrives inside
    // Hide.
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    manager->ShowRateUs([&](bool shown) { answers.push_back(shown); });
    // The second request is refused and answered with false at once; the popup count below stays
    // at 1.
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(apiRef->rateUsPopups, 1);
    // A refused request with no callback must cope with having nobody to answer.
    manager->ShowRateUs();  // without a callback
    EXPECT_FALSE(manager->IsWindowActive<UI::RateUsWindow>());
}

TEST_F(WindowManagerTest, APriorRateUsKeyOfAnyValueRefusesTheRequest) {
    // The stored value is 0, the same as the default that the test above reads with. The refusal
    // therefore rests on the presence of the key, not on its value.
    Persistence::CustomPrefs::SetInt(WindowManager::IS_RATE_US_SHOWED, 0);
    bool answer = true;
    manager->ShowRateUs([&](bool shown) { answer = shown; });
    EXPECT_FALSE(answer);
    EXPECT_EQ(apiRef->rateUsPopups, 0);
    EXPECT_FALSE(manager->IsWindowActive<UI::RateUsWindow>());
}

TEST_F(WindowManagerTest, TheNonOverlayConditionPassesWhenTheLastOrdinaryWindowCloses) {
    UI::WindowManagerGetter getter([] { return static_cast<UI::IWindowManager*>(WindowManager::Instance()); });
    // Opened before the condition is made, so the condition has to take account of windows that
    // are already there.
    BaseWindow* derived = manager->ShowWindow<DerivedTestWindow>();  // still playing its show
    manager->ShowWindow<OverlayTestWindow>();
    UI::AllNonOverlayWindowsClosedCondition condition(getter);
    EXPECT_FALSE(condition.IsPassed());
    int passed = 0;
    auto token = condition.OnPassed().Subscribe([&](FYRNCommon::Conditions::ICondition*) { ++passed; });
    Step(2);  // its show ends: tracked once
    // Derived was open when the condition was made and then also raised its showed event. It must
    // count once, or the condition would wait for a second close that does not come.
    EXPECT_EQ(condition.TrackedCount(), 1);
    BaseWindow* other = manager->ShowWindow<OtherTestWindow>();
    // Other has no animations, so its show ends inside the call and it is tracked without a step.
    EXPECT_EQ(condition.TrackedCount(), 2);
    manager->Hide<OverlayTestWindow>();  // overlays do not matter
    derived->Hide(nullptr, true);
    Step(2);
    // Derived is closed by now, but Other still holds the condition back.
    EXPECT_EQ(passed, 0);
    other->Hide(nullptr, true);
    EXPECT_EQ(passed, 1);
    EXPECT_TRUE(condition.IsPassed());
    condition.Dispose();
    manager->ShowWindow<OtherTestWindow>()->Hide(nullptr, true);
    // After Dispose, a further window opening and closing no longer reaches the condition.
    EXPECT_EQ(passed, 1);
}

// There is no back key: a press of the device's back key (Escape in the
// window) closes no window, not even one with a close button.
TEST_F(WindowManagerTest, TheBackKeyClosesNoWindow) {
    TestWindow* window = manager->ShowWindow<OtherTestWindow>();
    ASSERT_NE(window, nullptr);
    Engine::GameObject* close = Element("Close", window->transform());
    close->AddComponent<Engine::UI::Button>();
    auto* button = close->AddComponent<UI::CustomButton>();
    // The element is created inactive, so it is switched on before the key press; an inactive
    // button would prove nothing.
    close->SetActive(true);
    int clicks = 0;
    auto clicked = button->OnClick.Subscribe([&clicks](UI::CustomButton*) { ++clicks; });
    Step(5);
    Engine::InputInjection::KeyDown(Engine::KeyCode::Escape);
    Step(5);
    // The close button is not clicked on the key's behalf either, so no handler of the window
    // could have run through it.
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(manager->IsWindowActive<OtherTestWindow>());
}

TEST_F(WindowManagerTest, AMissingTemplateIsLoggedAndGivesNone) {
    EXPECT_EQ(manager->ShowWindow<Windows::SettingsWindow>(), nullptr);
    // The log entry names the type that was asked for. The request opens nothing and raises no
    // event.
    EXPECT_EQ(CountLogsContaining("Windows.SettingsWindow"), 1);
    EXPECT_TRUE(manager->ActiveWindows().empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(WindowManagerTest, TheDebugRequestOpensOneDebugWindowAndHoldsTheGameUntilItHides) {
#if HF_DEVELOPER_TOOLS
    Core::TouchManager::OnDebug().Raise();
    auto* debug = manager->GetActiveWindow<Windows::DebugWindow>();
    ASSERT_NE(debug, nullptr);
    // The game is held from the show until the hide, which ends at once for a window without
    // animations.
    EXPECT_FALSE(GameRuns());
    Core::TouchManager::OnDebug().Raise();  // one is open: nothing
    EXPECT_EQ(manager->ActiveWindows().size(), 1u);
    debug->Hide(nullptr, true);
    EXPECT_TRUE(GameRuns());
#else
    // Without the developer tools the same request leaves the manager untouched.
    Core::TouchManager::OnDebug().Raise();
    EXPECT_TRUE(manager->ActiveWindows().empty());
#endif
}

TEST_F(WindowManagerTest, WithoutADebugTemplateTheGameIsNotHeld) {
    // Reset comes before the new root, so that templates from the root set in SetUp are not used.
    Engine::Resources::Reset();
    Engine::Resources::SetContentRoot(FixturesDir() / "content_windows_empty");
    Core::TouchManager::OnDebug().Raise();
    // The hold must depend on a window having opened: with none, no hide would follow to release
    // the game.
    EXPECT_TRUE(GameRuns());
    EXPECT_TRUE(manager->ActiveWindows().empty());
}

TEST_F(WindowManagerTest, TheManagersEndStopsItsWindowSubscriptions) {
    int destroyed = 0;
    auto token = manager->OnDestroied().Subscribe([&] { ++destroyed; });
    BaseWindow* window = manager->ShowWindow<DerivedTestWindow>();
    Step(2);
    // The Windows object is a child of the manager's object, so a window left in place would be
    // destroyed with it.
    window->transform()->SetParent(nullptr);  // outlives the manager's object
    // The hide is still playing when the manager goes on the next line, so its end falls after the
    // manager's.
    window->Hide(nullptr, true);
    Engine::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(destroyed, 1);
    log.clear();
    Step(3);  // the window's hide ends with no manager to tell (and no handler of it called)
    EXPECT_TRUE(log.empty());
}

// Uses the plain platform fixture, as loading the data is enough to raise the error.
class WindowContentTest : public PlatformTest {};

TEST_F(WindowContentTest, AWindowTemplateWithoutAWindowIsAContentErrorNamingTheTemplate) {
    Engine::Resources::SetContentRoot(FixturesDir() / "content_windows_bad");
    // The exception is caught by hand because its text is checked: it has to name both the
    // template and the component that the template lacks.
    try {
        Engine::Resources::Load<UI::AllWindowsData>("AllWindowsData");
        ADD_FAILURE() << "no error";
    } catch (const Engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("windows/NotAWindow"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("UI.BaseWindow"), std::string::npos) << e.what();
    }
}

}  // namespace
