// Writing a file at a name the user chose: only a regular file is written,
// never a FIFO (the open would wait for a reader) nor a device such as
// /dev/full, and a failure is reported, not passed over.
#include "platform/util/regular_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>

#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"

namespace {

TEST(RegularFileTest, WritingMakesOrEmptiesARegularFileAndRefusesEveryOtherKindAtOnce) {
    Testing::TempDir dir;
    const std::filesystem::path file = dir / "shot.png";
    EXPECT_EQ(Engine::WriteRegularFile(file, "longer bytes"), "");
    EXPECT_EQ(Engine::WriteRegularFile(file, "bytes"), "");
    EXPECT_EQ(Engine::ReadRegularFile(file, 100).text, "bytes");
    std::filesystem::create_symlink(file, dir / "link.png");
    EXPECT_EQ(Engine::WriteRegularFile(dir / "link.png", "through"), "");
    EXPECT_EQ(Engine::ReadRegularFile(file, 100).text, "through");

    struct Case {
        const char* name;
        std::function<std::filesystem::path()> make;
        const char* says;
    };
    const Case cases[] = {
        {"a full device", [] { return std::filesystem::path("/dev/full"); }, "it is no regular file"},
        {"a fifo",
         [&] {
             EXPECT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
             return dir / "fifo";
         },
         "it is no regular file"},
        {"a folder", [&] { return dir.path(); }, "it is no regular file"},
        {"a missing folder", [&] { return dir / "missing" / "shot.png"; }, "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Engine::WriteRegularFile(c.make(), "bytes"), c.says);
    }
}

}  // namespace
