// The energy views: the panel's texts, bar and highlight, the refill
// window's texts and buttons, the time-left label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "fixtures/ui_objects.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/animations/base_animation.hpp"
#include "world_map/energy/energy_panel_view.hpp"
#include "world_map/energy/energy_refill_window.hpp"
#include "world_map/energy/run_progress_map_element.hpp"

namespace {

using WorldMap::EnergyPanelView;
using WorldMap::RunProgressMapElement;

// The panel keeps both parts with leading zeros, while the label drops the minutes under one
// minute: 7 s reads 00:07 on the one and 07s on the other. 60 s is the first value for which the
// label shows minutes, and 247 s = 4 x 60 + 7 checks the zero before a single digit.
TEST(EnergyViewsTextTest, TheTextsOverATableOfValues) {
    struct Row {
        float seconds;
        const char* panel;
        const char* label;
    };
    const std::vector<Row> rows = {
        {299.0f, "04:59", "04m 59s"}, {247.0f, "04:07", "04m 07s"}, {60.0f, "01:00", "01m 00s"},
        {7.0f, "00:07", "07s"},       {0.0f, "00:00", "00s"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(EnergyPanelView::TimeText(row.seconds), row.panel);
        EXPECT_EQ(RunProgressMapElement::ProgressText(row.seconds), row.label);
    }
    EXPECT_EQ(EnergyPanelView::ProgressText(7, 10), "7/10");
    EXPECT_EQ(EnergyPanelView::ProgressText(0, 12), "0/12");
}

class EnergyViewsTest : public Testing::PlatformTest {
protected:
    // Fills by hand the references that the tests below reach through the panel. The timer text
    // sits beside the timer panel and not inside it, so hiding the countdown leaves the text
    // object itself active.
    EnergyPanelView* MakePanel() {
        Engine::GameObject* object = Testing::CreateUiObject("Panel");
        auto* panel = object->AddComponent<EnergyPanelView>();
        panel->timerPanel = Engine::Ref<Engine::GameObject>(Testing::CreateUiObject("Timer", object->transform()));
        panel->timerText = Engine::Ref<Engine::UI::Text>(
            Testing::CreateUiObject("TimerText", object->transform())->AddComponent<Engine::UI::Text>());
        panel->progressBarText = Engine::Ref<Engine::UI::Text>(
            Testing::CreateUiObject("Text", object->transform())->AddComponent<Engine::UI::Text>());
        panel->progressBarFilledImage = Engine::Ref<Engine::UI::Image>(
            Testing::CreateUiObject("Fill", object->transform())->AddComponent<Engine::UI::Image>());
        return panel;
    }
};

TEST_F(EnergyViewsTest, AFullBarHidesTheCountdown) {
    EnergyPanelView* panel = MakePanel();
    // A full bar has no next unit to count down to, so the timer panel is hidden; one unit less
    // brings it back.
    panel->SetProgressBarValue(10, 10);
    EXPECT_FALSE(panel->timerPanel->activeSelf());
    EXPECT_EQ(panel->progressBarText->text(), "10/10");
    panel->SetProgressBarValue(9, 10);
    EXPECT_TRUE(panel->timerPanel->activeSelf());
    // The fill moves over time, so it is read after the 0.4 s tween has ended, when it stands at 9
    // / 10.
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(panel->progressBarFilledImage->fillAmount(), 0.9f) << "tweened over 0.4 s";
    // A cap of zero would mean dividing by zero for the share; the bar is expected to go to empty
    // instead, whatever the energy.
    panel->SetProgressBarValue(3, 0);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(panel->progressBarFilledImage->fillAmount(), 0.0f) << "no cap: an empty bar";
    panel->SetProgressBarTime(299);
    EXPECT_EQ(panel->timerText->text(), "04:59");
}

TEST_F(EnergyViewsTest, TheHighlightIsOneCanvasAddedOnceAndRemoved) {
    EnergyPanelView* panel = MakePanel();
    panel->HighlightPanel(false);
    EXPECT_EQ(panel->gameObject()->GetComponent<Engine::UI::Canvas>(), nullptr) << "off without a highlight: nothing";
    panel->HighlightPanel(true);
    // Asking twice must reuse the first canvas. GetComponents is used for the check because
    // GetComponent would not reveal a second one.
    panel->HighlightPanel(true);
    const auto canvases = panel->gameObject()->GetComponents<Engine::UI::Canvas>();
    ASSERT_EQ(canvases.size(), 1u);
    EXPECT_TRUE(canvases[0]->overrideSorting);
    EXPECT_EQ(canvases[0]->sortingOrder, EnergyPanelView::HIGHLIGHT_SORTING_ON);
    panel->HighlightPanel(false);
    EXPECT_FALSE(panel->IsHighlighted());
    // No frame is stepped after switching off, so the canvas has to be gone by the time the call
    // returns.
    EXPECT_EQ(panel->gameObject()->GetComponent<Engine::UI::Canvas>(), nullptr);
}

TEST_F(EnergyViewsTest, TheRefillWindowsTexts) {
    Engine::GameObject* object = Testing::CreateUiObject("Refill");
    auto* window = object->AddComponent<WorldMap::EnergyRefillWindow>();
    window->limitText = Engine::Ref<Engine::UI::Text>(
        Testing::CreateUiObject("Limit", object->transform())->AddComponent<Engine::UI::Text>());
    window->refillEnergyText = Engine::Ref<Engine::UI::Text>(
        Testing::CreateUiObject("Get", object->transform())->AddComponent<Engine::UI::Text>());
    // Both texts are built from plain numbers: the amount gets a plus sign, and the limit shows
    // its first argument before the slash and its second after it.
    window->SetEnergyRefillText(5);
    window->SetLimitText(2, 3);
    EXPECT_EQ(window->refillEnergyText->text(), "GET +5");
    EXPECT_EQ(window->limitText->text(), "Limit 2/3");
    EXPECT_FALSE(window->ShouldDisableUpdate());
}

}  // namespace
