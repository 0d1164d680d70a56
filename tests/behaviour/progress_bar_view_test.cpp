// The bar in a unit's UI stack, stepped at 1/64 s (exact in floats): the
// front fill at its speed, the back fill after its delay in both
// directions, the number, a bar that cannot hide, and the fills moving
// while the update loop is locked.
#include "behaviour/unit_ui/progress_bar_view.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "behaviour/unit_ui/unit_object_ui.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/ui_objects.hpp"
#include "platform/object/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace {

// A quarter second is 16 frames and the half-second back delay is exactly 32, so the tests can
// name the very frame on which a fill starts or stops.
constexpr float kFrame = 1.0f / 64.0f;

// Stands in as the controller that CreateUnitUiElement takes and ignores the notice; the tests
// look at the bar itself instead.
struct Removals : Units::IUnitElementController {
    void ElementRemoved(Units::UnitUiElement*) override {}
};

// A holder and a bar template 20 high: front 1 a second, back 2 a second
// after 0.5 s, with a count text; no show animation (shown by scale).
class ProgressBarViewTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::GameObject* root = Testing::CreateUiObject("UnitObjectUi");
        canvas = root->AddComponent<Engine::UI::Canvas>();
        holder = root->AddComponent<Behaviour::UnitObjectUi>();
        holder->canvas = canvas;

        Engine::GameObject* source = Testing::CreateUiObject("Bar");
        Testing::RectOf(source)->SetSizeDelta(glm::vec2(100.0f, 20.0f));
        barTemplate = source->AddComponent<Behaviour::ProgressBarView>();
        barTemplate->filledImage =
            Testing::CreateUiObject("Front", source->transform())->AddComponent<Engine::UI::Image>();
        barTemplate->backFilledImage =
            Testing::CreateUiObject("Back", source->transform())->AddComponent<Engine::UI::Image>();
        barTemplate->countText =
            Testing::CreateUiObject("Count", source->transform())->AddComponent<Engine::UI::Text>();
        barTemplate->changeFilledAmountSpeed = 1.0f;
        barTemplate->changeBackFilledAmountSpeed = 2.0f;
        barTemplate->delayForBackFill = 0.5f;
        // Switched off only once every field and child is in place, so the template itself never
        // counts as a shown bar.
        source->SetActive(false);
    }
    // Makes a new bar from barTemplate, so a test that needs another setting changes the template
    // before it calls this.
    Behaviour::ProgressBarView* Bar() {
        auto* bar = holder->CreateUnitUiElement<Behaviour::ProgressBarView>(barTemplate, &removals);
        EXPECT_NE(bar, nullptr);
        return bar;
    }

    Engine::UI::Canvas* canvas = nullptr;
    Behaviour::UnitObjectUi* holder = nullptr;
    Behaviour::ProgressBarView* barTemplate = nullptr;
    // Passed by address when a bar is made, so it belongs to the fixture and outlives the call to
    // Bar().
    Removals removals;
};

TEST_F(ProgressBarViewTest, TheFrontFollowsAtItsSpeedAndTheBackAfterItsDelayBothWays) {
    Behaviour::ProgressBarView* bar = Bar();
    bar->Initialize(100, 1.0f);
    EXPECT_FALSE(bar->IsShown()) << "hidden at once";
    EXPECT_EQ(bar->countText->text(), "100");
    bar->TryShow(false);
    EXPECT_TRUE(bar->IsShown());
    StepFrames(3, kFrame);
    EXPECT_FLOAT_EQ(bar->BackFill(), 1.0f);

    // Frames count from the change of amount, not from the previous step, so the rows read as
    // points on one timeline.
    struct Step {
        int frames;  // since the change
        float front, back;
    };
    struct Case {
        const char* what;
        float from, to;
        Step steps[4];
    };
    // Worked for the drop: the front loses 16/64 in 16 frames and reaches 0.5 at frame 32. The
    // back waits those 32 frames, loses 2/64 on frame 33 to stand at 0.96875, and after 16 moving
    // frames has lost the full 0.5 at frame 48.
    const Case cases[] = {
        {"a drop from 1 to 0.5",
         1.0f,
         0.5f,
         {{16, 0.75f, 1.0f}, {32, 0.5f, 1.0f}, {33, 0.5f, 1.0f - 2.0f * kFrame}, {48, 0.5f, 0.5f}}},
        {"a rise from 0.5 to 1",
         0.5f,
         1.0f,
         {{16, 0.75f, 0.5f}, {32, 1.0f, 0.5f}, {33, 1.0f, 0.5f + 2.0f * kFrame}, {48, 1.0f, 1.0f}}},
    };
    // Both cases run on the same bar in order: the rise starts at the 0.5 where the drop ended,
    // which the two ASSERTs confirm before anything is stepped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FLOAT_EQ(bar->FrontFill(), c.from);
        ASSERT_FLOAT_EQ(bar->BackFill(), c.from);
        bar->ChangeAmount(static_cast<int>(c.to * 100), c.to);
        int elapsed = 0;
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.frames);
            // Only the difference is stepped: 16, 16, 1 and 15 frames for the four rows.
            StepFrames(s.frames - elapsed, kFrame);
            elapsed = s.frames;
            EXPECT_FLOAT_EQ(bar->FrontFill(), s.front);
            EXPECT_FLOAT_EQ(bar->BackFill(), s.back);
            // The images are compared as well as the bar's own values, because a fill that is
            // computed but not written to its image would show nothing.
            EXPECT_FLOAT_EQ(bar->filledImage->fillAmount(), s.front);
            EXPECT_FLOAT_EQ(bar->backFilledImage->fillAmount(), s.back);
        }
        // Two more frames after both fills have arrived; a fill that ran past its target would
        // fail the next case's starting checks.
        StepFrames(2, kFrame);
    }
    EXPECT_EQ(bar->countText->text(), "100");

    // Values out of range or not numbers show as an empty or a full bar.
    bar->ChangeAmount(0, std::nanf(""));
    // Not-a-number counts as empty. The front needs one second to fall from 1 to 0 at its speed,
    // so two seconds leave room to spare.
    StepSeconds(2.0, kFrame);
    EXPECT_FLOAT_EQ(bar->FrontFill(), 0.0f);
    bar->ChangeAmount(500, 5.0f);
    StepSeconds(2.0, kFrame);
    EXPECT_FLOAT_EQ(bar->FrontFill(), 1.0f);
    // Only the fill is held to the range 0 to 1; the amount stays as given.
    EXPECT_EQ(bar->Amount(), 500);
}

TEST_F(ProgressBarViewTest, TheFillsMoveWhileTheUpdateLoopIsLocked) {
    Behaviour::ProgressBarView* bar = Bar();
    bar->Initialize(100, 1.0f);
    // The lock is taken under this fixture as its key, and the matching unlock below must pass the
    // same one.
    Core::UpdateManager::Instance()->LockUpdate(this);
    bar->ChangeAmount(50, 0.5f);
    StepFrames(16, kFrame);
    EXPECT_FLOAT_EQ(bar->FrontFill(), 0.75f);
    Core::UpdateManager::Instance()->UnlockUpdate(this);

    // A bar switched off leaves the loop; switched on again, it goes on.
    bar->gameObject()->SetActive(false);
    // The front stands at 0.75 with its target still 0.5. Frames spent switched off must not
    // count, and the target must survive, so that 16 frames afterwards cover exactly the remaining
    // 0.25.
    StepFrames(16, kFrame);
    EXPECT_FLOAT_EQ(bar->FrontFill(), 0.75f);
    bar->gameObject()->SetActive(true);
    StepFrames(16, kFrame);
    EXPECT_FLOAT_EQ(bar->FrontFill(), 0.5f);
}

TEST_F(ProgressBarViewTest, ABarThatCannotHideIsShownAtOnceAndStaysShown) {
    barTemplate->canHide = false;
    Behaviour::ProgressBarView* bar = Bar();
    // No TryShow follows: Initialize alone must show this bar, unlike the first test, where it
    // leaves the bar hidden.
    bar->Initialize(40, 0.4f);
    EXPECT_TRUE(bar->IsShown());
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(canvas->enabled()) << "shown at once: the canvas follows";
    bar->TryHide(false, true);
    EXPECT_TRUE(bar->IsShown());
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 1.0f);

    // The stack's removal hides it all the same, and returns it to the pool.
    bool hidden = false;
    // No frame is stepped before the check, so the callback has to run inside Hide itself; that
    // also keeps the captured local valid.
    bar->Hide(true, [&hidden] { hidden = true; });
    EXPECT_TRUE(hidden);
    holder->RemoveUnitUiElement(bar);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST_F(ProgressBarViewTest, ShowRaisesAtOnceAndTheStackPlacesTheBar) {
    // Creation order sets the stacking order: the first bar made takes the lower place, whatever
    // order they are shown in.
    Behaviour::ProgressBarView* low = Bar();
    Behaviour::ProgressBarView* high = Bar();
    low->Initialize(10, 1.0f);
    high->Initialize(10, 1.0f);
    EXPECT_FALSE(canvas->enabled());
    high->TryShow(false);
    EXPECT_TRUE(canvas->enabled()) << "OnShow came at once";
    // A bar is 20 high and placed by its middle, so the lowest shown one sits at 10 and the next
    // at 20 + 10 = 30.
    EXPECT_FLOAT_EQ(high->transform()->localPosition().y, 10.0f) << "placed on nothing shown";
    low->TryShow(false);
    StepSeconds(0.5, kFrame);
    EXPECT_FLOAT_EQ(high->transform()->localPosition().y, 30.0f) << "moved up over the lower one";
    low->TryHide(false, false);
    StepSeconds(0.5, kFrame);
    EXPECT_FLOAT_EQ(high->transform()->localPosition().y, 10.0f) << "OnHidden: the gap closed";
}

}  // namespace
