/*
 * Checks how the interface adapts to the screen and how a transition guards input. The canvas
 * tests set a resolution first, then build a scaler and run TabletCanvasScaler on it, because the
 * reference size and the tablet flag are decided from the screen at that moment. The safe area
 * test reads the rect's anchors right after activation. The transition tests watch whether the
 * event system is enabled while animations are stepped, 0.1 s a step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/input/touch_manager.hpp"
#include "platform/device/screen.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/adaptation/safe_area.hpp"
#include "ui/adaptation/transition.hpp"
#include "ui/animations/scale_animation.hpp"
#include "ui/model/tablet_canvas_scaler.hpp"
#include "ui_test_support.hpp"

namespace {

using namespace Engine;
using ::UI::SafeArea;
using ::UI::TabletCanvasScaler;
using ::UI::Transition;

class ScreenAdaptationTest : public Testing::UiFrameworkTest {
protected:
    Engine::UI::CanvasScaler* MakeScaler() {
        GameObject* go = Testing::CreateUiObject("Canvas");
        go->AddComponent<Engine::UI::Canvas>();
        auto* scaler = go->AddComponent<Engine::UI::CanvasScaler>();
        scaler->uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
        // The phone reference is the starting point, so a screen that is no tablet is expected to
        // leave it alone.
        scaler->referenceResolution = {1080, 1920};
        return scaler;
    }
};

struct TabletCase {
    int width, height;
    bool tablet;
};

// IsTablet lasts the run, so each screen is a test (a fresh platform) of its own.
class TabletScreenTest : public ScreenAdaptationTest, public ::testing::WithParamInterface<TabletCase> {};

// The ratio has to be below the threshold: 1596 / 1080 equals it and stays a phone, 1590 / 1080
// falls under it.
TEST_P(TabletScreenTest, TabletsGetTheTallerReferenceByAStrictSinglePrecisionRatio) {
    const TabletCase c = GetParam();
    Screen::SetResolution(c.width, c.height);
    Engine::UI::CanvasScaler* scaler = MakeScaler();
    TabletCanvasScaler tablet(scaler);
    tablet.Initialize();
    EXPECT_EQ(TabletCanvasScaler::IsTablet(), c.tablet);
    const glm::vec2 expected = c.tablet ? glm::vec2(1440, 1660) : glm::vec2(1080, 1920);
    EXPECT_EQ(scaler->referenceResolution, expected);
    // The canvases were updated at once.
    auto* canvas = scaler->GetComponent<Engine::UI::Canvas>();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), scaler->ScaleFactorFor({c.width, c.height}));
}

INSTANTIATE_TEST_SUITE_P(Screens, TabletScreenTest,
                         ::testing::Values(TabletCase{1080, 1920, false},   // 1.7778
                                           TabletCase{1440, 3200, false},   // taller phones
                                           TabletCase{1080, 1596, false},   // the threshold itself as a float
                                           TabletCase{1080, 1590, true},    // 1.4722
                                           TabletCase{1536, 2048, true},    // 4:3
                                           TabletCase{2048, 1536, true}));  // landscape

// The flag and the reference part ways here: after a tablet screen the flag stays true, yet a
// scaler set up on a phone screen keeps 1080 x 1920. Code that asks IsTablet later gets the
// earlier screen's answer.
TEST_F(ScreenAdaptationTest, IsTabletIsNeverResetDuringARun) {
    Screen::SetResolution(1536, 2048);
    TabletCanvasScaler(MakeScaler()).Initialize();
    ASSERT_TRUE(TabletCanvasScaler::IsTablet());
    Screen::SetResolution(1080, 1920);
    Engine::UI::CanvasScaler* phone = MakeScaler();
    TabletCanvasScaler(phone).Initialize();
    EXPECT_TRUE(TabletCanvasScaler::IsTablet());
    EXPECT_EQ(phone->referenceResolution, glm::vec2(1080, 1920));
}

TEST_F(ScreenAdaptationTest, ASafeAreaFitsTheRectsAnchorsToTheScaledEdges) {
    struct Case {
        Engine::UI::Rect area;
        // An axis that is not fitted keeps its anchors at 0 and 1, whatever the area's insets.
        bool fitX, fitY;
        // The first number of each pair scales the lower edge, the second the upper one: with
        // scaleY {2, 0.9} the edges 60 and 2300 become 120 and 2070, so the anchors are 0.05 and
        // 0.8625 of the height 2400.
        glm::vec2 scaleX, scaleY;
        glm::vec2 anchorMin, anchorMax;
    };
    const std::vector<Case> cases = {
        {{0, 0, 1080, 2400}, false, true, {1, 1}, {1, 1}, {0, 0}, {1, 1}},
        {{0, 0, 1080, 2300}, false, true, {1, 1}, {1, 1}, {0, 0}, {1, 2300.0f / 2400}},
        // Horizontal insets do not matter while X is not fitted.
        {{40, 0, 1000, 2300}, false, true, {1, 1}, {1, 1}, {0, 0}, {1, 2300.0f / 2400}},
        {{40, 60, 1000, 2240},
         true,
         true,
         {1, 1},
         {1, 1},
         {40.0f / 1080, 60.0f / 2400},
         {1040.0f / 1080, 2300.0f / 2400}},
        // The factors scale the edges' coordinates, not the insets.
        {{40, 60, 1000, 2240},
         true,
         true,
         {0.5f, 1.02f},
         {2, 0.9f},
         {20.0f / 1080, 120.0f / 2400},
         {1040 * 1.02f / 1080, 2300 * 0.9f / 2400}},
        {{40, 60, 1000, 2240}, false, false, {1, 1}, {1, 1}, {0, 0}, {1, 1}},
    };
    Screen::SetResolution(1080, 2400);
    for (const Case& c : cases) {
        Screen::SetSafeArea(c.area);
        GameObject* go = Element("Safe");
        auto* safe = go->AddComponent<SafeArea>();
        safe->isSafeAreaX = c.fitX;
        safe->isSafeAreaY = c.fitY;
        safe->scaleX = {c.scaleX.x, c.scaleX.y};
        safe->scaleY = {c.scaleY.x, c.scaleY.y};
        // Activated last, since the fit happens on activation and needs the flags and factors in
        // place; no frame is stepped before the anchors are checked.
        go->SetActive(true);
        auto* rect = Testing::RectOf(go);
        EXPECT_NEAR(rect->anchorMin().x, c.anchorMin.x, 1e-5f) << c.area.x;
        EXPECT_NEAR(rect->anchorMin().y, c.anchorMin.y, 1e-5f) << c.area.y;
        EXPECT_NEAR(rect->anchorMax().x, c.anchorMax.x, 1e-5f) << c.area.width;
        EXPECT_NEAR(rect->anchorMax().y, c.anchorMax.y, 1e-5f) << c.area.height;
        EXPECT_EQ(safe->SafeAreaRect(), c.area);
    }
    // UpdateArea switches the axes and fits again.
    Screen::SetSafeArea({40, 0, 1000, 2400});
    GameObject* go = Element("Popup");
    auto* safe = go->AddComponent<SafeArea>();
    go->SetActive(true);
    safe->UpdateArea(true, false);
    EXPECT_NEAR(Testing::RectOf(go)->anchorMin().x, 40.0f / 1080, 1e-5f);
}

class TransitionTest : public Testing::UiFrameworkTest {
protected:
    void SetUp() override {
        UiFrameworkTest::SetUp();
        // TouchOn dereferences the main event system, so one has to exist before a test asks.
        GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    }
    // Zero for both times leaves the animation list empty; otherwise one scale animation does both
    // the show and the hide.
    Transition* Make(bool holdTouch, float show, float hide) {
        GameObject* go = Element("Transition");
        auto* transition = go->AddComponent<Transition>();
        transition->isNeedDisableTouches = holdTouch;
        if (show > 0 || hide > 0) {
            auto* scale = go->AddComponent<::UI::ScaleAnimation>();
            scale->showUiAnimationInfo = Timing(show);
            scale->hideUiAnimationInfo = Timing(hide);
            transition->animations.push_back(scale);
        }
        go->SetActive(true);
        return transition;
    }
    static bool TouchOn() { return Core::TouchManager::MainEventSystem()->enabled(); }
};

TEST_F(TransitionTest, PlayWithAnEmptyListRunsBothCompletionsAtOnce) {
    Transition* transition = Make(true, 0, 0);
    std::vector<int> order;
    transition->Play([&] {
        order.push_back(1);
        // Play has its hide still to come when the callback runs, so touch is held here and free
        // once Play returns.
        EXPECT_FALSE(TouchOn());
    });
    EXPECT_EQ(order, (std::vector<int>{1}));
    EXPECT_TRUE(TouchOn());
}

TEST_F(TransitionTest, PlayHoldsTouchFromTheShowToTheEndOfTheHide) {
    Transition* transition = Make(true, 0.3f, 0.2f);
    int shown = 0;
    transition->Play([&] { ++shown; });
    EXPECT_FALSE(TouchOn());
    // The 0.3 s show ends after three steps and runs the callback; the hold lasts two more,
    // through the 0.2 s hide.
    Step(3);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(TouchOn());
    Step(2);
    EXPECT_TRUE(TouchOn());

    int hidden = 0;
    transition->Show(nullptr);
    // Hide does not wait for the show just begun: it is over after its own 0.2 s, and the hold
    // taken by Show ends with it.
    transition->Hide([&] {
        ++hidden;
        EXPECT_FALSE(TouchOn());  // the callback runs before the hold is released
    });
    Step(2);
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(TouchOn());
}

TEST_F(TransitionTest, ADestroyedTransitionReleasesItsHold) {
    Transition* transition = Make(true, 1, 1);
    transition->Show(nullptr);
    ASSERT_FALSE(TouchOn());
    // Destroyed during a 1 s show, the transition never reaches the end that normally releases
    // touch, so the release has to come with the destruction. It is checked a step later.
    Destroy(transition->gameObject());
    Step(1);
    EXPECT_TRUE(TouchOn());
    Transition* free = Make(false, 1, 1);
    free->Show(nullptr);
    EXPECT_TRUE(TouchOn());
}

}  // namespace
