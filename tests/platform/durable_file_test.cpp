// DurableFile's writes across power losses, through the crash-simulating
// file system (fixtures/crash_files.hpp), cut after every change with the
// fixed seeds: a replaced file is the old one or the new one, whole, and so
// only because it is synced before the rename, which the same cuts show by
// a writer that leaves the sync out.
#include "platform/util/durable_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "fixtures/crash_files.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/power_loss.hpp"
#include "fixtures/temp_dir.hpp"

namespace {

using Engine::DurableFile::Replace;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A text over several sectors, different for each variant.
std::string Content(int variant) {
    std::string text;
    for (int i = 0; i < 200; ++i) text += "line " + std::to_string(i) + " of version " + std::to_string(variant) + "\n";
    return text;
}

using Writer = std::function<std::error_code(Engine::FileSystemCalls&, const std::filesystem::path&, std::string_view)>;

std::error_code ReplaceDurably(Engine::FileSystemCalls&, const std::filesystem::path& file, std::string_view content) {
    return Replace(file, content);
}

// Replaces the file the way DurableFile::Replace does, less its sync before
// the rename.
std::error_code ReplaceWithoutSync(Engine::FileSystemCalls& calls, const std::filesystem::path& file,
                                   std::string_view content) {
    const std::filesystem::path temporary = Engine::DurableFile::TemporaryFile(file);
    std::error_code error;
    const int handle = calls.OpenForWriting(temporary, false, error);
    if (handle < 0) return error;
    calls.Write(handle, content);
    calls.Close(handle);
    calls.Rename(temporary, file);
    return calls.SyncFolder(file.parent_path());
}

class DurableFileTest : public Testing::PlatformTest {
protected:
    Testing::TempDir dir{Testing::TempDir::InMemoryBase()}, image{Testing::TempDir::InMemoryBase()};
    std::filesystem::path file = dir / "settings.json";
};

TEST_F(DurableFileTest, AReplacedFileIsTheOldOrTheNewOneWholeOnlyWhenSyncedBeforeTheRename) {
    struct Case {
        const char* writer;
        Writer replace;
        bool alwaysWhole;
    };
    const Case cases[] = {
        {"DurableFile::Replace", ReplaceDurably, true},
        {"a rename without the sync", ReplaceWithoutSync, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writer);
        ASSERT_FALSE(Replace(file, Content(0)));
        Testing::CrashLog log(dir.path());
        // The contents the file may hold after a power loss after that many
        // changes: the last one in place by then, and the one being written.
        std::vector<std::pair<std::size_t, std::string>> written = {{0, Content(0)}};
        {
            Testing::CrashFiles files(log);
            for (int variant = 1; variant <= 2; ++variant) {
                ASSERT_FALSE(c.replace(files, file, Content(variant)));
                written.emplace_back(log.Count(), Content(variant));
            }
        }
        ASSERT_EQ(ReadFile(file), Content(2));
        bool everWrong = false;
        const std::size_t tried = Testing::ForEachPowerLoss(log, image.path(), [&](std::size_t changes, std::uint64_t) {
            std::size_t last = 0;
            while (last + 1 < written.size() && written[last + 1].first <= changes) ++last;
            const std::string content = ReadFile(image / "settings.json");
            const bool whole =
                content == written[last].second || (last + 1 < written.size() && content == written[last + 1].second);
            everWrong = everWrong || !whole;
            if (c.alwaysWhole) {
                EXPECT_TRUE(whole) << "power loss after " << changes << " changes";
            }
        });
        EXPECT_GT(tried, log.Count());
        EXPECT_EQ(everWrong, !c.alwaysWhole) << "the cuts tell a writer that skips the sync";
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
    }
}

TEST_F(DurableFileTest, AFailedReplaceRemovesItsTemporaryFileAndKeepsTheOldOne) {
    // A folder in the file's place: the rename fails.
    std::filesystem::create_directories(file / "inner");
    EXPECT_TRUE(Replace(file, Content(1)));
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_FALSE(std::filesystem::exists(Engine::DurableFile::TemporaryFile(file)));
    EXPECT_TRUE(Replace(dir / "missing" / "settings.json", Content(1))) << "a missing folder is an error";
}

TEST_F(DurableFileTest, AppendAddsRecordsAtTheEndAndClearEmptiesOrMakesTheFile) {
    ASSERT_FALSE(Engine::DurableFile::Clear(file));
    EXPECT_EQ(ReadFile(file), "");
    ASSERT_FALSE(Engine::DurableFile::Append(file, "a\n"));
    ASSERT_FALSE(Engine::DurableFile::Append(file, "b\n"));
    EXPECT_EQ(ReadFile(file), "a\nb\n");
    ASSERT_FALSE(Engine::DurableFile::Clear(file));
    EXPECT_EQ(ReadFile(file), "");
    EXPECT_TRUE(Engine::DurableFile::Append(dir / "missing" / "events", "a\n"));
}

// A FIFO would block the open for ever, and a device or a folder holds
// nothing that a sync could keep: only a regular file is written.
TEST_F(DurableFileTest, OnlyARegularFileIsWrittenAndNoOtherOpenWaits) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        {"fifo", [](const std::filesystem::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        {"device", [](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/full", at); }},
        {"folder", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path at = dir / c.name;
        c.make(at);
        EXPECT_TRUE(Engine::DurableFile::Clear(at));
        EXPECT_TRUE(Engine::DurableFile::Append(at, "a\n"));
        EXPECT_FALSE(std::filesystem::is_regular_file(at));
    }
    // A link to a regular file is followed.
    ASSERT_FALSE(Engine::DurableFile::Clear(file));
    std::filesystem::create_symlink(file, dir / "link");
    EXPECT_FALSE(Engine::DurableFile::Append(dir / "link", "a\n"));
    EXPECT_EQ(ReadFile(file), "a\n");
}

}  // namespace
