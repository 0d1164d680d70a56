// The SDK stand-in's events file across power losses. A run starts the file
// anew and records calls through the crash-simulating file system
// (fixtures/crash_files.hpp); the power is cut after every change with the
// fixed seeds (fixtures/power_loss.hpp), and the next start finds what is
// left: every line written before the cut is there, whole and in order; at
// most the line being written is missing or cut, and the next start names a
// cut line in one warning.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fixtures/crash_files.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/power_loss.hpp"
#include "fixtures/temp_dir.hpp"
#include "platform/device/data_directory.hpp"
#include "platform/sdk/nuvokit.hpp"
#include "platform/sdk/nuvokit_events.hpp"

namespace {

using NuvoKit::NuvoKitSdk;
using NuvoKit::detail::NuvoKitEvents;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end = 0; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start + 1));
    return lines;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

class NuvoKitEventsPowerLossTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::DataDirectory::Set(data.path());
    }
    void Record(int i) {
        NuvoKitEvents::Write("trackEvent",
                             NuvoKitEvents::Args{{"eventName", "event_" + std::to_string(i)},
                                                 {"param1Int", i},
                                                 {"param1Str", std::string(static_cast<std::size_t>(40 * i), 'x')}});
    }

    Testing::TempDir data{Testing::TempDir::InMemoryBase()}, image{Testing::TempDir::InMemoryBase()};
};

TEST_F(NuvoKitEventsPowerLossTest, APowerLossKeepsEveryLineBeforeTheOneBeingWrittenAndACutLineIsSkippedOnce) {
    // The last run's file.
    NuvoKitEvents::Start();
    for (int i = 0; i < 3; ++i) Record(i);
    const std::string lastRun = ReadFile(NuvoKitSdk::EventsFile());
    const std::string name = NuvoKitSdk::EventsFile().filename().string();

    Testing::CrashLog log(data.path());
    std::size_t started = 0;
    // This run's lines, each with the number of changes after which it is
    // on the disk.
    std::vector<std::pair<std::size_t, std::string>> lines;
    {
        Testing::CrashFiles files(log);
        NuvoKitEvents::Start();
        started = log.Count();
        for (int i = 0; i < 6; ++i) {
            Record(10 + i);
            lines.emplace_back(log.Count(), Lines(ReadFile(NuvoKitSdk::EventsFile())).back());
        }
    }
    ASSERT_EQ(Lines(ReadFile(NuvoKitSdk::EventsFile())).size(), lines.size());

    int cutLines = 0;
    const std::size_t tried =
        Testing::ForEachPowerLoss(log, image.path(), [&](std::size_t changes, std::uint64_t seed) {
            const std::string cut =
                "power loss after " + std::to_string(changes) + " changes, seed " + std::to_string(seed);
            const std::string left = ReadFile(image / name);
            // What must be there, and the line that may be there too.
            std::string whole;
            std::string next;
            if (changes < started) {
                // Before the new start is on the disk: the last run's file or an
                // empty one.
                EXPECT_TRUE(left == lastRun || left.empty()) << cut << ":\n" << left;
            } else {
                std::size_t synced = 0;
                while (synced < lines.size() && lines[synced].first <= changes) whole += lines[synced++].second;
                if (synced < lines.size()) next = lines[synced].second;
                ASSERT_TRUE(StartsWith(left, whole)) << cut << ": a line written before is lost or broken:\n" << left;
            }
            const std::string rest = changes < started ? std::string() : left.substr(whole.size());
            const bool isCut = !rest.empty() && rest != next;
            if (isCut) ++cutLines;
            EXPECT_LE(rest.size(), next.size()) << cut << ": more than the line being written was added:\n" << rest;

            // The next start.
            ClearLogs();
            Engine::DataDirectory::Set(image.path());
            NuvoKitEvents::Start();
            Engine::DataDirectory::Set(data.path());
            EXPECT_EQ(CountLogsContaining("ends in a cut line"), isCut ? 1 : 0) << cut;
            EXPECT_EQ(CountLogs(Engine::LogType::Warning) + CountLogs(Engine::LogType::Error), isCut ? 1 : 0) << cut;
            EXPECT_EQ(ReadFile(image / name), "") << "the file starts anew";
        });
    EXPECT_GT(cutLines, 0) << "some power losses cut a line";
    std::printf("the events file: %zu changes, %zu power losses tried, %d cut lines\n", log.Count(), tried, cutLines);
    RecordProperty("power_losses", static_cast<int>(tried));
}

TEST_F(NuvoKitEventsPowerLossTest, ACutLastLineIsNamedOnceWithTheWholeLinesBeforeIt) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string text;
        const char* warning;  // none for a file without a cut line
    };
    const Case cases[] = {
        {"whole lines", "{\"n\":1}\n{\"n\":2}\n", nullptr},
        {"no line", "", nullptr},
        {"a line without its newline", "{\"n\":1}\n{\"n\":2", "(6 bytes after 1 whole line)"},
        {"a torn sector of zeros ending in a newline", "{\"n\":1}\n{\"n\":2}\n{\"n\":3,\0\0\0\n"s,
         "(11 bytes after 2 whole lines)"},
        {"garbage over two lines", "{\"n\":1}\n\x93\n\x12{\n", "(5 bytes after 1 whole line)"},
        {"the only line cut", "{\"n\":", "(5 bytes after 0 whole lines)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLogs();
        std::ofstream(NuvoKitSdk::EventsFile(), std::ios::binary | std::ios::trunc) << c.text;
        NuvoKitEvents::Start();
        EXPECT_EQ(CountLogs(Engine::LogType::Warning), c.warning != nullptr ? 1 : 0);
        if (c.warning != nullptr) {
            EXPECT_EQ(CountLogsContaining(c.warning), 1);
        }
        EXPECT_EQ(ReadFile(NuvoKitSdk::EventsFile()), "") << "the file starts anew";
    }
}

}  // namespace
