/*
 * Exercises log capture, sharing to a file and the in-game log screen on top of the platform test
 * fixture. Messages enter through HandleLog, straight from a test or through the engine log once
 * Initialize has run, and land in two static lists: Logs folds adjacent repeats, NotCollapsedLogs
 * keeps each message with its time. ShareLogs writes one text file from the unfolded messages,
 * while the screen builds its items from the folded ones. The screen tests therefore capture first
 * and open the screen afterwards.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/application/fyrn_common_project_settings.hpp"
#include "core/runtime/console/console_item.hpp"
#include "core/runtime/console/console_screen.hpp"
#include "core/runtime/console/fyrn_console.hpp"
#include "fixtures/fake_api_service.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "platform/device/data_directory.hpp"
#include "platform/device/native_share.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/canvas_scaler.hpp"

namespace {

using Engine::LogType;
using FyrnCommon::Console::FyrnConsole;
using FyrnCommon::InGameConsole::ConsoleItem;
using FyrnCommon::InGameConsole::ConsoleScreen;
using ConsoleLog = FyrnCommon::FyrnApplication::Console::Log;
using Strings = std::vector<std::string>;

class ConsoleTest : public Testing::PlatformTest {
protected:
    // The base set-up runs first. The data directory then points into dataDir, so the cache folder
    // that ShareLogs writes to lies in this test's own temporary directory.
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::DataDirectory::Set(dataDir.path());
        Testing::FakeApiService::Install();  // the build version's source
    }
    static void Capture(const std::string& message, LogType type = LogType::Log, const std::string& stack = "") {
        // Hands the message straight to the handler, so these tests need no Initialize. HandleLog
        // takes the stack trace before the type, the reverse of this helper's order.
        FyrnConsole::HandleLog(message, stack, type);
    }
    // std::getline gives no extra empty line after a final newline, so "a\n" counts as one line
    // and "a\n\n" as two. The line counts in the sharing tests rest on this.
    static Strings Lines(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        Strings lines;
        std::string line;
        std::istringstream split(text.str());
        while (std::getline(split, line)) lines.push_back(line);
        return lines;
    }

    Testing::TempDir dataDir;
};

// ---------------------------------------------------------------- capture

TEST_F(ConsoleTest, RepeatsInARowFoldIntoOneEntryWhileEveryMessageKeepsItsTime) {
    Capture("hello");
    Capture("hello");
    Capture("hello");
    Capture("hello", LogType::Log, "at somewhere");  // another stack trace
    Capture("hello", LogType::Warning);              // another type
    // Equal to the first three, yet it opens a fourth entry: a message folds into the newest entry
    // or not at all, with no search further back.
    Capture("hello");
    const std::vector<ConsoleLog> logs = FyrnConsole::Logs();
    ASSERT_EQ(logs.size(), 4u);
    const int counts[] = {3, 1, 1, 1};
    for (std::size_t i = 0; i < logs.size(); ++i) EXPECT_EQ(logs[i].duplicateCount, counts[i]) << i;
    EXPECT_EQ(logs[1].stackTrace, "at somewhere");
    EXPECT_EQ(logs[2].type, LogType::Warning);
    // Folding does not touch this list: 3 + 1 + 1 + 1 messages stay six entries.
    EXPECT_EQ(FyrnConsole::NotCollapsedLogs().size(), 6u);
    FyrnConsole::ClearLogs();
    EXPECT_TRUE(FyrnConsole::Logs().empty());
    EXPECT_TRUE(FyrnConsole::NotCollapsedLogs().empty());
}

TEST_F(ConsoleTest, BothListsKeepTheLastThousandMessages) {
    // The texts differ, so nothing folds and both lists receive 1001 entries. The one above the
    // limit pushes out the oldest, m1.
    for (int i = 1; i <= 1001; ++i) Capture("m" + std::to_string(i));
    const std::vector<ConsoleLog> logs = FyrnConsole::Logs();
    ASSERT_EQ(logs.size(), 1000u);
    EXPECT_EQ(logs.front().message, "m2");
    EXPECT_EQ(logs.back().message, "m1001");
    const auto timed = FyrnConsole::NotCollapsedLogs();
    ASSERT_EQ(timed.size(), 1000u);
    EXPECT_EQ(timed.front().first.message, "m2");
}

TEST_F(ConsoleTest, TextsAreCutAtTheLimitOnAWholeCharacter) {
    struct Case {
        std::string text;
        std::size_t expectedSize;
    };
    const std::size_t limit = ConsoleLog::MAX_MESSAGE_LENGTH;
    // Sizes count bytes. The fourth text has limit + 1 bytes, and a cut at the limit would keep
    // the first byte of the letter without its second, so the cut moves back to limit - 1. In the
    // fifth the letter ends exactly at the limit and just the b goes.
    const Case cases[] = {
        {"", 0},
        {std::string(limit, 'a'), limit},
        {std::string(limit + 1, 'a'), limit},
        {std::string(limit - 1, 'a') + "\xC3\xA9", limit - 1},  // the two-byte letter would straddle the limit
        {std::string(limit - 2, 'a') + "\xC3\xA9" + "b", limit},
    };
    for (const Case& c : cases) {
        ConsoleLog log(c.text, c.text, LogType::Log);
        EXPECT_EQ(log.GetTruncatedMessage().size(), c.expectedSize) << c.text.size();
        EXPECT_EQ(log.GetTruncatedStackTrace().size(), c.expectedSize) << c.text.size();
        EXPECT_EQ(log.GetTruncatedMessage(), c.text.substr(0, c.expectedSize));
    }
}

TEST_F(ConsoleTest, TheStartHookCapturesTheEngineLogWithExceptionTextsAsStackTraces) {
    FyrnConsole::Initialize();
    FyrnConsole::Initialize();  // once only
    ASSERT_TRUE(FyrnConsole::IsCapturing());
    Engine::Log::Error("broken");
    // Guarded catches the exception and logs it: the message is the label, a colon and what(), the
    // stack trace is what() alone.
    Engine::Log::Guarded("a callback", [] { throw std::runtime_error("it failed"); });
    const std::vector<ConsoleLog> logs = FyrnConsole::Logs();
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].message, "broken");
    EXPECT_EQ(logs[0].type, LogType::Error);
    EXPECT_EQ(logs[0].stackTrace, "");
    EXPECT_EQ(logs[1].message, "a callback: it failed");
    EXPECT_EQ(logs[1].type, LogType::Exception);
    EXPECT_EQ(logs[1].stackTrace, "it failed");
}

// Several threads capture while the main thread reads and clears; run under
// the sanitizers, this finds unguarded use of the lists.
TEST_F(ConsoleTest, CaptureFromSeveralThreadsWhileTheMainThreadReadsAndClears) {
    // Holds the threads back until all four exist, so that they start capturing at about the same
    // time.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &go] {
            while (!go.load()) std::this_thread::yield();
            // Neighbouring values of i have different types, so two messages in a row from one
            // thread never fold. In total 4 * 3000 messages arrive, far more than either list
            // holds.
            for (int i = 0; i < 3000; ++i)
                FyrnConsole::HandleLog("thread " + std::to_string(t) + " message " + std::to_string(i % 7), "",
                                       i % 2 == 0 ? LogType::Log : LogType::Warning);
        });
    go = true;
    std::size_t seen = 0;
    for (int i = 0; i < 300; ++i) {
        seen += FyrnConsole::Logs().size();
        seen += FyrnConsole::NotCollapsedLogs().size();
        // Clears at i = 0, 50 and so on up to 250, so that reads can meet emptied lists as well as
        // filling ones.
        if (i % 50 == 0) FyrnConsole::ClearLogs();
    }
    for (std::thread& thread : threads) thread.join();
    // Thread timing decides how much is left after the last clear, so these checks give bounds,
    // not exact counts. They come after the joins, when nothing is being added any more.
    EXPECT_LE(FyrnConsole::Logs().size(), static_cast<std::size_t>(FyrnConsole::MAX_LOG_COUNT));
    EXPECT_LE(FyrnConsole::NotCollapsedLogs().size(), static_cast<std::size_t>(FyrnConsole::MAX_LOG_COUNT));
    EXPECT_GT(seen + FyrnConsole::Logs().size(), 0u);
}

// ---------------------------------------------------------------- sharing

TEST_F(ConsoleTest, TheSharedFileHoldsTheHeaderAndEveryMessageInItsLineForm) {
    Testing::FakeApiService& api = Testing::FakeApiService::Install();
    // This flag decides the header's second line; the test without messages leaves it at its
    // default and reads False.
    api.isFromNuvoKit = true;
    Capture("first", LogType::Error, "at a\nat b");
    Capture("first", LogType::Error, "at a\nat b");
    Capture("second");
    const auto file = FyrnConsole::ShareLogs();
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(*file, Engine::DataDirectory::TemporaryCachePath() / "logs.txt");
    EXPECT_EQ(Engine::NativeShare::SharedFiles(), (std::vector<std::filesystem::path>{*file}));
    const Strings lines = Lines(*file);
    const std::string version = FYRNCommon::CommonSettings::FyrnCommonProjectSettings::BuildVersion();
    // Five header lines, then for each message a time line, its text and stack trace lines, and
    // three more. The first two take 1 + 3 + 3 = 7 lines, the third 1 + 2 + 3 = 6 because an empty
    // stack trace still takes a line: 25 in total.
    ASSERT_EQ(lines.size(), 5u + 3 * 7u - 1u);
    EXPECT_EQ(lines[0], "Version: " + version);
    EXPECT_EQ(lines[1], "Is from NuvoKit: True");
    // The time line ends in a closing bracket that has no opening one, as in "LOG 12:34:56.789)".
    const std::regex timeLine(R"((ERROR|LOG) \d\d:\d\d:\d\d\.\d\d\d\))");
    const Strings bodies[] = {{"first", "at a", "at b"}, {"first", "at a", "at b"}, {"second", ""}};
    std::size_t at = 5;
    for (const Strings& body : bodies) {
        EXPECT_TRUE(std::regex_match(lines[at], timeLine)) << lines[at];
        for (std::size_t i = 0; i < body.size(); ++i) EXPECT_EQ(lines[at + 1 + i], body[i]) << at;
        // Moves to the next time line: 5, then 12, then 19.
        at += 1 + body.size() + 3;
    }
    EXPECT_EQ(lines[5].substr(0, 6), "ERROR ");
    EXPECT_EQ(lines[5 + 7].substr(0, 6), "ERROR ");
    EXPECT_EQ(lines[5 + 14].substr(0, 4), "LOG ");
}

TEST_F(ConsoleTest, WithNothingCapturedTheFileHoldsTheHeaderAndThreeEmptyLines) {
    const auto file = FyrnConsole::ShareLogs();
    ASSERT_TRUE(file.has_value());
    const Strings lines = Lines(*file);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "Is from NuvoKit: False");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[4], "");
    // Written anew: a second share after a message holds it once.
    Capture("again");
    FyrnConsole::ShareLogs();
    // One message with an empty stack trace adds 1 + 2 + 3 lines to the five of the header. A file
    // that was appended to would be longer.
    EXPECT_EQ(Lines(*file).size(), 5u + 6u);
}

TEST_F(ConsoleTest, AShareThatCannotWriteTheFileLogsOneErrorAndSharesNothing) {
    // A regular file under the folder's name stands in the way of the folder, which makes the
    // write fail.
    std::ofstream(dataDir / "cache") << "a file where the cache folder should be";
    // Empties the fixture's record of engine logs, not the console's lists, so the counts below
    // cover this share alone.
    ClearLogs();
    EXPECT_FALSE(FyrnConsole::ShareLogs().has_value());
    EXPECT_EQ(CountLogs(LogType::Error), 1);
    EXPECT_EQ(CountLogsContaining("could not write the log file"), 1);
    EXPECT_TRUE(Engine::NativeShare::SharedFiles().empty());
}

// ---------------------------------------------------------------- the screen

class ConsoleScreenTest : public ConsoleTest {
protected:
    ConsoleScreen* OpenScreen() {
        auto* screenTemplate = Engine::Resources::LoadTemplate("debug/ConsoleScreen")->GetComponent<ConsoleScreen>();
        return Engine::Instantiate(screenTemplate);
    }
    // A missing text reads as "-", so a check against "" holds for a text that exists and is
    // empty, not for one that is absent.
    static std::string TextOf(const Engine::Ref<Engine::UI::Text>& text) { return text ? text->text() : "-"; }
};

TEST_F(ConsoleScreenTest, TheScreenListsTheLogsWithMarkersAndShowsTheChosenOne) {
    Capture("a warning", LogType::Warning, "at w");
    Capture("a warning", LogType::Warning, "at w");
    Capture("plain");
    Capture("crash", LogType::Exception, "boom");
    Capture("bad", LogType::Error);
    ConsoleScreen* screen = OpenScreen();
    const auto& items = screen->ConsoleItems();
    ASSERT_EQ(items.size(), 4u);
    const LogType types[] = {LogType::Warning, LogType::Log, LogType::Exception, LogType::Error};
    // In the order of types: yellow for a warning, blue for a plain log, red for an exception,
    // white for an error.
    const Engine::Color colors[] = {{1, 0.92156863f, 0.015686275f, 1}, {0, 0, 1, 1}, {1, 0, 0, 1}, {1, 1, 1, 1}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->CurrentLog().type, types[i]);
        EXPECT_EQ(items[i]->roundImage->color(), colors[i]) << i;
        EXPECT_EQ(items[i]->transform()->parent(), screen->content.Get());
    }
    // The two warnings folded into one item. The count shows from two upwards; a single message
    // leaves it empty.
    EXPECT_EQ(TextOf(items[0]->countText), "2");
    EXPECT_EQ(TextOf(items[1]->countText), "");
    EXPECT_EQ(TextOf(items[0]->messageText), "a warning");
    EXPECT_EQ(TextOf(items[0]->stacktraceText), "at w");
    items[2]->OnPointerClick({});
    EXPECT_EQ(TextOf(screen->messageText), "crash");
    EXPECT_EQ(TextOf(screen->stacktraceText), "boom");

    auto* scaler = screen->GetComponent<Engine::UI::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->uiScaleMode, Engine::UI::ScaleMode::ScaleWithScreenSize);
}

TEST_F(ConsoleScreenTest, ClearingFromTheScreenEmptiesBothListsAndRemovesEveryItem) {
    Capture("one");
    Capture("two");
    ConsoleScreen* screen = OpenScreen();
    // A copy, because the press empties the screen's own list. Its Refs then tell whether the item
    // objects are gone.
    std::vector<Engine::Ref<ConsoleItem>> items = screen->ConsoleItems();
    ASSERT_EQ(items.size(), 2u);
    screen->clearButton->Press();
    EXPECT_TRUE(screen->ConsoleItems().empty());
    EXPECT_TRUE(FyrnConsole::Logs().empty());
    EXPECT_TRUE(FyrnConsole::NotCollapsedLogs().empty());
    // The item objects are checked after a frame has passed, whereas the lists must be empty right
    // after the press.
    StepFrames(1);
    for (const auto& item : items) EXPECT_FALSE(static_cast<bool>(item));
    Engine::Ref<ConsoleScreen> kept(screen);
    screen->closeButton->Press();
    StepFrames(1);
    EXPECT_FALSE(static_cast<bool>(kept));
}

}  // namespace
