// The frame's layout looks only where something changed: every kind of
// change is laid out in its frame, as a full rebuild lays it out; a frame
// without one looks at no layout; a look at an unchanged layout rebuilds
// nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "fixtures/ui_objects.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/horizontal_or_vertical_layout_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/ui/text.hpp"

namespace {

using namespace Engine;
using namespace Engine::UI;

// Under a 1000 x 1000 canvas: a column (a vertical group that fits its
// content) of two rows (horizontal groups of an icon and a label) and a
// wrapped note; and a panel stretched over the canvas's width with a
// vertical group and a wrapped text, a layout root of its own.
class LayoutDirtyTest : public Testing::PlatformTest {
protected:
    // The base fixture is set up first, because Build already creates objects and steps a frame.
    void SetUp() override {
        PlatformTest::SetUp();
        Build();
    }
    // The tree anew, in place of the one before.
    void Build() {
        // Null only on the first call, from SetUp; later calls come from the loop over the
        // changes. The lists are cleared below because the new tree is added with push_back, and
        // index 0 must mean the new tree's first row.
        if (canvas != nullptr) DestroyImmediate(canvas);
        rows.clear();
        icons.clear();
        labels.clear();
        // The sprites belong to the fixture and outlive the tree, and one of the changes writes
        // small.width, so their sizes are put back before a new tree uses them. They differ in
        // width and height, so that swapping one for the other has to move something.
        small.width = 20;
        small.height = 20;
        large.width = 50;
        large.height = 40;
        canvas = Testing::CreateScreenCanvas(1000, 1000);
        column = Group<VerticalLayoutGroup>("Column", canvas->transform());
        // Without forced expansion the rows keep their preferred sizes, so a change in a label or
        // an icon shows in the column's placements.
        column->childForceExpandHeight = false;
        column->childForceExpandWidth = false;
        fitter = column->gameObject()->AddComponent<ContentSizeFitter>();
        fitter->horizontalFit = FitMode::PreferredSize;
        fitter->verticalFit = FitMode::PreferredSize;
        for (int i = 0; i < 2; ++i) {
            rows.push_back(Group<HorizontalLayoutGroup>("Row", column->transform()));
            rows.back()->childForceExpandWidth = false;
            icons.push_back(Testing::CreateUiObject("Icon", rows.back()->transform())->AddComponent<Image>());
            icons.back()->sprite = &small;
            labels.push_back(Label(rows.back()->transform(), i == 0 ? "first" : "second row"));
        }
        note = Label(column->transform(), "a note in some words");
        Testing::RectOf(note->gameObject())->SetSizeDelta({120, 30});
        GameObject* panelObject = Testing::CreateUiObject("Panel", canvas->transform());
        RectTransform* panelRect = Testing::RectOf(panelObject);
        // The anchors span the canvas's width but meet at half its height, so the size delta is
        // added to the width and is itself the height: 1000 - 200 = 800 wide and 300 high.
        panelRect->SetAnchorMin({0, 0.5f});
        panelRect->SetAnchorMax({1, 0.5f});
        panelRect->SetSizeDelta({-200, 300});
        panel = panelObject->AddComponent<VerticalLayoutGroup>();
        panel->childForceExpandHeight = false;
        // 860 wide on one line: two lines in the panel's 800.
        wrapped = Label(panelObject->transform(),
                        "words that wrap at the panel's width, which is narrower than they are on one long line");
        // One frame lays the new tree out and uses up the marks its creation left, so a test
        // starts from a settled layout.
        StepFrames(1);
    }
    // Returns the group and not its object; callers reach the object through gameObject().
    template <class G>
    static G* Group(const char* name, Transform* parent) {
        return Testing::CreateUiObject(name, parent)->AddComponent<G>();
    }
    static Text* Label(Transform* parent, const std::string& text) {
        auto* label = Testing::CreateUiObject("Label", parent)->AddComponent<Text>();
        label->SetFontSize(20);
        label->SetText(text);
        return label;
    }
    // Every rect under the canvas: its placement and size, as bits.
    std::vector<unsigned char> Placements() const {
        // Bytes make the comparison exact, without a tolerance: a rebuild that moved a rect by a
        // rounding error would count as a difference. A rect adds four vec2, which is 32 bytes.
        std::vector<unsigned char> bytes;
        // A named std::function, since the lambda calls itself. It adds a rect before that rect's
        // children and takes siblings in their order, so a new order or a missing object changes
        // the result too. The canvas's own rect is left out.
        std::function<void(const Transform&)> add = [&](const Transform& t) {
            for (int i = 0; i < t.childCount(); ++i) {
                // The cast is unchecked, so whatever a test puts under the canvas must have a
                // RectTransform.
                const auto* rect = static_cast<const RectTransform*>(t.GetChild(i));
                const glm::vec2 values[] = {rect->anchoredPosition(), rect->rect().size(), rect->anchorMin(),
                                            rect->anchorMax()};
                const auto* p = reinterpret_cast<const unsigned char*>(values);
                bytes.insert(bytes.end(), p, p + sizeof values);
                add(*rect);
            }
        };
        add(*canvas->transform());
        return bytes;
    }
    // What a full rebuild of every root gives, the layout left as it was
    // found when that is the same.
    bool FullRebuildChangesNothing() const {
        // Both roots are dereferenced, so column and panel must be alive when this is called. When
        // the result is false, the tree stays as the forced rebuild left it.
        const std::vector<unsigned char> before = Placements();
        LayoutRebuilder::ForceRebuildLayoutImmediate(*Testing::RectOf(column->gameObject()));
        LayoutRebuilder::ForceRebuildLayoutImmediate(*Testing::RectOf(panel->gameObject()));
        return Placements() == before;
    }
    // The counts are running totals, so a test takes a snapshot first and reads the difference
    // here.
    static LayoutRebuilder::Counts CountsSince(const LayoutRebuilder::Counts& start) {
        const LayoutRebuilder::Counts now = LayoutRebuilder::FrameCounts();
        return {now.looks - start.looks, now.rebuilds - start.rebuilds};
    }

    // Icons are given the address of a sprite, so a write to small.width changes what the layout
    // reads without a call on any Image.
    Sprite small;
    Sprite large;
    // These pointers own nothing: they point into the current tree and are replaced by the next
    // Build.
    GameObject* canvas = nullptr;
    VerticalLayoutGroup* column = nullptr;
    ContentSizeFitter* fitter = nullptr;
    std::vector<HorizontalLayoutGroup*> rows;
    std::vector<Image*> icons;
    std::vector<Text*> labels;
    Text* note = nullptr;
    VerticalLayoutGroup* panel = nullptr;
    Text* wrapped = nullptr;
};

TEST_F(LayoutDirtyTest, EveryKindOfChangeIsLaidOutInItsFrameAsAFullRebuildLaysItOut) {
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    const std::vector<Change> changes = {
        {"a label's text", [this] { labels[0]->SetText("first, longer"); }},
        {"a label's font size", [this] { labels[1]->SetFontSize(30); }},
        {"a text's wrapping switched off", [this] { wrapped->enableWordWrapping = false; }},
        {"a text sized to fit its rect",
         [this] {
             // The limit of 12 lies below the label's font size of 20, so the text has to shrink
             // and the placements differ.
             labels[0]->enableAutoSizing = true;
             labels[0]->fontSizeMax = 12;
         }},
        {"an icon's sprite", [this] { icons[0]->sprite = &large; }},
        {"a sprite's own size", [this] { small.width = 35; }},
        {"a group's spacing", [this] { column->spacing = 7; }},
        {"a group's padding",
         [this] {
             rows[1]->padding = {5, 6, 7, 8};
         }},
        {"a group's alignment", [this] { column->childAlignment = TextAnchor::UpperRight; }},
        {"a group's direction", [this] { column->reverseArrangement = true; }},
        {"a group's size control",
         [this] {
             // With the control off the row reads the label's own width. The last layout had set
             // that to the preferred width, so the 300 below is needed for anything to move.
             rows[0]->childControlWidth = false;
             Testing::RectOf(labels[0]->gameObject())->SetSizeDelta({300, 10});
         }},
        {"a fitter's mode", [this] { fitter->verticalFit = FitMode::MinSize; }},
        {"a row switched off", [this] { rows[0]->gameObject()->SetActive(false); }},
        {"a label disabled", [this] { labels[1]->SetEnabled(false); }},
        {"a label added", [this] { Label(rows[1]->transform(), "and more"); }},
        {"a row destroyed", [this] { DestroyImmediate(rows[0]->gameObject()); }},
        {"an icon destroyed alone", [this] { DestroyImmediate(icons[1]); }},
        {"an image added to a plain rect",
         [this] {
             GameObject* spacer = Testing::CreateUiObject("Spacer", rows[1]->transform());
             // The plain rect is settled in a frame of its own, so what the test sees afterwards
             // comes from the added image and not from the new object.
             StepFrames(1);
             spacer->AddComponent<Image>()->sprite = &large;
         }},
        {"the rows in another order", [this] { rows[1]->transform()->SetAsFirstSibling(); }},
        {"a row scaled with the scale counted",
         [this] {
             column->childScaleHeight = true;
             // The column first takes in that scales count; the scale set next is then the one
             // change left for the tested frame.
             StepFrames(1);
             rows[0]->transform()->SetLocalScale({1, 2, 1});
         }},
        {"a label moved into the other root", [this] { labels[0]->transform()->SetParent(panel->transform(), false); }},
        {"the stretched panel narrowed by its own size",
         [this] {
             // 1000 - 700 leaves 300 of the former 800, so the text wraps into more lines.
             Testing::RectOf(panel->gameObject())->SetSizeDelta({-700, 300});
         }},
        {"the screen narrowed under the stretched panel", [this] { Screen::SetResolution(500, 1000); }},
        {"the canvas's pixel density", [this] { canvas->GetComponent<Canvas>()->SetReferencePixelsPerUnit(200); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // A fresh tree for each change, so that none builds on the effects of the one before.
        Build();
        const std::vector<unsigned char> before = Placements();
        change.apply();
        StepFrames(1);
        // Guards the next check: a change that moved nothing would agree with a full rebuild
        // without proving that it was noticed.
        EXPECT_NE(Placements(), before) << "the change moved nothing";
        EXPECT_TRUE(FullRebuildChangesNothing());
        // The next frame has nothing left to do.
        const LayoutRebuilder::Counts start = LayoutRebuilder::FrameCounts();
        StepFrames(1);
        EXPECT_EQ(CountsSince(start).rebuilds, 0u);
    }
}

TEST_F(LayoutDirtyTest, AFrameWithoutChangesLooksAtNoLayout) {
    const LayoutRebuilder::Counts start = LayoutRebuilder::FrameCounts();
    StepFrames(3);
    // Values set again as they are, positions given by game code and reads
    // mark nothing either.
    note->SetEnabled(true);
    column->gameObject()->SetActive(true);
    // This does move the row, but a child's position is not something the layout reads; the last
    // check shows that the row was not put back.
    Testing::RectOf(rows[0]->gameObject())->SetAnchoredPosition({3, -3});
    labels[0]->transform()->SetLocalScale(labels[0]->transform()->localScale());
    (void)wrapped->preferredHeight();
    StepFrames(2);
    const LayoutRebuilder::Counts counts = CountsSince(start);
    // Stronger than no rebuild: the frames did not even compare the layout with what it read
    // before.
    EXPECT_EQ(counts.looks, 0u);
    EXPECT_EQ(counts.rebuilds, 0u);
    EXPECT_EQ(Testing::RectOf(rows[0]->gameObject())->anchoredPosition(), glm::vec2(3, -3));
}

TEST_F(LayoutDirtyTest, AChangeLooksOnlyAtTheLayoutAboveIt) {
    const LayoutRebuilder::Counts start = LayoutRebuilder::FrameCounts();
    // The label sits in a row inside the column, yet one look is expected: the nested groups count
    // together with their root, and the panel, a root of its own, is left alone.
    labels[1]->SetText("second row, now longer");
    StepFrames(1);
    const LayoutRebuilder::Counts counts = CountsSince(start);
    EXPECT_EQ(counts.looks, 1u);
    EXPECT_EQ(counts.rebuilds, 1u);
}

TEST_F(LayoutDirtyTest, AChangeUndoneWithinTheFrameRebuildsNothing) {
    // A position game code gave a laid-out child stays, as long as the
    // layout reads what it read before.
    RectTransform* row = Testing::RectOf(rows[0]->gameObject());
    // The shifted position serves as a tracer: a rebuild would put the row back where the column
    // places it.
    row->SetAnchoredPosition(row->anchoredPosition() + glm::vec2(40, 0));
    const glm::vec2 moved = row->anchoredPosition();
    const LayoutRebuilder::Counts start = LayoutRebuilder::FrameCounts();
    // The text and the spacing both return to what Build left, "first" and the default of 0, but
    // the setters have marked the layout by then. The frame has to look in order to find out that
    // nothing differs.
    labels[0]->SetText("something else");
    labels[0]->SetText("first");
    column->spacing = 3;
    column->spacing = 0;
    StepFrames(1);
    const LayoutRebuilder::Counts counts = CountsSince(start);
    // Four writes on two objects lead to a single look, because both lie under the same root.
    EXPECT_EQ(counts.looks, 1u);
    EXPECT_EQ(counts.rebuilds, 0u);
    EXPECT_EQ(row->anchoredPosition(), moved);
}

TEST_F(LayoutDirtyTest, MarkedRectsAndRootsDestroyedBeforeTheFrameAreForgotten) {
    // Marks on rects that go before the frame, and a whole root that goes.
    Testing::RectOf(icons[0]->gameObject())->SetSizeDelta({11, 11});
    labels[1]->transform()->SetLocalScale({2, 2, 2});
    // Row 0 takes the marked icon with it, and the label destroyed next was marked by its scale.
    // The frame must get past both marks without reaching the rects that are gone.
    DestroyImmediate(rows[0]->gameObject());
    DestroyImmediate(labels[1]->gameObject());
    StepFrames(1);
    EXPECT_TRUE(FullRebuildChangesNothing());
    // Here the marked text goes together with its root, so no layout is left above the mark.
    Testing::RectOf(wrapped->gameObject())->SetSizeDelta({5, 5});
    DestroyImmediate(panel->gameObject());
    StepFrames(2);
    // The column is rebuilt directly, since FullRebuildChangesNothing would also reach for the
    // destroyed panel.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*Testing::RectOf(column->gameObject()));
    const std::vector<unsigned char> settled = Placements();
    StepFrames(1);
    EXPECT_EQ(Placements(), settled);
}

// A layout element of a class the rebuilder does not know: its settings
// are its own.
class Square : public Behaviour, public ILayoutElement {
public:
    // A plain field without a setter: a write to it leaves no mark, so a frame can notice it only
    // by looking.
    float side = 10;
    float minWidth() const override { return side; }
    float preferredWidth() const override { return side; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return side; }
    float preferredHeight() const override { return side; }
    float flexibleHeight() const override { return -1; }
};

TEST_F(LayoutDirtyTest, ALayoutWithAnElementOfAnUnknownClassIsLookedAtEveryFrame) {
    Square* square = Testing::CreateUiObject("Square", rows[1]->transform())->AddComponent<Square>();
    StepFrames(1);
    const LayoutRebuilder::Counts start = LayoutRebuilder::FrameCounts();
    StepFrames(2);
    // Two frames give two looks although nothing changed, and no rebuild follows because the
    // values read are the same.
    EXPECT_EQ(CountsSince(start).looks, 2u);
    EXPECT_EQ(CountsSince(start).rebuilds, 0u);
    // Written straight to the field. The next look finds 60 where it read 10, and since the count
    // from the same start was 0 until now, it becomes exactly 1.
    square->side = 60;
    StepFrames(1);
    EXPECT_EQ(CountsSince(start).rebuilds, 1u);
    EXPECT_TRUE(FullRebuildChangesNothing());
}

}  // namespace
