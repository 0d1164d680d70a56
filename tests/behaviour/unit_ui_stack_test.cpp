// The UI holder over a unit: insertion by priority, the restack after an
// addition, a show, a hide and a removal (the running tween completed
// first, every entry above the change stacked), the canvas rule, removing
// everything while hides still run, and a holder that goes mid-restack.
#include <gtest/gtest.h>

#include <boost/describe/class.hpp>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "behaviour/unit_ui/unit_object_ui.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/ui_objects.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/render/camera.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/ui/canvas.hpp"

// An element whose shown state, sizes and hide the test decides: a hide
// either ends at once or waits for FinishHide.
class StackElement : public Units::UnitUiElement {
public:
    int priority = 0;
    float top = 0;
    float bottom = 0;
    bool shown = true;
    bool hideAtOnce = true;

    float TopYOffset() const override { return top; }
    float BottomYOffset() const override { return bottom; }
    int Priority() const override { return priority; }
    bool IsShown() const override { return shown; }
    void Hide(bool /*isImmediate*/, std::function<void()> callback) override {
        ++hides;
        pending = std::move(callback);
        if (hideAtOnce) FinishHide();
    }
    void Dispose() override { ++disposed; }

    void SetShown(bool value) {
        shown = value;
        if (value)
            RaiseOnShow();
        else
            RaiseOnHidden();
    }
    void FinishHide() {
        std::function<void()> done = std::move(pending);
        pending = nullptr;
        shown = false;
        RaiseOnHidden();
        if (done) done();
    }
    float Y() const { return transform()->localPosition().y; }

    int hides = 0;
    int disposed = 0;
    std::function<void()> pending;

    BOOST_DESCRIBE_CLASS(StackElement, (), (priority, top, bottom, shown, hideAtOnce), (), ())
};

namespace {

struct Removals : Units::IUnitElementController {
    std::vector<Units::UnitUiElement*> removed;
    void ElementRemoved(Units::UnitUiElement* element) override { removed.push_back(element); }
};

// A holder with a world-space canvas, a start point and a restack of 0.25 s
// (linear); element templates 100 wide, kept detached as content keeps them.
class UnitUiStackTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::RegisterComponent<StackElement>("Testing.StackElement");
        root = Testing::CreateUiObject("UnitObjectUi");
        canvas = root->AddComponent<Engine::UI::Canvas>();
        canvas->renderMode = Engine::UI::RenderMode::WorldSpace;
        Engine::GameObject* start = Testing::CreateUiObject("StartPoint", root->transform());
        // Set up before it wakes, as a copy of its template is.
        root->SetActive(false);
        holder = root->AddComponent<Behaviour::UnitObjectUi>();
        holder->canvas = canvas;
        holder->startPoint = Testing::RectOf(start);
        holder->moveElementsRectAnimationInfo.duration = 0.25f;
        holder->moveElementsRectAnimationInfo.ease = Engine::Ease::Linear;
        root->SetActive(true);
    }

    // A new element like a template of that height, priority and offsets.
    StackElement* Add(int priority, float height = 20.0f, bool shown = true, float top = 0.0f, float bottom = 0.0f) {
        Engine::GameObject* source = Testing::CreateUiObject("Element");
        Testing::RectOf(source)->SetSizeDelta(glm::vec2(100.0f, height));
        auto* made = source->AddComponent<StackElement>();
        made->priority = priority;
        made->shown = shown;
        made->top = top;
        made->bottom = bottom;
        source->SetActive(false);
        auto* element = holder->CreateUnitUiElement<StackElement>(made, &removals);
        EXPECT_NE(element, nullptr);
        return element;
    }
    void Restacked() { StepSeconds(0.3, 1.0f / 64.0f); }

    Engine::GameObject* root = nullptr;
    Engine::UI::Canvas* canvas = nullptr;
    Behaviour::UnitObjectUi* holder = nullptr;
    Removals removals;
};

TEST_F(UnitUiStackTest, ElementsStandByPriorityEqualOnesInTheOrderOfCreation) {
    struct Case {
        const char* what;
        std::vector<int> priorities;  // in the order of creation
        std::vector<int> order;       // creation indexes from the bottom
    };
    const Case cases[] = {
        {"10, 20, 10", {10, 20, 10}, {0, 2, 1}},
        {"all equal", {5, 5, 5}, {0, 1, 2}},
        {"falling", {30, 20, 10}, {2, 1, 0}},
        {"one below all", {10, 20, -1, 20}, {2, 0, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        holder->DestroyAllElements(nullptr);
        std::vector<StackElement*> made;
        for (int priority : c.priorities) made.push_back(Add(priority));
        ASSERT_EQ(holder->ElementCount(), static_cast<int>(made.size()));
        for (std::size_t i = 0; i < c.order.size(); ++i)
            EXPECT_EQ(holder->ElementAt(static_cast<int>(i)), made[static_cast<std::size_t>(c.order[i])]) << i;
        EXPECT_EQ(made[0]->transform()->parent(), holder->startPoint.Get());
    }
}

TEST_F(UnitUiStackTest, EachChangeCompletesTheRunningRestackAndMovesTheElementsAboveInOneTween) {
    StackElement* low = Add(10, 20.0f, true, 5.0f);
    EXPECT_FLOAT_EQ(low->Y(), 10.0f) << "the first stands on the start point";
    StackElement* top = Add(30, 30.0f, true, 0.0f, 2.0f);
    EXPECT_FLOAT_EQ(top->Y(), 10.0f + 10.0f + 5.0f + 15.0f + 2.0f) << "an addition is placed at once";
    EXPECT_FALSE(holder->IsRestacking()) << "nothing above it to move";

    // Added in the middle: placed at once, the one above moves in a tween.
    StackElement* middle = Add(20, 10.0f, true, 1.0f);
    EXPECT_FLOAT_EQ(middle->Y(), 10.0f + 10.0f + 5.0f + 5.0f);
    EXPECT_FLOAT_EQ(top->Y(), 42.0f) << "not moved before the tween runs";
    EXPECT_TRUE(holder->IsRestacking());
    StepFrames(8, 1.0f / 64.0f);
    const float topTarget = 30.0f + 5.0f + 1.0f + 15.0f + 2.0f;
    EXPECT_GT(top->Y(), 42.0f);
    EXPECT_LT(top->Y(), topTarget);

    struct Step {
        const char* what;
        std::function<void()> change;
        float jumpedTo;  // the top element right after the change: the last target
        float target;    // and once the new restack has run
    };
    const Step steps[] = {
        {"the middle one hides: the top closes the gap", [&] { middle->SetShown(false); }, topTarget,
         10.0f + 10.0f + 5.0f + 15.0f + 2.0f},
        {"it shows again: placed at once, the top moves up", [&] { middle->SetShown(true); }, 42.0f, topTarget},
        {"the lowest is removed: the rest close onto the start point", [&] { holder->RemoveUnitUiElement(low); },
         topTarget, 5.0f + 5.0f + 1.0f + 15.0f + 2.0f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        StepFrames(4, 1.0f / 64.0f);
        ASSERT_TRUE(holder->IsRestacking()) << "a restack runs when the change comes";
        s.change();
        EXPECT_FLOAT_EQ(top->Y(), s.jumpedTo) << "the running tween completed first";
        Restacked();
        EXPECT_FLOAT_EQ(top->Y(), s.target);
        EXPECT_FALSE(holder->IsRestacking());
        // Start another restack for the next step to find running.
        if (&s != &steps[2]) {
            middle->SetShown(!middle->shown);
            middle->SetShown(!middle->shown);
        }
    }
    EXPECT_FLOAT_EQ(middle->Y(), 5.0f);
    ASSERT_EQ(removals.removed.size(), 1u);
    EXPECT_EQ(removals.removed[0], low);
    EXPECT_EQ(low->disposed, 1);
    EXPECT_FALSE(low->gameObject()->activeSelf()) << "back in the pool once hidden";
}

TEST_F(UnitUiStackTest, AnEntryThatIsNotShownStillTakesItsPlaceAboveTheChange) {
    StackElement* low = Add(10);
    StackElement* hidden = Add(20, 20.0f, false);
    StackElement* top = Add(30);
    EXPECT_FLOAT_EQ(hidden->Y(), 30.0f) << "placed on the shown one below";
    EXPECT_FLOAT_EQ(top->Y(), 30.0f) << "placed on the nearest shown one, skipping the hidden";
    Restacked();
    low->SetShown(false);
    Restacked();
    EXPECT_FLOAT_EQ(hidden->Y(), 10.0f) << "stacked though hidden";
    EXPECT_FLOAT_EQ(top->Y(), 30.0f) << "on the hidden one";
}

TEST_F(UnitUiStackTest, TheCanvasShowsWhileAnEntryIsShownAndTheUiIsOn) {
    EXPECT_FALSE(canvas->enabled()) << "disabled when the holder is made";
    StackElement* low = Add(10, 20.0f, false);
    EXPECT_FALSE(canvas->enabled()) << "nothing shown";
    StackElement* top = Add(20, 20.0f, false);
    low->SetShown(true);
    EXPECT_TRUE(canvas->enabled());
    holder->SetEnableUi(false);
    EXPECT_FALSE(canvas->enabled());
    top->SetShown(true);
    EXPECT_FALSE(canvas->enabled()) << "a unit whose UI is off shows no canvas";
    holder->SetEnableUi(true);
    EXPECT_TRUE(canvas->enabled()) << "the flag turns it on at once";

    // Hiding or removing the top entry stops before the canvas check.
    low->SetShown(false);
    EXPECT_TRUE(canvas->enabled()) << "the top one is still shown";
    top->SetShown(false);
    EXPECT_TRUE(canvas->enabled()) << "a change above the top entry checks nothing";
    low->SetShown(true);
    low->SetShown(false);
    EXPECT_FALSE(canvas->enabled()) << "a lower change checks it";
}

TEST_F(UnitUiStackTest, DestroyAllElementsCallsBackOnceEveryHideHasEnded) {
    StackElement* first = Add(10);
    StackElement* second = Add(20);
    StackElement* third = Add(30);
    for (StackElement* e : {first, second, third}) e->hideAtOnce = false;
    holder->RemoveUnitUiElement(first);  // still hiding from before
    int called = 0;
    holder->DestroyAllElements([&called] { ++called; });
    EXPECT_TRUE(canvas->enabled()) << "on, so that the hides can be seen";
    EXPECT_EQ(holder->ElementCount(), 0);
    EXPECT_EQ(removals.removed.size(), 3u) << "every controller is told at the start of the hide";
    EXPECT_EQ(third->disposed, 1);
    EXPECT_EQ(holder->HidingCount(), 3);
    third->FinishHide();
    second->FinishHide();
    EXPECT_EQ(called, 0) << "the earlier removal still hides";
    first->FinishHide();
    EXPECT_EQ(called, 1);
    for (StackElement* e : {first, second, third}) EXPECT_FALSE(e->gameObject()->activeSelf());

    // An empty holder calls back at once, unless earlier removals still hide.
    holder->DestroyAllElements([&called] { ++called; });
    EXPECT_EQ(called, 2);
    StackElement* late = Add(10);
    late->hideAtOnce = false;
    holder->RemoveUnitUiElement(late);
    holder->DestroyAllElements([&called] { ++called; });
    EXPECT_EQ(called, 2);
    late->FinishHide();
    EXPECT_EQ(called, 3);
}

TEST_F(UnitUiStackTest, AHolderThatGoesMidRestackLeavesNothingBehind) {
    Add(10);
    StackElement* top = Add(30);
    StackElement* middle = Add(20);
    ASSERT_TRUE(holder->IsRestacking());
    StepFrames(2, 1.0f / 64.0f);

    // Switched off (as the pool does): the elements stand at their targets,
    // nothing runs.
    root->SetActive(false);
    EXPECT_FALSE(holder->IsRestacking());
    EXPECT_FLOAT_EQ(top->Y(), 50.0f);
    root->SetActive(true);

    // Destroyed with a restack running and a hide waiting.
    middle->SetShown(false);
    middle->hideAtOnce = false;
    holder->RemoveUnitUiElement(middle);
    Engine::DestroyImmediate(root);
    StepFrames(30, 1.0f / 64.0f);
    SUCCEED() << "the sanitizers find no use of the holder";
}

TEST_F(UnitUiStackTest, AnElementHidingAfterItsHolderWentTouchesNothingFreed) {
    // The element lives elsewhere than under the holder (its parent moved it).
    StackElement* element = Add(10);
    element->hideAtOnce = false;
    Engine::GameObject* elsewhere = Testing::CreateUiObject("Elsewhere");
    element->transform()->SetParent(elsewhere->transform(), false);
    holder->RemoveUnitUiElement(element);
    Engine::DestroyImmediate(root);
    element->FinishHide();
    EXPECT_FALSE(element->gameObject()->activeSelf()) << "still returned to the pool";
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

TEST_F(UnitUiStackTest, ACopyWithoutTheElementIsAnErrorNamingTheTemplate) {
    Engine::GameObject* source = Testing::CreateUiObject("NoElementHere");
    auto* made = source->AddComponent<StackElement>();
    source->SetActive(false);
    // A parked copy that lost its element, which the pool hands out next.
    Engine::GameObject* copy = Engine::ObjectPool::Spawn(source, nullptr);
    Engine::DestroyImmediate(copy->GetComponent<StackElement>());
    Engine::ObjectPool::Despawn(copy);
    EXPECT_EQ(holder->CreateUnitUiElement(made, &removals), nullptr);
    EXPECT_EQ(holder->ElementCount(), 0);
    EXPECT_EQ(CountLogsContaining("NoElementHere"), 1);
}

}  // namespace
