/*
 * Types text onto a label frame by frame and checks which text shows in which frame. The fixture
 * puts a label and the typing effect on one element with pauses of 0.1 s and 0.5 s. A test starts
 * typing with the callback from OnDone, then Run steps frames and records the changes until that
 * callback sets the done flag. Expected frame numbers are absolute frame counts, so they rely on
 * typing that starts before a test steps its first frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/time/time.hpp"
#include "platform/ui/text.hpp"
#include "ui/effects/typewriter_text_effect.hpp"
#include "ui_test_support.hpp"

namespace {

using Engine::GameObject;
using UI::TypewriterTextEffect;

class TypewriterTest : public Testing::UiFrameworkTest {
protected:
    void SetUp() override {
        UiFrameworkTest::SetUp();
        GameObject* go = Element("Bubble");
        label = go->AddComponent<Engine::UI::Text>();
        typer = go->AddComponent<TypewriterTextEffect>();
        // With the 0.05 s frames of Run, a letter pause is two frames and a sentence pause is ten.
        typer->durationBetweenLetters = 0.1f;
        typer->durationBetweenSentences = 0.5f;
        go->SetActive(true);
    }
    // Steps 0.05 s frames until typing ends (or `frames` frames), recording
    // the frame of every change of the label's text.
    struct Change {
        int frame;
        std::string text;
    };
    std::vector<Change> Run(int frames = 400) {
        std::vector<Change> changes;
        // Starting from the current text means that letters put up inside StartTyping are not
        // recorded as a change.
        std::string last = label->text();
        for (int i = 0; i < frames; ++i) {
            StepFrames(1, 0.05f);
            if (label->text() != last) {
                last = label->text();
                changes.push_back({Engine::Time::frameCount(), last});
            }
            // Checked after the comparison, so the text set in the final frame is still recorded.
            if (done) break;
        }
        return changes;
    }
    std::function<void()> OnDone() {
        // The flag stops Run, while the counter shows a callback that ran twice.
        return [this] { ++doneCalls, done = true; };
    }

    Engine::UI::Text* label = nullptr;
    TypewriterTextEffect* typer = nullptr;
    bool done = false;
    int doneCalls = 0;
};

TEST_F(TypewriterTest, LettersComeOnePerPauseAndSentencesPauseLonger) {
    typer->shouldUseCustomDurationBetweenEndOfSentence = true;
    typer->Initialize();
    typer->StartTyping("Hi. Yo", OnDone());
    auto changes = Run();
    std::vector<int> frames;
    for (auto& c : changes) frames.push_back(c.frame);
    // H, i, '.', then 0.5 s, ' ', Y, o, and the end after o's pause.
    EXPECT_EQ(frames, (std::vector<int>{1, 3, 5, 15, 17, 19}));
    EXPECT_EQ(changes.back().text, "Hi. Yo");
    EXPECT_EQ(doneCalls, 1);
    // The last letter shows in frame 19 and its own two-frame pause runs out before the callback,
    // hence 21.
    EXPECT_EQ(Engine::Time::frameCount(), 21);
}

TEST_F(TypewriterTest, RunsOfSignsPauseLongOnlyAfterTheLastAndTheEndAddsNoLongPause) {
    typer->shouldUseCustomDurationBetweenEndOfSentence = true;
    typer->StartTyping("a...b!", OnDone());
    auto changes = Run();
    // Six characters give six changes. Setting the full text at the end adds none, as the label
    // already holds it.
    ASSERT_EQ(changes.size(), 6u);
    // Entries 1 to 3 are the dots, so this is the gap between the second and the third.
    EXPECT_EQ(changes[3].frame - changes[2].frame, 2);            // between dots: a letter pause
    EXPECT_EQ(changes[4].frame - changes[3].frame, 10);           // after the last dot: a sentence pause
    EXPECT_EQ(Engine::Time::frameCount() - changes[5].frame, 2);  // the final '!' pauses as a letter
}

TEST_F(TypewriterTest, SpecialTagsAreInsertedWholeWithoutAPause) {
    typer->StartTyping("<color=#FF0000>abc</color>", OnDone());
    auto changes = Run();
    // Three letters and the final text. The opening tag comes with the first letter and makes no
    // change of its own.
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0].text, "<color=#FF0000>a");
    EXPECT_EQ(changes[1].text, "<color=#FF0000>ab");
    EXPECT_EQ(changes[2].text, "<color=#FF0000>abc");
    EXPECT_EQ(changes[1].frame - changes[0].frame, 2);
    EXPECT_EQ(changes[2].frame - changes[1].frame, 2);
    // The closing tag costs no pause; the full text is set at the end.
    EXPECT_EQ(changes[3].text, "<color=#FF0000>abc</color>");
    EXPECT_EQ(changes[3].frame - changes[2].frame, 2);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(TypewriterTest, TagsWithoutASpecialWordAreTypedAsLetters) {
    typer->StartTyping("<s>x", OnDone());
    auto changes = Run();
    // Each of the four characters is a change, because this tag gets no special handling.
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0].text, "<");
    EXPECT_EQ(changes[1].text, "<s");
    EXPECT_EQ(changes[2].text, "<s>");
    // The result is the index of the closing '>': 9 in this ten-character tag, 3 in the next one,
    // and npos where the tag is never closed.
    EXPECT_EQ(typer->SpecialTagEnd("<sprite=0>", 0), 9u);  // "i" is in its name
    EXPECT_EQ(typer->SpecialTagEnd("</b>", 0), 3u);
    EXPECT_EQ(typer->SpecialTagEnd("<b", 0), std::string::npos);
}

TEST_F(TypewriterTest, TheFirstLettersShowAtOnce) {
    typer->StartTyping("abcdefg", OnDone(), 0, 5);
    // Five letters are up before any frame is stepped, which leaves 'f' and 'g' for Run.
    EXPECT_EQ(label->text(), "abcde");
    auto changes = Run();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].text, "abcdef");
    // The letters shown at once cost no pause, so 'f' comes in the very first frame.
    EXPECT_EQ(changes[0].frame, 1);
}

TEST_F(TypewriterTest, InvisibleModeKeepsTheLayoutOfTheWholeText) {
    typer->StartTyping("a<b>c</b>", OnDone(), 0, 0, true);
    // The hiding tag stands at the front and again after each tag of the text, so the whole text
    // is in the label from the start.
    EXPECT_EQ(label->text(), "<alpha=#00>a<b><alpha=#00>c</b><alpha=#00>");
    auto changes = Run();
    // Showing 'a' leaves it hidden (it appears with the next step): the
    // first change is the step of 'c', after the pause of 'a'.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].text, "a<b><alpha=#00>c</b><alpha=#00>");
    EXPECT_EQ(changes[0].frame, 3);
    // The end sets the plain text, without any hiding tag.
    EXPECT_EQ(changes[1].text, "a<b>c</b>");
}

TEST_F(TypewriterTest, SpeedMultipliersDivideThePauses) {
    typer->MultiplyTypingSpeed(2);
    EXPECT_FLOAT_EQ(typer->DurationBetweenLetters(), 0.05f);
    EXPECT_FLOAT_EQ(typer->DurationBetweenSentences(), 0.25f);
    // Multipliers build up: two calls with 2 divide the pause by 4, from 0.1 s to 0.025 s.
    typer->MultiplyTypingSpeed(2);
    EXPECT_FLOAT_EQ(typer->DurationBetweenLetters(), 0.025f);
    // Goes back to the authored pauses in one call, however many multipliers were applied.
    typer->ResetTypingSpeed();
    EXPECT_FLOAT_EQ(typer->DurationBetweenLetters(), 0.1f);
    EXPECT_FLOAT_EQ(typer->DurationBetweenSentences(), 0.5f);
}

TEST_F(TypewriterTest, ALongFrameShowsSeveralLetters) {
    typer->StartTyping("abcdef", OnDone());
    StepFrames(1, 0.05f);  // 'a'
    // Time left over from one pause counts toward the next. 0.3 s pays for three pauses of 0.1 s,
    // so three more letters follow 'a' in a single frame.
    StepFrames(1, 0.3f);   // carries 0.3 s: the pause of 'a', then 'b' and 'c' at once... to 'd'
    EXPECT_EQ(label->text(), "abcd");
}

TEST_F(TypewriterTest, ForceEndBeforeTypingLeavesAnEmptyLabelAndRunsNoCallback) {
    label->SetText("old");
    typer->ForceEndTyping();
    // No text was ever given to the effect, so ending clears the label and the old text is lost.
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(doneCalls, 0);
}

TEST_F(TypewriterTest, EndingTwiceRunsTheEndCallbackOnce) {
    typer->StartTyping("abc", OnDone());
    StepFrames(2, 0.05f);
    typer->ForceEndTyping();
    // Two frames had shown only 'a'. Ending fills in the rest and runs the callback inside the
    // call.
    EXPECT_EQ(label->text(), "abc");
    EXPECT_EQ(doneCalls, 1);
    typer->ForceEndTyping();
    EXPECT_EQ(doneCalls, 1);
    Run(40);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(TypewriterTest, StartingAgainStopsTheEarlierTyping) {
    int firstCalls = 0;
    typer->StartTyping("aaaaaaaa", [&] { ++firstCalls; });
    StepFrames(3, 0.05f);
    typer->StartTyping("bb", OnDone());
    auto changes = Run();
    for (auto& c : changes) EXPECT_EQ(c.text.find('a'), std::string::npos) << c.text;
    EXPECT_EQ(label->text(), "bb");
    // The first text needs about 0.8 s for its eight letters. These 2 s would bring out any typing
    // still running behind the second.
    StepFrames(40, 0.05f);
    EXPECT_EQ(label->text(), "bb");
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(TypewriterTest, PauseHoldsTheTypingAndGameTimeDrivesIt) {
    typer->StartTyping("abc", OnDone());
    StepFrames(1, 0.05f);
    typer->PauseTyping();  // takes effect after the letter being shown
    // 1 s is enough time for 'c' as well, so its absence shows that typing is held.
    StepFrames(20, 0.05f);
    EXPECT_EQ(label->text(), "ab");
    typer->ContinueTyping();
    // Typing is allowed again here, but with the time scale at 0 its pauses do not run down.
    Engine::Time::SetTimeScale(0);
    StepFrames(20, 0.05f);
    EXPECT_EQ(label->text(), "ab");
    Engine::Time::SetTimeScale(1);
    // 0.1 s of game time, the pause still owed after 'b'.
    StepFrames(2, 0.05f);
    EXPECT_EQ(label->text(), "abc");
}

TEST_F(TypewriterTest, AutoSizedLabelsKeepTheFullTextsSizeWhileTyping) {
    auto* rt = Testing::RectOf(label->gameObject());
    rt->SetSizeDelta({100, 50});
    label->enableAutoSizing = true;
    label->fontSizeMin = 5;
    label->fontSizeMax = 40;
    // Starts as true, so the later check for false also proves that the callback ran.
    bool autoDuringCallback = true;
    typer->StartTyping("abcdefghij", [&] {
        autoDuringCallback = label->enableAutoSizing;
        done = true;
    });
    // Auto sizing is off while letters come in and is switched back on only after the end
    // callback, which still sees it off.
    EXPECT_FALSE(label->enableAutoSizing);
    EXPECT_FLOAT_EQ(label->fontSize(), 20);  // the size chosen for the full text, not for "a"
    Run();
    EXPECT_FALSE(autoDuringCallback);
    EXPECT_TRUE(label->enableAutoSizing);
}

TEST_F(TypewriterTest, TypeOnStartTypesTheLabelsOwnText) {
    GameObject* go = Element("Radio");
    auto* text = go->AddComponent<Engine::UI::Text>();
    text->SetText("hey");
    auto* t = go->AddComponent<TypewriterTextEffect>();
    t->typeOnStart = true;
    t->durationBetweenLetters = 0.1f;
    go->SetActive(true);
    // The first letter is up and its 0.1 s pause still holds back the second.
    StepFrames(2, 0.05f);
    EXPECT_EQ(text->text(), "h");
    StepFrames(20, 0.05f);
    EXPECT_EQ(text->text(), "hey");
}

}  // namespace
