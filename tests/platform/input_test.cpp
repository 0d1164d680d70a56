/*
 * Input is fed in through InputInjection or a timed InputScript, time is stepped frame by frame,
 * and the result is read back through the per-frame state of Input. Injected events wait in a
 * queue until the next StepFrames applies them, so a test injects first, then steps, then reads. A
 * script becomes a list of events through Parse, or through Load when it comes from a file, and
 * Play queues each event once the stepped time reaches it. Bad script text and unreadable files
 * both surface as an InputScriptError that carries the file and a line.
 */
#include "platform/input/input.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "platform/input/input_script.hpp"

namespace {

using namespace Engine;

class InputTest : public Testing::PlatformTest {
protected:
    // A snapshot of mouse button 0 and the pointer for the current frame. It must be taken again
    // after each step, since down and up last for a single frame.
    struct Frame {
        bool down, up, held;
        glm::vec2 position;
    };
    static Frame Now() {
        return {Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), Input::GetMouseButton(0),
                glm::vec2(Input::mousePosition())};
    }
};

TEST_F(InputTest, InjectedEventsApplyAtTheNextFrameInOrder) {
    InputInjection::PointerDown({10, 20});
    EXPECT_FALSE(Input::GetMouseButtonDown(0));  // queued until the frame starts
    StepFrames(1);
    Frame f = Now();
    EXPECT_TRUE(f.down);
    EXPECT_FALSE(f.up);
    EXPECT_TRUE(f.held);
    EXPECT_EQ(f.position, glm::vec2(10, 20));
    InputInjection::PointerMove({30, 20});
    StepFrames(1);
    f = Now();
    EXPECT_FALSE(f.down);
    EXPECT_TRUE(f.held);
    EXPECT_EQ(f.position, glm::vec2(30, 20));
    InputInjection::PointerUp({31, 21});
    StepFrames(1);
    f = Now();
    EXPECT_TRUE(f.up);
    EXPECT_FALSE(f.held);
    StepFrames(1);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(InputTest, SeveralPressesInOneFrame) {
    InputInjection::Tap({5, 5});
    StepFrames(1);
    Frame f = Now();
    // A tap is a press and a release that both apply in one frame, so down and up are both set
    // while held is already false.
    EXPECT_TRUE(f.down && f.up && !f.held);
    InputInjection::Tap({5, 5});
    InputInjection::PointerDown({6, 6});
    InputInjection::PointerUp({6, 6});  // a second press in the same frame
    InputInjection::PointerUp({6, 6});  // a release without a press counts for nothing
    StepFrames(1);
    // The tap counts one press and one release and the explicit pair adds another of each. The
    // last release finds no button down and leaves the count at 2, though it is still taken from
    // the queue.
    EXPECT_EQ(Input::pressCount(), 2);
    EXPECT_EQ(Input::releaseCount(), 2);
    EXPECT_EQ(InputInjection::PendingCount(), 0);
}

// The back key is down for the one frame that applies its press, leaves
// the pointer as it was, and only Escape is ever reported.
TEST_F(InputTest, TheBackKeyIsDownForTheFrameOfItsPress) {
    InputInjection::PointerDown({10, 20});
    InputInjection::KeyDown(KeyCode::Escape);
    InputInjection::KeyDown(KeyCode::None);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "queued until the frame starts";
    StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::None));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec3(10, 20, 0)) << "the key moves no pointer";
    StepFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputTest, AScriptParsesItsTimedLines) {
    InputScript script = InputScript::Parse(
        "# a tap and a drag\n"
        "0.5 tap 540 960\n"
        "\n"
        "1   down 100 200   # press\n"
        "1.2 move 150.5 200\n"
        "1.2 up 150.5 200\n"
        "2 back\n",
        "drag.txt");
    ASSERT_EQ(script.events().size(), 5u);
    EXPECT_EQ(script.events()[0].action, InputScript::Action::Tap);
    EXPECT_EQ(script.events()[0].position, glm::vec2(540, 960));
    EXPECT_EQ(script.events()[1].line, 4);
    // The move and the release share the time 1.2. Equal times are accepted and keep their order
    // in the text; only a smaller time than the one before is an error.
    EXPECT_DOUBLE_EQ(script.events()[2].time, 1.2);
    EXPECT_EQ(script.events()[3].action, InputScript::Action::Up);
    EXPECT_EQ(script.events()[4].action, InputScript::Action::Back);
}

TEST_F(InputTest, ABadScriptLineNamesTheFileAndTheLine) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    // The time is checked before the action, so "tap 1 2 3" fails on its first word. The words nan
    // and inf are refused as well, although common number parsers accept them. When the time goes
    // back, the later line is the one named.
    for (Case c : {Case{"0.5 tap 1 2\nnonsense\n", 2, "expected"}, Case{"tap 1 2 3", 1, "not a number of seconds"},
                   Case{"-1 tap 1 2", 1, "not a number of seconds"}, Case{"nan tap 1 2", 1, "not a number"},
                   Case{"1 jump 1 2", 1, "unknown action jump"}, Case{"1 tap 1 y", 1, "not two numbers"},
                   Case{"1 tap 1", 1, "expected"}, Case{"1 tap 1 2 3", 1, "expected"},
                   Case{"2 tap 1 2\n1 tap 1 2", 2, "the time goes back"}, Case{"1 tap inf 2", 1, "not two numbers"},
                   Case{"1 back 1 2", 1, "takes no position"}}) {
        try {
            InputScript::Parse(c.text, "bad.txt");
            ADD_FAILURE() << c.text;
        } catch (const InputScriptError& e) {
            EXPECT_EQ(e.file(), "bad.txt");
            EXPECT_EQ(e.line(), c.line) << c.text;
            EXPECT_NE(std::string(e.what()).find("bad.txt:" + std::to_string(c.line) + ": "), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // A file that cannot be opened gives the same error type as a bad line, so a caller needs only
    // one handler.
    EXPECT_THROW(InputScript::Load(Testing::FixturesDir() / "no-such-script.txt"), InputScriptError);
}

TEST_F(InputTest, APlayingScriptQueuesEachEventWhenItsTimeComes) {
    Testing::TempDir dir;
    std::ofstream(dir / "tap.txt") << "0.5 tap 540 960\n1.0 down 1 1\n1.5 up 2 2\n1.75 back\n";
    InputScript::Play(InputScript::Load(dir / "tap.txt"));
    int pressesAt = -1;
    int releasesAt = -1;
    int backAt = -1;
    for (int frame = 1; frame <= 120; ++frame) {
        StepFrames(1, 1.0f / 60.0f);
        // Keeps the first press only. The script presses again at 1.0, which would otherwise
        // replace the frame of the tap.
        if (Input::GetMouseButtonDown(0) && pressesAt < 0) pressesAt = frame;
        if (Input::GetMouseButtonUp(0) && releasesAt < 0) releasesAt = frame;
        // Has no guard for the first hit, so it keeps the last frame in which the key is down. A
        // key that stayed down past its frame would give a number above 105.
        if (Input::GetKeyDown(KeyCode::Escape)) backAt = frame;
    }
    // At 60 steps a second, 0.5 seconds is frame 30 and 1.75 seconds is frame 105. The tap's press
    // and release both fall in frame 30.
    EXPECT_EQ(pressesAt, 30);
    EXPECT_EQ(releasesAt, 30);
    EXPECT_EQ(backAt, 105);
    EXPECT_EQ(CountLogsContaining("input: 1.75 back"), 1);
    EXPECT_EQ(InputScript::RemainingCount(), 0);
    // The log prints times with two decimals, so the script's 0.5 appears as 0.50.
    EXPECT_EQ(CountLogsContaining("input: 0.50 tap 540 960"), 1);
    EXPECT_EQ(CountLogsContaining("input: 1.50 up 2 2"), 1);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

// Only a regular file is read: /dev/zero never ends, a FIFO would block the
// start, and a folder is no script (it read as an empty one).
TEST_F(InputTest, AScriptThatIsNoRegularFileOrTooLargeIsAnErrorWithoutReading) {
    Testing::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // One byte over the limit. The content is a single long comment line, so nothing but its size
    // can make it fail.
    std::ofstream(dir / "large.txt") << std::string(InputScript::kMaxFileBytes + 1, '#');
    struct Case {
        std::filesystem::path file;
        const char* says;
    };
    const Case cases[] = {
        {"/dev/zero", "cannot be read: it is no regular file"},
        {dir / "fifo", "cannot be read: it is no regular file"},
        {dir.path(), "cannot be read: it is no regular file"},
        {dir / "large.txt", "cannot be read: it is larger than 4194304 bytes"},
        {dir / "missing.txt", "cannot be read: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        try {
            InputScript::Load(c.file);
            ADD_FAILURE() << "no error";
        } catch (const InputScriptError& e) {
            EXPECT_EQ(e.line(), 0);
            EXPECT_EQ(std::string(e.what()), c.file.string() + ":0: " + c.says);
        }
    }
}

}  // namespace
