// The UI holder over a unit and the bars in it: the stack by priority and
// what is shown, the canvas by what is shown, the holder turned to the
// camera, and the bar's fills, number and show state through real frames.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "behaviour/progress_bar_view.hpp"
#include "behaviour/unit_object_ui.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/ui_objects.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace {

struct Removals : Units::IUnitElementController {
    std::vector<Units::UnitUiElement*> removed;
    void ElementRemoved(Units::UnitUiElement* element) override { removed.push_back(element); }
};

// A holder with a world-space canvas and a start point, and a bar template
// 20 high (front and back fill images, a count text), kept detached as
// content keeps templates.
class UnitUiStackTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::GameObject* root = Testing::CreateUiObject("UnitObjectUi");
        canvas = root->AddComponent<Engine::UI::Canvas>();
        canvas->renderMode = Engine::UI::RenderMode::WorldSpace;
        Engine::GameObject* start = Testing::CreateUiObject("StartPoint", root->transform());
        holder = root->AddComponent<Behaviour::UnitObjectUi>();
        holder->canvas = canvas;
        holder->startPoint = Testing::RectOf(start);

        templateObject = Testing::CreateUiObject("Bar");
        Testing::RectOf(templateObject)->SetSizeDelta(glm::vec2(100.0f, 20.0f));
        barTemplate = templateObject->AddComponent<Behaviour::ProgressBarView>();
        Engine::GameObject* front = Testing::CreateUiObject("Front", templateObject->transform());
        Engine::GameObject* back = Testing::CreateUiObject("Back", templateObject->transform());
        Engine::GameObject* count = Testing::CreateUiObject("Count", templateObject->transform());
        barTemplate->filledImage = front->AddComponent<Engine::UI::Image>();
        barTemplate->backFilledImage = back->AddComponent<Engine::UI::Image>();
        barTemplate->countText = count->AddComponent<Engine::UI::Text>();
        barTemplate->changeFilledAmountSpeed = 1.0f;
        barTemplate->changeBackFilledAmountSpeed = 2.0f;
        barTemplate->delayForBackFill = 0.5f;
        templateObject->SetActive(false);
    }
    Behaviour::ProgressBarView* Bar(int priority, float topYOffset = 0.0f) {
        barTemplate->priorityOnUnitUi = priority;
        barTemplate->topYOffsetOnUnitUi = topYOffset;
        auto* bar = holder->CreateUnitUiElement<Behaviour::ProgressBarView>(barTemplate, &removals);
        EXPECT_NE(bar, nullptr);
        return bar;
    }
    static float Y(const Behaviour::ProgressBarView* bar) { return bar->transform()->localPosition().y; }

    Engine::UI::Canvas* canvas = nullptr;
    Behaviour::UnitObjectUi* holder = nullptr;
    Engine::GameObject* templateObject = nullptr;
    Behaviour::ProgressBarView* barTemplate = nullptr;
    Removals removals;
};

TEST_F(UnitUiStackTest, ElementsStandByPriorityAndTheShownOnesStackUpwards) {
    Behaviour::ProgressBarView* firstTen = Bar(10, 5.0f);
    Behaviour::ProgressBarView* twenty = Bar(20, 5.0f);
    Behaviour::ProgressBarView* secondTen = Bar(10, 5.0f);
    EXPECT_EQ(holder->ElementAt(0), firstTen);
    EXPECT_EQ(holder->ElementAt(1), secondTen) << "equal priorities keep their order, the later above";
    EXPECT_EQ(holder->ElementAt(2), twenty);
    EXPECT_EQ(firstTen->transform()->parent(), holder->startPoint.Get());
    for (auto* bar : {firstTen, twenty, secondTen}) bar->Initialize(100, 1.0f);
    StepFrames(1);
    EXPECT_FALSE(canvas->enabled()) << "nothing shown: the canvas is off";

    struct Case {
        const char* what;
        bool firstShown, secondShown, twentyShown;
        float firstY, secondY, twentyY;  // of the shown ones
    };
    const Case cases[] = {
        {"all shown", true, true, true, 10.0f, 35.0f, 60.0f},
        {"a hidden one in the middle takes no room", true, false, true, 10.0f, 0.0f, 35.0f},
        {"the lowest hidden", false, true, true, 0.0f, 10.0f, 35.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto set = [](Behaviour::ProgressBarView* bar, bool shown) {
            if (shown)
                bar->TryShow(false);
            else
                bar->TryHide(false, false);
        };
        set(firstTen, c.firstShown);
        set(secondTen, c.secondShown);
        set(twenty, c.twentyShown);
        StepFrames(1);
        EXPECT_TRUE(canvas->enabled());
        if (c.firstShown) {
            EXPECT_FLOAT_EQ(Y(firstTen), c.firstY);
        }
        if (c.secondShown) {
            EXPECT_FLOAT_EQ(Y(secondTen), c.secondY);
        }
        if (c.twentyShown) {
            EXPECT_FLOAT_EQ(Y(twenty), c.twentyY);
        }
    }

    holder->SetEnableUi(false);
    StepFrames(1);
    EXPECT_FALSE(canvas->enabled()) << "a unit whose UI is off shows no canvas";
    holder->SetEnableUi(true);
    StepFrames(1);
    EXPECT_TRUE(canvas->enabled());

    firstTen->TryShow(false);
    holder->RemoveUnitUiElement(secondTen);
    ASSERT_EQ(removals.removed.size(), 1u);
    EXPECT_EQ(removals.removed[0], secondTen);
    EXPECT_EQ(holder->ElementAt(1), twenty);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Y(twenty), 35.0f) << "the one above closes the gap";

    // A destroyed element is left out of the stack.
    Engine::DestroyImmediate(firstTen->gameObject());
    StepFrames(1);
    EXPECT_FLOAT_EQ(Y(twenty), 10.0f);
}

TEST_F(UnitUiStackTest, TheHolderTurnsToTheMainCamera) {
    Engine::GameObject* eye = Engine::GameObject::Create("Camera");
    eye->AddComponent<Engine::Camera>();
    eye->SetTag("MainCamera");
    const glm::quat looking = glm::angleAxis(glm::radians(50.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    eye->transform()->SetRotation(looking);
    StepFrames(1);
    const glm::quat turned = holder->transform()->rotation();
    EXPECT_NEAR(std::abs(glm::dot(turned, looking)), 1.0f, 1e-5f);
}

TEST_F(UnitUiStackTest, TheFillsFollowTheValueTheBackOneAfterItsDelay) {
    Behaviour::ProgressBarView* bar = Bar(0);
    bar->Initialize(100, 1.0f);
    EXPECT_FALSE(bar->IsShown());
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 0.0f) << "hidden at once";
    EXPECT_EQ(bar->countText->text(), "100");
    bar->TryShow(false);
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 1.0f);

    bar->ChangeAmount(50, 0.5f);
    EXPECT_EQ(bar->countText->text(), "50");
    struct Step {
        float seconds;  // since the change
        float front, back;
    };
    // Front at 1 a second; the back waits 0.5 s, then moves at 2 a second.
    const Step steps[] = {{0.25f, 0.75f, 1.0f}, {0.5f, 0.5f, 1.0f}, {0.75f, 0.5f, 0.5f}};
    float elapsed = 0.0f;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.seconds);
        StepSeconds(s.seconds - elapsed, 0.05f);
        elapsed = s.seconds;
        EXPECT_NEAR(bar->FrontFill(), s.front, 0.051f);
        EXPECT_NEAR(bar->BackFill(), s.back, 0.11f);
        EXPECT_NEAR(bar->filledImage->fillAmount(), bar->FrontFill(), 1e-6f);
        EXPECT_NEAR(bar->backFilledImage->fillAmount(), bar->BackFill(), 1e-6f);
    }

    // A rising value: the front catches up, and so does the back, after its delay.
    bar->ChangeAmount(100, 1.0f);
    StepSeconds(2.0, 0.05f);
    EXPECT_FLOAT_EQ(bar->FrontFill(), 1.0f);
    EXPECT_FLOAT_EQ(bar->BackFill(), 1.0f);

    // Values out of range or not numbers show as an empty or a full bar.
    bar->ChangeAmount(0, std::nanf(""));
    StepSeconds(2.0, 0.05f);
    EXPECT_FLOAT_EQ(bar->FrontFill(), 0.0f);
    bar->ChangeAmount(500, 5.0f);
    StepSeconds(2.0, 0.05f);
    EXPECT_FLOAT_EQ(bar->FrontFill(), 1.0f);

    // Fill images destroyed under the bar are left out.
    Engine::DestroyImmediate(bar->filledImage->gameObject());
    bar->ChangeAmount(10, 0.1f);
    StepSeconds(0.5, 0.05f);
    EXPECT_LT(bar->FrontFill(), 1.0f);
}

TEST_F(UnitUiStackTest, ABarThatCannotHideIsShownAtOnceAndStaysShown) {
    barTemplate->canHide = false;
    Behaviour::ProgressBarView* bar = Bar(0);
    bar->Initialize(40, 0.4f);
    EXPECT_TRUE(bar->IsShown());
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 1.0f);
    bar->TryHide(false, true);
    EXPECT_TRUE(bar->IsShown());
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 1.0f);
    StepFrames(1);
    EXPECT_TRUE(canvas->enabled());
}

}  // namespace
