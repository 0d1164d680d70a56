/*
 * Checks the fixed texts and colour markup built by the text helpers, and that an invoked action
 * passes itself to its subscribers.
 */
#include "core/text/text_keys.hpp"

#include "core/actions/actions.hpp"
#include "fixtures/platform_test.hpp"

namespace {

using Core::TextKeys;
using Core::TextMarkupKeys;

// The colour functions accept this local type, so they depend on its r, g, b and a members and not
// on one colour class.
struct Rgba {
    float r, g, b, a;
};

TEST(TextKeysTest, LevelsAndNumberWords) {
    EXPECT_EQ(TextKeys::GetLvl(5, false), "Lvl 5");
    EXPECT_EQ(TextKeys::GetLvl(5, true), "LVL 5");
    EXPECT_EQ(TextKeys::GetIntName(1), "One");
    // Words cover 1 to 11; other numbers become digits. Ordinals stop at ten and give an empty
    // text beyond.
    EXPECT_EQ(TextKeys::GetIntName(11), "Eleven");
    EXPECT_EQ(TextKeys::GetIntName(12), "12");
    EXPECT_EQ(TextKeys::GetIntName(0), "0");
    EXPECT_EQ(TextKeys::GetIntName(-3), "-3");
    EXPECT_EQ(TextMarkupKeys::GetOrdinalNumber(1), "first");
    EXPECT_EQ(TextMarkupKeys::GetOrdinalNumber(10), "tenth");
    EXPECT_EQ(TextMarkupKeys::GetOrdinalNumber(11), "");
    EXPECT_EQ(TextMarkupKeys::GetOrdinalNumber(0), "");
    EXPECT_EQ(TextMarkupKeys::GetArrowRightSprite(), "<sprite=0>");
}

TEST(TextKeysTest, ColourMarkup) {
    EXPECT_EQ(TextMarkupKeys::GetColoredText("hot", Rgba{1, 0, 0, 0.5f}), "<color=#FF0000>hot</color>");
    // Channels are clamped to 0..1 and rounded: 0.5 * 255 = 127.5 gives 128, hex 80. Alpha is
    // dropped.
    EXPECT_EQ(TextMarkupKeys::GetColoredText("mid", Rgba{0.5f, 1.5f, -1, 1}), "<color=#80FF00>mid</color>");
    EXPECT_EQ(TextMarkupKeys::GetColoredText("text", "00FF7F"), "<color=#00FF7F>text</color>");
    const std::string pattern = TextMarkupKeys::GetColorPattern(Rgba{0, 0, 1, 1});
    EXPECT_EQ(pattern, "<color=#0000FF>{0}</color>");
    EXPECT_EQ(Engine::Format(pattern, "later"), "<color=#0000FF>later</color>");
}

TEST(InvokedActionTest, RaisesWithItself) {
    Core::InvokedAction action;
    int raised = 0;
    auto token = action.OnAction().Subscribe([&](Core::IAction* a) {
        EXPECT_EQ(a, &action);
        ++raised;
    });
    action.Invoke();
    action.Invoke();
    action.Dispose();
    EXPECT_EQ(raised, 2);
}

}  // namespace
