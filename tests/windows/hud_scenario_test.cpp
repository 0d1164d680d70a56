#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud_fixture.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/currency/currency_announcer_container.hpp"
#include "ui/currency/currency_bar.hpp"
#include "ui/currency/get_currency_announcer.hpp"
#include "ui/hud/game_window.hpp"
#include "ui/hud/mission_window.hpp"
#include "ui/hud/universal_window.hpp"
#include "ui/rewards/sample_rewards_window.hpp"

namespace {

using Inventory::CurrencyType;

// The sample content's HUD as a level sets it up: the game window, the
// overlay and the mission window opened through the scene's window
// manager; then the wallet changes, gains are announced over the player's
// unit UI, and a rewards window that wants the bars above itself opens and
// closes. Each step is checked frame by frame (frames of 0.05 s).
class HudScenarioTest : public Testing::HudFixture {
protected:
    struct Frame {
        bool tickets, bones;  // bar shown
        std::string bars;     // "on", "top", "off"
        int announcers;       // announcers shown over the unit
    };
    Frame Now() const {
        Frame f;
        f.tickets = Bar(CurrencyType::SkipTickets)->ShowHideAnimation()->IsShow();
        f.bones = Bar(CurrencyType::Bones)->ShowHideAnimation()->IsShow();
        Engine::UI::Canvas* canvas = Bar(CurrencyType::SkipTickets)->Canvas();
        f.bars = !canvas->enabled() ? "off" : (canvas->overrideSorting ? "top" : "on");
        f.announcers = static_cast<int>(announcers->ShownCount());
        return f;
    }
    UI::CurrencyBar* Bar(CurrencyType type) const { return overlay->GetCurrencyBarController(type)->Bar(); }
    // Steps `frames` frames and checks the state after each against `expected`
    // for the frames it lists (by index from 1).
    void Expect(int frames, const std::vector<std::pair<int, Frame>>& expected, const char* what) {
        SCOPED_TRACE(what);
        std::size_t next = 0;
        for (int i = 1; i <= frames; ++i) {
            StepFrames(1, 0.05f);
            if (next < expected.size() && expected[next].first == i) {
                const Frame want = expected[next++].second;
                const Frame got = Now();
                EXPECT_EQ(got.tickets, want.tickets) << "frame " << i;
                EXPECT_EQ(got.bones, want.bones) << "frame " << i;
                EXPECT_EQ(got.bars, want.bars) << "frame " << i;
                EXPECT_EQ(got.announcers, want.announcers) << "frame " << i;
            }
        }
    }

    UI::UniversalWindow* overlay = nullptr;
    UI::CurrencyAnnouncerContainer* announcers = nullptr;
};

TEST_F(HudScenarioTest, TheHudOfALevelFrameByFrame) {
    auto* game = manager->ShowWindow<UI::GameWindow>();
    overlay = manager->ShowWindow<UI::UniversalWindow>();
    auto* missions = manager->ShowWindow<UI::MissionWindow>();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(missions, nullptr);
    EXPECT_EQ(manager->ActiveNonOverlayWindowsCount(), 0) << "the HUD windows are overlays";
    EXPECT_TRUE(Core::UpdateManager::Instance()->CanUpdate()) << "none of them pauses the game";
    EXPECT_FLOAT_EQ(missions->GetOpenedAnnouncerHeight(), 140);
    Engine::GameObject* unitUi = Engine::Instantiate(Engine::Resources::LoadTemplate("units/UnitObjectUi"));
    announcers = unitUi->GetComponentInChildren<UI::CurrencyAnnouncerContainer>();
    ASSERT_NE(announcers, nullptr);

    // The tickets bar (AlwaysShown) comes into view; bones (CurrencyChange)
    // waits for a change. A bar counts as shown from the start of its show.
    Expect(5, {{1, {true, false, "on", 0}}, {5, {true, false, "on", 0}}}, "opening");

    // A kill pays 3 bones and gains are announced three times in a row.
    Add(CurrencyType::Bones, 3, "zombie_killed");
    EXPECT_EQ(Bar(CurrencyType::Bones)->Text()->text(), "3");
    for (int i = 0; i < 3; ++i)
        announcers->ShowAnnouncer(UiData(CurrencyType::Bones)->GetCurrencyAnnouncerTemplate().Get(),
                                  UiData(CurrencyType::Bones), 1,
                                  UiData(CurrencyType::Bones)->AnnouncerAnchoredPosition(), true);
    Expect(13,
           {{1, {true, true, "on", 1}},
            {5, {true, true, "on", 1}},
            {7, {true, true, "on", 2}},    // the second announcer at 0.3 s
            {13, {true, true, "on", 3}}},  // the third at 0.6 s
           "a gain");

    // A rewards window that wants the bars above itself rules them while it
    // is open; the bones bar hides 2 s after its show ended.
    auto* rewards = manager->ShowWindowWithInfo<UI::SampleRewardsWindow, UI::BaseRewardsWindowWindowInfo>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(overlay->RulingWindow(), rewards);
    // The bones bar hides 2 s after its show ended (2.2 s after the gain).
    Expect(40, {{1, {true, true, "top", 3}}, {29, {true, true, "top", 0}}, {33, {true, false, "top", 0}}},
           "a window over the HUD");
    rewards->Hide();
    Expect(10, {{10, {true, false, "on", 0}}}, "the window closed");
    EXPECT_EQ(overlay->RulingWindow(), nullptr);
}

}  // namespace
