/*
 * Checks the HUD overlay while it runs: which currency bars it makes, how the windows opened over
 * it rule those bars, how its buttons follow other windows, and when its vignette callbacks run.
 * The tests drive one overlay through calls, button presses and helper windows, then step frames
 * before reading results that animations or per-frame work bring about. Results read with no frame
 * in between are expected to hold as soon as the call returns. Bindings, the active scene and the
 * bar list are set before the overlay is shown, because its bars are made at that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime/scene_loading/scene_loader.hpp"
#include "crafting/craft/craft_controller.hpp"
#include "crafting/craft/open_craft_button.hpp"
#include "hud_fixture.hpp"
#include "inventory/open_backpack_button.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "progression/ui/experience_bar.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/currency/currency_bar.hpp"
#include "ui/hud/universal_window.hpp"
#include "ui/windows/window_manager.hpp"
#include "windows/settings_window.hpp"

namespace {

using Inventory::CurrencyBarShowType;
using Inventory::CurrencyType;
using Status = UI::CurrencyBarStatus;

// Adds one helper that reduces the canvas state of the overlay's bars to a word, so a test can
// compare them all with a single string.
class OverlayTest : public Testing::HudFixture {
protected:
    // The bars' state: "on" (canvas enabled, normal), "off" (hidden), "top"
    // (drawn above the window); one word per bar, "-" when they differ.
    std::string Bars(UI::UniversalWindow* overlay) const {
        std::string state;
        for (const auto& controller : overlay->CurrencyBarControllers()) {
            Engine::UI::Canvas* canvas = controller->Bar()->Canvas();
            // A disabled canvas reads "off" whatever its sorting flag says; overrideSorting is
            // looked at only for an enabled one.
            std::string one = !canvas->enabled() ? "off" : (canvas->overrideSorting ? "top" : "on");
            // The first bar has nothing to be compared with, so an empty state skips the check. An
            // overlay with no bars therefore gives "", which matches none of the expected words.
            if (!state.empty() && state != one) return "-";
            state = one;
        }
        return state;
    }
};

TEST_F(OverlayTest, TheOverlayMakesOneBarPerCurrencyAtItsShow) {
    UI::UniversalWindow* overlay = OpenOverlay();
    ASSERT_NE(overlay, nullptr);
    ASSERT_EQ(overlay->CurrencyBarControllers().size(), 2u);
    EXPECT_EQ(overlay->CurrencyBarControllers()[0]->CurrencyType(), CurrencyType::SkipTickets);
    EXPECT_EQ(overlay->CurrencyBarControllers()[1]->CurrencyType(), CurrencyType::Bones);
    EXPECT_EQ(overlay->GetCurrencyBarController(CurrencyType::Bones)->CurrencyBarType(),
              CurrencyBarShowType::CurrencyChange)
        << "outside the base each bar keeps its currency's type";
    EXPECT_FALSE(overlay->ShouldDisableUpdate());
    StepFrames(10, 0.05f);
    EXPECT_TRUE(overlay->IsShowed());

    // No amount changes in this test, so a CurrencyChange bar has no reason to appear. Forcing
    // AlwaysShown must bring it into view, and the reset must hide it again; ten frames of 0.05 s
    // give each animation half a second.
    overlay->ChangeCurrencyBarType(CurrencyType::Bones, CurrencyBarShowType::AlwaysShown);
    StepFrames(10, 0.05f);
    EXPECT_TRUE(overlay->GetCurrencyBarController(CurrencyType::Bones)->Bar()->ShowHideAnimation()->IsShow());
    overlay->ResetCurrencyBarType(CurrencyType::Bones);
    StepFrames(10, 0.05f);
    EXPECT_FALSE(overlay->GetCurrencyBarController(CurrencyType::Bones)->Bar()->ShowHideAnimation()->IsShow());

    overlay->SettingsButton()->Button()->Press();
    EXPECT_TRUE(manager->IsWindowActive<Windows::SettingsWindow>());
}

TEST_F(OverlayTest, WithAbilitiesOffNoBonesBarIsMade) {
    Skills::PlayerAbilitiesManager off(false);
    // The binding has to be in place before OpenOverlay, since the bars are made during the show.
    container->BindInstance<Skills::PlayerAbilitiesManager>(&off);
    UI::UniversalWindow* overlay = OpenOverlay();
    ASSERT_EQ(overlay->CurrencyBarControllers().size(), 1u);
    EXPECT_EQ(overlay->CurrencyBarControllers()[0]->CurrencyType(), CurrencyType::SkipTickets);
}

TEST_F(OverlayTest, OnTheBaseEveryBarIsAlwaysShown) {
    const int handle = Engine::SceneManager::BeginLoad("Base", Core::SceneLoader::BASE_SCENE_INDEX, "");
    Engine::SceneManager::Activate(handle, Engine::LoadSceneMode::Additive);
    // An additive load leaves the previous scene active, so the base is made the active one
    // explicitly. The assertion below confirms this before the overlay opens.
    Engine::SceneManager::SetActiveScene(
        Engine::SceneManager::GetSceneByBuildIndex(Core::SceneLoader::BASE_SCENE_INDEX));
    ASSERT_TRUE(Core::SceneLoader::IsCurrentBaseScene());
    UI::UniversalWindow* overlay = OpenOverlay();
    for (const auto& controller : overlay->CurrencyBarControllers())
        EXPECT_EQ(controller->CurrencyBarType(), CurrencyBarShowType::AlwaysShown);
}

// The bar rule over sequences of windows: each step starts a window (its
// status and order) or hides or destroys one, and the bars' state follows.
TEST_F(OverlayTest, TheBarRuleOverWindowSequences) {
    // One action and the bar state expected after it. Steps 'h' and 'd' use only the window index;
    // their status and order are fillers that the loop doesn't read.
    struct Step {
        char action;  // 's' start, 'h' hide, 'd' destroy without hiding
        int window;   // index of the started window the action is about
        Status status;
        int order;
        std::string bars;
    };
    struct Sequence {
        const char* name;
        std::vector<Step> steps;
    };
    // Tracing the third sequence: Hide at order 30 turns the bars off, and ShowOverlay at 10 is
    // too low to take over. Hiding window 0 hands the rule to window 1, which is still open, so
    // the bars go to "top"; hiding that one too returns them to "on".
    const std::vector<Sequence> sequences = {
        {"higher order rules, then the lower one again",
         {{'s', 0, Status::ShowOverlay, 10, "top"},
          {'s', 1, Status::Hide, 20, "off"},
          {'h', 1, {}, 0, "top"},
          {'h', 0, {}, 0, "on"}}},
        {"equal orders: the later one rules",
         {{'s', 0, Status::Hide, 10, "off"},
          {'s', 1, Status::ShowOverlay, 10, "top"},
          {'h', 1, {}, 0, "off"},
          {'h', 0, {}, 0, "on"}}},
        {"a lower order started later does not rule",
         {{'s', 0, Status::Hide, 30, "off"},
          {'s', 1, Status::ShowOverlay, 10, "off"},
          {'h', 0, {}, 0, "top"},
          {'h', 1, {}, 0, "on"}}},
        {"a window with status None never changes the bars",
         {{'s', 0, Status::None, 50, "on"},
          {'s', 1, Status::Hide, 5, "off"},
          {'h', 0, {}, 0, "off"},
          {'h', 1, {}, 0, "on"}}},
        {"a ruling window destroyed without hiding is undone at the next change",
         {{'s', 0, Status::Hide, 20, "off"},
          {'d', 0, {}, 0, "off"},
          {'s', 1, Status::ShowOverlay, 5, "top"},
          {'h', 1, {}, 0, "on"}}},
    };
    // One overlay serves every sequence, so each must close with no ruling window, or its leftover
    // would colour the next one's results.
    UI::UniversalWindow* overlay = OpenOverlay();
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        // Two entries suffice because the steps use only the indexes 0 and 1. After a 'd' step the
        // entry points to a destroyed window, so a sequence must not hide or destroy that index
        // again before starting it anew.
        std::vector<Testing::BarStatusWindow*> started(2, nullptr);
        int stepIndex = 0;
        for (const Step& step : sequence.steps) {
            SCOPED_TRACE(stepIndex++);
            if (step.action == 's') started[step.window] = StartWindow(step.status, step.order);
            if (step.action == 'h') started[step.window]->Hide();
            // Destroying the object bypasses Hide, so the bars are expected to stay "off" until
            // another window starts.
            if (step.action == 'd') Engine::DestroyImmediate(started[step.window]->gameObject());
            StepFrames(4, 0.05f);
            EXPECT_EQ(Bars(overlay), step.bars);
        }
        StepFrames(2);
        EXPECT_EQ(overlay->RulingWindow(), nullptr);
    }
}

TEST_F(OverlayTest, ButtonsFollowTheBackpackAndCraftWindows) {
    UI::UniversalWindow* overlay = OpenOverlay();
    StepFrames(10, 0.05f);
    UI::BaseAnimation* group = overlay->BackpackAndCraftButtonsAnimation();
    ASSERT_TRUE(group->IsShow());
    overlay->OpenBackpackButton()->WindowShown();
    StepFrames(10, 0.05f);
    EXPECT_FALSE(group->IsShow()) << "the group hides while the backpack window is open";
    overlay->OpenBackpackButton()->WindowHided();
    StepFrames(10, 0.05f);
    EXPECT_TRUE(group->IsShow());
    // Unlike the animated hide above, this must take effect within the call, so no frames are
    // stepped before the checks.
    overlay->HideCraftBackpackButtonImmediate();
    EXPECT_FALSE(group->IsShow());
    EXPECT_FALSE(overlay->CraftButton()->gameObject()->activeSelf());
    // Brings back the craft button alone; the backpack button must stay inactive.
    overlay->ShowCraftButton();
    EXPECT_TRUE(overlay->CraftButton()->gameObject()->activeSelf());
    EXPECT_FALSE(overlay->OpenBackpackButton()->gameObject()->activeSelf());
    Engine::DestroyImmediate(overlay->gameObject());
    // Both events are raised after the overlay is gone: a subscription it left behind would be
    // called here on a destroyed object.
    Crafting::CraftController::OnCraftWindowShow().Raise(nullptr);  // nobody follows it any more
    UI::WindowManager::OnWindowStartShowing().Raise(nullptr);
}

// A new vignette call while an earlier fade waits: the earlier callback runs
// at once, before the new fade starts; the new one runs when its fade ends.
TEST_F(OverlayTest, VignetteCallbacksReplacedMidFade) {
    UI::UniversalWindow* overlay = OpenOverlay();
    // The callbacks capture this log by reference, so it is declared ahead of them and records the
    // order in which they run.
    std::vector<std::string> log;
    const Units::FadeInfo fade{0.5f, 0.4f, 0.25f};
    overlay->SetVignetteAlpha(0.8f, false, fade, [&] { log.push_back("first"); });
    // Five frames make 0.25 s, with the first fade still under way. The eleven frames after the
    // second call make 0.55 s, by which time that fade must have ended.
    StepFrames(5, 0.05f);
    EXPECT_TRUE(log.empty());
    overlay->SetVignetteAlpha(0.2f, false, fade, [&] { log.push_back("second"); });
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    StepFrames(11, 0.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_NEAR(overlay->VignetteAlpha(), 0.2f, 1e-4);

    // A pulsing call keeps its callback pending; the pulse loops until killed.
    overlay->SetVignetteAlpha(0.9f, true, fade, [&] { log.push_back("pulse"); });
    // Two seconds of pulsing: the log stays at two entries, and the alpha stays between 0.4 and
    // the requested 0.9, with a small tolerance for rounding.
    StepFrames(40, 0.05f);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(overlay->FadeTween()->IsActive());
    EXPECT_GE(overlay->VignetteAlpha(), 0.4f - 1e-4);
    EXPECT_LE(overlay->VignetteAlpha(), 0.9f + 1e-4);
    overlay->ResetVignetteAlpha(fade, nullptr);
    EXPECT_EQ(log.back(), "pulse") << "the pending callback ran before the reset";
    StepFrames(12, 0.05f);
    EXPECT_FLOAT_EQ(overlay->VignetteAlpha(), 0);

    overlay->SetVignetteAlpha(0.5f, false, fade, [&] { log.push_back("never"); });
    Engine::DestroyImmediate(overlay->gameObject());
    StepFrames(12, 0.05f);
    EXPECT_NE(log.back(), "never") << "a destroyed overlay's fade dies with its callback";
}

}  // namespace

namespace {

// Makes the bar list and its parent public, so a test can fill them before the overlay is shown.
class BarsOverlay : public UI::UniversalWindow {
public:
    using UniversalWindow::animations;
    using UniversalWindow::currencyBarParent;
    using UniversalWindow::currencyBars;

    BOOST_DESCRIBE_CLASS(BarsOverlay, (UI::UniversalWindow), (), (), ())
};

// A listed currency without UI data logs one error and gets no bar; the
// others are made.
TEST_F(OverlayTest, ACurrencyWithoutUiDataLogsOneErrorAndGetsNoBar) {
    // The window is made but not yet shown, which leaves room to set its bar list and parent
    // first.
    auto* overlay = MakeWindow<BarsOverlay>(0, 0, "Overlay");
    Engine::GameObject* barTemplate = Engine::Resources::LoadTemplate("ui/currency/SkipTicketsBar");
    auto* bar = barTemplate->GetComponent<UI::CurrencyBar>();
    // The currency without UI data comes first, so the test also proves that skipping it doesn't
    // stop the entries after it.
    overlay->currencyBars = {{CurrencyType::None, bar}, {CurrencyType::SkipTickets, bar}};
    overlay->currencyBarParent = overlay->transform();
    // Cleared right before the show, so the count covers only what Show logs.
    ClearLogs();
    overlay->Show();
    EXPECT_EQ(CountLogsContaining("has no UI data; its bar is not made"), 1);
    ASSERT_EQ(overlay->CurrencyBarControllers().size(), 1u);
    EXPECT_EQ(overlay->CurrencyBarControllers()[0]->CurrencyType(), CurrencyType::SkipTickets);
}

}  // namespace
