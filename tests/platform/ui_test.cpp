/*
 * Checks layout rectangles, UI objects built from JSON content, the rich text parser and text
 * measurements. Layout tests make rects through MakeRect, set anchors, pivot, size delta and
 * anchored position, and compare the derived edges with numbers worked by hand. Content tests
 * write JSON to a temporary directory, point Resources at it and then build a scene by name. The
 * parser tests need no fixture, while the text tests set a Text's rect and content and read back
 * its lines and sizes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "fixtures/ui_objects.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/rich_text.hpp"
#include "platform/ui/text.hpp"

namespace {

using namespace Engine;
using Engine::UI::RectTransform;

class UiTest : public Testing::PlatformTest {
protected:
    // Without a parent the rect is a root. It starts 100 x 100 with pivot and anchors at the
    // centre, which the sums below rely on.
    RectTransform* MakeRect(const char* name, RectTransform* parent = nullptr) {
        return Testing::RectOf(Testing::CreateUiObject(name, parent));
    }
};

TEST_F(UiTest, AGameObjectCanBeMadeWithARectTransform) {
    GameObject go("Panel", ComponentTypeOf<RectTransform>());
    auto* rt = dynamic_cast<RectTransform*>(go.transform());
    ASSERT_NE(rt, nullptr);
    // The rect takes the place of the plain transform instead of joining it, so there is one
    // component.
    EXPECT_EQ(go.Components().size(), 1u);
    EXPECT_EQ(rt->sizeDelta(), glm::vec2(100, 100));
}

TEST_F(UiTest, RectFromAnchorsSizeAndPivot) {
    RectTransform* parent = MakeRect("Parent");
    parent->SetSizeDelta({400, 200});
    RectTransform* child = MakeRect("Child", parent);
    // Stretch horizontally with 10 px margins, fixed height 50 at the top.
    child->SetAnchorMin({0, 1});
    child->SetAnchorMax({1, 1});
    child->SetPivot({0.5f, 1});
    // Where the anchors differ, the size delta is added to the parent's span: 400 - 20 = 380 wide.
    // Where they coincide it is the size itself: 50 high.
    child->SetSizeDelta({-20, 50});
    child->SetAnchoredPosition({0, -5});
    UI::Rect r = child->rect();
    EXPECT_FLOAT_EQ(r.width, 380);
    EXPECT_FLOAT_EQ(r.height, 50);
    EXPECT_FLOAT_EQ(r.y, -50);
    // Offsets run from an anchor to its corner, with the size delta split by the pivot: x gives 0
    // + 20 x 0.5 = 10, and y gives -5 - 50 = -55.
    EXPECT_EQ(child->offsetMin(), glm::vec2(10, -55));
    EXPECT_EQ(child->offsetMax(), glm::vec2(-10, -5));
    // The parent is centred on the origin with its top at 100, so the child's top is at 100 - 5 =
    // 95 and its bottom at 95 - 50 = 45.
    auto corners = child->GetWorldCorners();
    EXPECT_EQ(corners[0], glm::vec3(-190, 45, 0));  // bottom left
    EXPECT_EQ(corners[2], glm::vec3(190, 95, 0));   // top right
    // The parent grows: the child keeps its anchored position and margins.
    parent->SetSizeDelta({600, 300});
    EXPECT_EQ(child->anchoredPosition(), glm::vec2(0, -5));
    EXPECT_FLOAT_EQ(child->rect().width, 580);
    EXPECT_FLOAT_EQ(child->GetWorldCorners()[2].y, 145);
}

// A stretched rect that joins another parent takes that parent's size, and
// the rects below it keep their anchored positions: a button anchored to
// the lower right corner of a stretched window stays in that corner when
// the window is made under the screen's canvas, and follows it when the
// window moves to a parent of another size. The rect itself keeps its
// local position.
TEST_F(UiTest, ARectThatJoinsAnotherParentKeepsTheAnchoredPositionsBelowIt) {
    RectTransform* screen = MakeRect("Screen");
    screen->SetSizeDelta({1080, 1920});
    RectTransform* window = MakeRect("Window");
    window->SetAnchorMin({0, 0});
    window->SetAnchorMax({1, 1});
    window->SetSizeDelta({0, 0});
    RectTransform* button = MakeRect("Button", window);
    button->SetAnchorMin({1, 0});
    button->SetAnchorMax({1, 0});
    button->SetSizeDelta({100, 100});
    button->SetAnchoredPosition({-120, 300});
    struct Step {
        RectTransform* parent;
        glm::vec2 size;
        glm::vec2 corner;  // the button's lower left corner, in the window's space
    };
    RectTransform* tall = MakeRect("TallScreen");
    tall->SetSizeDelta({1080, 2340});
    // The button's pivot is its centre, so its corner is 50 left of and below the anchored
    // position: -170 and 250. These are added to the window's lower right corner, (540, -960) for
    // 1080 x 1920. Without a parent the window is 0 x 0 and that corner is its origin.
    for (const Step& step : {Step{screen, {1080, 1920}, {540 - 170, -960 + 250}},
                             Step{tall, {1080, 2340}, {540 - 170, -1170 + 250}}, Step{nullptr, {0, 0}, {-170, 250}}}) {
        SCOPED_TRACE(step.size.y);
        window->SetParent(step.parent, false);
        EXPECT_EQ(window->localPosition(), glm::vec3(0)) << "the rect keeps its local position";
        EXPECT_EQ(glm::vec2(window->rect().width, window->rect().height), step.size);
        EXPECT_EQ(button->anchoredPosition(), glm::vec2(-120, 300));
        // Corners are relative to the button's own pivot; adding its local position brings them
        // into the window's space.
        EXPECT_EQ(glm::vec2(button->GetLocalCorners()[0]) + glm::vec2(button->localPosition()), step.corner);
    }

    // A copy made under the screen: the same.
    window->SetParent(nullptr, false);
    // The source window is 0 x 0 here, so the copy must take the screen's size and place its
    // button again from the anchors.
    RectTransform* copy = Testing::RectOf(Instantiate(window->gameObject(), screen, false));
    RectTransform* copied = static_cast<RectTransform*>(copy->GetChild(0));
    EXPECT_EQ(copied->anchoredPosition(), glm::vec2(-120, 300));
    EXPECT_EQ(glm::vec2(copied->localPosition()), glm::vec2(540 - 120, -960 + 300));
}

TEST_F(UiTest, OffsetsMoveTheEdges) {
    RectTransform* rt = MakeRect("R");
    // The edges start at -50 and 50. The upper right stays at (50, 50), so the size becomes 50 +
    // 60 = 110 by 50 + 20 = 70.
    rt->SetOffsetMin({-60, -20});
    EXPECT_EQ(rt->sizeDelta(), glm::vec2(110, 70));
    EXPECT_EQ(rt->offsetMin(), glm::vec2(-60, -20));
    EXPECT_EQ(rt->offsetMax(), glm::vec2(50, 50));
    rt->SetSizeWithCurrentAnchors(UI::RectAxis::Vertical, 10);
    EXPECT_FLOAT_EQ(rt->rect().height, 10);
}

TEST_F(UiTest, ContentBuildsRectTransformsAndUiComponents) {
    Testing::TempDir temp;
    const std::filesystem::path& dir = temp.path();
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "settings/Sprites");
    // Each temporary stream is destroyed at the end of its statement, which closes the file before
    // the scene is built from it.
    std::ofstream(dir / "settings/Sprites/Star.json")
        << R"({"type": "Engine.Sprite", "fields": {"width": 64, "height": 32}})";
    std::ofstream(dir / "scenes/Ui.json") << R"({"name": "Ui", "objects": [
      {"name": "Canvas", "transform": {"type": "Engine.UI.RectTransform", "fields": {"m_SizeDelta": [800, 600]}},
       "components": [{"type": "Engine.UI.Canvas"}, {"type": "Engine.UI.CanvasGroup", "fields": {"alpha": 0.5}}],
       "children": [
         {"name": "Icon", "transform": {"type": "Engine.UI.RectTransform", "position": [10, 20, 0],
                                        "fields": {"m_AnchorMin": [0, 0], "m_AnchorMax": [0, 0]}},
          "components": [{"type": "Engine.UI.Image", "fields": {"sprite": {"$asset": "Sprites/Star"},
                                                               "m_Color": {"r": 1, "g": 0, "b": 0, "a": 1},
                                                               "m_FillAmount": 0.25}}]}]}]})";
    Resources::SetContentRoot(dir);
    auto roots = Resources::BuildScene("Ui");
    ASSERT_EQ(roots.size(), 1u);
    auto* canvas = dynamic_cast<RectTransform*>(roots[0]->transform());
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sizeDelta(), glm::vec2(800, 600));
    EXPECT_FLOAT_EQ(roots[0]->GetComponent<UI::CanvasGroup>()->alpha, 0.5f);
    GameObject* icon = roots[0]->Children()[0].get();
    auto* image = icon->GetComponent<UI::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 1));
    ASSERT_TRUE(image->sprite);
    EXPECT_FLOAT_EQ(image->sprite->width, 64);
    auto* iconRect = dynamic_cast<RectTransform*>(icon->transform());
    // Anchored at the canvas's lower-left corner.
    EXPECT_EQ(iconRect->anchoredPosition(), glm::vec2(410, 320));
}

// Content may name Engine.UI.Image as a component, as the test above does, so the error is about
// its not being a transform, not about an unknown name.
TEST_F(UiTest, ContentRejectsANonTransformTransformType) {
    Testing::TempDir temp;
    const std::filesystem::path& dir = temp.path();
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes/Bad.json")
        << R"({"name": "Bad", "objects": [{"name": "X", "transform": {"type": "Engine.UI.Image"}}]})";
    Resources::SetContentRoot(dir);
    EXPECT_THROW(Resources::BuildScene("Bad"), ContentError);
}

// ---------------------------------------------------------------- rich text

TEST(RichTextTest, TagsStyleTheFollowingGlyphs) {
    // A closing tag restores the style from before its opening tag, so e is back to size 10. The
    // sprite takes a glyph but adds no character to the plain text: six glyphs, five letters.
    auto p = UI::ParseRichText("a<color=#FF0000>b<alpha=#00>c</alpha></color><size=20><b>d</b></size><sprite=0>e",
                               Color::white(), 10);
    EXPECT_EQ(p.plainText, "abcde");
    ASSERT_EQ(p.glyphs.size(), 6u);
    EXPECT_EQ(p.glyphs[0].color, Color::white());
    EXPECT_EQ(p.glyphs[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(p.glyphs[2].color, Color(1, 0, 0, 0));
    EXPECT_FLOAT_EQ(p.glyphs[3].size, 20);
    EXPECT_TRUE(p.glyphs[3].bold);
    EXPECT_TRUE(p.glyphs[4].isSprite);
    EXPECT_EQ(p.glyphs[4].spriteIndex, 0);
    EXPECT_FALSE(p.glyphs[5].bold);
    EXPECT_FLOAT_EQ(p.glyphs[5].size, 10);
}

TEST(RichTextTest, EightDigitColoursSetAlphaAndBadTagsShowAsTyped) {
    auto p = UI::ParseRichText("<color=#00FF0080>x</color><color=red>y<nope>z<", Color::white(), 10);
    EXPECT_NEAR(p.glyphs[0].color.a, 128.0f / 255.0f, 1e-6);
    // Tags that are not understood and the lone < at the end stay as text, while the valid colour
    // pair is removed.
    EXPECT_EQ(p.plainText, "x<color=red>y<nope>z<");
    auto plain = UI::ParseRichText("<b>x</b>", Color::white(), 10, false);
    EXPECT_EQ(plain.plainText, "<b>x</b>");
    auto utf8 = UI::ParseRichText("\xC3\xA9t\xC3\xA9", Color::white(), 10);
    // Glyphs count code points: these five bytes hold three.
    EXPECT_EQ(utf8.glyphs.size(), 3u);
}

TEST_F(UiTest, TextMetricsAreDeterministic) {
    GameObject* go = Testing::CreateUiObject("Label");
    auto* rt = Testing::RectOf(go);
    auto* text = go->AddComponent<UI::Text>();
    text->SetFontSize(10);
    text->SetText("abcd efgh");
    rt->SetSizeDelta({1000, 100});
    // A glyph is half the font size wide, 5 at size 10, and a line is 1.2 times the size high, 12
    // at size 10.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 45);  // 9 glyphs x 5
    EXPECT_EQ(text->lineCount(), 1);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 12);
    rt->SetSizeDelta({30, 100});  // room for 6 glyphs: the second word wraps
    EXPECT_EQ(text->lineCount(), 2);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 24);
    EXPECT_FLOAT_EQ(text->preferredWidth(), 45);
    text->SetText("line one\n<size=20>big</size>");
    rt->SetSizeDelta({1000, 100});
    EXPECT_EQ(text->lineCount(), 2);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 12 + 24);
    // A bold glyph is 5.5 wide instead of 5, and a sprite is as wide as the font size.
    text->SetText("<b>ab</b><sprite=1>");
    EXPECT_FLOAT_EQ(text->preferredWidth(), 5.5f * 2 + 10);
    text->SetText("");
    EXPECT_EQ(text->lineCount(), 0);
}

TEST_F(UiTest, AutoSizingChoosesTheLargestSizeThatFits) {
    GameObject* go = Testing::CreateUiObject("Auto");
    auto* rt = Testing::RectOf(go);
    rt->SetSizeDelta({100, 50});
    auto* text = go->AddComponent<UI::Text>();
    text->enableAutoSizing = true;
    text->fontSizeMin = 5;
    text->fontSizeMax = 40;
    text->SetText("abcdefghij");  // 10 glyphs: 0.5 S x 10 <= 100 gives S <= 20
    text->ForceMeshUpdate();
    EXPECT_FLOAT_EQ(text->fontSize(), 20);
    EXPECT_EQ(text->textInfo().lineCount, 1);
    float chosen = text->fontSize();
    // With auto sizing off the size stays as set, although twenty glyphs at size 20 need a width
    // of 200 and the rect has 100.
    text->enableAutoSizing = false;
    text->SetFontSize(chosen);
    text->SetText("abcdefghijabcdefghij");
    EXPECT_FLOAT_EQ(text->fontSize(), 20);
}

}  // namespace
