/*
 * Builds small UI trees and checks the widgets placed on them: animated elements, timer displays,
 * an announcer, sale buttons, a drag area and underlaid text. A test makes an inactive element,
 * wires child parts into the widget's fields, activates it, then calls it and steps frames of 0.1
 * s. The fixture supplies scale animations and labels as children of the element. Timed results
 * are checked just before and just after the moment they are due.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/timers/backward_timer.hpp"
#include "core/update/update_manager.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/animations/pressed_button_animation.hpp"
#include "ui/animations/scale_animation.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/widgets/announcer.hpp"
#include "ui/widgets/local_drag_controller.hpp"
#include "ui/widgets/price_buttons.hpp"
#include "ui/widgets/text_with_underlay.hpp"
#include "ui/widgets/ui_animated_element.hpp"
#include "ui/widgets/ui_timer.hpp"
#include "ui/widgets/ui_timer_viewer.hpp"
#include "ui_test_support.hpp"

namespace {

class UniversalWidgetsTest : public Testing::UiFrameworkTest {
protected:
    void SetUp() override {
        UiFrameworkTest::SetUp();
        // The result is dropped: the call is there to bring the manager up before a test builds
        // its widgets.
        Core::UpdateManager::Instance();
    }
    // Adds a new child on each call, so one element can hold several animations. The times are
    // seconds with no delay, so an animation takes exactly the time given.
    UI::ScaleAnimation* Animation(Engine::GameObject* parent, float show, float hide) {
        auto* animation = Testing::CreateUiObject("Part", parent->transform())->AddComponent<UI::ScaleAnimation>();
        animation->showUiAnimationInfo = Timing(show);
        animation->hideUiAnimationInfo = Timing(hide);
        return animation;
    }
    Engine::UI::Text* Label(Engine::GameObject* parent, const char* name = "Label") {
        return Testing::CreateUiObject(name, parent->transform())->AddComponent<Engine::UI::Text>();
    }
};

TEST_F(UniversalWidgetsTest, AnAnimatedElementRunsItsCallbackThenRaisesOnShown) {
    Engine::GameObject* go = Element();
    auto* element = go->AddComponent<UI::UiAnimatedElement>();
    element->animations = {Animation(go, 0.2f, 0.3f), Animation(go, 0.4f, 0.1f)};
    go->SetActive(true);
    std::vector<std::string> log;
    auto shown = element->OnShown.Subscribe([&] { log.push_back("shown"); });
    element->Show(false, [&] { log.push_back("callback"); });
    // At 0.3 s the 0.2 s animation is over and the 0.4 s one still runs. Two more frames take both
    // past their end.
    Step(3);
    EXPECT_TRUE(log.empty()) << "the longer show (0.4 s) carries the callback";
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"callback", "shown"}));
    EXPECT_TRUE(element->IsShowed());
    element->Hide(true, [&] { log.push_back("hidden"); });
    // An immediate hide runs its callback inside the call, as no frame is stepped here.
    EXPECT_EQ(log.back(), "hidden");
    EXPECT_FALSE(element->IsShowed());
    EXPECT_EQ(element->MainRectTransform(), Testing::RectOf(go));
}

TEST_F(UniversalWidgetsTest, TheTimerViewerWritesItsOutputsByTheirOrder) {
    // One timer serves all the cases and outlives each viewer. It is started again for every case.
    Core::BackwardTimer timer;
    struct Case {
        const char* pattern;
        bool withText, withUnderlay;
        std::string text, underlay, extra;
    };
    // The plain text goes ahead of the underlaid pair: the first case wires both and only the text
    // is written. The extra list is written in each case, even in the last, where neither is
    // wired. The time replaces {0}, and an empty pattern gives the bare time.
    const Case cases[] = {
        {"", true, true, "01:04", "", "01:04"},
        {"Next in {0}", false, true, "", "Next in 01:04", "Next in 01:04"},
        {"{0}!", false, false, "", "", "01:04!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        Engine::GameObject* go = Element("Viewer");
        auto* viewer = go->AddComponent<UI::UiTimerViewer>();
        viewer->timeConvert =
            FyrnCommon::Extensions::TimeConvert::Minutes | FyrnCommon::Extensions::TimeConvert::Seconds;
        Engine::UI::Text* text = Label(go);
        auto* underlay = go->AddComponent<UI::TextWithUnderlay>();
        underlay->normalText = Label(go, "Normal");
        underlay->underlayText = Label(go, "Under");
        Engine::UI::Text* extra = Label(go, "Extra");
        if (c.withText) viewer->timerText = text;
        if (c.withUnderlay) viewer->timerTextWithUnderlay = underlay;
        viewer->timerTexts = {extra};
        go->SetActive(true);
        // The odd 0.05 s keeps the rest off a whole second. After one frame, 64.95 s are left,
        // which cut to 64 s read as 01:04.
        timer.Start(65.05f, nullptr, nullptr);
        viewer->Initialize(c.pattern, &timer);
        Step(1);  // 64.95 s left
        EXPECT_EQ(text->text(), c.text);
        EXPECT_EQ(underlay->underlayText->text(), c.underlay);
        EXPECT_EQ(underlay->normalText->text(), c.underlay);
        EXPECT_EQ(extra->text(), c.extra);
        viewer->DisconnectTimer();
        // The timer itself runs on for 2 s, so a viewer still connected would now write 01:02.
        Step(20);
        EXPECT_EQ(extra->text(), c.extra) << "a disconnected viewer writes nothing";
        // Connected again so that the viewer is destroyed while it follows the running timer.
        viewer->Initialize("", &timer);
        Engine::DestroyImmediate(go);
        Step(2);  // the destroyed viewer no longer follows the timer
    }
}

// From 10 to 0: 10 at the start, one whole number per real second (the
// countdown is linear), 0 at the end and one OnTimerEnd.
TEST_F(UniversalWidgetsTest, TheUiTimerCountsLinearlyAndEndsOnce) {
    Engine::GameObject* go = Element("Timer");
    auto* timer = go->AddComponent<UI::UiTimer>();
    timer->timeText = Label(go);
    timer->fill = Testing::CreateUiObject("Fill", go->transform())->AddComponent<Engine::UI::Image>();
    timer->isInverseFill = true;
    timer->from = 10;
    timer->to = 0;
    go->SetActive(true);
    int ends = 0;
    auto ended = timer->OnTimerEnd.Subscribe([&] { ++ends; });
    timer->StartTimer();
    // The start value is written by StartTimer itself, before any frame.
    EXPECT_EQ(timer->timeText->text(), "10");
    Step(25);  // 2.5 s: 7.5 cut toward zero
    EXPECT_EQ(timer->timeText->text(), "7");
    // A quarter of the 10 s has passed, and the inverse fill shows the part that is left.
    EXPECT_NEAR(timer->fill->fillAmount(), 0.75f, 1e-3);
    timer->StartTimer();  // restarts with a single countdown
    Step(50);
    EXPECT_EQ(timer->timeText->text(), "5");
    // Together with the 50 frames before, this makes 10.1 s. The extra frame keeps rounding from
    // leaving the countdown just short of its end.
    Step(51);
    EXPECT_EQ(timer->timeText->text(), "0");
    // The countdown dropped by the restart was 2.5 s ahead. Had it lived on, it would have raised
    // a second end.
    EXPECT_EQ(ends, 1);
    timer->StartTimer();
    Step(5);
    timer->Stop();
    // 12 s is more than the 9.5 s that were left at the stop, so the count of 1 is still the one
    // from the earlier run.
    Step(120);
    EXPECT_EQ(ends, 1) << "a stopped countdown does not end";
}

TEST_F(UniversalWidgetsTest, AnAnnouncerHidesAfterTheSumOfItsShowTimes) {
    Engine::GameObject* go = Element("Announcer");
    auto* announcer = go->AddComponent<UI::Announcer>();
    UI::ScaleAnimation* a = Animation(go, 0.3f, 0.1f);
    UI::ScaleAnimation* b = Animation(go, 0.5f, 0.1f);
    auto* image = Testing::CreateUiObject("Image", go->transform())->AddComponent<Engine::UI::Image>();
    Engine::Sprite sprite;
    // A list with a single sprite leaves no choice, so the image must hold that sprite after Show.
    announcer->announcers = {UI::Announcer::AnnouncerInfo{{a, b}, image, {&sprite}}};
    go->SetActive(true);
    announcer->Show();
    EXPECT_EQ(image->sprite.Get(), &sprite);
    // At 0.7 s both shows are over, the longer one since 0.5 s. The parts are still shown because
    // the wait is 0.3 + 0.5 = 0.8 s, not the longer time.
    Step(7);
    EXPECT_TRUE(a->IsShow());
    EXPECT_TRUE(b->IsShow());
    Step(2);  // 0.9 s: the hide started at 0.8 s
    EXPECT_FALSE(a->IsShow());
    EXPECT_FALSE(b->IsShow());
}

TEST_F(UniversalWidgetsTest, SaleButtonsAndDragsAndUnderlays) {
    Engine::GameObject* go = Element("Sale");
    auto* sale = go->AddComponent<UI::SaleButton>();
    Engine::UI::Text* price = Label(go, "Price");
    Engine::UI::Text* salePrice = Label(go, "SalePrice");
    sale->defaultPriceTexts = {price};
    sale->salePriceTexts = {salePrice};
    sale->saleGroup = Testing::CreateUiObject("SaleGroup", go->transform());
    sale->withoutSaleGroup = Testing::CreateUiObject("Plain", go->transform());
    go->SetActive(true);
    // The first price goes to the default texts and the second to the sale texts. The two groups
    // exclude each other: a sale price turns the sale group on and the plain one off, and SetPrice
    // below swaps them back.
    sale->SetSalePrice("$4", "$2");
    EXPECT_EQ(price->text(), "$4");
    EXPECT_EQ(salePrice->text(), "$2");
    EXPECT_TRUE(sale->saleGroup->activeSelf());
    EXPECT_FALSE(sale->withoutSaleGroup->activeSelf());
    sale->SetPrice("$3");
    EXPECT_EQ(price->text(), "$3");
    EXPECT_FALSE(sale->saleGroup->activeSelf());
    EXPECT_TRUE(sale->withoutSaleGroup->activeSelf());

    Engine::GameObject* area = Element("Drag");
    Testing::RectOf(area)->SetSizeDelta({200, 100});
    auto* drag = area->AddComponent<Map::Ui::LocalDragController>();
    drag->rectTransform = Testing::RectOf(area);
    area->SetActive(true);
    std::vector<std::pair<float, float>> moves;
    auto moved = drag->OnDragProcess.Subscribe([&](std::pair<float, float> m) { moves.push_back(m); });
    Engine::UI::PointerEventData data;
    // The move is reported as a share of the rectangle on each axis: 50 / 200 is 0.25 and -25 /
    // 100 is -0.25.
    data.delta = {50, -25};
    drag->OnDrag(data);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_FLOAT_EQ(moves[0].first, 0.25f);
    EXPECT_FLOAT_EQ(moves[0].second, -0.25f);

    // The two price labels serve again as the pair. A size set on the pair must reach the underlay
    // label too.
    auto* underlay = go->AddComponent<UI::TextWithUnderlay>();
    underlay->normalText = price;
    underlay->underlayText = salePrice;
    underlay->SetSize(20);
    EXPECT_FLOAT_EQ(salePrice->fontSize(), 20);
}

}  // namespace
