/*
 * Drives the UI widgets with injected pointer input and checks their values, layout and events.
 * WidgetTest sets up a screen canvas and an event system; each widget fixture builds its object
 * tree on that, wires the widget's references, subscribes to its events and steps a frame before
 * the test begins. Pointer tests inject a press, move or release, step a frame and then read the
 * widget. Handlers append to vectors in the fixture, so a test can check both what was reported
 * and how often.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "fixtures/ui_objects.hpp"
#include "platform/device/screen.hpp"
#include "platform/input/input.hpp"
#include "platform/object/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"

namespace {

using namespace Engine;
using namespace Engine::UI;

// Widgets under a 1000 x 1000 screen at scale 1, worked by injected taps.
class WidgetTest : public Testing::PlatformTest {
protected:
    // The base set-up runs first because the objects are made in the platform it prepares. The
    // event system passes injected pointer input to the widgets.
    void SetUp() override {
        PlatformTest::SetUp();
        canvas = Testing::CreateScreenCanvas(1000, 1000);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    GameObject* Make(const char* name, GameObject* parent, glm::vec2 size) {
        GameObject* go = Testing::CreateUiObject(name, parent->transform());
        Testing::RectOf(go)->SetSizeDelta(size);
        return go;
    }
    // A rect that fills its parent.
    GameObject* Stretched(const char* name, GameObject* parent) {
        // The size delta must be zero: with anchors spanning the parent, it is added to the
        // parent's size.
        GameObject* go = Make(name, parent, {0, 0});
        Testing::RectOf(go)->SetAnchorMin({0, 0});
        Testing::RectOf(go)->SetAnchorMax({1, 1});
        return go;
    }
    // Injected input is handled when a frame runs, so tests step between injecting and checking.
    void Step(int frames = 1) { StepFrames(frames); }

    GameObject* canvas = nullptr;
};

// A horizontal slider 200 wide at the screen's centre (x 400..600) with a
// fill and a 20-wide handle.
class SliderTest : public WidgetTest {
protected:
    // The slider places the fill and handle by their anchors, which are fractions of the parent,
    // so each lies in an area stretched over the full 200 units. The track and the handle carry an
    // Image to give a press something to hit.
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* go = Make("Slider", canvas, {200, 20});
        go->AddComponent<Image>();
        GameObject* fillArea = Stretched("Fill Area", go);
        fill = Stretched("Fill", fillArea);
        GameObject* handleArea = Stretched("Handle Area", go);
        handle = Make("Handle", handleArea, {20, 20});
        handle->AddComponent<Image>();
        slider = go->AddComponent<Slider>();
        slider->fillRect = Testing::RectOf(fill);
        slider->handleRect = Testing::RectOf(handle);
        token = slider->onValueChanged.Subscribe([this](float v) { reported.push_back(v); });
        Step();
    }
    float HandleCentreX() const { return Testing::RectOf(handle)->GetWorldCorners()[0].x + 10; }

    GameObject* fill = nullptr;
    GameObject* handle = nullptr;
    Slider* slider = nullptr;
    std::vector<float> reported;
    // Declared after the vector its handler fills, so it is destroyed first.
    Subscription token;
};

TEST_F(SliderTest, ValuesAreClampedRoundedShownAndReportedWhenTheyChange) {
    slider->SetMaxValue(10);
    slider->SetValue(2.5f);
    slider->SetValue(2.5f);  // no change, no report
    slider->SetValue(-4);    // clamped to 0
    slider->SetValueWithoutNotify(7.5f);
    // Four calls give two reports: the repeated 2.5 changes nothing, -4 is reported as the clamped
    // 0, and 7.5 is set silently but still shown.
    EXPECT_EQ(reported, (std::vector<float>{2.5f, 0}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.75f);
    EXPECT_FLOAT_EQ(Testing::RectOf(fill)->anchorMax().x, 0.75f);
    EXPECT_FLOAT_EQ(HandleCentreX(), 400 + 150);
    slider->SetWholeNumbers(true);  // 7.5 rounds to the even 8
    EXPECT_FLOAT_EQ(slider->value(), 8);
    // Makes the range empty, 8 to 8, where the normalized value is 0 instead of a division by
    // zero.
    slider->SetMaxValue(8);
    slider->SetMinValue(8);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);

    slider->direction = SliderDirection::RightToLeft;
    // The minimum goes down first, since the range 8 to 8 would clamp the 2. The fill then runs
    // from 1 - 2 / 8 = 0.75 to the right edge.
    slider->SetMinValue(0);
    slider->SetValue(2);  // a quarter, from the right
    EXPECT_FLOAT_EQ(Testing::RectOf(fill)->anchorMin().x, 0.75f);
    EXPECT_FLOAT_EQ(Testing::RectOf(fill)->anchorMax().x, 1);
}

TEST_F(SliderTest, APressMovesTheValueUnderThePointerAndADragFollowsIt) {
    // A press on the track gives (450 - 400) / 200 = 0.25.
    InputInjection::PointerDown({450, 500});  // a quarter along
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    InputInjection::PointerMove({455, 500});  // below the drag threshold: the slider follows at once
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 0.275f);
    InputInjection::PointerMove({700, 500});  // past the end
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 1);
    InputInjection::PointerUp({700, 500});
    Step();

    // A press on the handle keeps the pointer's place on it.
    InputInjection::PointerDown({HandleCentreX() - 6, 500});
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 1);
    // The centre is still 600 when read here, so the pointer goes to 544; adding back the 6 gives
    // 550, and 150 / 200 = 0.75.
    InputInjection::PointerMove({HandleCentreX() - 56, 500});
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    // The release far off the slider must not move it; the last check covers this as well as the
    // tap.
    InputInjection::PointerUp({0, 0});
    Step();

    slider->interactable = false;
    InputInjection::Tap({400, 500});
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}

class InputFieldTest : public WidgetTest {
protected:
    // The field writes its text to the label and shows the hint while it is empty, so both are
    // assigned before the first frame.
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* go = Make("Field", canvas, {300, 60});
        go->AddComponent<Image>();
        label = Make("Text", go, {300, 60})->AddComponent<Text>();
        hint = Make("Placeholder", go, {300, 60})->AddComponent<Text>();
        field = go->AddComponent<InputField>();
        field->textComponent = label;
        field->placeholder = hint;
        changes = field->onValueChanged.Subscribe([this](std::string t) { changed.push_back(t); });
        ends = field->onEndEdit.Subscribe([this](std::string t) { ended.push_back(t); });
        Step();
    }

    Text* label = nullptr;
    Text* hint = nullptr;
    InputField* field = nullptr;
    std::vector<std::string> changed;
    std::vector<std::string> ended;
    Subscription changes;
    Subscription ends;
};

TEST_F(InputFieldTest, TextsAreKeptToTheFieldsRules) {
    struct Case {
        ContentType type;
        LineType line;
        int limit;
        std::string set;
        std::string kept;
    };
    // A limit of 0 means none; otherwise it counts code points, so three of them may take four
    // bytes. An integer keeps a minus at the front, a decimal keeps its first point, and
    // alphanumeric text drops the accented letter along with the space and signs.
    const std::vector<Case> cases = {
        {ContentType::Standard, LineType::SingleLine, 0, "two\nlines\tand tab", "twolinesand tab"},
        {ContentType::Standard, LineType::MultiLineNewline, 0, "two\nlines", "two\nlines"},
        {ContentType::Standard, LineType::SingleLine, 3, "h\xC3\xA9llo", "h\xC3\xA9l"},  // code points
        {ContentType::IntegerNumber, LineType::SingleLine, 0, "-12-3x4", "-1234"},
        {ContentType::DecimalNumber, LineType::SingleLine, 0, "3.14.15", "3.1415"},
        {ContentType::Alphanumeric, LineType::SingleLine, 0, "a_b-C 9\xC3\xA9", "abC9"},
    };
    for (const Case& c : cases) {
        field->contentType = c.type;
        field->lineType = c.line;
        field->characterLimit = c.limit;
        // Starts each case empty, so the text left by the last one plays no part.
        field->SetTextWithoutNotify("");
        field->SetText(c.set);
        EXPECT_EQ(field->text(), c.kept) << c.set;
        EXPECT_EQ(label->text(), c.kept);
    }
    EXPECT_FALSE(hint->enabled());
    field->SetText("");
    EXPECT_TRUE(hint->enabled());
}

TEST_F(InputFieldTest, AClickFocusesTheFieldForTypingUntilTheEditEnds) {
    field->ProcessInput("ignored");  // not focused
    EXPECT_EQ(field->text(), "");
    InputInjection::Tap({500, 500});
    Step();
    ASSERT_TRUE(field->isFocused());
    field->contentType = ContentType::IntegerNumber;
    // Taken character by character: 12, the a is refused, 123, two backspaces leave 1, and 4 makes
    // 14. The whole call gives one change report.
    field->ProcessInput("12a3\b\b4");
    EXPECT_EQ(field->text(), "14");
    EXPECT_EQ(changed, (std::vector<std::string>{"14"}));
    field->ProcessInput("5\n6");  // the line ends the edit; the rest is not taken
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "145");
    EXPECT_EQ(ended, (std::vector<std::string>{"145"}));

    field->interactable = false;
    InputInjection::Tap({500, 500});
    Step();
    EXPECT_FALSE(field->isFocused());
    field->interactable = true;
    // Starts an edit from code, so that switching the object off has one to end: the second entry
    // in ended.
    field->ActivateInputField();
    field->gameObject()->SetActive(false);  // switched off: the edit ends
    EXPECT_EQ(ended.size(), 2u);
}

// A vertical scroll view: a 200 x 200 viewport at the screen's centre
// (y 400..600) over a content 600 high, pinned to the viewport's top.
class ScrollRectTest : public WidgetTest {
protected:
    // Anchors and pivot are at the top, so the content's anchored y is the distance scrolled: 0 at
    // the top, 600 - 200 = 400 at the bottom.
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* view = Make("Scroll", canvas, {200, 200});
        view->AddComponent<Image>();
        content = Make("Content", view, {200, 600});
        RectTransform* rect = Testing::RectOf(content);
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({1, 1});
        rect->SetPivot({0.5f, 1});
        // The anchors now span the view, so the width of 200 given to Make would be added to the
        // view's own.
        rect->SetSizeDelta({0, 600});
        rect->SetAnchoredPosition({0, 0});
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = rect;
        scroll->horizontal = false;
        scroll->inertia = false;
        values = scroll->onValueChanged.Subscribe([this](glm::vec2 v) { reported.push_back(v.y); });
        Step();
    }
    float ContentY() const { return Testing::RectOf(content)->anchoredPosition().y; }
    // Each stage gets its own frame, so the view sees the press, two moves and the release in
    // turn. The content follows the full distance from the press, with nothing lost to the drag
    // threshold.
    void Drag(glm::vec2 from, glm::vec2 to) {
        InputInjection::PointerDown(from);
        Step();
        InputInjection::PointerMove(from + (to - from) * 0.5f);
        Step();
        InputInjection::PointerMove(to);
        Step();
        InputInjection::PointerUp(to);
        Step();
    }

    GameObject* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<float> reported;
    Subscription values;
};

TEST_F(ScrollRectTest, ADragMovesTheContentWithinItsBoundsWhenClamped) {
    scroll->movementType = MovementType::Clamped;
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // at the top
    Drag({500, 450}, {500, 600});
    EXPECT_FLOAT_EQ(ContentY(), 150);
    // Counted from the bottom: 1 - 150 / 400 = 0.625.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.625f);
    ASSERT_FALSE(reported.empty());
    EXPECT_FLOAT_EQ(reported.back(), 0.625f);
    Drag({500, 400}, {500, 900});  // past the bottom: held at the end
    EXPECT_FLOAT_EQ(ContentY(), 400);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    Drag({500, 550}, {700, 550});  // sideways: a vertical view does not move
    EXPECT_FLOAT_EQ(ContentY(), 400);
    EXPECT_FLOAT_EQ(Testing::RectOf(content)->anchoredPosition().x, 0);

    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(ContentY(), 200);
}

TEST_F(ScrollRectTest, AnElasticContentSpringsBackAfterTheRelease) {
    // The fixture leaves the movement type at its default, which is elastic. Inertia is off, so
    // the return to 0 is the spring's work alone.
    Drag({500, 500}, {500, 400});  // pulled down past the top
    EXPECT_LT(ContentY(), 0);
    EXPECT_GT(ContentY(), -100);  // with resistance
    StepSeconds(1.0);
    EXPECT_NEAR(ContentY(), 0, 0.5f);
    scroll->movementType = MovementType::Unrestricted;
    Drag({500, 500}, {500, 400});
    StepSeconds(1.0);
    EXPECT_NEAR(ContentY(), -100, 0.1f);  // stays where it was let go
}

TEST_F(ScrollRectTest, ViewportEdgesInWorldSpaceAndADragPassedOnFromAnItem) {
    // The viewport lies at y 400..600 whatever the content does.
    EXPECT_FLOAT_EQ(scroll->ViewportWorldBottom(), 400);
    EXPECT_FLOAT_EQ(scroll->ViewportWorldTop(), 600);
    scroll->movementType = MovementType::Unrestricted;
    // An item of the list took the press and passes its drag on.
    PointerEventData data;
    // The handlers are called directly with hand-made event data, so no frame or injected input is
    // involved.
    data.pressPosition = {500, 450};
    data.position = data.pressPosition;
    // Beginning the drag fixes its starting point, so the content moves 520 - 450 = 70.
    scroll->OnBeginDrag(data);
    data.position = {500, 520};
    scroll->OnDrag(data);
    scroll->OnEndDrag(data);
    EXPECT_FLOAT_EQ(ContentY(), 70);
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_FLOAT_EQ(scroll->ViewportWorldTop(), 600);
}

TEST_F(WidgetTest, ReparentingTakesTheGivenPlaceAmongTheNewSiblings) {
    GameObject* root = Make("Root", canvas, {100, 100});
    GameObject* first = Make("First", root, {10, 10});
    GameObject* second = Make("Second", root, {10, 10});
    GameObject* moved = Make("Moved", canvas, {10, 10});
    Testing::RectOf(moved)->SetPosition({12, 34, 0});
    // True keeps the world position; 1 is the index among the children, giving First, Moved,
    // Second.
    moved->transform()->SetParent(root->transform(), true, 1);
    EXPECT_EQ(moved->transform()->parent(), root->transform());
    EXPECT_EQ(root->transform()->GetChild(0)->gameObject(), first);
    EXPECT_EQ(root->transform()->GetChild(1)->gameObject(), moved);
    EXPECT_EQ(root->transform()->GetChild(2)->gameObject(), second);
    EXPECT_FLOAT_EQ(moved->transform()->position().x, 12) << "the world place stays";
    // First is already a child of root, so this changes its place alone: Moved, Second, First.
    first->transform()->SetParent(root->transform(), true, -1);
    EXPECT_EQ(root->transform()->GetChild(2)->gameObject(), first) << "a negative index: the last place";
}

}  // namespace
