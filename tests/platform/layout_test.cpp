/*
 * Lays out small trees of groups and texts and compares the result with numbers worked out by hand
 * from the text metrics. Some tests force a rebuild of a group and read the placements at once;
 * others step frames, to show when the canvas update lays out by itself. Children are measured
 * from the left and top edges of their parent's rect, so the expected values read like a page, y
 * growing downwards. Settings are written before the rebuild or frame that has to take them in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "fixtures/ui_objects.hpp"
#include "platform/device/screen.hpp"
#include "platform/object/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/horizontal_or_vertical_layout_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace {

using namespace Engine;
using namespace Engine::UI;

// Layouts under a root canvas at scale 1 on a 1000 x 1000 screen. Texts use
// the headless metrics: a glyph is half the font size wide, a line 1.2
// times the size high.
class LayoutTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        canvas = Testing::CreateScreenCanvas(1000, 1000);
    }
    // Without a parent the group goes directly under the canvas and is a layout root; with one it
    // is nested. The size is the starting one, which a fitter or an outer group may overwrite.
    template <class Group>
    Group* MakeGroup(glm::vec2 size, Transform* parent = nullptr) {
        GameObject* go = Testing::CreateUiObject("Group", parent != nullptr ? parent : canvas->transform());
        Testing::RectOf(go)->SetSizeDelta(size);
        return go->AddComponent<Group>();
    }
    Text* MakeText(Component* parent, const std::string& text, float size) {
        GameObject* go = Testing::CreateUiObject(text.c_str(), parent->transform());
        auto* label = go->AddComponent<Text>();
        label->SetText(text);
        label->SetFontSize(size);
        return label;
    }
    Image* MakeImage(Component* parent, const char* name = "Image") {
        return Testing::CreateUiObject(name, parent->transform())->AddComponent<Image>();
    }
    static RectTransform* RectOf(Component* c) { return Testing::RectOf(c->gameObject()); }
    // The left and top edges of a child inside its parent's rect, and its size.
    static glm::vec4 Placement(Component* child) {
        RectTransform* rect = RectOf(child);
        Rect parent = rect->ParentRect();
        // The local position is the pivot in the parent's space and the rect is relative to that
        // pivot, so the sum gives the corners whatever the pivot is. As y grows upwards there, the
        // top is measured down from yMax: an upper edge at 280 under a yMax of 300 gives 20. The
        // child's scale is not counted.
        glm::vec2 min = glm::vec2(rect->localPosition()) + rect->rect().min();
        glm::vec2 max = glm::vec2(rect->localPosition()) + rect->rect().max();
        return {min.x - parent.xMin(), parent.yMax() - max.y, rect->rect().width, rect->rect().height};
    }

    GameObject* canvas = nullptr;
};

void ExpectPlacement(const glm::vec4& actual, const glm::vec4& expected, const char* what) {
    // Components 0 to 3 are left, top, width and height.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << what << " component " << i;
}

TEST_F(LayoutTest, AVerticalGroupStacksItsChildrenByTheirPreferredSizesAndItsAlignment) {
    auto* group = MakeGroup<VerticalLayoutGroup>({400, 600});
    // In the order left, right, top, bottom.
    group->padding = {10, 10, 20, 20};
    group->spacing = 5;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    Text* first = MakeText(group, "abcd", 20);  // 40 x 24
    Text* second = MakeText(group, "ab", 30);   // 30 x 36
    // An inactive child must add neither its height nor a spacing; counted, it would make the
    // preferred height below 134 instead of 105.
    MakeText(group, "hidden", 20)->gameObject()->SetActive(false);

    LayoutRebuilder::ForceRebuildLayoutImmediate(*RectOf(group));
    ExpectPlacement(Placement(first), {10, 20, 40, 24}, "first");
    // 20 of padding + 24 for the first + 5 of spacing = 49.
    ExpectPlacement(Placement(second), {10, 49, 30, 36}, "second");
    // 10 + 40 + 10 wide, by the wider text; 20 + 24 + 5 + 36 + 20 high.
    EXPECT_FLOAT_EQ(group->preferredWidth(), 60);
    EXPECT_FLOAT_EQ(group->preferredHeight(), 105);

    group->childAlignment = TextAnchor::MiddleCenter;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*RectOf(group));
    // The children are centred as one block in height: (600 - 105) / 2 + 20 = 267.5. In width each
    // is centred for itself in the 380 between the paddings: 10 + (380 - 40) / 2 = 180.
    ExpectPlacement(Placement(first), {180, 267.5f, 40, 24}, "centred first");
    ExpectPlacement(Placement(second), {185, 296.5f, 30, 36}, "centred second");

    group->reverseArrangement = true;
    group->childAlignment = TextAnchor::LowerRight;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*RectOf(group));
    // Reversed, the second child comes first. The block ends at the lower padding, 580, so it
    // starts at 580 - 65 = 515 and the first child follows at 515 + 36 + 5 = 556. The right edges
    // lie at 390.
    ExpectPlacement(Placement(second), {360, 515, 30, 36}, "reversed second");
    ExpectPlacement(Placement(first), {350, 556, 40, 24}, "reversed first");
}

TEST_F(LayoutTest, AHorizontalGroupSharesTheRoomLeftByFlexibleSizes) {
    auto* group = MakeGroup<HorizontalLayoutGroup>({300, 100});
    group->spacing = 10;
    // An image without a sprite has a preferred width of 0, so its width is its share alone.
    Image* left = MakeImage(group, "Left");
    Text* middle = MakeText(group, "abcdef", 20);  // preferred width 60
    Image* right = MakeImage(group, "Right");
    LayoutRebuilder::ForceRebuildLayoutImmediate(*RectOf(group));
    // 300 - 60 - 20 of spacing = 220 shared by three flexible children.
    const float share = 220.0f / 3.0f;
    ExpectPlacement(Placement(left), {0, 0, share, 100}, "left");
    ExpectPlacement(Placement(middle), {share + 10, 0, 60 + share, 100}, "middle");
    ExpectPlacement(Placement(right), {2 * share + 80, 0, share, 100}, "right");

    // Sizes not controlled: each child keeps its own, placed within its share.
    group->childControlWidth = false;
    group->childControlHeight = false;
    group->childForceExpandWidth = false;
    group->childAlignment = TextAnchor::MiddleLeft;
    // Set after the first rebuild, which wrote its own sizes to these rects; with the control off,
    // the next one leaves them.
    RectOf(left)->SetSizeDelta({50, 40});
    RectOf(middle)->SetSizeDelta({70, 20});
    RectOf(right)->SetSizeDelta({30, 100});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*RectOf(group));
    // Along the row: 0, then 50 + 10 = 60, then 60 + 70 + 10 = 140. Across it, each is centred in
    // the height of 100: (100 - 40) / 2 = 30.
    ExpectPlacement(Placement(left), {0, 30, 50, 40}, "fixed left");
    ExpectPlacement(Placement(middle), {60, 40, 70, 20}, "fixed middle");
    ExpectPlacement(Placement(right), {140, 0, 30, 100}, "fixed right");
}

TEST_F(LayoutTest, AWrappedTextIsMeasuredAtTheWidthTheGroupGaveIt) {
    auto* group = MakeGroup<VerticalLayoutGroup>({100, 400});
    group->padding = {10, 10, 0, 0};
    group->childForceExpandHeight = false;
    // A glyph is 10 wide, so two words with their space need 90 and do not fit in 100 - 20 = 80.
    // Three lines of 24 make 72, which comes out only if the width is settled before the height is
    // measured.
    Text* text = MakeText(group, "aaaa bbbb cccc", 20);  // 140 wide on one line
    LayoutRebuilder::ForceRebuildLayoutImmediate(*RectOf(group));
    // 80 wide: one word a line.
    ExpectPlacement(Placement(text), {10, 0, 80, 72}, "wrapped");
}

TEST_F(LayoutTest, AFitterSizesItsRectToItsContentThroughNestedGroups) {
    auto* column = MakeGroup<VerticalLayoutGroup>({10, 10});
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    auto* fitter = column->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = FitMode::PreferredSize;
    fitter->verticalFit = FitMode::PreferredSize;
    auto* row = MakeGroup<HorizontalLayoutGroup>({10, 10}, column->transform());
    row->spacing = 4;
    row->childForceExpandWidth = false;
    MakeText(row, "abc", 20);                  // 30 x 24
    MakeText(row, "abcdefgh", 10);             // 40 x 12
    Text* under = MakeText(column, "ab", 40);  // 40 x 48
    LayoutRebuilder::ForceRebuildLayoutImmediate(*RectOf(column));
    // The row is the wider child, 30 + 4 + 40 = 74, and as high as its higher text, 24; with the
    // 48 below it that makes 72.
    EXPECT_EQ(RectOf(column)->rect().size(), glm::vec2(74, 72));
    ExpectPlacement(Placement(row), {0, 0, 74, 24}, "row");
    ExpectPlacement(Placement(under), {0, 24, 40, 48}, "under");

    // The same through the frame's canvas update, after a text changed.
    under->SetText("abcdefghij");
    StepFrames(1);
    // Ten glyphs of 20 are now wider than the row's 74; the height stays, as the text is still one
    // line.
    EXPECT_EQ(RectOf(column)->rect().size(), glm::vec2(200, 72));
}

TEST_F(LayoutTest, TheFrameRebuildsOnlyWhenWhatTheLayoutReadsChanged) {
    auto* group = MakeGroup<VerticalLayoutGroup>({200, 200});
    group->childForceExpandHeight = false;
    Text* first = MakeText(group, "one", 20);
    Text* second = MakeText(group, "two", 20);
    StepFrames(1);
    ExpectPlacement(Placement(second), {0, 24, 200, 24}, "laid out in the first frame");

    // A child moved by game code (a tween, say) keeps its place...
    RectOf(first)->SetAnchoredPosition(RectOf(first)->anchoredPosition() + glm::vec2(15, 0));
    StepFrames(3);
    EXPECT_NEAR(Placement(first).x, 15, 1e-4f);
    // ...until the layout's input changes.
    second->SetFontSize(30);
    StepFrames(1);
    // The rebuild places all the children, not just the changed one, so the shift of 15 is gone.
    EXPECT_NEAR(Placement(first).x, 0, 1e-4f);
    ExpectPlacement(Placement(second), {0, 24, 200, 36}, "grown");

    // A disabled group leaves its children; enabled again it lays them out.
    group->SetEnabled(false);
    // Changed while the group is off: the height stays 36 in this frame, and enabling the group
    // must pick the change up, giving 10 * 1.2 = 12.
    second->SetFontSize(10);
    StepFrames(1);
    EXPECT_NEAR(Placement(second).w, 36, 1e-4f);
    group->SetEnabled(true);
    StepFrames(1);
    EXPECT_NEAR(Placement(second).w, 12, 1e-4f);
    // A child switched off leaves the column.
    first->gameObject()->SetActive(false);
    StepFrames(1);
    EXPECT_NEAR(Placement(second).y, 0, 1e-4f);
}

}  // namespace
